// The enable rule: switching channels on and off with CH Enable and the group boxes, the refusal to
// switch off the last channel that is on, and the tree texts that follow.
#include <gtest/gtest.h>

#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/EnableMark.h"
#include "tests/pages/channels/MarinePageFixture.h"

namespace pages {
namespace {

class EnableRule : public MarinePageFixture {
  protected:
    // Model 5 (or another) with the LMR and EXP lists usable as asked and no LMR/EXP record on.
    void StartLists(int model, bool lmrUsable, bool expUsable) {
        StartModel(model);
        gSetup.UsableGroup[3].Usable = lmrUsable;
        gSetup.ExpGroup.Usable = expUsable;
        for (ChannelRec& rec : gData.ExpTable()) {
            rec.Enable = false;
            rec.LmrExp = true;
            rec.Group = {};
            rec.Rxfreq = rec.Txfreq = 150.5;
            rec.CHDisplayL = rec.CHDisplayR = "12";
        }
    }

    void OnInLmr(int n) {
        gChExp[n].Enable = true;
        gChExp[n].LmrExp = true;
        gChExp[n].Group = {};
    }
    void OnInExp(int n, std::array<bool, 3> groups) {
        gChExp[n].Enable = true;
        gChExp[n].LmrExp = false;
        gChExp[n].Group = groups;
    }

    void ShowExp(int n, bool isLmr) {
        host.selectedKey = std::string(isLmr ? "L " : "E ") + std::to_string(n);
        host.treeHasFocus = true;
        const bool saved = host.dataChanged;
        page->DispExpChannelChild(host.selectedKey, isLmr);
        host.dataChanged = saved;
        host.treeHasFocus = false;
    }

    // The text written to the node of the selected key, and the keys of record n's nodes in the lists.
    std::string SelectedNodeText() const { return host.NodeText(host.selectedKey); }
    static std::string LmrNode(int n) { return "L " + std::to_string(n); }
    static std::string ExpNode(int n) { return "E " + std::to_string(n); }
};

TEST_F(EnableRule, LastMarineChannelCannotBeSwitchedOff) {
    StartModel(0);
    ChannelPage& p = *page;
    EnableOnly(gChUsa, {kSlot16});
    ShowMarine("PU", kSlot16);
    const ChannelRec before = gChUsa[kSlot16];
    host.dataChanged = false;
    Click(p.chkCEnable);
    EXPECT_EQ(p.chkCEnable.Value(), 1);
    EXPECT_EQ(gChUsa[kSlot16], before);
    EXPECT_TRUE(p.txtCRF.Enabled());
    EXPECT_TRUE(host.focus.Has(p.chkCEnable));
    EXPECT_TRUE(host.dataChanged);
    EXPECT_EQ(SelectedNodeText(), "");
    EXPECT_FALSE(gBusy);

    // With a second channel on, the clear is stored and the page greyed.
    gChUsa[2].Enable = true;
    Click(p.chkCEnable);
    EXPECT_EQ(p.chkCEnable.Value(), 0);
    EXPECT_FALSE(gChUsa[kSlot16].Enable);
    EXPECT_FALSE(p.txtCRF.Enabled());
    EXPECT_FALSE(p.chkCTXOnly.Enabled());
    EXPECT_EQ(SelectedNodeText(), "CH16");

    Click(p.chkCEnable);
    EXPECT_TRUE(gChUsa[kSlot16].Enable);
    EXPECT_TRUE(p.txtCRF.Enabled());
    EXPECT_EQ(SelectedNodeText(), "CH16" + kEnableMark);
}

TEST_F(EnableRule, OnlyTheSameTableKeepsAMarineChannelOn) {
    StartModel(0);
    EnableOnly(gChUsa, {kSlot16});
    EnableOnly(gChInt, {kSlot16, 2});
    EnableOnly(gChCan, {kSlot16, 2});
    ShowMarine("PU", kSlot16);
    Click(page->chkCEnable);
    EXPECT_TRUE(gChUsa[kSlot16].Enable);
}

TEST_F(EnableRule, SwitchingAMarineChannelOnStoresAndMarksIt) {
    StartModel(3);
    ChannelPage& p = *page;
    EnableOnly(gChInt, {kSlot16});
    ChannelRec& rec = gChInt[kSlot01A];
    rec.Group = {true, true, false};
    rec.TXPower = 0;
    ShowMarine("PI", kSlot01A);
    EXPECT_FALSE(p.txtCRF.Enabled());
    Click(p.chkCEnable);
    EXPECT_TRUE(rec.Enable);
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{}));
    EXPECT_EQ(rec.TXPower, 3);
    EXPECT_TRUE(p.txtCRF.Enabled());
    EXPECT_TRUE(p.chkCTXOnly.Enabled());
    EXPECT_EQ(SelectedNodeText(), "CH01A" + kEnableMark);
    EXPECT_TRUE(host.focus.Has(p.chkCEnable));
    EXPECT_TRUE(host.dataChanged);
}

