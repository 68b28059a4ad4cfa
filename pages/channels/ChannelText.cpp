// The display number, frequency and name boxes: key filters, the frequency check and the storing handlers.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "model/Format.h"
#include "model/ModelCapabilities.h"
#include "model/Narrowband.h"
#include "model/State.h"
#include "model/TextChars.h"
#include "pages/channels/ChannelPage.h"
#include "pages/channels/TreeNodes.h"
#include "pages/fields/Hints.h"
#include "pages/fields/ValidatedTextBox.h"
#include "platform/Platform.h"

namespace pages {

namespace {

constexpr int kBackspace = 8;
// The letters a seven-segment display can draw, each only in the case it is drawn in.
constexpr std::string_view kDisplayLetters = "AbCdEFGHIJLnoPqrStUy";

bool IsDigit(int key) {
    return key >= '0' && key <= '9';
}

// Keys of the LMR/EXP lists: "L n" and "E n".
bool IsExpKey(const std::string& key) {
    const KeyList list = TreeKey(key).List();
    return list == KeyList::Lmr || list == KeyList::Exp;
}

// The number at the start of a frequency text: digits with at most one "." as the decimal point, blanks,
// tabs and line feeds skipped wherever they stand; 0 when the text starts with no number. "." is the
// decimal separator whatever the locale.
double LeadingFrequency(std::string_view text) {
    std::string number;
    bool point = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (IsDigit(c)) {
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    if (number.empty() || number == ".") return 0.0;
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) return HUGE_VAL;  // beyond every band
    return ec == std::errc() ? value : 0.0;
}

}  // namespace

int FilterChannelKey(int index, int key) {
    if (index != 0 && (key == 'K' || key == 'M')) return 0;
    if (IsDigit(key) || key == kBackspace || key == 'M' || key == 'K') return key;
    if (key > 0 && key < 128 && kDisplayLetters.find(static_cast<char>(key)) != std::string_view::npos) {
        return key;
    }
    return 0;
}

int FilterFreqKey(int key) {
    return IsDigit(key) || key == '.' || key == kBackspace ? key : 0;
}

int FilterNameKey(int key) {
    if (IsDigit(key) || (key >= 'A' && key <= 'Z')) return key;
    if (key >= 'a' && key <= 'z') return key - 'a' + 'A';
    switch (key) {
        case '-':
        case '/':
        case ',':
        case ' ':
        case '_':
        case '.':
        case kBackspace:
            return key;
        default:
            return 0;
    }
}

void ChannelPage::txtCN_KeyPress(int index, int& key) {
    // "M" and "K" lead a display number: only at the start of the first box.
    if ((key == 'M' || key == 'K') && !(index == 0 && txtCN[0].selStart == 0)) key = 0;
    key = FilterChannelKey(index, key);
}

void ChannelPage::txtCN_Change(int) {
    if (gBusy || !PageEnabled()) return;
    if (IsExpKey(host_.SelectedKey())) {
        // A paste can put "M" or "K" behind the first character; only the front may hold one.
        const std::vector<std::string> left = SplitChars(txtCN[0].Text());
        if (left.size() >= 2 && (left[1] == "M" || left[1] == "K")) txtCN[0].SetText(left[0]);
        std::string right = txtCN[1].Text();
        std::erase_if(right, [](char c) { return c == 'M' || c == 'K'; });
        txtCN[1].SetText(right);
        if (ChannelRec* rec = CurrentExpRecord()) {
            rec->CHDisplayL = ToUpperAscii(txtCN[0].Text());
            rec->CHDisplayR = ToUpperAscii(txtCN[1].Text());
        }
    }
    host_.MarkDataChanged();
}

void ChannelPage::txtCN_GotFocus(int index) {
    if (txtCN[index].Locked()) return;
    txtCN[index].SelectAll();
    host_.SetStatusText(1, "Indispensable 2 figures.");
}

void ChannelPage::BindFrequencyBox(TextBox& box, bool isTx) {
    ValidatedField field;
    field.hint = isTx ? "Tx frequency" : "Rx frequency";
    field.title = [title = field.hint] { return title; };
    // Only the user's edits on the shown page count, and only an LMR/EXP channel has frequencies to check.
    field.changeCounts = [this] { return !gBusy && PageEnabled(); };
    field.checkable = [this] { return !gBusy && PageEnabled() && CurrentExpRecord(); };
    field.check = [this, &box, isTx](bool silent) {
        ChannelRec* rec = CurrentExpRecord();
        return std::optional(CheckFreqText(silent, box, isTx ? rec->Txfreq : rec->Rxfreq));
    };
    if (isTx) field.afterCheck = [this] { NarrowbandFollowUp(); };
    BindValidatedTextBox(box, PageFieldFlags(host_), std::move(field));
}

void ChannelPage::txtCTag_KeyPress(int& key) {
    key = FilterNameKey(key);
}

void ChannelPage::txtCTag_Change() {
    // Typed and pasted text alike reach the box only through the name filter, without line ends.
    if (!PageEnabled()) return;
    if (ChannelRec* rec = CurrentRecord()) rec->ChTag = txtCTag.Text();
    host_.MarkDataChanged();
}

void ChannelPage::txtCTag_GotFocus() {
    host_.SetStatusText(1, kChannelNameHint);
    txtCTag.SelectAll();
}

bool ChannelPage::CheckFreqText(bool silent, TextBox& box, double& freq) {
    const std::string text = box.Text();
    const double f = LeadingFrequency(text);
    const ModelCapabilities& caps = CapabilitiesOf(gModelType);
    bool accepted = f >= caps.lowestFrequencyMHz && f <= 174.0;
    if (accepted && caps.raster25kOnly) accepted = IsStep25k(f);
    double value = f;
    if (!accepted && text.empty()) {
        accepted = true;  // an emptied box clears the frequency
        value = 0.0;
    }
    if (accepted) {
        freq = value;  // as typed; only the text is put on the raster
        box.SetText(FormatFreq4(value));
        return true;
    }
    if (!silent) box.SetText(FormatFreq4(freq));
    return false;
}

void ChannelPage::NarrowbandFollowUp() {
    if (!CapabilitiesOf(gModelType).narrowbandRule) return;
    const ChannelRec* rec = CurrentExpRecord();
    if (!rec) return;
    if (GetNarrowRuleState(*rec, gModelType, TheClock().Today()) == NarrowRuleState::Required) {
        LockWideNarrow();
        return;
    }
    optCWide[0].SetEnabled(rec->Enable);
    optCWide[1].SetEnabled(rec->Enable);
    // Out of the lock the options show the record's own bandwidth again, not the Narrow the lock chose.
    ScopedBusy busy;
    optCWide[rec->Narrow ? 1 : 0].SetValue(true);
}

}  // namespace pages
