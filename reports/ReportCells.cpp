/*
 * Joins text and padding in one place, so channel cells agree.
 */
#include "reports/ReportCells.h"

#include <string_view>

#include "model/Format.h"

std::string ChannelDisplayCell(const ChannelRec& rec) {
    return Pad4OrDashes(ChannelDisplayText(rec));
}
