// The DSC Setup page: its layout, lists and tabs, what each model shows, the storing handlers with the
// beep rows' slots and the TX lists, the user MMSI box and the Clear command.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/ImageFields.h"
#include "model/Lists.h"
#include "pages/setup/DscPage.h"
#include "platform/Platform.h"
#include "platform/testing/FakePrompter.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/setup/SetupLayoutCheck.h"
#include "tests/pages/setup/SetupPageFixture.h"

namespace pages {
namespace {

constexpr const char* kComboHint = "[Up]/[Down]:Change of a Selection item.";

// Runs each test once per model. Start() builds the page for that model, and Show(), Pick() and
// TypeMmsi() then stand in for the dispatcher and the user. Results are read from the shared
// gSetup record and gImage, the flags and status of the fake host, and the boxes the fake prompter
// has recorded.
class DscPageTest : public ::testing::TestWithParam<int> {
  protected:
    // The prompter is installed by pointer and is a member of the fixture, so TearDown() has to
    // take it out before the fixture is destroyed.
    void SetUp() override { InstallPrompter(&prompter); }
    void TearDown() override { InstallPrompter(nullptr); }

    // New data of the model, the page initialised as a new data set does it.
    void Start(int model) {
        // The order matters: the model's data first, then a page built against it, then the focus
        // and the hide hook that need the page.
        StartNewData(model);
        page = std::make_unique<DscPage>(host);
        host.focus.Attach(page->pictDSC);
        // The window hides the tab strip and its pages whenever it disables the panels.
        host.onDisableAll = [this] { page->ShowDscTab(false); };
        // gBusy covers just the init, so whatever a test picks or types later runs with it false.
        // The changed flag is cleared last, giving every test a clean start.
        gBusy = true;
        page->InitDscPanel();
        gBusy = false;
        host.dataChanged = false;
    }

    // The page shown as the page dispatcher does it: the data-changed flag is kept.
    void Show() {
        // Whatever the fill does to the flag is undone here, so straight after Show() a test reads
        // the value it had set before.
        const bool saved = host.dataChanged;
        page->ShowDscPanel();
        host.dataChanged = saved;
    }

    // The focus moves first, so the control left behind runs its own checks and stores before the
    // new choice is made. These lists store on the selection itself: the tests read gSetup right
    // after a pick, without leaving the list.
    void Pick(ComboBox& combo, int index) {
        host.focus.MoveTo(combo);
        combo.SetListIndex(index);
    }

    // The user puts the focus into the MMSI box (all its text selected) and types.
    void TypeMmsi(const std::string& text) {
        // With all the text selected, typing replaces what was there: "111222333" in the box and
        // "12345678" typed leaves "12345678", not a mixture cut at nine characters.
        host.focus.MoveTo(page->txtUserMMSI);
        page->txtUserMMSI.UserTypes(text);
    }

