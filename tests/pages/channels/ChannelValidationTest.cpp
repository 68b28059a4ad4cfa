// The channel page's check before every command: the focused frequency box first, then an LMR/EXP
// channel that is on but has no receive frequency or a short display number.
#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/ExpPageFixture.h"

namespace pages {
namespace {

// Runs ValidateChannelPage, whose false result stops the pending command, against records set up
// by hand. A focused frequency box that has been edited is settled first, either stored or refused
// with a message of its own. The completeness check then follows even after a refusal, so one call
// can show two boxes. Each test prepares the record, shows it, and only then types or moves the
// focus, because the check works on what the page holds at that moment.
constexpr const char* kIncomplete = "Data Error!!\r\nPlease input correct data.";

// Both lists offered by the tree, as they are when their pages can be reached.
void BothListsUsable() {
    gSetup.UsableGroup[3].Usable = true;
    gSetup.ExpGroup.Usable = true;
}

// A case is refused when the channel is on and either rx is 0 or left has fewer than two
// characters.
struct IncompleteCase {
    double rx;
    const char* left;  // CHDisplayL
    bool inUse;
    bool refused;
};

// The parameter pairs a model with a case, so that the rule is proved to be the same on every
// model.
class IncompleteChannel : public ExpPageFixture,
                          public ::testing::WithParamInterface<std::tuple<int, IncompleteCase>> {};

TEST_P(IncompleteChannel, IsRefusedWhileItIsOn) {
    const auto& [model, c] = GetParam();
    StartModel(model);
    BothListsUsable();
    ChannelRec& rec = LmrRecord(12, c.rx, 151.5);
    rec.CHDisplayL = c.left;
    rec.Enable = c.inUse;
    Show(12, true);
    host.focus.MoveTo(page->chkCScan);
    const ChannelRec before = rec;

    EXPECT_EQ(page->ValidateChannelPage(), !c.refused);

    if (c.refused) {
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, kIncomplete);
        EXPECT_EQ(prompter.boxes[0].title, gAppTitle);
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
    } else {
        EXPECT_TRUE(prompter.boxes.empty());
    }
    EXPECT_EQ(gChExp[12], before) << "the check stores nothing";
    EXPECT_TRUE(host.focus.Has(page->chkCScan)) << "the focus stays where it was";
}

INSTANTIATE_TEST_SUITE_P(EveryModel, IncompleteChannel,
                         ::testing::Combine(::testing::Range(0, kModelCount),
                                            ::testing::Values(IncompleteCase{0.0, "12", true, true},
                                                              IncompleteCase{150.5, "1", true, true},
                                                              IncompleteCase{150.5, "", true, true},
                                                              IncompleteCase{150.5, "12", true, false},
                                                              IncompleteCase{150.5, "M1", true, false},
                                                              IncompleteCase{0.0, "", false, false})));

// The two asserts rule out a pass for the wrong reason: the channel is on, and its frequency box
// is the locked marine one. The dashes are what an LMR/EXP channel without a frequency shows.
TEST_F(ExpPageFixture, MarinePageIsNeverIncomplete) {
    StartModel(0);
    host.selectedKey = "PU 32";
    page->DispP_CH(gChUsa[32]);
    ASSERT_TRUE(page->chkCEnable.Ticked());
    ASSERT_TRUE(page->txtCRF.Locked());
    page->txtCRF.SetText("---.----");  // whatever the locked boxes show
    EXPECT_TRUE(page->ValidateChannelPage());
    EXPECT_TRUE(prompter.boxes.empty());
}

// A blank channel that shows CH Enable ticked only because its groups put it in use, or one that is on
// in a list that is not usable, is saved and sent as off: it can be looked at and left. Switched on, it is
// asked for its data.
class BlankChannel : public ExpPageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BlankChannel, ThatIsOffCanBeLeftAndIsCheckedOnceOn) {
    const int model = GetParam();
    StartModel(model);
    BothListsUsable();
    ChannelRec& rec = gChExp[3];
    rec = ChannelRec{};
    rec.Group = {true, true, true};
    rec.CHDisplayL = rec.CHDisplayR = "";
    // Where each record is in one of the two lists the LMR page does not show the groups.
    const bool tickedWhileOff = !expected_models::Expected(model).lmrAndExpLists;
    Show(3, true);
    ASSERT_EQ(page->chkCEnable.Ticked(), tickedWhileOff);
    ASSERT_EQ(page->txtCRF.Text(), "---.----");
    EXPECT_TRUE(page->ValidateChannelPage());

    // On, but in the EXP list while that list is not offered.
    rec.Enable = true;
    gSetup.ExpGroup.Usable = false;
    Show(3, true);
    ASSERT_EQ(page->chkCEnable.Ticked(), tickedWhileOff);
    EXPECT_TRUE(page->ValidateChannelPage());
    EXPECT_TRUE(prompter.boxes.empty());

