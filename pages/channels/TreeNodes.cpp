#include "pages/channels/TreeNodes.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "model/Format.h"
#include "model/TextChars.h"

namespace pages {

namespace {

struct ListLetters {
    KeyList list;
    std::string_view letters;
};

// Serves both directions, ListOf from letters to list and Letters back again. LMR and EXP are
// handled apart because a single letter names them.
constexpr ListLetters kTwoLetterLists[] = {{KeyList::Usa, "PU"},       {KeyList::Intl, "PI"},
                                           {KeyList::Can, "PC"},       {KeyList::Weather, "PW"},
                                           {KeyList::MemoryIds, "SM"}, {KeyList::GroupIds, "SG"}};

// Compares only the start, so "PU" and "PU 16" give the same list; IsListNode tells them apart. An
// empty key falls through to None.
KeyList ListOf(std::string_view key) {
    const std::string_view prefix = key.substr(0, 2);
    for (const ListLetters& l : kTwoLetterLists) {
        if (prefix == l.letters) return l.list;
    }
    if (!key.empty() && key[0] == 'L') return KeyList::Lmr;
    if (!key.empty() && key[0] == 'E') return KeyList::Exp;
    return KeyList::None;
}

// The number from the third character on, as the system's conversion reads it; none without digits.
std::optional<double> ReadNumber(std::string_view key) {
    if (key.size() <= 2) return std::nullopt;
    std::string_view s = key.substr(2);
    // Blanks, tabs and line feeds are skipped wherever they stand.
    std::string digits;
    bool seenDigit = false, seenPoint = false, seenSign = false;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if ((c == '-' || c == '+') && !seenDigit && !seenPoint && !seenSign) {
            seenSign = true;
            digits += c;
        } else if (c >= '0' && c <= '9') {
            seenDigit = true;
            digits += c;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            digits += c;
        } else {
            break;
        }
    }
    if (!seenDigit) return std::nullopt;
    // Read whatever the C locale's decimal point, and never throw: a number beyond every list is huge.
    const char* first = digits.data();
    if (*first == '+') ++first;
    double value = 0;
    const auto [end, ec] =
        std::from_chars(first, digits.data() + digits.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) return digits[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return value;
}

std::string MarineText(int position, const MarinePlan& plan, bool marked) {
    const bool inPlan = position >= 0 && position < static_cast<int>(plan.size());
    return "CH" + (inPlan ? plan[position].Label : std::string()) + EnableText(marked);
}

}  // namespace

TreeKey::TreeKey(std::string_view key) : TreeKey(key, false) {}

TreeKey::TreeKey(std::string_view key, bool anyCase) : text_(anyCase ? ToUpperAscii(key) : std::string(key)) {
    list_ = ListOf(text_);
    const std::optional<double> n = ReadNumber(text_);
    number_ = n.value_or(0);
    hasDigits_ = n.has_value();
}

TreeKey TreeKey::AnyCase(std::string_view key) {
    return TreeKey(key, true);
}

std::string TreeKey::Of(KeyList list, int n) {
    return std::string(Letters(list)) + " " + std::to_string(n);
}

std::string_view TreeKey::Letters(KeyList list) {
    if (list == KeyList::Lmr) return "L";
    if (list == KeyList::Exp) return "E";
    for (const ListLetters& l : kTwoLetterLists) {
        if (l.list == list) return l.letters;
    }
    return {};
}

bool TreeKey::IsListNode() const {
    // The keys read in any case are held in upper case.
    if (list_ == KeyList::Lmr) return text_ == "LMRChannel" || text_ == "LMRCHANNEL";
    if (list_ == KeyList::Exp) return text_ == "ExpChannel" || text_ == "EXPCHANNEL";
    return list_ != KeyList::None && text_ == Letters(list_);
}

int TreeKey::GroupIndex() const {
    switch (list_) {
        case KeyList::Usa:
            return 0;
        case KeyList::Intl:
            return 1;
        case KeyList::Can:
            return 2;
        default:
            return -1;
    }
}

int TreeKey::Entry() const {
    // The limit must come before the cast, since converting an infinite or huge double to an
    // integer is undefined. Negative numbers within it pass, so callers check the range.
    if (!hasDigits_ || std::fabs(number_) > 1000000) return -1;
    return static_cast<int>(RoundHalfEven(number_));
}

double KeyNumber(std::string_view key) {
    return ReadNumber(key).value_or(0);
}

long RoundHalfEven(double v) {
    // nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<long>(std::nearbyint(v));
}

std::string EnableText(bool flag) {
    return flag ? "[Enable]" : "";
}

std::string MarineChannelText(const ChannelRec& rec, const MarinePlan& plan) {
    return MarineText(rec.Position, plan, rec.Enable);
}

std::string LmrChannelText(int n, bool marked, int model) {
    return GetStrExpLmr(true, model) + std::to_string(n) + EnableText(marked);
}

std::string ExpChannelText(int n, bool marked) {
    return "EXP" + std::to_string(n) + EnableText(marked);
}

// The mark comes from the caller, not from the record's Enable as in MarineChannelText.
std::optional<std::string> ChannelNodeText(const TreeKey& key, bool marked, const RadioData& d, int model,
                                           const MarinePlan& plan) {
    const int n = key.Entry();
    const std::vector<ChannelRec>* table = key.List() == KeyList::Usa    ? &d.chUsa
                                           : key.List() == KeyList::Intl ? &d.chInt
                                           : key.List() == KeyList::Can  ? &d.chCan
                                                                         : nullptr;
    if (table) {
        // The entry indexes the table, and the record's Position then picks the plan label. Marine
        // entries count from 0, LMR and EXP entries from 1.
        if (n < 0 || n >= kMarineSlots || n >= static_cast<int>(table->size())) return std::nullopt;
        const int position = (*table)[n].Position;
        if (position < 0 || position >= static_cast<int>(plan.size())) return std::nullopt;
        return MarineText(position, plan, marked);
    }
    if (key.List() != KeyList::Lmr && key.List() != KeyList::Exp) return std::nullopt;
    if (n < 1 || n > kExpChannels) return std::nullopt;
    return key.List() == KeyList::Lmr ? LmrChannelText(n, marked, model) : ExpChannelText(n, marked);
}

}  // namespace pages