TEST_F(EnableRule, ChangesMadeWhileBusyOrFromTheTreeStoreNothing) {
    StartModel(0);
    ChannelPage& p = *page;
    EnableOnly(gChUsa, {kSlot16, 2});
    ShowMarine("PU", 2);
    gBusy = true;
    p.chkCEnable.SetValue(0);
    gBusy = false;
    EXPECT_TRUE(gChUsa[2].Enable);

    p.chkCEnable.SetValue(1);
    host.treeHasFocus = true;
    p.chkCEnable.SetValue(0);
    host.treeHasFocus = false;
    EXPECT_TRUE(gChUsa[2].Enable);
    EXPECT_FALSE(p.txtCRF.Enabled()) << "the page still follows the box";
}

TEST_F(EnableRule, AKeyNamingNoChannelRefusesEveryClear) {
    StartModel(0);
    ChannelPage& p = *page;
    ShowMarine("PU", kSlot16);
    const RadioData before = gData;
    for (const char* key : {"PW", "General", "PU", "L 0"}) {
        host.selectedKey = key;
        Click(p.chkCEnable);
        if (!p.chkCEnable.Ticked()) Click(p.chkCEnable);
        EXPECT_EQ(p.chkCEnable.Value(), 1) << key;
        EXPECT_EQ(gData, before) << key;
    }
}

TEST_F(EnableRule, ModelFiveListsKeepEachOtherOnOnlyWhenUsable) {
    StartLists(5, true, true);
    ChannelPage& p = *page;
    OnInExp(3, {false, true, false});
    OnInLmr(5);

    ShowExp(5, true);
    Click(p.chkCEnable);
    EXPECT_FALSE(gChExp[5].Enable);
    EXPECT_EQ(SelectedNodeText(), "LMR5");
    EXPECT_EQ(host.NodeText(ExpNode(5)), "EXP5");

    ShowExp(3, false);
    EXPECT_EQ(p.chkCGroup[1].Value(), 1);
    const ChannelRec before = gChExp[3];
    Click(p.chkCGroup[1]);
    EXPECT_EQ(p.chkCGroup[1].Value(), 1);
    EXPECT_EQ(gChExp[3], before);
    EXPECT_TRUE(p.txtCRF.Enabled());
    EXPECT_TRUE(host.focus.Has(p.chkCGroup[1]));
}

TEST_F(EnableRule, RecordOfAListThatIsNotUsableKeepsNothingOn) {
    StartLists(5, true, false);
    ChannelPage& p = *page;
    OnInExp(3, {true, false, false});
    OnInLmr(8);
    ShowExp(8, true);
    Click(p.chkCEnable);
    EXPECT_TRUE(gChExp[8].Enable) << "record 3 is on only in the EXP list, which is not usable";
    EXPECT_EQ(p.chkCEnable.Value(), 1);

    OnInLmr(9);
    Click(p.chkCEnable);
    EXPECT_FALSE(gChExp[8].Enable);
    EXPECT_EQ(host.channelNodeTexts.count(ExpNode(8)), 0u) << "no EXP list: no other node to rewrite";
}

TEST_F(EnableRule, RecordOwnedByTheOtherListKeepsItselfOn) {
    StartLists(5, true, true);
    ChannelPage& p = *page;
    OnInExp(4, {true, false, false});
    // On the LMR page record 4 shows as off; switching it on moves it into the LMR list.
    ShowExp(4, true);
    EXPECT_EQ(p.chkCEnable.Value(), 0);
    Click(p.chkCEnable);
    EXPECT_TRUE(gChExp[4].Enable);
    EXPECT_TRUE(gChExp[4].LmrExp);
    EXPECT_EQ(gChExp[4].Group, (std::array<bool, 3>{}));
    EXPECT_EQ(SelectedNodeText(), "LMR4" + kEnableMark);
    EXPECT_EQ(host.NodeText(ExpNode(4)), "EXP4");
}

