// The ATIS Setup page: layout and call-sign rows, what a new data set clears, loading and showing by
// model, the group boxes, the validated ATIS code and the call-sign boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pages/setup/AtisPage.h"
#include "platform/Platform.h"
#include "platform/testing/FakePrompter.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/setup/SetupLayoutCheck.h"
#include "tests/pages/setup/SetupPageFixture.h"

namespace pages {
namespace {

// Runs the ATIS page once for each model against a fake host and prompter, and compares its boxes
// with the global gSetup.Atis record. Start makes new data and must come first, because it also
// builds the page; a test then fills the record and calls Show to load it into the boxes. User
// actions pass through host.focus, since the code is checked and a MID is formatted when the focus
// leaves its box. Results are read back from the record, the host's status texts and flags, and
// the boxes the prompter collected.
class AtisPageTest : public ::testing::TestWithParam<int> {
  protected:
    // The prompter is a member of the fixture, so TearDown has to uninstall its address before the
    // fixture is destroyed.
    void SetUp() override { InstallPrompter(&prompter); }
    void TearDown() override { InstallPrompter(nullptr); }

    // May be called again on the same fixture: the data and the panel are reset each time, while
    // the page and its focus hookup are made only once.
    void Start(int model) {
        StartNewData(model);
        if (!page) {
            page = std::make_unique<AtisPage>(host);
            host.focus.Attach(page->pictATIS);
            host.onDisableAll = [this] { page->HideAtisTab(); };
            // As the window sets the panels up for each new data set.
            page->pictATISKiller.SetVisible(false);
        }
        // The busy flag covers only the reset of the panel, the same bracket the new-data test
        // uses when it expects the record to stay as it was.
        gBusy = true;
        page->InitAtisPanel();
        gBusy = false;
        host.dataChanged = false;
    }

    // Puts dataChanged back to its value before the display, so a later check of that flag says
    // nothing about the display itself.
    void Show() {
        const bool saved = host.dataChanged;
        page->ShowAtisPanel();
        host.dataChanged = saved;
    }

    // Toggles the box, so two clicks bring back the first state. The focus goes there first, which
    // also writes the hint the tests read from host.status.
    void Click(CheckBox& box) {
        host.focus.MoveTo(box);
        box.SetValue(box.Ticked() ? 0 : 1);
    }

    // The typed text replaces what the box held: after ten ones, typing 123 leaves just 123. The
    // focus stays in the box, so the code has not been checked yet.
    void TypeCode(const std::string& text) {
        host.focus.MoveTo(page->txtATIScode);
        page->txtATIScode.UserTypes(text);
    }

