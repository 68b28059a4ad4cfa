// A channel page on the new data of one model, with a fake main window, prompter and clock, for the tests
// of the LMR/EXP channels.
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

class ExpPageFixture : public ::testing::Test {
  protected:
    void TearDown() override {
        InstallPrompter(nullptr);
        InstallClock(nullptr);
    }

    // New data of the model, dated today by the fake clock; the page built and initialised as a new data
    // set does, with the scrambler allowed by the destination bit.
    void StartModel(int model, int year = 2026, unsigned month = 6, unsigned day = 15) {
        // A test may start again: nothing of the page before may stay behind.
        host.focus.Reset();
        page.reset();
        host.enabled.clear();
        prompter.boxes.clear();
        ResetProgramState();
        InitChannelPlan();
        LoadWxPlan();
        clock.SetDate(year, month, day);
        InstallClock(&clock);
        InstallPrompter(&prompter);
        gModelType = model;
        gAppTitle = "PC Program for KV510 Series";
        BuildNewData(gData, model, BandExpansionCodes{}, clock.Today());
        SetDestinationBits(gImage, 1);
        page = std::make_unique<ChannelPage>(host);
        host.focus.Attach(page->pictC);
        gBusy = true;
        page->InitChannelPanel();
        gBusy = false;
        host.dataChanged = false;
    }

    // An LMR record in use that can be edited on its LMR page.
    ChannelRec& LmrRecord(int n, double rx = 150.5, double tx = 151.5) {
        ChannelRec& rec = gChExp[n];
        rec.LmrExp = true;
        rec.Enable = true;
        rec.Group = {};
        rec.CHDisplayL = "12";
        rec.CHDisplayR = "2";
        rec.Rxfreq = rx;
        rec.Txfreq = tx;
        return rec;
    }

    // The page of record n in the LMR list ("L n") or the EXP list ("E n"), selected and shown.
    void Show(int n, bool isLmr) {
        host.selectedKey = std::string(isLmr ? "L " : "E ") + std::to_string(n);
        page->DispExpChannelChild(host.selectedKey, isLmr);
    }

    // The focus put into a box as a click does, then the text typed over the selected text.
    void TypeInto(TextBox& box, const std::string& text) {
        host.focus.MoveTo(box);
        box.UserTypes(text);
    }

    FakePageHost host;
    FakePrompter prompter;
    FakeClock clock;
    std::unique_ptr<ChannelPage> page;
};

}  // namespace pages
