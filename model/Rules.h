// Rules that keep an encoded image consistent, small image checks and record utilities.
#pragma once

#include <array>

#include "model/State.h"

// Models 0 and 3, before encoding: every group whose table has no enabled channel becomes not usable.
void ClearEmptyGroups(RadioData& d);
bool IsGroupTableEmpty(const RadioData& d, int g);

void SetGroupFlags(ChannelRec& rec, const std::array<bool, 3>& flags);
void SetGroupFlagsDefault(ChannelRec& rec);  // CANADA only
void ClearGroupFlags(ChannelRec& rec);