    FakePrompter prompter;
    FakePageHost host;
    // Built in Start() because the model's data must exist first. Declared after the host, it is
    // destroyed before the host it refers to.
    std::unique_ptr<DscPage> page;
};

INSTANTIATE_TEST_SUITE_P(DscModels, DscPageTest,
                         ::testing::ValuesIn(expected_models::Indexes(
                             expected_models::ModelsWith(&expected_models::ExpectedModel::dscSetupInImage))));

TEST_P(DscPageTest, ControlsLieInsideTheirTabPages) {
    Start(GetParam());
    ExpectInsideContainers(page->pictDSC);
    const std::set<std::string> names = ObjectNames(page->pictDSC);
    // A sample of names, taken mostly from the high end of the control arrays: a name such as
    // cmbUsableDscBeepOut_7 is found only if the array was built and named up to that index.
    for (const char* name :
         {"pictDSCChild_2", "txtUserMMSI", "txtFCount", "cmdFClear", "Label15_27", "Label10_4", "Label27_2",
          "cmbUsableDscBeepOut_7", "cmbUsableDscIndividualCallTX_3", "cmbDscDisplay_2", "cmbUsableDsc_2"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    EXPECT_EQ(page->tbsDSC.tabs,
              (std::vector<std::string>{"Basic Setup", "Advanced Setup", "Display Setup"}));
    // Hidden at design time and never shown.
    EXPECT_FALSE(page->cmbUsableDscPosRequestTX[0].Visible());
    EXPECT_FALSE(page->cmbUsableDscPosRequestTX[1].Visible());
    EXPECT_FALSE(page->cmbUsableDscBeepOut[7].Visible());
    EXPECT_FALSE(page->Label15[12].Visible());
    // One less than the stored form, which has ten characters: the nine digits typed and a closing
    // "0".
    EXPECT_EQ(page->txtUserMMSI.MaxLength(), 9);
    EXPECT_EQ(page->txtFCount.BackColour(), kButtonFace);
}

TEST_P(DscPageTest, BeepRowsAreCaptionedInTheirDisplayOrder) {
    Start(GetParam());
    const char* captions[8] = {
        "Send Distress Alert", "Received All Ships",   "Received Indivisual", "Received Group",
        "Received Geografic",  "Received POS Request", "Received POS Send",   "POS Send"};
    for (int row = 0; row < 8; ++row) {
        // The labels are not numbered in display order, so the row has to go through
        // kBeepOutLabel. Indexing Label15 by the row itself would reach another caption.
        const Label& label = page->Label15[DscPage::kBeepOutLabel[row]];
        EXPECT_EQ(label.Caption(), captions[row]);
        // The caption stands on the row of its list.
        EXPECT_EQ(label.Geometry().top, page->cmbUsableDscBeepOut[row].Geometry().top + 60) << row;
        EXPECT_LT(label.Geometry().left, page->cmbUsableDscBeepOut[row].Geometry().left) << row;
    }
}

TEST_P(DscPageTest, NewDataFillsEveryListWithoutSelectionAndEmptiesTheMmsi) {
    Start(GetParam());
    // Showing this value first puts "123456789" in the box and a selection in every list, so the
    // init that follows has something to empty. Only the controls may be cleared; the record must
    // keep all ten characters.
    gSetup.Dsc.UserMmsi = "1234567890";
    Show();
    gBusy = true;
    page->InitDscPanel();
    gBusy = false;
    EXPECT_EQ(page->txtUserMMSI.Text(), "");
    EXPECT_EQ(gSetup.Dsc.UserMmsi, "1234567890");
    const std::vector<std::string> offOn{"Off", "On"}, lowHi{"Low", "Hi"};
    // Generic because the arrays differ in length: three, four or eight lists. An index of -1
    // means that nothing is selected, which differs from "Off" or "Low" at index 0.
    auto expectLists = [&](auto& combos, const std::vector<std::string>& items) {
        for (const ComboBox& c : combos) {
            EXPECT_EQ(ItemTexts(c), items) << c.ObjectName();
            EXPECT_EQ(c.ListIndex(), -1) << c.ObjectName();
        }
    };
    expectLists(page->cmbUsableDsc, offOn);
    expectLists(page->cmbUsableDscPosRequest, offOn);
    // The TX lists hold power levels, not switches: index 1, "Hi", is stored as true and index 0,
    // "Low", as false.
    expectLists(page->cmbUsableDscPosRequestTX, lowHi);
    expectLists(page->cmbUsableDscBeepOut, offOn);
    expectLists(page->cmbUsableDscAllShipsCall, offOn);
    expectLists(page->cmbUsableDscAllShipsCallTX, lowHi);
    expectLists(page->cmbUsableDscGroupCall, offOn);
    expectLists(page->cmbUsableDscGroupCallTX, lowHi);
    expectLists(page->cmbUsableDscIndividualCall, offOn);
    expectLists(page->cmbUsableDscIndividualCallTX, lowHi);
    expectLists(page->cmbDscDisplay, offOn);
}

TEST_P(DscPageTest, ShowingLoadsEveryFieldAndStoresNothing) {
    Start(GetParam());
    DscSetupRec& d = gSetup.Dsc;
    // A pattern that differs from row to row, so a list loaded from the wrong entry shows.
    d.DscChGroup = {true, false, true};
    d.PosRequest = {false, true, true, false};
    d.PosRequestTX = {true, false, false, true};
    d.BeepOut = {true, false, true, false, false, true, true, false};
    d.AllShipsCall = {true, true, false, false};
    d.AllShipsCallTX = {false, true, false, true};
    d.GroupCall = {false, false, true, true};
    d.GroupCallTX = {true, false, true, false};
    d.IndividualCall = {true, false, false, true};
    d.IndividualCallTX = {false, true, true, false};
    d.AckMenu = {false, true, true};
    d.UserMmsi = "2345678910";
    // A copy of the whole record, so a fill that writes back through any storing handler is
    // caught, whichever field it hits.
    const DscSetupRec before = d;
    host.dataChanged = false;
    Show();
    EXPECT_EQ(gSetup.Dsc, before);
    EXPECT_FALSE(host.dataChanged);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page->cmbUsableDsc[i].ListIndex(), d.DscChGroup[i] ? 1 : 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page->cmbUsableDscPosRequest[i].ListIndex(), d.PosRequest[i] ? 1 : 0) << i;
        EXPECT_EQ(page->cmbUsableDscPosRequestTX[i].ListIndex(), d.PosRequestTX[i] ? 1 : 0) << i;
        EXPECT_EQ(page->cmbUsableDscAllShipsCall[i].ListIndex(), d.AllShipsCall[i] ? 1 : 0) << i;
        EXPECT_EQ(page->cmbUsableDscAllShipsCallTX[i].ListIndex(), d.AllShipsCallTX[i] ? 1 : 0) << i;
        EXPECT_EQ(page->cmbUsableDscGroupCall[i].ListIndex(), d.GroupCall[i] ? 1 : 0) << i;
        EXPECT_EQ(page->cmbUsableDscGroupCallTX[i].ListIndex(), d.GroupCallTX[i] ? 1 : 0) << i;
        EXPECT_EQ(page->cmbUsableDscIndividualCall[i].ListIndex(), d.IndividualCall[i] ? 1 : 0) << i;
        EXPECT_EQ(page->cmbUsableDscIndividualCallTX[i].ListIndex(), d.IndividualCallTX[i] ? 1 : 0) << i;
        // Each call list's TX choice follows its category.
        EXPECT_EQ(page->cmbUsableDscAllShipsCallTX[i].Enabled(), d.AllShipsCall[i]) << i;
        EXPECT_EQ(page->cmbUsableDscGroupCallTX[i].Enabled(), d.GroupCall[i]) << i;
        EXPECT_EQ(page->cmbUsableDscIndividualCallTX[i].Enabled(), d.IndividualCall[i]) << i;
    }
    for (int row = 0; row < 8; ++row) {
        // The beep rows do not read the array in order. Row 2 must show slot 3, which is false
        // here, while slot 2 is true; row 4 must show slot 6, true, while slot 4 is false. Loading
        // by row number would therefore fail on both.
        EXPECT_EQ(page->cmbUsableDscBeepOut[row].ListIndex(), d.BeepOut[MapBeepOutIndex(row)] ? 1 : 0) << row;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page->cmbDscDisplay[i].ListIndex(), d.AckMenu[i] ? 1 : 0);
    // The MMSI's nine digits, not its stored form.
    EXPECT_EQ(page->txtUserMMSI.Text(), "234567891");
    EXPECT_FALSE(host.fieldEdited);
}

TEST_P(DscPageTest, ShownWithTheFirstTabAndTheModelsRows) {
    const int model = GetParam();
    Start(model);
    page->tbsDSC_Click(2);
    Show();
    EXPECT_EQ(host.front, Panel::DSC);
    EXPECT_TRUE(host.IsPanelEnabled(Panel::DSC));
    EXPECT_EQ(page->tbsDSC.selected, 0);
    EXPECT_TRUE(page->pictDSCChild[0].Enabled());
    EXPECT_FALSE(page->pictDSCChild[1].Enabled());
    EXPECT_FALSE(page->pictDSCChild[2].Enabled());
    for (const Frame& child : page->pictDSCChild) EXPECT_TRUE(child.Visible());
    EXPECT_GT(page->pictDSCChild[0].ZOrderSerial(), page->pictDSCChild[2].ZOrderSerial());
    // A radio with one tab: its page moves up into the place of the hidden strip, and its position
    // requests and three beep rows are greyed.
    const bool single = expected_models::Expected(model).dscOneTab;
    EXPECT_EQ(page->tbsDSC.visible, !single);
    EXPECT_EQ(page->pictDSCChild[0].Geometry().top, single ? 240 : 480);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(page->Label15[4 + r].Enabled(), !single) << r;
        EXPECT_EQ(page->cmbUsableDscPosRequest[r].Enabled(), !single) << r;
        // For the other models every TX list is enabled, whatever its request says.
        EXPECT_EQ(page->cmbUsableDscPosRequestTX[r].Enabled(), !single) << r;
    }
    for (int row = 0; row < 8; ++row) {
        const bool greyed = single && (row == 0 || row == 1 || row == 4);
        EXPECT_EQ(page->cmbUsableDscBeepOut[row].Enabled(), !greyed) << row;
        EXPECT_EQ(page->Label15[DscPage::kBeepOutLabel[row]].Enabled(), !greyed) << row;
    }
    // Another page shown hides the strip and the tab pages.
    host.DisableAllPanels();
    EXPECT_FALSE(page->tbsDSC.visible);
    for (const Frame& child : page->pictDSCChild) EXPECT_FALSE(child.Visible());
}

TEST_P(DscPageTest, ATabPageClickedIsInFrontAndTheOnlyOneEnabled) {
    Start(GetParam());
    Show();
    // The page opens on tab 0, so this order makes every click a real change, the return to the
    // first tab included.
    for (int tab : {1, 2, 0}) {
        page->tbsDSC_Click(tab);
        EXPECT_EQ(page->tbsDSC.selected, tab);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(page->pictDSCChild[j].Enabled(), j == tab) << tab;
            if (j != tab)
                EXPECT_GT(page->pictDSCChild[tab].ZOrderSerial(), page->pictDSCChild[j].ZOrderSerial());
        }
    }
}