    FakePrompter prompter;
    // Declared before the page, which is built on it, so that the page is destroyed first.
    FakePageHost host;
    std::unique_ptr<AtisPage> page;
};

INSTANTIATE_TEST_SUITE_P(AtisModels, AtisPageTest, ::testing::Range(0, kModelCount));

TEST_P(AtisPageTest, ControlsLieInsideTheirTabPagesAndCallSignsInTwoColumns) {
    Start(GetParam());
    ExpectInsideContainers(page->pictATIS);
    const std::set<std::string> names = ObjectNames(page->pictATIS);
    for (const char* name : {"pictATISChild_1", "pictATISKiller", "chkATISChGroup_3", "chkATISKiller_3",
                             "txtATIScode", "lblATISNo_19", "txtATISMid_19", "txtATISDisp_0"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    EXPECT_EQ(page->tbsATIS.tabs, (std::vector<std::string>{"Common", "CallSign"}));
    EXPECT_EQ(page->txtATIScode.MaxLength(), 10);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(page->lblATISNo[i].Caption(), "No." + std::to_string(i + 1));
        // Zero sets no limit: the MID test types four digits into such a box and gets all four
        // stored.
        EXPECT_EQ(page->txtATISMid[i].MaxLength(), 0);
        EXPECT_EQ(page->txtATISDisp[i].MaxLength(), 0);
        // Rows 0-9 in the left column, 10-19 beside them on the right, row for row.
        const Twips& g = page->txtATISMid[i].Geometry();
        // The remainder gives the left-hand partner in the same row: box 13 is compared with box
        // 3.
        const Twips& first = page->txtATISMid[i % 10].Geometry();
        EXPECT_EQ(g.top, first.top) << i;
        if (i >= 10) EXPECT_GT(g.left, page->txtATISDisp[i - 10].Geometry().left) << i;
        // Boxes 0 and 10 are left out because each starts a column at the top.
        if (i % 10) EXPECT_GT(g.top, page->txtATISMid[i - 1].Geometry().top) << i;
        EXPECT_EQ(page->lblATISNo[i].Geometry().top, g.top + 45);
        EXPECT_EQ(page->txtATISDisp[i].Geometry().top, g.top);
    }
}

TEST_P(AtisPageTest, BoxThreeIsCaptionedByModel) {
    const int model = GetParam();
    Start(model);
    const bool lmr = expected_models::Expected(model).lmrWord;
    EXPECT_EQ(page->chkATISChGroup[3].Caption(), lmr ? "LMR" : "EXP");
    EXPECT_EQ(page->chkATISKiller[3].Caption(), lmr ? "LMR" : "EXP");
    EXPECT_EQ(page->chkATISChGroup[2].Caption(), "CANADA");
}

TEST_P(AtisPageTest, NewDataClearsTheBoxesAndNotTheRecord) {
    const int model = GetParam();
    Start(model);
    gSetup.Atis.AtisCode = "0123456789";
    gSetup.Atis.AtisUsable = {true, true, true, true};
    gSetup.Atis.AtisKillerUsable = {true, true, true, true};
    Show();
    const AtisSetupRec before = gSetup.Atis;
    gBusy = true;
    page->InitAtisPanel();
    gBusy = false;
    EXPECT_EQ(gSetup.Atis, before);
    EXPECT_EQ(page->txtATIScode.Text(), "");
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(page->chkATISChGroup[i].Ticked()) << i;
        EXPECT_EQ(page->chkATISKiller[i].Ticked(), !expected_models::Expected(model).atisKillerBoxesCleared)
            << i;
    }
    EXPECT_FALSE(host.dataChanged);
}

TEST_P(AtisPageTest, ShownWithItsCommonTabPageOnly) {
    const int model = GetParam();
    Start(model);
    page->pictATISKiller.SetVisible(true);
    page->tbsATIS_Click(1);
    Show();
    EXPECT_EQ(host.front, Panel::ATIS);
    EXPECT_TRUE(host.IsPanelEnabled(Panel::ATIS));
    EXPECT_FALSE(page->tbsATIS.visible);
    EXPECT_EQ(page->tbsATIS.selected, 0);
    EXPECT_TRUE(page->pictATISChild[0].Enabled());
    EXPECT_FALSE(page->pictATISChild[1].Enabled());
    EXPECT_FALSE(page->pictATISChild[1].Visible());
    EXPECT_EQ(page->pictATISChild[0].Geometry().top, 240);
    EXPECT_GT(page->pictATISChild[0].ZOrderSerial(), page->pictATISChild[1].ZOrderSerial());
    EXPECT_EQ(page->pictATISKiller.Visible(), !expected_models::Expected(model).atisPageHidesKillerPanel);
}

TEST_P(AtisPageTest, LoadingCopiesTheRecord) {
    Start(GetParam());
    AtisSetupRec& a = gSetup.Atis;
    a.AtisCode = "1234567890";
    a.AtisUsable = {true, false, true, false};
    a.AtisKillerUsable = {false, true, true, false};
    // The record counts call signs from 1 and the page from 0, so box 0 shows CallSign[1] and box
    // 19 shows CallSign[20].
    for (int i = 1; i <= 20; ++i) {
        a.CallSign[i].Mid = std::to_string(100 + i);
        a.CallSign[i].Display = "D" + std::to_string(i);
    }
    const AtisSetupRec before = a;
    Show();
    EXPECT_EQ(a, before);
    EXPECT_EQ(page->txtATIScode.Text(), "1234567890");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page->chkATISChGroup[i].Ticked(), a.AtisUsable[i]) << i;
        EXPECT_EQ(page->chkATISKiller[i].Ticked(), a.AtisKillerUsable[i]) << i;
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(page->txtATISMid[i].Text(), a.CallSign[i + 1].Mid);
        EXPECT_EQ(page->txtATISDisp[i].Text(), a.CallSign[i + 1].Display);
    }
    EXPECT_FALSE(host.fieldEdited);
}

// Without a code, Show clears the group flags in the record as well as their ticks; the killer
// flags do not depend on the code.
TEST_P(AtisPageTest, NoCodeMeansNoAtisGroups) {
    Start(GetParam());
    gSetup.Atis.AtisCode = "";
    gSetup.Atis.AtisUsable = {true, true, true, true};
    gSetup.Atis.AtisKillerUsable = {true, false, false, true};
    for (CheckBox& box : page->chkATISChGroup) box.SetValue(1);
    Show();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(page->chkATISChGroup[i].Ticked()) << i;
        EXPECT_FALSE(gSetup.Atis.AtisUsable[i]) << i;
    }
    EXPECT_EQ(gSetup.Atis.AtisKillerUsable, (std::array<bool, 4>{true, false, false, true}));
}

TEST_P(AtisPageTest, GroupBoxesStoreTheirFlag) {
    Start(GetParam());
    // A code is needed here, as Show would otherwise clear the group flags.
    gSetup.Atis.AtisCode = "1234567890";
    Show();
    for (int i = 0; i < 4; ++i) {
        for (auto [boxes, flags] : {std::pair{&page->chkATISChGroup, &gSetup.Atis.AtisUsable},
                                    std::pair{&page->chkATISKiller, &gSetup.Atis.AtisKillerUsable}}) {
            const bool was = (*flags)[i];
            host.dataChanged = false;
            Click((*boxes)[i]);
            EXPECT_NE((*flags)[i], was) << (*boxes)[i].ObjectName();
            EXPECT_TRUE(host.dataChanged);
            EXPECT_EQ(host.status[1], "[Space]:An effective and invalid change.");
            host.dataChanged = false;
            Click((*boxes)[i]);
            EXPECT_EQ((*flags)[i], was);
            // The second click restores the old flag but still counts as a change: dataChanged is
            // not a comparison with the earlier data.
            EXPECT_TRUE(host.dataChanged);
        }
    }
}

