// What the text report and the printed report show alike in their channel tables.
#pragma once

#include <string>

#include "model/Records.h"

// The channel display as the radio shows it (ChannelDisplayText), filled to its four-character cell.
std::string ChannelDisplayCell(const ChannelRec& rec);
