// What the text report and the printed report show alike in their channel tables.
#pragma once

#include <string>

#include "model/Records.h"

// The optional columns of the marine and weather tables by model: MEM (not on model 4), and CH Name,
// after VS in the marine tables (not on model 1).
bool HasMemColumn(int model);
bool HasNameColumn(int model);

// The channel display as the radio shows it (ChannelDisplayText), filled to its four-character cell.
std::string ChannelDisplayCell(const ChannelRec& rec);
