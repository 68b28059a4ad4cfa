// The channel list page and the weather page on the new data of one model, with a fake main window.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "model/NewData.h"
#include "model/Plans.h"
#include "model/State.h"
#include "model/TitleColumns.h"
#include "pages/channels/ChannelGrid.h"
#include "pages/channels/WeatherPage.h"
#include "tests/pages/FakePageHost.h"

namespace pages {

class ChannelGridFixture : public ::testing::Test {
  protected:
    void StartModel(int model) {
        host = FakePageHost{};
        ResetProgramState();
        InitChannelPlan();
        LoadWxPlan();
        gModelType = model;
        using namespace std::chrono;
        BuildNewData(gData, model, BandExpansionCodes{}, year_month_day{year{2026}, month{6}, day{15}});
        host.dataChanged = false;
    }

    // Every marine record of the table off but the given slots.
    static void EnableOnly(std::vector<ChannelRec>& table, std::initializer_list<int> slots) {
        for (ChannelRec& rec : table) rec.Enable = false;
        for (int s : slots) table[s].Enable = true;
    }

    std::vector<std::string> Row(int r) const {
        std::vector<std::string> out;
        for (int c = 0; c < grid.Cols(); ++c) out.push_back(grid.TextMatrix(r, c));
        return out;
    }

    // The column whose title is `title`, or -1.
    int ColumnOf(const std::string& title) const {
        for (int c = 0; c < grid.Cols(); ++c) {
            if (grid.TextMatrix(0, c) == title) return c;
        }
        return -1;
    }

    FakePageHost host;
    WeatherPage weather{host};
    ListGrid grid;
    ChannelListPage list{host, grid, weather};
};

}  // namespace pages
