#include "reports/ReportCells.h"

#include <string_view>

#include "model/Format.h"

bool HasMemColumn(int model) {
    return model != 4;
}

bool HasNameColumn(int model) {
    return model != 1;
}

std::string ChannelDisplayCell(const ChannelRec& rec) {
    return Pad4OrDashes(ChannelDisplayText(rec));
}
