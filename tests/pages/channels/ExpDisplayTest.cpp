// Showing an LMR/EXP channel: what the page shows of the record, which list owns it, the raster of its
// frequencies, the narrowband lock, and that a fill stores nothing and never leaves the program busy.
#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/ExpPageFixture.h"

namespace pages {
namespace {

bool HasToneBlock(int model) {
    return expected_models::Expected(model).toneBlock;
}

class ExpDisplayEveryModel : public ExpPageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ExpDisplayEveryModel, ShowsTheRecordAndStoresNothing) {
    const int model = GetParam();
    StartModel(model);
    // Both frequencies already lie on the raster. An off-raster value would be moved by the fill
    // and break the whole-record comparison further down.
    ChannelRec& rec = LmrRecord(7, 150.5, 151.0125);
    rec.CHDisplayL = "bD";  // stored forms are upper case; a damaged file may hold anything
    // Three characters go in and "tr" is expected, so the leading X must not reach the second
    // number box.
    rec.CHDisplayR = "XTR";
    rec.TxEnable = true;
    rec.LowPower = true;
    rec.PowUp = true;
    rec.ScanMemory = true;
    rec.Scramble = 6;
    rec.ChTag = "HARBOUR";
    rec.Narrow = true;
    rec.TxCTCSS = 12;
    rec.RxDCS = 150;
    rec.RxComp = true;
    // rec is a reference into gChExp, so only a copy taken before the display can reveal a write.
    const ChannelRec before = rec;

    Show(7, true);

    EXPECT_FALSE(gBusy);
    EXPECT_EQ(gChExp[7], before) << "a fill writes nothing of what it shows";
    EXPECT_EQ(page->txtCN[0].Text(), "bd");
    EXPECT_EQ(page->txtCN[0].MaxLength(), 2);
    EXPECT_EQ(page->txtCN[1].Text(), "tr");
    EXPECT_EQ(page->txtCRF.Text(), "150.5000");
    EXPECT_EQ(page->txtCTF.Text(), "151.0125");
    EXPECT_FALSE(page->txtCRF.Locked());
    EXPECT_EQ(page->txtCN[0].HelpContext(), 2501);
    EXPECT_EQ(page->txtCN[1].HelpContext(), 2501);
    EXPECT_EQ(page->txtCRF.HelpContext(), 2502);
    EXPECT_EQ(page->txtCTF.HelpContext(), 2503);
    EXPECT_EQ(page->chkCEnable.HelpContext(), 2500);
    EXPECT_TRUE(page->chkCEnable.Visible());
    EXPECT_FALSE(page->chkCGroup[0].Visible());
    EXPECT_TRUE(page->chkCEnable.Ticked());
    EXPECT_TRUE(page->chkCTXEnable.Ticked());
    EXPECT_TRUE(page->chkCTXOnly.Ticked());
    EXPECT_TRUE(page->chkCTXPower.Ticked());
    EXPECT_TRUE(page->chkCScan.Ticked());
    // The scrambler list is offset from the stored number: 6 is entry 3, just as 5 is entry 2 in
    // ScramblerFollowsTheDestinationBit.
    EXPECT_EQ(page->cmbScramble.ListIndex(), 3);
    EXPECT_EQ(page->txtCTag.Text(), "HARBOUR");

    EXPECT_EQ(page->pictCCC4.Visible(), HasToneBlock(model));
    if (HasToneBlock(model)) {
        EXPECT_TRUE(page->optCWide[1].Value());
        EXPECT_FALSE(page->optCWide[0].Value());
        // Index 0 of the tone and code boxes is transmit and index 1 is receive. Unlike the
        // scrambler, the stored number is the list index itself: TxCTCSS 12 selects entry 12 and
        // RxDCS 150 selects entry 150.
        EXPECT_EQ(page->cmbCTCSS[0].ListIndex(), 12);
        EXPECT_EQ(page->cmbCTCSS[1].ListIndex(), 0);
        EXPECT_EQ(page->cmbDCS[0].ListIndex(), 0);
        EXPECT_EQ(page->cmbDCS[1].ListIndex(), 150);
        EXPECT_TRUE(page->chkComp.Ticked());
        EXPECT_TRUE(page->chkComp.Enabled());
    } else {
        // No tone block: its controls keep what the new data set left.
        EXPECT_EQ(page->cmbCTCSS[0].ListIndex(), -1);
        EXPECT_EQ(page->cmbDCS[1].ListIndex(), -1);
        EXPECT_FALSE(page->chkComp.Ticked());
    }

