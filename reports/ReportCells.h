// What the text report and the printed report show alike in their channel tables.
#pragma once

#include <string>

#include "model/Records.h"

// The channel display as the radio shows it: two characters of the left half, then the right half with
// a blank before it, cut to its last two characters.
std::string ChannelDisplayText(const ChannelRec& rec);
