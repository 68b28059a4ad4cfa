// The enable rule: switching channels on and off with CH Enable and the group boxes, the refusal to
// switch off the last channel that is on, and the tree texts that follow.
#include <gtest/gtest.h>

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
        UpdateNodeIndexes();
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

    int LmrNode(int n) const { return host.groupNodeIndex[3] + n; }
    int ExpNode(int n) const { return host.groupNodeIndex[3] + 41 + n; }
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
    EXPECT_EQ(host.selectedNodeText, "");
    EXPECT_FALSE(gBusy);

    // With a second channel on, the clear is stored and the page greyed.
    gChUsa[2].Enable = true;
    Click(p.chkCEnable);
    EXPECT_EQ(p.chkCEnable.Value(), 0);
    EXPECT_FALSE(gChUsa[kSlot16].Enable);
    EXPECT_FALSE(p.txtCRF.Enabled());
    EXPECT_FALSE(p.chkCTXOnly.Enabled());
    EXPECT_EQ(host.selectedNodeText, "CH16");

    Click(p.chkCEnable);
    EXPECT_TRUE(gChUsa[kSlot16].Enable);
    EXPECT_TRUE(p.txtCRF.Enabled());
    EXPECT_EQ(host.selectedNodeText, "CH16[Enable]");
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
    EXPECT_EQ(host.selectedNodeText, "CH01A[Enable]");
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
    EXPECT_EQ(host.selectedNodeText, "LMR5");
    EXPECT_EQ(host.nodeTexts[ExpNode(5)], "EXP5");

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
    EXPECT_TRUE(host.nodeTexts.empty()) << "no EXP list: no other node to rewrite";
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
    EXPECT_EQ(host.selectedNodeText, "LMR4[Enable]");
    EXPECT_EQ(host.nodeTexts[ExpNode(4)], "EXP4");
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
    EXPECT_EQ(host.selectedNodeText, "EXP7[Enable]");
    EXPECT_EQ(host.nodeTexts[LmrNode(7)], "LMR7");
    EXPECT_TRUE(host.focus.Has(p.chkCGroup[0]));

    // A second group, then clearing both: the record leaves every group and is off.
    Click(p.chkCGroup[2]);
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{true, false, true}));
    Click(p.chkCGroup[0]);
    Click(p.chkCGroup[2]);
    EXPECT_FALSE(rec.Enable);
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{}));
    EXPECT_EQ(host.selectedNodeText, "EXP7");
    EXPECT_FALSE(p.txtCRF.Enabled());
}

TEST_F(EnableRule, OtherModelsMarkOnlyTheEditedList) {
    for (int model : {0, 2, 4, 6}) {
        SCOPED_TRACE(model);
        StartLists(model, true, true);
        ChannelPage& p = *page;
        const std::string word = model == 0 ? "EXP" : "LMR";
        ShowExp(2, true);
        Click(p.chkCEnable);
        EXPECT_TRUE(gChExp[2].Enable);
        EXPECT_EQ(host.selectedNodeText, word + "2[Enable]");
        EXPECT_EQ(host.nodeTexts[ExpNode(2)], "EXP2");

        ShowExp(2, false);
        Click(p.chkCGroup[1]);
        EXPECT_EQ(host.selectedNodeText, "EXP2[Enable]");
        EXPECT_EQ(host.nodeTexts[LmrNode(2)], word + "2");
    }
}

TEST_F(EnableRule, RefusedClearLeavesTheListAndGroupsOfTheRecord) {
    // Model 4: an EXP-owned record shows as in use on its LMR page through its groups. Refusing to
    // switch it off there must not move it into the LMR list nor drop its groups.
    StartLists(4, true, true);
    ChannelPage& p = *page;
    gChExp[9].LmrExp = false;
    gChExp[9].Group = {false, true, true};
    ShowExp(9, true);
    ASSERT_EQ(p.chkCEnable.Value(), 1);
    const ChannelRec before = gChExp[9];
    Click(p.chkCEnable);
    EXPECT_EQ(p.chkCEnable.Value(), 1);
    EXPECT_EQ(gChExp[9], before);
    EXPECT_TRUE(p.txtCRF.Enabled());
    EXPECT_TRUE(host.focus.Has(p.chkCEnable));

    // The same on its EXP page, clearing one group after the other.
    ShowExp(9, false);
    Click(p.chkCGroup[1]);
    EXPECT_EQ(gChExp[9].Group, (std::array<bool, 3>{false, false, true}));
    const ChannelRec single = gChExp[9];
    Click(p.chkCGroup[2]);
    EXPECT_EQ(p.chkCGroup[2].Value(), 1);
    EXPECT_EQ(gChExp[9], single);
    EXPECT_FALSE(gBusy);
}

TEST_F(EnableRule, LmrNodeIndexesFollowTheUsableMarineGroups) {
    StartLists(5, true, true);
    for (int g = 0; g < 3; ++g) gSetup.UsableGroup[g].Usable = g != 1;
    UpdateNodeIndexes();
    ChannelPage& p = *page;
    OnInLmr(1);
    ShowExp(40, true);
    Click(p.chkCEnable);
    EXPECT_EQ(host.nodeTexts.size(), 1u);
    EXPECT_EQ(host.nodeTexts.count(4 + 2 * 241 + 1 + 1 + 41 + 40), 1u);
}

}  // namespace
}  // namespace pages