TEST_P(DscPageTest, BeepRowsStoreIntoTheirSlots) {
    Start(GetParam());
    // The slot each display row must store into, written out here rather than taken from
    // MapBeepOutIndex, so an error in the mapping shows. Rows 2 and 3 are crossed, and rows 4, 5
    // and 6 go to slots 6, 4 and 5; the rest keep their number.
    const int slots[8] = {0, 1, 3, 2, 6, 4, 5, 7};
    for (int row = 0; row < 8; ++row) {
        // With all slots cleared and shown again before each row, exactly one slot may be true
        // after the pick, and a store into a wrong slot cannot hide behind an earlier row.
        gSetup.Dsc.BeepOut = {};
        Show();
        host.dataChanged = false;
        // For model 3 this includes the greyed rows 0, 1 and 4: a choice set on them by the
        // program still has to reach its slot.
        Pick(page->cmbUsableDscBeepOut[row], 1);
        for (int s = 0; s < 8; ++s) EXPECT_EQ(gSetup.Dsc.BeepOut[s], s == slots[row]) << "row " << row;
        EXPECT_TRUE(host.dataChanged);
        Pick(page->cmbUsableDscBeepOut[row], 0);
        EXPECT_FALSE(gSetup.Dsc.BeepOut[slots[row]]);
    }
}

