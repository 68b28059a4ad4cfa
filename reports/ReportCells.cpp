#include "reports/ReportCells.h"

#include <string_view>

#include "model/Format.h"
#include "model/TextChars.h"

bool HasMemColumn(int model) {
    return model != 4;
}

bool HasNameColumn(int model) {
    return model != 1;
}

std::string ChannelDisplayText(const ChannelRec& rec) {
    const std::string left = ToRadioCase(PadRight(rec.CHDisplayL, 2));
    const std::string right = ToRadioCase(LastChars(" " + rec.CHDisplayR, 2));
    return Pad4OrDashes(left + right);
}
