// The narrowband rule of model index 5: LMR channels transmitting in 150-174 MHz must be narrow from
// 1 January 2013.
#pragma once

#include <chrono>
#include <string>

#include "model/State.h"

// 0 the rule does not apply, 1 narrow recommended (before 2013-01-01), 2 narrow required.
int GetNarrowRuleState(const ChannelRec& rec, int model, std::chrono::year_month_day today);