TEST_P(DscPageTest, ACategoryOffDisablesItsTxListAndKeepsItsValue) {
    Start(GetParam());
    gSetup.Dsc = DscSetupRec{};
    Show();
    // Pointers to the four pairs of lists and to the fields behind them, so one loop puts every
    // category through the same steps.
    struct Group {
        std::array<ComboBox, 4>* calls;
        std::array<ComboBox, 4>* tx;
        std::array<bool, 4>* field;
        std::array<bool, 4>* txField;
    } groups[] = {
        {&page->cmbUsableDscAllShipsCall, &page->cmbUsableDscAllShipsCallTX, &gSetup.Dsc.AllShipsCall,
         &gSetup.Dsc.AllShipsCallTX},
        {&page->cmbUsableDscGroupCall, &page->cmbUsableDscGroupCallTX, &gSetup.Dsc.GroupCall,
         &gSetup.Dsc.GroupCallTX},
        {&page->cmbUsableDscIndividualCall, &page->cmbUsableDscIndividualCallTX, &gSetup.Dsc.IndividualCall,
         &gSetup.Dsc.IndividualCallTX},
        {&page->cmbUsableDscPosRequest, &page->cmbUsableDscPosRequestTX, &gSetup.Dsc.PosRequest,
         &gSetup.Dsc.PosRequestTX},
    };
    // The position requests belong here too. Showing the page enables or greys their TX lists by
    // model alone, but a pick in the request list then switches its TX list like the others.
    for (Group& g : groups) {
        for (int r = 0; r < 4; ++r) {
            Pick((*g.calls)[r], 1);
            EXPECT_TRUE((*g.tx)[r].Enabled()) << (*g.tx)[r].ObjectName();
            Pick((*g.tx)[r], 1);
            // Stops at once if "Hi" was not stored, since the checks below only mean something
            // when there is a value to keep.
            ASSERT_TRUE((*g.txField)[r]);
            Pick((*g.calls)[r], 0);
            EXPECT_FALSE((*g.field)[r]);
            EXPECT_FALSE((*g.tx)[r].Enabled()) << (*g.tx)[r].ObjectName();
            // Switching the category off greys the TX list but must not reset its field, so
            // switching it on again brings back the earlier power.
            EXPECT_TRUE((*g.txField)[r]);
            Pick((*g.calls)[r], 1);
            EXPECT_TRUE((*g.field)[r]);
            EXPECT_TRUE((*g.tx)[r].Enabled()) << (*g.tx)[r].ObjectName();
            EXPECT_TRUE((*g.txField)[r]);
            // The other rows are left alone.
            for (int o = 0; o < 4; ++o) {
                // Each round ends with its own row left on, so rows above r show 1 and rows below
                // still show 0. At r = 2, rows 0 and 1 hold 1 and row 3 holds 0.
                if (o != r) EXPECT_EQ((*g.calls)[o].ListIndex(), o < r ? 1 : 0) << (*g.calls)[o].ObjectName();
            }
        }
    }
}

