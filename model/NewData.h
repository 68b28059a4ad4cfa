// The records and image of a new data set of a model: default channel tables, weather table, empty
// directories, default image with its common settings, LMR/EXP table, all encoded back into the image.
#pragma once

#include <chrono>

#include "model/State.h"

// Needs the channel plans (gChannelPlan, gWxPlan) built.
void BuildNewData(RadioData& d, int model, const BandExpansionCodes& codes, std::chrono::year_month_day today);
