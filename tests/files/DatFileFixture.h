// What the tests of ".dat" files start from: the program state reset with the plans built, and new data of
// a model built on a fixed day.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "model/NewData.h"
#include "model/Plans.h"
#include "model/State.h"

class DatFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitChannelPlan();
        LoadWxPlan();
    }
    static RadioData NewData(int model) {
        RadioData d;
        BuildNewData(
            d, model, BandExpansionCodes{},
            std::chrono::year_month_day{std::chrono::year(2026), std::chrono::June, std::chrono::day(15)});
        return d;
    }
};