TEST_P(DscPageTest, GroupAndDisplayListsStoreTheirEntry) {
    Start(GetParam());
    gSetup.Dsc = DscSetupRec{};
    Show();
    for (int i = 0; i < 3; ++i) {
        // Cleared in each round, so every list has to raise the flag itself.
        host.dataChanged = false;
        Pick(page->cmbUsableDsc[i], 1);
        EXPECT_TRUE(gSetup.Dsc.DscChGroup[i]);
        EXPECT_TRUE(host.dataChanged);
        Pick(page->cmbDscDisplay[i], 1);
        EXPECT_TRUE(gSetup.Dsc.AckMenu[i]);
        Pick(page->cmbUsableDsc[i], 0);
        EXPECT_FALSE(gSetup.Dsc.DscChGroup[i]);
    }
    // The display entries stay on while the group lists go back to off, so this also shows that
    // the group stores do not reach into AckMenu.
    EXPECT_EQ(gSetup.Dsc.AckMenu, (std::array<bool, 3>{true, true, true}));
}

TEST_P(DscPageTest, UserMmsiTakesDigitsOnlyTypedOrPasted) {
    Start(GetParam());
    Show();
    TypeMmsi("A");
    EXPECT_EQ(page->txtUserMMSI.Text(), "");
    EXPECT_FALSE(host.fieldEdited);
    // Fourteen characters for a box of nine: the filter has to run before the length limit.
    // Cutting first would leave "12-34 5a6", and so only "123456".
    page->txtUserMMSI.UserTypes("12-34 5a6789\r\n");
    EXPECT_EQ(page->txtUserMMSI.Text(), "123456789");
    host.focus.MoveTo(page->cmbUsableDsc[0]);
    // The tenth character is added when the box is left, not while typing.
    EXPECT_EQ(gSetup.Dsc.UserMmsi, "1234567890");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_P(DscPageTest, UserMmsiStoredWhenLeftAndEditedInPlace) {
    Start(GetParam());
    Show();
    TypeMmsi("987654321");
    // Both flags rise with the typing, but the record is written only when the focus leaves; the
    // store then clears fieldEdited.
    EXPECT_TRUE(host.fieldEdited);
    EXPECT_TRUE(host.dataChanged);
    EXPECT_EQ(host.status[1], "Numeric Only. Indispensable 9 figures.");
    host.focus.MoveTo(page->cmbUsableDsc[0]);
    EXPECT_EQ(gSetup.Dsc.UserMmsi, "9876543210");
    EXPECT_FALSE(host.fieldEdited);

    // Shown again, the box holds the nine digits; the last one changed in place is stored.
    Show();
    EXPECT_EQ(page->txtUserMMSI.Text(), "987654321");
    host.focus.MoveTo(page->txtUserMMSI);
    // Entering the box selected everything, so a backspace now would wipe all nine digits. The
    // caret is put behind the last one to delete that digit alone.
    page->txtUserMMSI.selStart = 9;
    page->txtUserMMSI.selLength = 0;
    page->txtUserMMSI.UserBackspace();
    page->txtUserMMSI.UserTypes("5");
    host.focus.MoveTo(page->cmbUsableDsc[1]);
    EXPECT_EQ(gSetup.Dsc.UserMmsi, "9876543250");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_P(DscPageTest, UserMmsiVisitedWithoutAnEditKeepsItsStoredForm) {
    Start(GetParam());
    // A stored form the page would not build itself stays as it is until the user edits it.
    gSetup.Dsc.UserMmsi = "1234567891";
    Show();
    host.focus.MoveTo(page->txtUserMMSI);
    host.focus.MoveTo(page->cmbUsableDsc[0]);
    host.focus.MoveTo(page->txtUserMMSI);
    host.focus.Release();
    // Shown again while the box has the focus: the program's fill is no edit.
    host.focus.MoveTo(page->txtUserMMSI);
    Show();
    host.focus.MoveTo(page->cmbUsableDsc[0]);
    EXPECT_TRUE(host.focus.MoveTo(page->txtUserMMSI));
    // The checks run before a command must also leave an unedited box alone, not just the handler
    // for losing the focus.
    EXPECT_TRUE(host.ValidateActiveControl());
    EXPECT_TRUE(page->ValidateDscPage());
    // The box shows "123456789". Had any of the visits stored it again, the closing "1" would have
    // become "0" and this would read "1234567890".
    EXPECT_EQ(gSetup.Dsc.UserMmsi, "1234567891");
    EXPECT_FALSE(host.dataChanged);
}

TEST_P(DscPageTest, UserMmsiEmptiedStoresNoMmsi) {
    Start(GetParam());
    gSetup.Dsc.UserMmsi = "1234567890";
    Show();
    host.focus.MoveTo(page->txtUserMMSI);
    page->txtUserMMSI.UserBackspace();  // the whole text is selected
    EXPECT_EQ(page->txtUserMMSI.Text(), "");
    host.focus.MoveTo(page->cmbUsableDsc[0]);
    // Empty is accepted without a message and stored as an empty string. The closing "0" must not
    // be added, or the record would hold "0" alone.
    EXPECT_EQ(gSetup.Dsc.UserMmsi, "");
}

TEST_P(DscPageTest, EightDigitsAreRefusedByBothFocusPaths) {
    Start(GetParam());
    // Shares no nine-digit text with what is typed below, so it is plain which value the box shows
    // at the end.
    gSetup.Dsc.UserMmsi = "1112223330";
    Show();
    TypeMmsi("12345678");
    // Leaving the box: the message, the focus and the text stay, and leaving again asks again.
    EXPECT_FALSE(host.focus.MoveTo(page->cmbUsableDsc[0]));
    // The refusal comes from the box's own check during the move, and one attempt must give one
    // message only.
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data Error!!");
    EXPECT_EQ(prompter.boxes[0].title, "User MMSI");
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(host.focus.Has(page->txtUserMMSI));
    EXPECT_EQ(page->txtUserMMSI.Text(), "12345678");
    EXPECT_TRUE(host.fieldEdited);
    // The second path, used before a command, applies the same rule: it asks again and does not
    // store.
    EXPECT_FALSE(page->ValidateDscPage());
    EXPECT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(gSetup.Dsc.UserMmsi, "1112223330");
    // Lost without a check first: the stored MMSI's digits come back, without a message.
    host.focus.Release();
    // Release() drops the focus without asking, so the half-typed text can be neither kept nor
    // refused. It is replaced by the first nine digits of the stored value.
    EXPECT_EQ(page->txtUserMMSI.Text(), "111222333");
    EXPECT_EQ(gSetup.Dsc.UserMmsi, "1112223330");
    EXPECT_FALSE(host.fieldEdited);
    EXPECT_EQ(prompter.boxes.size(), 2u);
}

TEST_P(DscPageTest, MmsiChangesCountOnlyOnTheFirstTab) {
    Start(GetParam());
    Show();
    page->tbsDSC_Click(1);
    // Cleared by hand so that only the change below could raise them.
    host.fieldEdited = false;
    host.dataChanged = false;
    page->txtUserMMSI.SetText("123");
    EXPECT_FALSE(host.fieldEdited);
    EXPECT_FALSE(host.dataChanged);
    // Nor is the box checked before a command while another tab is shown.
    host.focus.MoveTo(page->txtUserMMSI);
    page->txtUserMMSI.UserTypes("1");
    // The box holds four digits at most here, which would be refused if the first tab were shown.
    EXPECT_TRUE(page->ValidateDscPage());
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_P(DscPageTest, CommandsCheckTheMmsiOnlyWhileThePageIsShown) {
    Start(GetParam());
    Show();
    TypeMmsi("123");
    host.DisableAllPanels();
    // With the panel disabled the check passes without looking at the three digits, so a short
    // entry cannot block commands given from another page.
    EXPECT_TRUE(page->ValidateDscPage());
    Show();
    // Show() has filled the box from the record again, so the short text must be typed anew before
    // the check can refuse it.
    host.focus.MoveTo(page->txtUserMMSI);
    page->txtUserMMSI.UserTypes("123");
    EXPECT_FALSE(page->ValidateDscPage());
    // One box in all, which also proves that the check made while the page was hidden was silent.
    EXPECT_EQ(prompter.boxes.size(), 1u);
}

TEST_P(DscPageTest, CountBoxShowsTheImageByte) {
    Start(GetParam());
    Show();
    EXPECT_EQ(page->txtFCount.Text(), "0");
    // The largest value a byte holds: reading it as signed would show "-1".
    gImage[imageaddr::kUserMmsiCount] = 255;
    Show();
    EXPECT_EQ(page->txtFCount.Text(), "255");
}

TEST_P(DscPageTest, ClearRunsTheClearModeAndShowsTheCountAgain) {
    Start(GetParam());
    Show();
    const Image before = gImage;
    // Plays the radio's part by changing the count in the image, but leaves gTransferDone alone,
    // so the command sees a transfer that did not complete.
    host.onTransfer = [](int) { gImage[imageaddr::kUserMmsiCount] = 3; };
    page->cmdFClear.Click();
    EXPECT_EQ(host.validateCount, 1);
    EXPECT_EQ(host.transferModes, std::vector<int>{2});
    EXPECT_EQ(gTransferMode, 2);
    // The box is read from the image again after the transfer, even though the page as a whole is
    // not shown again.
    EXPECT_EQ(page->txtFCount.Text(), "3");
    // Without a clear done the page is not shown again and nothing counts as changed.
    EXPECT_EQ(host.showSelectedNodeCount, 0);
    EXPECT_FALSE(host.dataChanged);
    // With the count put back, the comparison shows that the command changed no other byte of the
    // image.
    gImage[imageaddr::kUserMmsiCount] = before[imageaddr::kUserMmsiCount];
    EXPECT_EQ(gImage, before);
}

TEST_P(DscPageTest, ClearDoneShowsTheSelectedNodeAgain) {
    Start(GetParam());
    Show();
    // Left over from an earlier transfer. The command has to clear it before it starts, or an
    // aborted clear would look finished; the callback checks this and then reports success.
    gTransferDone = true;
    host.onTransfer = [](int) {
        EXPECT_FALSE(gTransferDone);
        gTransferDone = true;
    };
    page->cmdFClear.Click();
    EXPECT_EQ(host.showSelectedNodeCount, 1);
    EXPECT_TRUE(host.dataChanged);
}

TEST_P(DscPageTest, ClearDoesNothingWhenTheFocusedFieldIsRefused) {
    Start(GetParam());
    Show();
    // Connects the host's check of the focused field to this page, so the click really meets the
    // MMSI rule. Four digits are refused and no transfer may start.
    host.validateActiveControl = [this] { return page->ValidateDscPage(); };
    TypeMmsi("1234");
    page->cmdFClear.Click();
    EXPECT_TRUE(host.transferModes.empty());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "User MMSI");
    EXPECT_EQ(gSetup.Dsc.UserMmsi, "");
}

TEST_P(DscPageTest, FocusHints) {
    Start(GetParam());
    Show();
    host.focus.MoveTo(page->cmdFClear);
    EXPECT_EQ(host.status[1], "A Click Inicializes the number of User MMSI setting permission");
    for (ComboBox* c :
         {&page->cmbUsableDsc[2], &page->cmbUsableDscPosRequest[3], &page->cmbUsableDscPosRequestTX[2],
          &page->cmbUsableDscBeepOut[5], &page->cmbUsableDscAllShipsCall[0],
          &page->cmbUsableDscAllShipsCallTX[1], &page->cmbUsableDscGroupCall[2],
          &page->cmbUsableDscGroupCallTX[3], &page->cmbUsableDscIndividualCall[0],
          &page->cmbUsableDscIndividualCallTX[1], &page->cmbDscDisplay[2]}) {
        // Emptied before each move, so the hint must come from the list just entered and not be
        // left from the one before.
        host.status[1].clear();
        host.focus.MoveTo(*c);
        EXPECT_EQ(host.status[1], kComboHint) << c->ObjectName();
    }
}

}  // namespace
}  // namespace pages
