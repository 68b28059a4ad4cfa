// What the fuzz targets share: the channel plans and one new data set per model, built once, a prompter
// that answers every box and a clock that never sleeps.
#pragma once

#include <array>
#include <chrono>

#include "model/NewData.h"
#include "model/Plans.h"
#include "platform/Platform.h"
#include "platform/testing/FakeClock.h"

class SilentPrompter : public Prompter {
  public:
    MsgResult Show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        return MsgResult::Ok;
    }
};

inline const RadioData& NewDataOf(int model) {
    static const std::array<RadioData, 7> data = [] {
        static FakeClock clock;
        InstallClock(&clock);
        InitChannelPlan();
        LoadWxPlan();
        std::array<RadioData, 7> all;
        const std::chrono::year_month_day today{std::chrono::year(2026), std::chrono::June,
                                                std::chrono::day(15)};
        for (int m = 0; m < 7; ++m) BuildNewData(all[m], m, BandExpansionCodes{}, today);
        return all;
    }();
    return data[static_cast<size_t>(model)];
}

// Stops the run when a property that must hold does not.
inline void Require(bool ok) {
    if (!ok) __builtin_trap();
}
