#include "model/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "model/DecimalRound.h"
#include "model/ModelCapabilities.h"
#include "model/TextChars.h"

namespace {

// A positive finite value under the frequencies' rounding rule, with at least `minIntDigits` integer digits.
std::string FormatFixed(double v, int decimals, int minIntDigits) {
    std::string text = RoundDecimalHalfAway(v, decimals);
    // A text without a point counts as all integer digits. For 99.5 with three decimals, "99.500"
    // has two of them, so one zero is put in front: "099.500".
    size_t intDigits = std::min(text.find('.'), text.size());
    if (intDigits < static_cast<size_t>(minIntDigits)) text.insert(0, minIntDigits - intDigits, '0');
    return text;
}

// NaN fails the comparison with 0, and infinity is caught by isfinite.
bool IsFrequency(double f) {
    return f > 0 && std::isfinite(f);
}

// The frequency in units of 100 Hz under the same rounding as its texts and its image digits, so that
// the raster tests agree with the four decimals shown and stored; nothing for a value beyond any count.
std::optional<int64_t> Units100Hz(double f) {
    return RoundDecimalUnits(f, 4);
}

// An empty text counts as blank too.
bool IsBlanks(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Only the space character is removed; tabs stay. The result points into the caller's text and
// must not outlive it.
std::string_view TrimBlanks(std::string_view s) {
    size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string FormatFreq3(double f) {
    if (!IsFrequency(f)) return "---.---";
    return FormatFixed(f, 3, 3);
}

std::string FormatFreq3If(double f, bool hide) {
    if (hide) return "---.---";
    return FormatFreq3(f);
}

std::string FormatFreq4(double f) {
    if (!IsFrequency(f)) return "---.----";
    return FormatFixed(RoundFreqStep(f), 4, 3);
}

double RoundFreqStep(double f) {
    std::optional<int64_t> n = Units100Hz(f);
    // In units of 100 Hz, 50 is 5 kHz and 125 is 12.5 kHz. 156.0125 gives 1560125, a multiple of
    // 125, and is returned unchanged. 156.007 gives 1560070, a multiple of neither, and goes down
    // to 156.005. Values on the 5 kHz raster have left by now, so the division below can't fall
    // just short of a whole step and lose 5 kHz.
    if (!n || *n % 50 == 0 || *n % 125 == 0) return f;
    return std::floor(f / 0.005) * 0.005;
}

bool IsStep25k(double f) {
    std::optional<int64_t> n = Units100Hz(f);
    // 250 units are 25 kHz: 156.8 gives 1568000 and passes, 156.0125 gives 1560125 with 125 left
    // over and fails. A value without a unit count is not on the raster.
    return n && *n % 250 == 0;
}

int BoolToVariant(bool flag) {
    return flag ? 1 : 0;
}
std::string GetStrHiLow(bool flag) {
    return flag ? "Hi" : "Low";
}
std::string GetStrOnOff(bool flag) {
    return flag ? "On" : "Off";
}
std::string GetStrEnable(bool flag) {
    return flag ? "ENABLE" : "------";
}

// Both texts for "not used" are as wide as "USE", so columns stay aligned.
std::string GetStrUse(bool flag, bool blank) {
    if (flag) return "USE";
    return blank ? "   " : "---";
}

std::string GetStrTx(bool flag) {
    return flag ? "TX" : "--";
}
std::string GetStrLow(bool flag) {
    return flag ? "LOW" : "---";
}
std::string GetStrUp(bool flag) {
    return flag ? "UP" : "--";
}
std::string GetStrDup(bool flag) {
    return flag ? "DUP" : "---";
}
std::string GetStrMem(bool flag) {
    return flag ? "MEM" : "---";
}
std::string GetStrCmp(bool flag) {
    return flag ? "CMP" : "---";
}
std::string GetStrNarrow(bool flag) {
    return flag ? "N " : "--";
}

std::string GetStrSeconds(int resumeTime) {
    switch (resumeTime) {
        case 0:
            return "--";
        case 1:
            return "1Sec";
        case 2:
            return "2Sec";
        case 3:
            return "3Sec";
        default:
            return "";
    }
}

std::string GetStrTxPoDisplay(int txPoDisplay) {
    switch (txPoDisplay) {
        case 0:
            return "Lo Po Only";
        case 1:
            return "Lo Po on Changing CH";
        case 2:
            return "Last TX Po";
        default:
            return "";
    }
}

// Only 0 and 3 have a text; 1 and 2 give an empty one like any other value.
std::string GetStrOnOff03(int weather) {
    if (weather == 0) return "Off";
    if (weather == 3) return "On";
    return "";
}

std::string GetStrMagVar(int magneticVariation) {
    if (magneticVariation == 0) return "True";
    if (magneticVariation == 1) return "Mag";
    return "";
}

std::string GetStrScramble(int scramble) {
    // Bit 2 switches the scrambler on and the low two bits hold its code: 6 shows " 2", 4 shows "
    // 0", and 3 shows dashes because bit 2 is clear.
    if ((scramble & 4) == 0) return "--";
    return std::string(" ") + static_cast<char>('0' + (scramble & 3));
}

std::string GetStrExpLmr(bool isLmr, int model) {
    return isLmr && CapabilitiesOf(model).landMobileIsLmr ? "LMR" : "EXP";
}

std::string GetStrExpLmr(bool isLmr) {
    return GetStrExpLmr(isLmr, gModelType);
}

std::string GetStrChannel(int32_t index, const MarinePlan& plan, int model) {
    if (index < 0) return "Off";
    if (index < static_cast<int32_t>(plan.size())) return plan[static_cast<size_t>(index)].Label;
    // Plan entries are tested first, then the LMR/EXP range, whose first index gets number 1. The
    // prefix here depends on the model alone, since the index doesn't tell which kind the record
    // is.
    if (index >= chidx::kExpFirst && index <= chidx::kExpLast) {
        return GetStrExpLmr(true, model) + std::to_string(index - (chidx::kExpFirst - 1));
    }
    return "Off";
}

std::string GetStrChannel(int32_t index) {
    return GetStrChannel(index, gChannelPlan, gModelType);
}

std::string GetStrTone(const ChannelRec& tones, bool isRx, std::span<const std::string> ctcssList,
                       std::span<const std::string> dcsList) {
    int ctcss = isRx ? tones.RxCTCSS : tones.TxCTCSS;
    int dcs = isRx ? tones.RxDCS : tones.TxDCS;
    // CTCSS takes precedence when both are set, and 0 means none. A number beyond the list gives
    // an empty text, not dashes, and the DCS code is then not consulted.
    if (ctcss >= 1) {
        if (static_cast<size_t>(ctcss) >= ctcssList.size()) return "";
        return ctcssList[static_cast<size_t>(ctcss)];
    }
    if (dcs >= 1) return GetStrDcs(dcs, dcsList);
    return "-------";
}

std::string GetStrDcs(int value, std::span<const std::string> dcsList) {
    // Element 0 of the list is not a code, so a list of 105 entries has 104 codes. Value 3 shows
    // entry 3 with "N", 107 shows entry 107 - 104 = 3 with "I", and 209 is past the inverted
    // range.
    int upper = static_cast<int>(dcsList.size()) - 1;
    if (value < 1 || upper < 1) return "";
    if (value <= upper) return dcsList[static_cast<size_t>(value)] + "N";
    if (value - upper <= upper) return dcsList[static_cast<size_t>(value - upper)] + "I";
    return "";
}

DisplayHalves ChannelDisplayHalves(const ChannelRec& rec) {
    // The blank in front moves a single character to the right-hand place: "5" becomes " 5", while
    // "12" stays "12".
    return {ToRadioCase(PadRight(rec.CHDisplayL, 2)), ToRadioCase(LastChars(" " + rec.CHDisplayR, 2))};
}

std::string ChannelDisplayText(const ChannelRec& rec) {
    const DisplayHalves halves = ChannelDisplayHalves(rec);
    return halves.left + halves.right;
}

// The colon lands in column w and a blank follows, so the result is w + 1 characters wide: "CH"
// with w = 6 gives "CH   : ".
std::string PadPrnLabel(std::string_view text, int w) {
    return PadRight(text, w - 1) + ": ";
}

// Only an empty text becomes dashes; one made of blanks stays blank, unlike in DashIfBlank.
std::string Pad4OrDashes(std::string_view text) {
    return text.empty() ? "----" : PadRight(text, 4);
}
std::string Pad12OrDashes(std::string_view text) {
    return text.empty() ? std::string(12, '-') : PadRight(text, 12);
}
std::string Pad12OrDashesVar(std::string_view text) {
    return Pad12OrDashes(text);
}
std::string Pad9OrDashesVar(std::string_view text) {
    return text.empty() ? std::string(9, '-') : PadRight(text, 9);
}

// A text that isn't blank is returned as it is, neither padded nor cut.
std::string DashIfBlank(std::string_view text) {
    return IsBlanks(text) ? "----" : std::string(text);
}

void SplitComma(std::string_view text, std::vector<std::string>& parts) {
    // Clearing comes before reading, so text must not point into a string held by parts.
    parts.clear();
    while (true) {
        size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            parts.emplace_back(TrimBlanks(text));
            return;
        }
        parts.emplace_back(TrimBlanks(text.substr(0, comma)));
        // Each comma ends one piece, and what remains, even if empty, is added as the last: "a,
        // b,," gives "a", "b" and two empty pieces.
        text.remove_prefix(comma + 1);
    }
}

std::vector<std::string> SplitComma(std::string_view text) {
    std::vector<std::string> parts;
    SplitComma(text, parts);
    return parts;
}

std::string ToRadioCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        switch (c) {
            case 'B':
            case 'D':
            case 'N':
            case 'O':
            case 'Q':
            case 'R':
            case 'T':
            case 'Y':
                c = ToLowerAscii(c);
                break;
            default:
                break;
        }
    }
    return out;
}
