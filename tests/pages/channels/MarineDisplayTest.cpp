// The marine channel display: the plan's number and frequencies, the record's settings, what can be used,
// and records whose stored values lie outside what the page can show.
#include <gtest/gtest.h>

#include "model/Models.h"
#include "tests/pages/channels/MarinePageFixture.h"

namespace pages {
namespace {

TEST_P(MarinePageEveryModel, NumberAndFrequenciesComeFromThePlanSlot) {
    StartModel(GetParam());
    ChannelPage& p = *page;
    const struct {
        int slot;
        bool duplex, rxOnly;
        const char *number, *suffix;
        int maxLength;
        const char *rx, *tx;
    } cases[] = {
        {kSlot16, false, false, "16", "", 2, "156.800", "156.800"},
        {kSlot16, true, false, "16", "", 2, "161.400", "156.800"},
        {kSlot01A, false, false, "01", "A", 2, "156.050", "156.050"},
        {239, false, false, "119", "A", 3, "158.975", "158.975"},
        {200, false, false, "100", "", 3, "158.025", "158.025"},
        {2, false, true, "01", "", 2, "156.050", "---.---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ChannelRec& rec = gChUsa[c.slot];
        rec.Duplex = c.duplex;
        rec.RxOnly = c.rxOnly;
        ShowMarine("PU", c.slot);
        EXPECT_EQ(p.txtCN[0].Text(), c.number);
        EXPECT_EQ(p.txtCN[0].MaxLength(), c.maxLength);
        EXPECT_EQ(p.txtCN[1].Text(), c.suffix);
        EXPECT_EQ(p.txtCRF.Text(), c.rx);
        EXPECT_EQ(p.txtCTF.Text(), c.tx);
        for (const TextBox* box : {&p.txtCN[0], &p.txtCN[1], &p.txtCRF, &p.txtCTF}) {
            EXPECT_TRUE(box->Locked());
            EXPECT_EQ(box->BackColour(), kButtonFace);
            EXPECT_EQ(box->HelpContext(), 0);
        }
        EXPECT_EQ(p.chkCEnable.HelpContext(), 1028);
        EXPECT_FALSE(gBusy);
    }
}

TEST_P(MarinePageEveryModel, ShowsTheRecordAndPutsThePageInFront) {
    StartModel(GetParam());
    ChannelPage& p = *page;
    // Slot 2 must be among the channels in use, or the controls checked below would be greyed.
    EnableOnly(gChInt, {kSlot16, 2});
    ChannelRec& rec = gChInt[2];
    rec.TxEnable = true;
    rec.LowPower = true;
    rec.PowUp = true;
    rec.ScanMemory = true;
    rec.Duplex = true;
    // Without these two permissions the duplex box and the scrambler would stay greyed even on a
    // channel that is in use.
    rec.DuplexAllowed = true;
    rec.ScrambleAllowed = true;
    rec.Scramble = 6;
    rec.ChTag = "HARBOUR";
    rec.Narrow = true;
    // Groups are set on purpose: the boxes must come out clear and hidden while the stored groups
    // survive.
    rec.Group = {true, false, true};
    // Another panel starts enabled and the focus starts in the tag box, so the later checks can
    // pass only if the display itself changes both.
    host.enabled[Panel::General] = true;
    host.focus.MoveTo(p.txtCTag);
    ShowMarine("PI", 2);

    EXPECT_EQ(p.chkCEnable.Value(), 1);
    EXPECT_EQ(p.chkCTXEnable.Value(), 1);
    EXPECT_EQ(p.chkCTXOnly.Value(), 1);
    EXPECT_EQ(p.chkCTXPower.Value(), 1);
    EXPECT_EQ(p.chkCDup.Value(), 1);
    EXPECT_EQ(p.chkCScan.Value(), 1);
    EXPECT_EQ(p.cmbScramble.ListIndex(), 3);
    EXPECT_EQ(p.txtCTag.Text(), "HARBOUR");
    EXPECT_TRUE(p.optCWide[1].Value());
    EXPECT_FALSE(p.optCWide[0].Value());
    for (const CheckBox& box : p.chkCGroup) {
        EXPECT_EQ(box.Value(), 0);
        EXPECT_FALSE(box.Visible());
    }
    EXPECT_TRUE(p.chkCEnable.Visible());
    EXPECT_FALSE(p.pictCCC4.Visible());

    for (const Control* c : std::initializer_list<const Control*>{
             &p.txtCRF, &p.chkCTXEnable, &p.chkCTXOnly, &p.chkCTXPower, &p.chkCDup, &p.chkCScan,
             &p.cmbScramble, &p.lblCScramble, &p.txtCTag}) {
        EXPECT_TRUE(c->Enabled()) << c->ObjectName();
    }
    EXPECT_EQ(host.front, Panel::C);
    EXPECT_TRUE(host.IsPanelEnabled(Panel::C));
    EXPECT_FALSE(host.IsPanelEnabled(Panel::General));
    EXPECT_GE(host.disableAllCount, 1);
    // The display takes the focus from the tree and the earlier box.
    EXPECT_TRUE(host.focus.Has(p.chkCEnable));
    EXPECT_FALSE(gBusy);

    // The display stores only the transmit flags; the groups of a marine record are not touched here.
    EXPECT_EQ(rec.TXPower, 1);
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(rec.ChTag, "HARBOUR");
    EXPECT_TRUE(host.channelNodeTexts.empty());
}

TEST_F(MarinePageFixture, TransmitFlagsAreStoredFromTheBoxes) {
    StartModel(0);
    // TxEnable survives only if the channel is not RX only. TXPower becomes 1 whenever LowPower is
    // set, even with transmit off as in the last case, and a transmitting channel without LowPower
    // gets 3. LowPower itself is never altered.
    const struct {
        bool txEnable, rxOnly, lowPower;
        uint8_t txPowerBefore;
        bool txEnableAfter;
        uint8_t txPowerAfter;
    } cases[] = {
        {true, false, false, 0, true, 3},  // a default record's 0 becomes full power
        {true, false, true, 0, true, 1},
        {true, true, false, 3, false, 3},  // RX only: never transmits
        {false, false, true, 3, false, 1},
    };
    for (const auto& c : cases) {
        ChannelRec& rec = gChUsa[kSlot16];
        rec.TxEnable = c.txEnable;
        rec.RxOnly = c.rxOnly;
        rec.LowPower = c.lowPower;
        rec.TXPower = c.txPowerBefore;
        // Cleared for each case, so that a flag raised by one display cannot be mistaken for that
        // of another.
        host.dataChanged = false;
        ShowMarine("PU", kSlot16);
        EXPECT_EQ(rec.TxEnable, c.txEnableAfter);
        EXPECT_EQ(rec.LowPower, c.lowPower);
        EXPECT_EQ(rec.TXPower, c.txPowerAfter);
        EXPECT_FALSE(host.dataChanged) << "the page dispatch keeps the flag";
    }
}

TEST_F(MarinePageFixture, RxOnlyChannelCannotTransmitButKeepsLowPower) {
    StartModel(0);
    ChannelPage& p = *page;
    ChannelRec& rec = gChUsa[2];
    rec.Enable = true;
    rec.RxOnly = true;
    // Stored as transmitting although RX only, to show that the box follows the channel's
    // restriction and not the stored flag.
    rec.TxEnable = true;
    rec.LowPower = true;
    ShowMarine("PU", 2);
    EXPECT_EQ(p.txtCTF.Text(), "---.---");
    EXPECT_EQ(p.chkCTXEnable.Value(), 0);
    EXPECT_FALSE(p.chkCTXEnable.Enabled());
    EXPECT_TRUE(p.chkCTXOnly.Enabled());
    EXPECT_TRUE(p.chkCTXPower.Enabled());
    // The line beside the box is in its normal colour, matching the low power box, which stays
    // usable.
    EXPECT_EQ(p.linCTXOnly.GetColour(), kWindowText);
}

TEST_F(MarinePageFixture, ScramblerEntryAndItsUse) {
    StartModel(0);
    ChannelPage& p = *page;
    // Entries start at stored value 3: 4 is entry 1, 5 is entry 2 and 7 is entry 4, while 0 also
    // shows entry 0. A channel without permission shows entry 0 whatever is stored. Slots 16 and
    // 140 show their entry but cannot be changed despite the permission. 260 must give no
    // selection; cut down to a byte it would be 4 and wrongly select entry 1.
    const struct {
        int slot;
        bool allowed;
        int16_t scramble;
        int index;
        bool usable;
    } cases[] = {
        {2, true, 5, 2, true},   {2, true, 0, 0, true},        {2, true, 3, 0, true},
        {2, false, 5, 0, false}, {kSlot16, true, 7, 4, false}, {140, true, 4, 1, false},
        {2, true, 12, -1, true}, {2, true, -1, -1, true},      {2, true, 260, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << " " << c.scramble);
        ChannelRec& rec = gChUsa[c.slot];
        rec.Enable = true;
        rec.ScrambleAllowed = c.allowed;
        rec.Scramble = c.scramble;
        ShowMarine("PU", c.slot);
        EXPECT_EQ(p.cmbScramble.ListIndex(), c.index);
        EXPECT_EQ(p.cmbScramble.Enabled(), c.usable);
        EXPECT_EQ(p.lblCScramble.Enabled(), c.usable);
        // The record keeps its number even where the page shows entry 0 or nothing.
        EXPECT_EQ(rec.Scramble, c.scramble);
    }
}

TEST_F(MarinePageFixture, DisabledChannelGreysEverythingButChEnable) {
    StartModel(0);
    ChannelPage& p = *page;
    // One other channel has to stay on. In a table with every channel off, slot 2 would be shown
    // as ticked and nothing would be greyed.
    EnableOnly(gChUsa, {kSlot16});
    ChannelRec& rec = gChUsa[2];
    // With both permissions given, the greying of duplex and scrambler can come only from the
    // channel being off.
    rec.DuplexAllowed = true;
    rec.ScrambleAllowed = true;
    rec.LowPower = true;
    ShowMarine("PU", 2);
    EXPECT_EQ(p.chkCEnable.Value(), 0);
    EXPECT_TRUE(p.chkCEnable.Enabled());
    for (const Control* c : std::initializer_list<const Control*>{
             &p.lblCPosition, &p.txtCN[0], &p.txtCN[1], &p.lblCRF, &p.txtCRF, &p.lblCUnit[0], &p.lblCTF,
             &p.txtCTF, &p.lblCUnit[1], &p.chkCTXEnable, &p.chkCTXOnly, &p.chkCTXPower, &p.chkCDup,
             &p.chkCScan, &p.lblCScramble, &p.cmbScramble, &p.lblCTag, &p.txtCTag}) {
        EXPECT_FALSE(c->Enabled()) << c->ObjectName();
    }
    // The lines show their greyed state by colour.
    EXPECT_EQ(p.linCTXOnly.GetColour(), kInactiveCaption);
    EXPECT_EQ(p.linCTXPower.GetColour(), kInactiveCaption);
    EXPECT_FALSE(rec.Enable);
    EXPECT_TRUE(host.focus.Has(p.chkCEnable));

    // Duplex follows the plan's permission once the channel is on.
    rec.Enable = true;
    // The scan box stays usable, so only duplex is affected by the missing permission.
    rec.DuplexAllowed = false;
    ShowMarine("PU", 2);
    EXPECT_FALSE(p.chkCDup.Enabled());
    EXPECT_TRUE(p.chkCScan.Enabled());
}

TEST_P(MarinePageEveryModel, AllOffTableShowsChEnableTickedWithoutStoringIt) {
    StartModel(GetParam());
    ChannelPage& p = *page;
    EnableOnly(gChCan, {});
    ShowMarine("PC", 2);
    EXPECT_EQ(p.chkCEnable.Value(), 1);
    // The greying follows the tick that is shown, not the stored flag, which is still false.
    EXPECT_TRUE(p.txtCRF.Enabled());
    EXPECT_TRUE(p.chkCScan.Enabled());
    EXPECT_FALSE(gChCan[2].Enable);
    EXPECT_TRUE(host.channelNodeTexts.empty());
    EXPECT_TRUE(host.focus.Has(p.chkCEnable));
    EXPECT_FALSE(gBusy);
}

TEST_F(MarinePageFixture, SlotOutsideThePlanShowsNothingAndChangesNothing) {
    StartModel(0);
    ChannelPage& p = *page;
    ShowMarine("PU", kSlot16);  // a page already shown and enabled
    // -1 and 240 lie just outside the plan, whose slot 239 is shown in the first test; 32767 is
    // the largest value the type holds.
    for (int16_t position : {int16_t{-1}, int16_t{240}, int16_t{32767}}) {
        SCOPED_TRACE(position);
        // Shown again in every round so that the page is enabled beforehand. Otherwise the check
        // that it ends up disabled could pass on the state left by the previous round.
        ShowMarine("PU", kSlot16);
        ChannelRec& rec = gChUsa[5];
        // The position stored in the record picks the plan slot, so a bad one makes record 5
        // impossible to show although its key is valid.
        rec.Position = position;
        rec.Enable = true;
        const ChannelRec before = rec;
        const std::string shownNumber = p.txtCN[0].Text();
        ShowMarine("PU", 5);
        EXPECT_EQ(rec, before);
        EXPECT_FALSE(gBusy);
        // No page stays editable for the record: its handlers store nothing.
        EXPECT_FALSE(host.IsPanelEnabled(Panel::C));
        // Each box is set to the opposite of its present state, so this is a real change that an
        // enabled page could store.
        p.chkCScan.SetValue(p.chkCScan.Ticked() ? 0 : 1);
        p.chkCTXOnly.SetValue(p.chkCTXOnly.Ticked() ? 0 : 1);
        EXPECT_EQ(rec, before);
        EXPECT_EQ(p.txtCN[0].Text(), shownNumber);
    }
}

TEST_F(MarinePageFixture, DisplayWhileBusyLeavesTheFlagSet) {
    StartModel(0);
    // The display is called directly while its caller is already busy. It must leave the flag as
    // it found it, or the caller's own busy stretch would end too early.
    gBusy = true;
    page->DispP_CH(gChUsa[kSlot16]);
    EXPECT_TRUE(gBusy);
    // gBusy is global, so it is cleared here to keep it from reaching the next test.
    gBusy = false;
}

INSTANTIATE_TEST_SUITE_P(EveryModel, MarinePageEveryModel, ::testing::Range(0, kModelCount));

}  // namespace
}  // namespace pages