TEST_P(AtisPageTest, CodeOfTenDigitsOrNoneIsStored) {
    Start(GetParam());
    Show();
    struct Case {
        std::string typed;
        std::string stored;
    } cases[] = {{"0123456789", "0123456789"}, {"98 76x54321-0\n", "9876543210"}, {"", ""}};
    for (const Case& c : cases) {
        gSetup.Atis.AtisCode = "5555555555";
        Show();
        host.focus.MoveTo(page->txtATIScode);
        // One backspace empties the box after the focus has arrived. It also makes the empty case
        // a real edit, since typing nothing would change nothing.
        page->txtATIScode.UserBackspace();
        page->txtATIScode.UserTypes(c.typed);
        EXPECT_TRUE(host.dataChanged);
        // The move succeeds only if the code is accepted, and the code has reached the record by
        // then.
        EXPECT_TRUE(host.focus.MoveTo(page->chkATISChGroup[0]));
        EXPECT_EQ(gSetup.Atis.AtisCode, c.stored) << c.typed;
    }
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(host.status[1], "[Space]:An effective and invalid change.");
}

TEST_P(AtisPageTest, ShortCodeRefusedByBothFocusPaths) {
    Start(GetParam());
    gSetup.Atis.AtisCode = "1111111111";
    Show();
    TypeCode("123");
    EXPECT_EQ(host.status[1], "Numeric Only. Indispensable 10 figures.");
    EXPECT_FALSE(host.focus.MoveTo(page->chkATISChGroup[0]));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data Error!!");
    EXPECT_EQ(prompter.boxes[0].title, "ATISNo");
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(page->txtATIScode.Text(), "123");
    EXPECT_TRUE(host.fieldEdited);
    // A command checks it again; then the focus leaves without a check: the stored code comes back.
    EXPECT_FALSE(page->ValidateAtisPage());
    EXPECT_EQ(prompter.boxes.size(), 2u);
    host.focus.Release();
    EXPECT_EQ(page->txtATIScode.Text(), "1111111111");
    EXPECT_EQ(gSetup.Atis.AtisCode, "1111111111");
    EXPECT_EQ(prompter.boxes.size(), 2u);
}

TEST_P(AtisPageTest, CodeCheckedBeforeCommandsOnlyOnTheShownCommonPage) {
    Start(GetParam());
    Show();
    TypeCode("12");
    // The same two digits are passed over while the other tab page is up, and again below once the
    // panel is disabled.
    page->tbsATIS_Click(1);
    EXPECT_TRUE(page->ValidateAtisPage());
    page->tbsATIS_Click(0);
    host.DisableAllPanels();
    EXPECT_TRUE(page->ValidateAtisPage());
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_P(AtisPageTest, MidIsStoredAsTypedAndFormattedWhenLeft) {
    Start(GetParam());
    Show();
    struct Case {
        std::string typed;
        std::string stored;
    } cases[] = {{"7", "007"},    {"42", "042"}, {"123", "123"}, {"1234", "1234"},
                 {"0012", "012"}, {"", ""},      {"a5b", "005"}};
    for (const Case& c : cases) {
        for (int i : {0, 19}) {
            TextBox& box = page->txtATISMid[i];
            host.focus.MoveTo(box);
            box.UserBackspace();
            box.UserTypes(c.typed);
            host.focus.MoveTo(page->txtATIScode);
            EXPECT_EQ(gSetup.Atis.CallSign[i + 1].Mid, c.stored) << c.typed;
            EXPECT_EQ(box.Text(), c.stored) << c.typed;
        }
    }
    EXPECT_EQ(FormatAtisMid("1 2"), "012");
    // Text without a digit counts as zero here, unlike the empty box above.
    EXPECT_EQ(FormatAtisMid("x"), "000");
}

TEST_P(AtisPageTest, DisplayTakesLettersAndDigits) {
    Start(GetParam());
    Show();
    TextBox& box = page->txtATISDisp[5];
    host.focus.MoveTo(box);
    EXPECT_EQ(host.status[1], "Indispensable 3 figures.");
    host.dataChanged = false;
    box.UserTypes("aB-3 /x");
    EXPECT_EQ(box.Text(), "aB3x");
    // Stored while the focus is still in the box; leaving it below adds no padding, as it would
    // for a MID.
    EXPECT_EQ(gSetup.Atis.CallSign[6].Display, "aB3x");
    EXPECT_TRUE(host.dataChanged);
    host.focus.MoveTo(page->txtATISMid[5]);
    EXPECT_EQ(host.status[1], "Numeric Only. Indispensable 3 figures.");
    EXPECT_EQ(gSetup.Atis.CallSign[6].Display, "aB3x");
}

}  // namespace
}  // namespace pages
