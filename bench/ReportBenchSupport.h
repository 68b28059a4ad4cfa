// What the report benchmarks share: one full data set of a model (every group usable, every marine
// channel on, all 40 LMR/EXP channels in use, the weather scan on, full directories) and the median of
// repeated timings.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "model/NewData.h"
#include "model/State.h"

inline RadioData FullDataSet(int model) {
    using namespace std::chrono;
    RadioData d;
    BuildNewData(d, model, BandExpansionCodes{}, year_month_day{year(2026), June, day(15)});
    for (UsableGroupRec& g : d.setup.UsableGroup) {
        g.Usable = true;
        g.StatusName = "GRP";
    }
    d.setup.ExpGroup.Usable = true;
    for (std::vector<ChannelRec>* table : {&d.chUsa, &d.chInt, &d.chCan}) {
        for (ChannelRec& r : *table) {
            r.Enable = true;
            r.ScanMemory = (r.Position % 3) == 0;
            r.Scramble = static_cast<int16_t>(r.Position % 8);
            r.ChTag = "CHANNEL " + std::to_string(r.Position);
        }
    }
    for (ChannelRec& r : d.chWx) r.ScanMemory = true;
    int n = 0;
    for (ChannelRec& r : d.ExpTable()) {
        ++n;
        r.Enable = true;
        r.LmrExp = n % 2 == 1;
        r.Group = {true, n % 3 == 0, n % 5 == 0};
        r.CHDisplayL = "L" + std::to_string(n % 10);
        r.CHDisplayR = std::to_string(n);
        r.Rxfreq = 150.0 + 0.0125 * n;
        r.Txfreq = 155.0 + 0.0125 * n;
        r.ChTag = "LMR " + std::to_string(n);
        r.RxCTCSS = static_cast<int16_t>(n % 51);
        r.TxDCS = static_cast<int16_t>(n * 5);
        r.Narrow = n % 2 == 0;
    }
    int i = 0;
    for (IdEntryRec& e : d.MemoryIds())
        e = {true, "STATION " + std::to_string(++i), "36612345" + std::to_string(i % 10) + "0"};
    i = 0;
    for (IdEntryRec& e : d.GroupIds()) e = {true, "GROUP " + std::to_string(++i), "036612340"};
    return d;
}

// The median time of runs calls of f, in milliseconds.
template <typename F>
double MedianMs(int runs, F&& f) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(runs));
    for (int k = 0; k < runs; ++k) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<size_t>(runs / 2)];
}
