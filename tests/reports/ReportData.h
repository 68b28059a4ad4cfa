// What every report test starts from, with or without a test framework: the date new data is built on,
// new data of a model, and the program state reset with the plans (and the print column table) built.
#pragma once

#include <chrono>

#include "model/NewData.h"
#include "model/Plans.h"
#include "model/State.h"
#include "model/TitleColumns.h"

namespace report_data {

inline constexpr std::chrono::year_month_day kToday{std::chrono::year(2026), std::chrono::June,
                                                    std::chrono::day(15)};

inline RadioData NewData(int model) {
    RadioData d;
    BuildNewData(d, model, BandExpansionCodes{}, kToday);
    return d;
}

// The plans built and the program state reset.
inline void ResetWithPlans() {
    ResetProgramState();
    InitChannelPlan();
    LoadWxPlan();
}

// The same, before a print (the print column table is fixed data).
inline void ResetForPrint() {
    ResetWithPlans();
}

}  // namespace report_data