TEST_F(EnableRule, TickingAGroupMovesAnLmrRecordIntoTheExpList) {
    StartLists(5, true, true);
    ChannelPage& p = *page;
    OnInLmr(6);
    OnInLmr(7);
    ShowExp(7, false);
    for (const CheckBox& box : p.chkCGroup) EXPECT_EQ(box.Value(), 0);
    Click(p.chkCGroup[0]);
    const ChannelRec& rec = gChExp[7];
    EXPECT_FALSE(rec.LmrExp);
    EXPECT_TRUE(rec.Enable);
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(SelectedNodeText(), "EXP7" + kEnableMark);
    EXPECT_EQ(host.NodeText(LmrNode(7)), "LMR7");
    EXPECT_TRUE(host.focus.Has(p.chkCGroup[0]));

    // A second group, then clearing both: the record leaves every group and is off.
    Click(p.chkCGroup[2]);
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{true, false, true}));
    Click(p.chkCGroup[0]);
    Click(p.chkCGroup[2]);
    EXPECT_FALSE(rec.Enable);
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{}));
    EXPECT_EQ(SelectedNodeText(), "EXP7");
    EXPECT_FALSE(p.txtCRF.Enabled());
}

TEST_F(EnableRule, OtherModelsMarkOnlyTheEditedList) {
    for (const expected_models::ExpectedModel& m : expected_models::kExpectedModels) {
        if (m.lmrAndExpLists) continue;
        const int model = m.index;
        SCOPED_TRACE(model);
        StartLists(model, true, true);
        ChannelPage& p = *page;
        const std::string word = m.lmrWord ? "LMR" : "EXP";
        ShowExp(2, true);
        Click(p.chkCEnable);
        EXPECT_TRUE(gChExp[2].Enable);
        EXPECT_EQ(SelectedNodeText(), word + "2" + kEnableMark);
        EXPECT_EQ(host.NodeText(ExpNode(2)), "EXP2");

        ShowExp(2, false);
        Click(p.chkCGroup[1]);
        EXPECT_EQ(SelectedNodeText(), "EXP2" + kEnableMark);
        EXPECT_EQ(host.NodeText(LmrNode(2)), word + "2");
    }
}

TEST_F(EnableRule, RefusedClearOfARecordThatIsOnLeavesItAsItIs) {
    // Model 4: an LMR record that is on, with groups it may carry from a file. Refusing to switch it
    // off must keep its list and its groups.
    StartLists(4, true, true);
    ChannelPage& p = *page;
    OnInLmr(9);
    gChExp[9].Group = {false, true, true};
    ShowExp(9, true);
    ASSERT_EQ(p.chkCEnable.Value(), 1);
    const ChannelRec before = gChExp[9];
    Click(p.chkCEnable);
    EXPECT_EQ(p.chkCEnable.Value(), 1);
    EXPECT_EQ(gChExp[9], before);
    EXPECT_TRUE(p.txtCRF.Enabled());
    EXPECT_TRUE(host.focus.Has(p.chkCEnable));
    EXPECT_TRUE(host.dataChanged);

    // The same on the EXP page of an EXP record, clearing one group after the other.
    OnInExp(9, {false, true, true});
    ShowExp(9, false);
    Click(p.chkCGroup[1]);
    EXPECT_EQ(gChExp[9].Group, (std::array<bool, 3>{false, false, true}));
    const ChannelRec single = gChExp[9];
    Click(p.chkCGroup[2]);
    EXPECT_EQ(p.chkCGroup[2].Value(), 1);
    EXPECT_EQ(gChExp[9], single);
    EXPECT_TRUE(host.focus.Has(p.chkCGroup[2]));
    EXPECT_FALSE(gBusy);
}