    EXPECT_TRUE(host.IsPanelEnabled(Panel::C));
    EXPECT_EQ(host.front, Panel::C);
    EXPECT_GE(host.disableAllCount, 1);
    EXPECT_TRUE(page->txtCRF.Enabled());
}

TEST_P(ExpDisplayEveryModel, ValuesOutsideTheirListsShowNoSelectionAndStay) {
    const int model = GetParam();
    StartModel(model);
    ChannelRec& rec = LmrRecord(3);
    rec.Scramble = 12;
    // 51 and 209 lie above their lists, -2 and -7 below. Each must end as no selection, not as a
    // neighbouring entry or a failed index.
    rec.TxCTCSS = 51;
    rec.RxCTCSS = -2;
    rec.TxDCS = 209;
    rec.RxDCS = -7;
    // Copied before the display. The one difference allowed afterwards is the receive tone, which
    // goes from -2 to 0 because RxDCS is -7 and so not 0.
    ChannelRec want = rec;
    // A receive code that is not 0, even one outside the list, still rules out the receive tone.
    want.RxCTCSS = 0;

    Show(3, true);

    EXPECT_EQ(gChExp[3], want);
    EXPECT_EQ(page->cmbScramble.ListIndex(), -1);
    if (HasToneBlock(model)) {
        for (int d = 0; d < 2; ++d) EXPECT_EQ(page->cmbDCS[d].ListIndex(), -1) << d;
        EXPECT_EQ(page->cmbCTCSS[0].ListIndex(), -1);
    }
    // This stands outside the tone block condition because the receive tone is cleared on every
    // model, even where the block is hidden; the box follows to entry 0.
    EXPECT_EQ(page->cmbCTCSS[1].ListIndex(), 0);
    EXPECT_TRUE(host.IsPanelEnabled(Panel::C)) << "the page is still shown";
    EXPECT_FALSE(gBusy);
}

TEST_P(ExpDisplayEveryModel, FrequenciesMoveOntoTheRaster) {
    StartModel(GetParam());
    struct Case {
        double stored;
        const char* shown;
        double after;
    };
    // Values move down, not to the nearest step: 156.0123 is only 0.0002 below 156.0125 yet
    // becomes 156.0100. 156.0199 falls to 156.0150, so 156.0175 is not a step although 156.0125
    // is. Zero and negative values show dashes and stay as stored.
    const Case cases[] = {
        {156.0123, "156.0100", 156.01}, {156.0125, "156.0125", 156.0125}, {156.0199, "156.0150", 156.015},
        {150.0, "150.0000", 150.0},     {0.0, "---.----", 0.0},           {-1.0, "---.----", -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each round stores the frequencies afresh, since the display before it may have moved
        // them in this same record.
        LmrRecord(5, c.stored, c.stored);
        Show(5, true);
        EXPECT_EQ(page->txtCRF.Text(), c.shown);
        EXPECT_EQ(page->txtCTF.Text(), c.shown);
        EXPECT_NEAR(gChExp[5].Rxfreq, c.after, 1e-9);
        EXPECT_NEAR(gChExp[5].Txfreq, c.after, 1e-9);
    }
}

TEST_P(ExpDisplayEveryModel, ScramblerFollowsTheDestinationBit) {
    StartModel(GetParam());
    ChannelRec& rec = LmrRecord(9);
    rec.Scramble = 5;
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // The bit has to be set before the display, which decides the greying. Running false first
        // also proves that a later display lifts the greying again.
        SetDestinationBits(gImage, allowed ? 1 : 0);
        Show(9, true);
        EXPECT_EQ(page->cmbScramble.ListIndex(), 2) << "the entry is shown either way";
        EXPECT_EQ(page->cmbScramble.Enabled(), allowed);
        EXPECT_EQ(page->lblCScramble.Enabled(), allowed);
    }
}

TEST_P(ExpDisplayEveryModel, KeyWithoutARecordLeavesTheProgramFree) {
    StartModel(GetParam());
    // These keys are out of range or lack a number. Only the busy flag is checked: whichever way
    // the display gives up, gBusy must be false afterwards, or the program would stay blocked.
    for (const char* key : {"L 0", "L 41", "E 99", "L", ""}) {
        SCOPED_TRACE(key);
        host.selectedKey = key;
        page->DispExpChannelChild(key, true);
        EXPECT_FALSE(gBusy);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ExpDisplayEveryModel, ::testing::Range(0, kModelCount));

// Which list a record belongs to decides CH Enable, the group boxes and the greying.
struct ListCase {
    int model;
    bool lmrExp;
    bool enable;
    std::array<bool, 3> group;
    // The list being shown, chosen independently of lmrExp, which says who owns the record. The
    // two fields after it are the expected ticks; those before it are stored in the record.
    bool isLmr;
    bool enableTicked;
    std::array<bool, 3> groupTicked;
};

class ExpDisplayLists : public ExpPageFixture, public ::testing::WithParamInterface<ListCase> {};

// An LMR-owned record is in use when Enable is set, an EXP-owned one when a group is set. Model 5
// also demands that the list shown is the owner's, otherwise all ticks are off. For example, model
// 4 with Enable false and groups 1 and 3 set is ticked in the LMR list, while model 5 with group 2
// set is not.
TEST_P(ExpDisplayLists, ShowsTheRecordInUseOnlyInItsOwnList) {
    const ListCase& c = GetParam();
    StartModel(c.model);
    ChannelRec& rec = LmrRecord(7);
    rec.LmrExp = c.lmrExp;
    rec.Enable = c.enable;
    rec.Group = c.group;
    const ChannelRec before = rec;

    Show(7, c.isLmr);

    EXPECT_EQ(page->chkCEnable.Ticked(), c.enableTicked);
    // The ticks are compared even when the boxes are hidden, as model 4 still fills the groups in
    // the LMR list.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(page->chkCGroup[k].Ticked(), c.groupTicked[k]) << k;
    EXPECT_EQ(page->chkCEnable.Visible(), c.isLmr);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(page->chkCGroup[k].Visible(), !c.isLmr) << k;
    EXPECT_EQ(page->txtCRF.Enabled(), c.enableTicked) << "greyed exactly when not in use here";
    EXPECT_EQ(page->txtCTag.Enabled(), c.enableTicked);
    EXPECT_EQ(gChExp[7], before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpDisplayLists,
    ::testing::Values(
        // Model index 5: the LMR-owned record 7 is on in the LMR list and unused in the EXP list.
        ListCase{5, true, true, {false, false, false}, true, true, {false, false, false}},
        ListCase{5, true, true, {true, false, false}, false, false, {false, false, false}},
        // An EXP-owned record in INTL: on in the EXP list, off in the LMR list.
        ListCase{5, false, true, {false, true, false}, false, true, {false, true, false}},
        ListCase{5, false, true, {false, true, false}, true, false, {false, false, false}},
        // Other models show the record in both lists by its own kind of use.
        ListCase{4, false, true, {false, false, false}, true, false, {false, false, false}},
        ListCase{4, false, false, {true, false, true}, true, true, {true, false, true}},
        ListCase{2, true, true, {false, false, false}, false, true, {false, false, false}},
        ListCase{0, true, false, {false, false, false}, true, false, {false, false, false}},
        ListCase{6, false, false, {false, false, true}, false, true, {false, false, true}}));

// The narrowband lock of model index 5 by transmit frequency, list and date.
struct LockCase {
    // Locked means all of these hold: model 5, an LMR-owned record, a transmit frequency from
    // 150.0 to 174.0 with both ends included, and a date from 1 January 2013 on. So 149.995 stays
    // free, and so does 160.0 on 31 December 2012.
    int model;
    bool lmrExp;
    double tx;
    int year;
    unsigned month;
    unsigned day;
    bool locked;
};

class ExpDisplayNarrowLock : public ExpPageFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ExpDisplayNarrowLock, LocksNarrowWithoutStoringIt) {
    const LockCase& c = GetParam();
    StartModel(c.model, c.year, c.month, c.day);
    // The receive frequency is 150.5 in every case, inside the locked range, so a lock that looked
    // at it instead would fail the 140.0 case.
    ChannelRec& rec = LmrRecord(4, 150.5, c.tx);
    rec.LmrExp = c.lmrExp;
    // An EXP-owned record needs a group to be in use. Without one the whole page would be greyed
    // and the bandwidth options would look locked for the wrong reason.
    rec.Group = {!c.lmrExp, false, false};
    rec.Narrow = false;

    Show(4, c.lmrExp);

    EXPECT_EQ(page->optCWide[1].Value(), c.locked);
    EXPECT_EQ(page->optCWide[0].Value(), !c.locked);
    EXPECT_EQ(page->optCWide[0].Enabled(), !c.locked);
    EXPECT_EQ(page->optCWide[1].Enabled(), !c.locked);
    EXPECT_FALSE(gChExp[4].Narrow) << "the lock only shows narrow";
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpDisplayNarrowLock,
                         ::testing::Values(LockCase{5, true, 160.0, 2026, 6, 15, true},
                                           LockCase{5, true, 160.0, 2013, 1, 1, true},
                                           LockCase{5, true, 160.0, 2012, 12, 31, false},
                                           LockCase{5, true, 150.0, 2020, 1, 1, true},
                                           LockCase{5, true, 174.0, 2020, 1, 1, true},
                                           LockCase{5, true, 149.995, 2020, 1, 1, false},
                                           LockCase{5, true, 140.0, 2026, 6, 15, false},
                                           LockCase{5, false, 160.0, 2026, 6, 15, false},
                                           LockCase{4, true, 160.0, 2026, 6, 15, false},
                                           LockCase{6, true, 160.0, 2026, 6, 15, false}));

TEST_F(ExpPageFixture, NextDisplayLiftsTheLockAndShowsTheRecordsBandwidth) {
    StartModel(5);
    // 160.0 is inside the locked range and 140.0 below it; the default date of 2026 is late enough
    // for the lock.
    LmrRecord(1, 150.5, 160.0).Narrow = false;
    LmrRecord(2, 150.5, 140.0).Narrow = false;
    Show(1, true);
    // These are asserts because the second half proves nothing unless the lock was really on.
    ASSERT_TRUE(page->optCWide[1].Value());
    ASSERT_FALSE(page->optCWide[1].Enabled());

    Show(2, true);
    EXPECT_TRUE(page->optCWide[0].Value());
    EXPECT_FALSE(page->optCWide[1].Value());
    EXPECT_TRUE(page->optCWide[0].Enabled());
    EXPECT_TRUE(page->optCWide[1].Enabled());
    EXPECT_FALSE(gChExp[1].Narrow);
    EXPECT_FALSE(gChExp[2].Narrow);
}

TEST_F(ExpPageFixture, ReceiveCodeClearsAReceiveToneAndSetsComp) {
    StartModel(5);
    ChannelRec& rec = LmrRecord(6);
    // A receive code and a receive tone exclude each other. The code wins, so 20 becomes 0 while
    // the transmit tone 4 is left alone.
    rec.RxDCS = 12;
    rec.RxCTCSS = 20;
    rec.TxCTCSS = 4;
    rec.RxComp = false;

    Show(6, true);

    EXPECT_EQ(gChExp[6].RxCTCSS, 0);
    EXPECT_EQ(gChExp[6].RxDCS, 12);
    EXPECT_EQ(gChExp[6].TxCTCSS, 4);
    EXPECT_EQ(page->cmbCTCSS[1].ListIndex(), 0);
    EXPECT_TRUE(page->chkComp.Enabled());
    EXPECT_TRUE(page->lblComp.Enabled());

    // rec still refers to gChExp[6], so the next display sees the change. Comp is usable only
    // while there is a receive code.
    rec.RxDCS = 0;
    Show(6, true);
    EXPECT_FALSE(page->chkComp.Enabled());
    EXPECT_FALSE(page->lblComp.Enabled());
}

TEST_F(ExpPageFixture, ShowingAnotherRecordFromTheSamePageStoresNothingIntoIt) {
    // The page is still enabled while the next record is filled in.
    StartModel(4);
    LmrRecord(1).ChTag = "ONE";
    // Frequencies, tag and number all differ from record 1, so any leftover of the first display
    // written into the second record would show in the comparison.
    ChannelRec& second = LmrRecord(2, 160.0, 161.0);
    second.ChTag = "TWO";
    second.CHDisplayL = "3";
    const ChannelRec before = second;
    Show(1, true);
    Show(2, true);
    EXPECT_EQ(gChExp[2], before);
    EXPECT_EQ(gChExp[1].ChTag, "ONE");
    EXPECT_EQ(page->txtCTag.Text(), "TWO");
}

}  // namespace
}  // namespace pages
