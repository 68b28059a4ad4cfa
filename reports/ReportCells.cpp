#include "reports/ReportCells.h"

#include <string_view>

#include "model/Format.h"

namespace {

// The last n characters of a text (UTF-8).
std::string LastChars(std::string_view text, int n) {
    size_t start = text.size();
    for (int count = 0; start > 0 && count < n;) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) != 0x80) ++count;
    }
    return std::string(text.substr(start));
}

}  // namespace

std::string ChannelDisplayText(const ChannelRec& rec) {
    const std::string left = ToRadioCase(PadRight(rec.CHDisplayL, 2));
    const std::string right = ToRadioCase(LastChars(" " + rec.CHDisplayR, 2));
    return Pad4OrDashes(left + right);
}
