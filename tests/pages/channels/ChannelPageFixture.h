// A channel page on the new data of one model, with a fake main window, prompter and clock: the base of
// the marine and the LMR/EXP channel page fixtures.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/NewData.h"
#include "model/Plans.h"
#include "model/Rules.h"
#include "model/State.h"
#include "pages/channels/ChannelPage.h"
#include "platform/Platform.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"
#include "tests/pages/FakePageHost.h"

namespace pages {

class ChannelPageFixture : public ::testing::Test {
  protected:
    void TearDown() override {
        InstallPrompter(nullptr);
        InstallClock(nullptr);
    }

    // New data of the model, dated today by the fake clock, with the scrambler allowed by the destination
    // bit; the page built and initialised as a new data set does it. appTitle: the title of the boxes.
    void BuildPage(int model, const std::string& appTitle = "") {
        ResetProgramState();
        InitChannelPlan();
        LoadWxPlan();
        InstallClock(&clock);
        InstallPrompter(&prompter);
        gModelType = model;
        gAppTitle = appTitle;
        BuildNewData(gData, model, BandExpansionCodes{}, clock.Today());
        SetDestinationBits(gImage, 1);
        page = std::make_unique<ChannelPage>(host);
        host.focus.Attach(page->pictC);
        gBusy = true;
        page->InitChannelPanel();
        gBusy = false;
        host.dataChanged = false;
    }

    FakePageHost host;
    FakePrompter prompter;
    FakeClock clock;
    std::unique_ptr<ChannelPage> page;
};

}  // namespace pages
