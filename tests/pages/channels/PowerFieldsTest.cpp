// Transmit power, duplex, scan memory and scrambler: what each box stores, the chain from Tx Enable down
// to Power Up, and the guards that keep the program's own changes out of the records.
#include <gtest/gtest.h>

#include "model/Models.h"
#include "tests/pages/channels/MarinePageFixture.h"

namespace pages {
namespace {

// Drives the boxes of a channel page and reads the outcome from the record, the neighbouring boxes
// and the fake host. ShowEnabledChannel completes a USA record, fills the page from it and then
// clears the data-changed flag, so what a test sees afterwards comes from its own actions. The
// record has to be ready before the fill, because the fill decides which boxes are usable. Click
// takes the focus and toggles as a user does, while SetValue and direct handler calls skip the
// focus step.
class PowerFields : public MarinePageFixture {
  protected:
    // An enabled marine channel of the USA table with duplex and scrambler allowed, shown.
    ChannelRec& ShowEnabledChannel(int model = 0, int slot = 2) {
        StartModel(model);
        EnableOnly(gChUsa, {kSlot16, slot});
        ChannelRec& rec = gChUsa[slot];
        rec.DuplexAllowed = true;
        rec.ScrambleAllowed = true;
        rec.TxEnable = true;
        rec.RxOnly = false;
        ShowMarine("PU", slot);
        host.dataChanged = false;
        return rec;
    }
};

// Slot 2 shows 156.050 without duplex and 160.650 with it. The second click checks that the
// receive box follows the flag back again.
TEST_F(PowerFields, DuplexShowsThePlansReceiveFrequency) {
    ChannelRec& rec = ShowEnabledChannel();
    ChannelPage& p = *page;
    ASSERT_TRUE(p.chkCDup.Enabled());
    Click(p.chkCDup);
    EXPECT_TRUE(rec.Duplex);
    EXPECT_EQ(p.txtCRF.Text(), "160.650");
    EXPECT_TRUE(host.dataChanged);
    Click(p.chkCDup);
    EXPECT_FALSE(rec.Duplex);
    EXPECT_EQ(p.txtCRF.Text(), "156.050");
}

// Low Power is ticked first because Power Up is usable only under a ticked Low Power box. Clearing
// Tx Enable must then change its own field and grey neither box below it.
TEST_F(PowerFields, ClearingTxEnableKeepsTheRestOfTheChainUsable) {
    ChannelRec& rec = ShowEnabledChannel();
    ChannelPage& p = *page;
    Click(p.chkCTXOnly);
    ASSERT_TRUE(p.chkCTXPower.Enabled());
    Click(p.chkCTXEnable);
    EXPECT_FALSE(rec.TxEnable);
    EXPECT_TRUE(p.chkCTXOnly.Enabled());
    EXPECT_TRUE(p.chkCTXPower.Enabled());
    EXPECT_EQ(p.linCTXOnly.GetColour(), kWindowText);
    Click(p.chkCTXEnable);
    EXPECT_TRUE(rec.TxEnable);
}

TEST_F(PowerFields, LowPowerSetsThePowerCodeAndEnablesPowerUp) {
    ChannelRec& rec = ShowEnabledChannel();
    ChannelPage& p = *page;
    // Zero is neither of the codes the handler writes, 1 for low and 3 for full power, so a
    // handler that stores nothing is noticed.
    rec.TXPower = 0;
    Click(p.chkCTXOnly);
    EXPECT_TRUE(rec.LowPower);
    EXPECT_EQ(rec.TXPower, 1);
    EXPECT_TRUE(p.chkCTXPower.Enabled());
    EXPECT_EQ(p.linCTXPower.GetColour(), kWindowText);
    Click(p.chkCTXPower);
    EXPECT_TRUE(rec.PowUp);

    Click(p.chkCTXOnly);
    EXPECT_FALSE(rec.LowPower);
    EXPECT_EQ(rec.TXPower, 3);
    // Unticking Low Power only greys Power Up. Its tick and the stored PowUp stay, so the choice
    // is still there when Low Power is ticked again.
    EXPECT_FALSE(p.chkCTXPower.Enabled());
    EXPECT_EQ(p.linCTXPower.GetColour(), kInactiveCaption);
    EXPECT_EQ(p.chkCTXPower.Value(), 1);
    EXPECT_TRUE(rec.PowUp);
}

TEST_F(PowerFields, GreyedLowPowerKeepsPowerUpGreyedWhenTicked) {
    StartModel(0);
    ChannelPage& p = *page;
    // Slot 2 is left out of the enabled slots, so its Low Power box is filled as ticked but
    // greyed. The handler is called directly because a tick alone must not be enough to free Power
    // Up.
    EnableOnly(gChUsa, {kSlot16});
    gChUsa[2].LowPower = true;
    ShowMarine("PU", 2);  // a disabled channel
    EXPECT_EQ(p.chkCTXOnly.Value(), 1);
    EXPECT_FALSE(p.chkCTXOnly.Enabled());
    p.chkCTXOnly_Click();
    EXPECT_FALSE(p.chkCTXPower.Enabled());
}

TEST_F(PowerFields, ScanAndScramblerStoreTheirValues) {
    ChannelRec& rec = ShowEnabledChannel();
    ChannelPage& p = *page;
    Click(p.chkCScan);
    EXPECT_TRUE(rec.ScanMemory);
    Click(p.chkCScan);
    EXPECT_FALSE(rec.ScanMemory);
    // Index 0 stores 0 and a higher index stores index + 3, so index 3 gives 6. Neighbouring cases
    // differ, which makes each step a real change of selection.
    const struct {
        int index;
        int16_t stored;
    } cases[] = {{3, 6}, {0, 0}, {1, 4}, {4, 7}};
    for (const auto& c : cases) {
        host.dataChanged = false;
        p.cmbScramble.SetListIndex(c.index);
        EXPECT_EQ(rec.Scramble, c.stored) << c.index;
        EXPECT_TRUE(host.dataChanged);
    }
}

TEST_F(PowerFields, NoScramblerSelectionStoresNothing) {
    ChannelRec& rec = ShowEnabledChannel();
    ChannelPage& p = *page;
    // 13 matches no entry of the list, so the fill leaves it without a selection. The handler must
    // then keep the 13 instead of turning index -1 into a code.
    rec.Scramble = 13;
    ShowMarine("PU", 2);
    ASSERT_EQ(p.cmbScramble.ListIndex(), -1);
    p.cmbScramble_Click();
    EXPECT_EQ(rec.Scramble, 13);
}

TEST_F(PowerFields, HandlersStoreNothingWhileBusyOrWithThePageDisabled) {
    for (bool busy : {true, false}) {
        SCOPED_TRACE(busy);
        ChannelRec& rec = ShowEnabledChannel();
        ChannelPage& p = *page;
        rec.TXPower = 0;
        if (busy)
            gBusy = true;
        else
            host.SetPanelEnabled(Panel::C, false);
        // The copy is taken after TXPower is zeroed, so a power code written by the chain would
        // show up as a difference.
        const ChannelRec before = rec;
        p.chkCDup.SetValue(1);
        p.chkCScan.SetValue(1);
        p.chkCTXPower.SetValue(1);
        p.chkCTXOnly.SetValue(1);
        p.chkCTXEnable.SetValue(0);
        p.cmbScramble.SetListIndex(2);
        // gBusy is global and outlives the page, so it is reset before the checks and the next
        // pass.
        gBusy = false;
        EXPECT_EQ(rec, before);
        EXPECT_EQ(p.txtCRF.Text(), "156.050");
        // Without gBusy the chain still follows the boxes.
        EXPECT_EQ(p.chkCTXPower.Enabled(), !busy);
        // Only the busy pass requires the flag to stay clear; with the panel disabled its state is
        // left open.
        EXPECT_FALSE(host.dataChanged && busy);
    }
}

TEST_F(PowerFields, DuplexTouchesNoLmrRecord) {
    StartModel(4);
    gSetup.UsableGroup[3].Usable = true;
    ChannelRec& rec = gChExp[3];
    rec.Enable = true;
    rec.LmrExp = true;
    rec.Rxfreq = rec.Txfreq = 150.5;
    host.selectedKey = "L 3";
    page->DispExpChannelChild(host.selectedKey, true);
    // Record and receive text are captured after the display call, so only the toggle of the
    // duplex box can make them differ.
    const ChannelRec before = rec;
    const std::string rx = page->txtCRF.Text();
    page->chkCDup.SetValue(page->chkCDup.Ticked() ? 0 : 1);
    EXPECT_EQ(rec, before);
    EXPECT_EQ(page->txtCRF.Text(), rx);
}

// The Low Power click stores its own field and power code 1. Both starting values of TxEnable are
// tried, since one alone would not reveal a handler that writes a fixed value.
TEST_F(PowerFields, LmrPageWritesBackTheLoadedTxEnable) {
    for (bool txEnable : {true, false}) {
        StartModel(5);
        gSetup.UsableGroup[3].Usable = true;
        ChannelRec& rec = gChExp[3];
        rec.Enable = true;
        rec.LmrExp = true;
        rec.TxEnable = txEnable;
        rec.Rxfreq = rec.Txfreq = 150.5;
        host.selectedKey = "L 3";
        page->DispExpChannelChild(host.selectedKey, true);
        Click(page->chkCTXOnly);
        EXPECT_EQ(rec.TxEnable, txEnable);
        EXPECT_TRUE(rec.LowPower);
        EXPECT_EQ(rec.TXPower, 1);
    }
}

TEST_P(MarinePageEveryModel, DefaultRecordGetsFullPowerOnceTheChainRuns) {
    StartModel(GetParam());
    EnableOnly(gChUsa, {kSlot16});
    ChannelRec& rec = gChUsa[2];
    rec.TXPower = 0;
    rec.LowPower = false;
    rec.RxOnly = false;
    host.selectedKey = "PU 2";
    // The page is not filled here, so the key and the usable panel are set by hand. Ticking Enable
    // then runs the chain, and an unticked Low Power turns the power code from 0 into 3.
    host.SetPanelEnabled(Panel::C, true);
    page->chkCEnable.SetValue(1);
    EXPECT_EQ(rec.TXPower, 3);
    EXPECT_TRUE(rec.Enable);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, MarinePageEveryModel, ::testing::Range(0, kModelCount));

}  // namespace
}  // namespace pages
