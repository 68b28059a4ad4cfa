// New data of one model for the setup page tests: the plans built, the records and image of a new data
// set, a fake main window.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "model/NewData.h"
#include "model/Plans.h"
#include "model/State.h"
#include "pages/fields/Controls.h"
#include "tests/pages/FakePageHost.h"

namespace pages {

inline void StartNewData(int model) {
    ResetProgramState();
    InitChannelPlan();
    LoadWxPlan();
    gModelType = model;
    using namespace std::chrono;
    BuildNewData(gData, model, BandExpansionCodes{}, year_month_day(year(2026), month(6), day(15)));
}

// The ten words of a priority candidate list at base, little-endian; missing words are FF FF.
inline void WritePriorityList(int base, const std::vector<int>& words) {
    for (int j = 0; j < 10; ++j) {
        const int w = j < static_cast<int>(words.size()) ? words[j] : 0xFFFF;
        gImage[base + 2 * j] = static_cast<uint8_t>(w & 0xFF);
        gImage[base + 2 * j + 1] = static_cast<uint8_t>(w >> 8);
    }
}

inline std::vector<std::string> ItemTexts(const ComboBox& combo) {
    std::vector<std::string> out;
    for (const ComboBox::Item& item : combo.Items()) out.push_back(item.text);
    return out;
}

inline std::vector<long> ItemData(const ComboBox& combo) {
    std::vector<long> out;
    for (const ComboBox::Item& item : combo.Items()) out.push_back(item.itemData);
    return out;
}

// Every control under root, depth first.
inline void ForEachControl(const Frame& root, const std::function<void(const Control&)>& visit) {
    for (const Control* c : root.Children()) {
        visit(*c);
        if (c->Kind() == ControlKind::Frame) ForEachControl(static_cast<const Frame&>(*c), visit);
    }
}

}  // namespace pages