    rec.LmrExp = true;
    Show(3, true);
    ASSERT_TRUE(page->chkCEnable.Ticked());
    EXPECT_FALSE(page->ValidateChannelPage());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, kIncomplete);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, BlankChannel, ::testing::Range(0, kModelCount));

TEST_F(ExpPageFixture, EnabledExpPageIsCheckedToo) {
    StartModel(5);
    BothListsUsable();
    ChannelRec& rec = LmrRecord(4, 0.0);
    rec.LmrExp = false;
    rec.Group = {false, false, true};
    Show(4, false);
    ASSERT_TRUE(page->chkCEnable.Ticked()) << "the hidden box still tells that the record is on";
    EXPECT_FALSE(page->ValidateChannelPage());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, kIncomplete);
}

TEST_F(ExpPageFixture, OtherPagesAreNotCheckedHere) {
    StartModel(5);
    LmrRecord(4, 0.0);
    Show(4, true);
    // The record stays on and incomplete, so disabling the panels is the only reason the check
    // passes.
    host.DisableAllPanels();
    EXPECT_TRUE(page->ValidateChannelPage());
    EXPECT_TRUE(prompter.boxes.empty());
}

class FocusedFrequency : public ExpPageFixture {
  protected:
    void SetUp() override {
        StartModel(4);
        BothListsUsable();
        LmrRecord(6, 150.5, 151.5);
        Show(6, true);
    }
    ChannelRec& rec() { return gChExp[6]; }
};

TEST_F(FocusedFrequency, AcceptedValueIsStoredAndTheCommandGoesOn) {
    TypeInto(page->txtCTF, "160.0125");
    EXPECT_TRUE(page->ValidateChannelPage());
    EXPECT_DOUBLE_EQ(rec().Txfreq, 160.0125);
    EXPECT_EQ(page->txtCTF.Text(), "160.0125");
    EXPECT_FALSE(host.fieldEdited);
    EXPECT_TRUE(host.focus.Has(page->txtCTF));
    EXPECT_TRUE(prompter.boxes.empty());
}

// Only one box appears, since the record still holds the valid 150.5 and so passes the
// completeness check. The edit flag stays set, which is what makes the second call check the text
// again.
TEST_F(FocusedFrequency, RefusedValueStopsTheCommandWithItsOwnMessage) {
    TypeInto(page->txtCRF, "100");
    EXPECT_FALSE(page->ValidateChannelPage());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data Error!!");
    EXPECT_EQ(prompter.boxes[0].title, "Rx frequency");
    EXPECT_EQ(page->txtCRF.Text(), "100");
    EXPECT_TRUE(host.fieldEdited);
    EXPECT_DOUBLE_EQ(rec().Rxfreq, 150.5);

    // Asked again, the same answer: the edit is still open.
    EXPECT_FALSE(page->ValidateChannelPage());
    EXPECT_EQ(prompter.boxes.size(), 2u);
}

// The emptied display number makes the channel incomplete, and 999 is out of band. The order of
// the boxes matters: the frequency message comes first.
TEST_F(FocusedFrequency, BothMessagesCanFollowEachOther) {
    TypeInto(page->txtCN[0], "7");
    page->txtCN[0].UserBackspace();
    ASSERT_EQ(page->txtCN[0].Text(), "");
    TypeInto(page->txtCTF, "999");
    EXPECT_FALSE(page->ValidateChannelPage());
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[0].title, "Tx frequency");
    EXPECT_EQ(prompter.boxes[1].text, kIncomplete);
}

// An empty box is an accepted edit, stored as 0 and shown as dashes. That zero then fails the
// completeness check, so the single message is the general one without the "Rx frequency" title.
TEST_F(FocusedFrequency, EmptiedReceiveBoxIsStoredThenRefusedAsIncomplete) {
    TypeInto(page->txtCRF, "");
    page->txtCRF.UserBackspace();
    ASSERT_EQ(page->txtCRF.Text(), "");
    EXPECT_FALSE(page->ValidateChannelPage());
    EXPECT_DOUBLE_EQ(rec().Rxfreq, 0.0);
    EXPECT_EQ(page->txtCRF.Text(), "---.----");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, kIncomplete);
}

// The same 100 is refused when typed. Here the edit flag is clear, and as the value isn't 0 the
// channel still counts as complete.
TEST_F(FocusedFrequency, UneditedBoxIsNotChecked) {
    rec().Rxfreq = 100.0;  // out of band, but nobody typed
    host.focus.MoveTo(page->txtCRF);
    EXPECT_TRUE(page->ValidateChannelPage());
    EXPECT_TRUE(prompter.boxes.empty());
}

}  // namespace
}  // namespace pages