// A record that is off but shown ticked (an EXP record on its LMR page through its groups, a record on
// in a list that is not usable, a marine table with no channel on): the refused clear switches it on
// where it is shown, as a tick of the box does.
TEST_F(EnableRule, RefusedClearSwitchesOnARecordThatIsOff) {
    struct Case {
        const char* name;
        int model;
        bool lmrUsable, expUsable;
        bool lmrPage;  // else the EXP page, where the only ticked group box is cleared
        bool lmrExp, enable;
        std::array<bool, 3> groups;
        std::string wantNode;
    };
    constexpr std::array<bool, 3> kAll{true, true, true}, kIntl{false, true, false}, kCan{false, false, true};
    const Case cases[] = {
        // New data: EXP records in every group, off, shown ticked in the LMR list (EXP on model index 0).
        {"model 4 new data", 4, true, false, true, false, false, kAll, "LMR9" + kEnableMark},
        {"model 2 new data", 2, true, false, true, false, false, kAll, "LMR9" + kEnableMark},
        {"model 6 new data", 6, true, false, true, false, false, kAll, "LMR9" + kEnableMark},
        {"model 0 new data", 0, true, false, true, false, false, kAll, "EXP9" + kEnableMark},
        {"EXP record of a list that is not usable", 4, true, false, true, false, true, kIntl,
         "LMR9" + kEnableMark},
        {"LMR record with a group, off", 4, true, true, false, true, false, kIntl, "EXP9" + kEnableMark},
        {"EXP record in a group, off", 0, false, true, false, false, false, kCan, "EXP9" + kEnableMark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLists(c.model, c.lmrUsable, c.expUsable);
        ChannelPage& p = *page;
        ChannelRec& rec = gChExp[9];
        rec.LmrExp = c.lmrExp;
        rec.Enable = c.enable;
        rec.Group = c.groups;
        ShowExp(9, c.lmrPage);
        const int group = c.groups[0] ? 0 : c.groups[1] ? 1 : 2;
        CheckBox& box = c.lmrPage ? p.chkCEnable : p.chkCGroup[group];
        // Switched on by CH Enable the record leaves every group; by a group box it keeps that one.
        const std::array<bool, 3> wantGroups = c.lmrPage ? std::array<bool, 3>{} : c.groups;
        ASSERT_EQ(box.Value(), 1);
        host.dataChanged = false;
        host.channelNodeTexts.clear();
        Click(box);
        EXPECT_EQ(box.Value(), 1);
        EXPECT_TRUE(rec.Enable);
        EXPECT_EQ(rec.LmrExp, c.lmrPage);
        EXPECT_EQ(rec.Group, wantGroups);
        EXPECT_EQ(SelectedNodeText(), c.wantNode);
        EXPECT_TRUE(p.txtCRF.Enabled());
        EXPECT_TRUE(host.focus.Has(box));
        EXPECT_TRUE(host.dataChanged);
        EXPECT_FALSE(gBusy);
        // Now on where it is shown, the next clear is refused and keeps it so.
        const ChannelRec on = rec;
        Click(box);
        EXPECT_EQ(rec, on);
    }
}

TEST_F(EnableRule, RefusedClearSwitchesOnAMarineChannelOfATableWithNoneOn) {
    StartModel(0);
    ChannelPage& p = *page;
    EnableOnly(gChUsa, {});
    ShowMarine("PU", kSlot16);
    // Shown ticked and usable while the record stays off.
    ASSERT_EQ(p.chkCEnable.Value(), 1);
    ASSERT_TRUE(p.txtCTag.Enabled());
    ASSERT_FALSE(gChUsa[kSlot16].Enable);
    ASSERT_EQ(SelectedNodeText(), "");
    gChUsa[kSlot16].Group = {true, false, false};
    Click(p.chkCEnable);
    EXPECT_EQ(p.chkCEnable.Value(), 1);
    EXPECT_TRUE(gChUsa[kSlot16].Enable);
    EXPECT_EQ(gChUsa[kSlot16].Group, (std::array<bool, 3>{}));
    EXPECT_EQ(SelectedNodeText(), "CH16" + kEnableMark);
    EXPECT_TRUE(host.focus.Has(p.chkCEnable));
    EXPECT_TRUE(host.dataChanged);

    // From the tree nothing is stored: the page only follows the box.
    EnableOnly(gChUsa, {});
    ShowMarine("PU", 2);
    host.channelNodeTexts.clear();
    host.treeHasFocus = true;
    p.chkCEnable.SetValue(0);
    host.treeHasFocus = false;
    EXPECT_EQ(p.chkCEnable.Value(), 1);
    EXPECT_FALSE(gChUsa[2].Enable);
    EXPECT_TRUE(p.txtCTag.Enabled());
    EXPECT_EQ(SelectedNodeText(), "");
}

TEST_F(EnableRule, TheOtherListsNodeIsTheSameRecordsWhateverMarineGroupsAreUsable) {
    StartLists(5, true, true);
    for (int g = 0; g < 3; ++g) gSetup.UsableGroup[g].Usable = g != 1;
    ChannelPage& p = *page;
    OnInLmr(1);
    ShowExp(40, true);
    Click(p.chkCEnable);
    EXPECT_EQ(host.channelNodeTexts,
              (std::map<std::string, std::string>{{"L 40", "LMR40" + kEnableMark}, {"E 40", "EXP40"}}));
}

}  // namespace
}  // namespace pages
