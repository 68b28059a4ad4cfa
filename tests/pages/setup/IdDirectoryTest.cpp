// The MMSI directory pages: the list grid of both directories, the entry page's states, Add, Delete with
// its question, the name box and the MMSI box with its checks and the deletion of an emptied MMSI.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pages/setup/IdDirectoryPages.h"
#include "platform/Platform.h"
#include "platform/testing/FakePrompter.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/setup/SetupLayoutCheck.h"
#include "tests/pages/setup/SetupPageFixture.h"

namespace pages {
namespace {

class IdDirectoryTest : public ::testing::TestWithParam<int> {
  protected:
    // The data is made before the page that shows it. gBusy stays true while the grid and the
    // entry controls get their first contents, and dataChanged is cleared last, so a test sees
    // only the changes it causes itself.
    void SetUp() override {
        InstallPrompter(&prompter);
        StartNewData(GetParam());
        gAppTitle = "KV Program";
        page = std::make_unique<IdDirectoryPages>(host);
        host.focus.Attach(page->pictG);
        gBusy = true;
        page->InitIdGrid();
        page->ClearIdEntry();
        gBusy = false;
        host.dataChanged = false;
    }
    // The prompter is a member of the fixture and dies with it, so the global pointer must be
    // taken back first.
    void TearDown() override { InstallPrompter(nullptr); }

    // Entries 1 to count used, each with a name and an MMSI made from its number.
    static void UseIndividual(int count) {
        // Entry 0 is left alone, since entries count from 1. The MMSI repeats the last digit of
        // the number nine times and adds the closing 0: entry 3 gets 3333333330 and entry 12 gets
        // 2222222220. Entries ten apart share an MMSI, but their names differ.
        for (int n = 1; n <= count; ++n) {
            gMemoryId[n] = {true, "SHIP" + std::to_string(n),
                            std::string(9, static_cast<char>('0' + n % 10)) + "0"};
        }
    }
    static void UseGroup(int count) {
        // A group MMSI carries its leading 0 in the stored form, so entry 1 gets 0111111110, of
        // which the box shows the eight ones.
        for (int n = 1; n <= count; ++n) {
            gGroupId[n] = {true, "GRP" + std::to_string(n),
                           "0" + std::string(8, static_cast<char>('0' + n)) + "0"};
        }
    }

    // The entry node selected and its page shown, as the page dispatcher does it.
    void ShowEntry(const std::string& prefix, int n) {
        host.selectedKey = prefix + " " + std::to_string(n);
        // Showing a page is not an edit. The flag is put back so that later checks of dataChanged
        // speak of the user's actions alone.
        const bool saved = host.dataChanged;
        if (prefix == "SM") {
            page->ShowMemoryIdEntry(host.selectedKey);
        } else {
            page->ShowGroupIdEntry(host.selectedKey);
        }
        host.dataChanged = saved;
    }

    void Click(CheckBox& box) {
        // The focus moves first, as with a real click, so the box that loses it has its check run
        // before the tick changes.
        host.focus.MoveTo(box);
        box.SetValue(box.Ticked() ? 0 : 1);
    }

    // The user replaces the MMSI box's text.
    void TypeMmsi(const std::string& text) {
        host.focus.MoveTo(page->txtGMMSI);
        // Getting the focus selects the whole text, so a single backspace empties the box. With an
        // empty argument nothing is typed afterwards and the box stays empty, which is how the
        // tests delete an MMSI.
        page->txtGMMSI.UserBackspace();
        page->txtGMMSI.UserTypes(text);
    }

    FakePrompter prompter;
    FakePageHost host;
    // The page works on the host, so it is declared last and destroyed first.
    std::unique_ptr<IdDirectoryPages> page;
};

INSTANTIATE_TEST_SUITE_P(DirectoryModels, IdDirectoryTest,
                         ::testing::ValuesIn(expected_models::Indexes(
                             expected_models::ModelsWith(&expected_models::ExpectedModel::mmsiDirectories))));

TEST_P(IdDirectoryTest, EntryControlsLieInsideTheirPage) {
    ExpectInsideContainers(page->pictG);
    const std::set<std::string> names = ObjectNames(page->pictG);
    for (const char* name :
         {"pictGG", "chkGEnable", "chkGDelete", "lblTag", "txtGPosi", "lblMmsi", "lblGroup", "txtGMMSI"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    EXPECT_EQ(page->chkGEnable.Caption(), "Add");
    EXPECT_EQ(page->chkGDelete.Caption(), "Delete");
    EXPECT_EQ(page->txtGPosi.MaxLength(), 11);
    // The group page's box moves right of its "0" and stays inside the page.
    UseGroup(1);
    ShowEntry("SG", 1);
    ExpectInsideContainers(page->pictG);
}

TEST_P(IdDirectoryTest, NewDataFillsTheGridWithTheIndividualDirectoryUnshown) {
    // Showing a page raises this count, so 0 proves that filling the grid brought nothing to the
    // front.
    EXPECT_EQ(host.disableAllCount, 0);
    const GridLook& look = page->MSFlexGrid2.Look();
    EXPECT_TRUE(look.wordWrap);
    EXPECT_FALSE(look.allowBigSelection);
    EXPECT_EQ(look.mergeCells, 4);
    EXPECT_EQ(look.backColorBkg, 0xFFFFFFu);
    EXPECT_TRUE(look.fontBold);
    // One heading row and 40 entries.
    EXPECT_EQ(page->MSFlexGrid2.Rows(), 41);
    EXPECT_EQ(page->MSFlexGrid2.TextMatrix(0, 1), "STATION NAME");
    EXPECT_EQ(page->chkGEnable.Value(), 0);
    EXPECT_EQ(page->txtGPosi.Text(), "");
    EXPECT_EQ(page->txtGMMSI.Text(), "");
}

// The key's case does not matter, as "sg" shows. A row lists the first nine characters of the
// stored MMSI, so a group keeps its leading 0 here: 0123456780 is listed as 012345678, although
// the entry page shows only 12345678. An entry without an MMSI gets nine blanks.
TEST_P(IdDirectoryTest, ListGridsOfBothDirectories) {
    UseIndividual(2);
    gGroupId[1] = {true, "FLEET", "0123456780"};
    struct Case {
        std::string key;
        int rows;
        const char* nameTitle;
        int help;
        std::string row1Name, row1Mmsi;
    } cases[] = {{"SM", 41, "STATION NAME", 2300, "SHIP1", "111111111"},
                 {"sg", 11, "GROUP NAME", 2301, "FLEET", "012345678"}};
    for (const Case& c : cases) {
        page->MSFlexGrid2.SetPicture(1, 2, CellPicture::Checked);  // left by an earlier list
        page->ShowIdList(c.key);
        const ListGrid& grid = page->MSFlexGrid2;
        EXPECT_EQ(grid.Picture(1, 2), CellPicture::None);
        EXPECT_EQ(grid.Rows(), c.rows);
        EXPECT_EQ(grid.Cols(), 3);
        EXPECT_EQ(grid.TextMatrix(0, 0), "No.");
        EXPECT_EQ(grid.TextMatrix(0, 1), c.nameTitle);
        EXPECT_EQ(grid.TextMatrix(0, 2), "MMSI");
        EXPECT_EQ(grid.ColWidth(0), 800);
        EXPECT_EQ(grid.ColWidth(1), 2500);
        EXPECT_EQ(grid.ColWidth(2), 2150);
        for (int col = 0; col < 3; ++col) EXPECT_EQ(grid.ColAlignment(col), 1);
        EXPECT_EQ(grid.RowHeight(), 350);
        EXPECT_TRUE(grid.Visible());
        EXPECT_EQ(page->gridHelpContext, c.help);
        EXPECT_EQ(grid.TextMatrix(1, 0), "1");
        EXPECT_EQ(grid.TextMatrix(1, 1), c.row1Name);
        EXPECT_EQ(grid.TextMatrix(1, 2), c.row1Mmsi);
        EXPECT_EQ(grid.TextMatrix(c.rows - 1, 0), std::to_string(c.rows - 1));
        EXPECT_EQ(grid.TextMatrix(c.rows - 1, 2), "         ");
        EXPECT_EQ(host.front, Panel::E);
        EXPECT_TRUE(host.IsPanelEnabled(Panel::E));
    }
    const int shown = host.disableAllCount;
    // A key of neither directory must leave the page in front as it is, so the count does not
    // move.
    page->ShowIdList("DSC");
    EXPECT_EQ(host.disableAllCount, shown);
}

// A used entry has Add ticked and locked and Delete free to click; an unused one has Delete ticked
// and locked and its fields disabled. Only the first free entry can be added, here 4, and only
// when the entry before it has an MMSI. This keeps the used entries in one unbroken run from 1.
TEST_P(IdDirectoryTest, EntryStatesAroundTheUsedOnes) {
    UseIndividual(3);
    struct Case {
        int n;
        bool thirdHasMmsi;
        int add;
        bool addEnabled;
        int del;
        bool delEnabled;
        bool fields;
    } cases[] = {
        {2, true, 1, false, 0, true, true},   {3, true, 1, false, 0, true, true},
        {4, true, 0, true, 1, false, false},  {4, false, 0, false, 1, false, false},
        {5, true, 0, false, 1, false, false}, {40, true, 0, false, 1, false, false},
    };
    for (const Case& c : cases) {
        // Only the MMSI of entry 3 is emptied. It stays in use, so entry 4 is still the first free
        // one and the locked Add comes from the missing MMSI alone.
        gMemoryId[3].Mmsid = c.thirdHasMmsi ? "3333333330" : "";
        ShowEntry("SM", c.n);
        EXPECT_EQ(page->chkGEnable.Value(), c.add) << c.n;
        EXPECT_EQ(page->chkGEnable.Enabled(), c.addEnabled) << c.n << " " << c.thirdHasMmsi;
        EXPECT_EQ(page->chkGDelete.Value(), c.del) << c.n;
        EXPECT_EQ(page->chkGDelete.Enabled(), c.delEnabled) << c.n;
        for (const Control* f : std::initializer_list<const Control*>{&page->txtGPosi, &page->lblTag,
                                                                      &page->txtGMMSI, &page->lblMmsi}) {
            EXPECT_EQ(f->Enabled(), c.fields) << c.n << " " << f->ObjectName();
        }
        EXPECT_EQ(host.front, Panel::G);
        EXPECT_TRUE(host.IsPanelEnabled(Panel::G));
        EXPECT_FALSE(gBusy);
    }
    // One refresh of the tree nodes for each of the six entries shown, and none for the other
    // directory.
    EXPECT_EQ(host.refreshMemoryIdNodesCount, 6);
    EXPECT_EQ(host.refreshGroupIdNodesCount, 0);
    // The first entry of an empty directory can always be added.
    ShowEntry("SG", 1);
    EXPECT_TRUE(page->chkGEnable.Enabled());
    EXPECT_EQ(host.refreshGroupIdNodesCount, 1);
}

// Both directories share one set of controls, so each showing has to set everything that differs.
// The group page shows a fixed "0" in front and moves the box to 150 to make room, and the user
// types eight digits instead of nine. The group's help numbers for the two text boxes are one
// above the individual ones: 2306 and 2307, 2308 and 2309.
TEST_P(IdDirectoryTest, EntryPageByDirectory) {
    UseIndividual(1);
    UseGroup(1);
    ShowEntry("SM", 1);
    EXPECT_EQ(page->lblTag.Caption(), "Station Name");
    EXPECT_FALSE(page->lblGroup.Visible());
    EXPECT_EQ(page->txtGMMSI.MaxLength(), 9);
    EXPECT_EQ(page->txtGMMSI.Geometry().left, 0);
    EXPECT_EQ(page->txtGPosi.Text(), "SHIP1");
    EXPECT_EQ(page->txtGMMSI.Text(), "111111111");
    EXPECT_EQ(page->chkGEnable.HelpContext(), 2304);
    EXPECT_EQ(page->txtGPosi.HelpContext(), 2306);
    EXPECT_EQ(page->txtGMMSI.HelpContext(), 2308);
    ShowEntry("SG", 1);
    EXPECT_EQ(page->lblTag.Caption(), "Group Name");
    EXPECT_TRUE(page->lblGroup.Visible());
    EXPECT_EQ(page->lblGroup.Caption(), "0");
    EXPECT_EQ(page->txtGMMSI.MaxLength(), 8);
    EXPECT_EQ(page->txtGMMSI.Geometry().left, 150);
    EXPECT_EQ(page->txtGMMSI.Text(), "11111111");
    EXPECT_EQ(page->chkGDelete.HelpContext(), 2305);
    EXPECT_EQ(page->txtGPosi.HelpContext(), 2307);
    EXPECT_EQ(page->txtGMMSI.HelpContext(), 2309);
}

// Entry numbers run from 1 to 40 for SM and from 1 to 10 for SG. A number outside that range, a
// missing one or one with letters in it returns before any panel is touched, and gBusy must not be
// left set on that way out.
TEST_P(IdDirectoryTest, KeysThatNameNoEntryShowNothing) {
    for (const std::string key : {"SM 0", "SM 41", "SM", "SM x", "SM -1"}) page->ShowMemoryIdEntry(key);
    for (const std::string key : {"SG 0", "SG 11", "SG", "SG x1"}) page->ShowGroupIdEntry(key);
    EXPECT_EQ(host.disableAllCount, 0);
    EXPECT_FALSE(gBusy);
}

TEST_P(IdDirectoryTest, AddMakesTheFirstFreeEntryUsed) {
    UseIndividual(2);
    ShowEntry("SM", 3);
    host.dataChanged = false;
    Click(page->chkGEnable);
    EXPECT_TRUE(gMemoryId[3].Enable);
    EXPECT_TRUE(host.dataChanged);
    // The click fills the page's states anew: the entry is now a used one, so Add locks, Delete is
    // released and the fields open.
    EXPECT_FALSE(page->chkGEnable.Enabled());
    EXPECT_TRUE(page->chkGDelete.Enabled());
    EXPECT_EQ(page->chkGDelete.Value(), 0);
    EXPECT_TRUE(page->txtGMMSI.Enabled());
    // Without an MMSI in entry 3, entry 4 cannot be added yet.
    ShowEntry("SM", 4);
    EXPECT_FALSE(page->chkGEnable.Enabled());
}

TEST_P(IdDirectoryTest, DeleteAskedAndAnsweredYesMovesTheLaterEntriesUp) {
    UseIndividual(3);
    ShowEntry("SM", 2);
    // The answer is queued before the click, because the question is asked while the tick is being
    // handled.
    prompter.Answer(MsgResult::Yes);
    host.dataChanged = false;
    Click(page->chkGDelete);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Are you sure ?");
    EXPECT_EQ(prompter.boxes[0].title, "KV Program");
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(gMemoryId[1].TagName, "SHIP1");
    EXPECT_EQ(gMemoryId[2].TagName, "SHIP3");
    EXPECT_EQ(gMemoryId[2].Mmsid, "3333333330");
    EXPECT_TRUE(gMemoryId[2].Enable);
    EXPECT_FALSE(gMemoryId[3].Enable);
    // Moving up leaves the last place without a successor, so it is filled with an empty record.
    // Otherwise a full directory would hold its last entry twice.
    EXPECT_EQ(gMemoryId[40], IdEntryRec{});
    EXPECT_TRUE(host.dataChanged);
    // The page shows the former entry 3 as entry 2.
    EXPECT_EQ(page->txtGPosi.Text(), "SHIP3");
    EXPECT_EQ(page->txtGMMSI.Text(), "333333333");
    // The tick that asked for the deletion is taken back, because the page now stands on a used
    // entry again.
    EXPECT_EQ(page->chkGDelete.Value(), 0);
    EXPECT_TRUE(page->chkGDelete.Enabled());
}

// Taking the tick back changes the box's value once more and so reaches the same handler. It must
// not take this for a new request, which is why exactly one box is expected.
TEST_P(IdDirectoryTest, DeleteAnsweredNoUnticksWithoutAskingAgain) {
    UseIndividual(3);
    const auto before = gMemoryId;
    ShowEntry("SM", 2);
    prompter.Answer(MsgResult::No);
    host.dataChanged = false;
    Click(page->chkGDelete);
    EXPECT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(page->chkGDelete.Value(), 0);
    EXPECT_EQ(gMemoryId, before);
    EXPECT_FALSE(host.dataChanged);
}

// The last place has nothing behind it to move up, so only that record is emptied. The copies
// taken in each round also show that deleting in one directory leaves the other untouched.
// Afterwards Add is free, since the entry before the cleared one has an MMSI.
TEST_P(IdDirectoryTest, DeletingTheLastOfAFullDirectoryOnlyClearsIt) {
    UseIndividual(40);
    UseGroup(10);
    struct Case {
        std::string prefix;
        int n;
    } cases[] = {{"SM", 40}, {"SG", 10}};
    for (const Case& c : cases) {
        const auto memoryBefore = gMemoryId;
        const auto groupBefore = gGroupId;
        ShowEntry(c.prefix, c.n);
        EXPECT_TRUE(page->chkGDelete.Enabled());
        prompter.Answer(MsgResult::Yes);
        Click(page->chkGDelete);
        if (c.prefix == "SM") {
            for (int n = 1; n < 40; ++n) EXPECT_EQ(gMemoryId[n], memoryBefore[n]) << n;
            EXPECT_EQ(gMemoryId[40], IdEntryRec{});
            EXPECT_EQ(gGroupId, groupBefore);
        } else {
            for (int n = 1; n < 10; ++n) EXPECT_EQ(gGroupId[n], groupBefore[n]) << n;
            EXPECT_EQ(gGroupId[10], IdEntryRec{});
            EXPECT_EQ(gMemoryId, memoryBefore);
        }
        // The entry is now the first free one, and may be added again.
        EXPECT_EQ(page->chkGEnable.Value(), 0);
        EXPECT_TRUE(page->chkGEnable.Enabled());
    }
}

// Moving the focus to another control runs the box's check, while Release drops the focus without
// it. Both ways must end in the same deletion, and neither asks a question as the Delete box does.
// The second round needs fresh data because the first one has removed an entry.
TEST_P(IdDirectoryTest, AnMmsiEmptiedDeletesItsEntryByEitherFocusPath) {
    for (bool validate : {true, false}) {
        ResetProgramState();
        StartNewData(GetParam());
        UseIndividual(3);
        ShowEntry("SM", 1);
        TypeMmsi("");
        EXPECT_TRUE(host.fieldEdited);
        if (validate) {
            EXPECT_TRUE(host.focus.MoveTo(page->txtGPosi));
        } else {
            host.focus.Release();  // the focus left without a check
        }
        EXPECT_EQ(gMemoryId[1].TagName, "SHIP2") << validate;
        EXPECT_EQ(gMemoryId[2].TagName, "SHIP3") << validate;
        EXPECT_FALSE(gMemoryId[3].Enable) << validate;
        EXPECT_EQ(page->txtGMMSI.Text(), "222222222") << validate;
        EXPECT_FALSE(host.fieldEdited);
        EXPECT_TRUE(prompter.boxes.empty());
    }
}

TEST_P(IdDirectoryTest, AnMmsiEmptiedWhileThePageIsPutAwayStillLeavesNoHole) {
    UseIndividual(3);
    ShowEntry("SM", 2);
    TypeMmsi("");
    // The order matters: once the panels are disabled the page no longer counts as shown, yet the
    // pending edit must still take effect when the focus goes. If it were ignored, entry 2 would
    // stay used without an MMSI between two complete ones.
    host.DisableAllPanels();  // another page is shown before the box loses the focus
    host.focus.Release();
    EXPECT_EQ(gMemoryId[2].TagName, "SHIP3");
    EXPECT_EQ(gMemoryId[2].Mmsid, "3333333330");
    EXPECT_FALSE(gMemoryId[3].Enable);
    EXPECT_TRUE(host.dataChanged);
}

TEST_P(IdDirectoryTest, MmsiShownAsDigitsAndEditedInPlace) {
    UseIndividual(1);
    UseGroup(1);
    struct Case {
        std::string prefix;
        std::string shown;
        std::string lastDigit;
        std::string stored;
    } cases[] = {{"SM", "111111111", "7", "1111111170"}, {"SG", "11111111", "7", "0111111170"}};
    // Stored forms the page would not build itself: only an edit may change them.
    gMemoryId[1].Mmsid = "1111111119";
    gGroupId[1].Mmsid = "0111111119";
    for (const Case& c : cases) {
        ShowEntry(c.prefix, 1);
        EXPECT_EQ(page->txtGMMSI.Text(), c.shown);
        // Visited without an edit, the stored form stays.
        const std::string before = c.prefix == "SM" ? gMemoryId[1].Mmsid : gGroupId[1].Mmsid;
        host.focus.MoveTo(page->txtGMMSI);
        host.focus.MoveTo(page->txtGPosi);
        host.focus.MoveTo(page->txtGMMSI);
        ShowEntry(c.prefix, 1);  // filled again while the box has the focus
        host.focus.MoveTo(page->txtGPosi);
        EXPECT_EQ(c.prefix == "SM" ? gMemoryId[1].Mmsid : gGroupId[1].Mmsid, before);
        EXPECT_FALSE(host.fieldEdited);
        // One digit replaced: typing it at the end is within the box's length.
        host.focus.MoveTo(page->txtGMMSI);
        page->txtGMMSI.selStart = static_cast<int>(c.shown.size());
        // Without a selection the caret stands at the end and backspace takes one digit, not the
        // whole text. From 111111111 this leaves eight ones; the 7 makes 111111117, which is
        // stored as 1111111170.
        page->txtGMMSI.selLength = 0;
        page->txtGMMSI.UserBackspace();
        page->txtGMMSI.UserTypes(c.lastDigit);
        EXPECT_TRUE(host.focus.MoveTo(page->txtGPosi));
        EXPECT_EQ(c.prefix == "SM" ? gMemoryId[1].Mmsid : gGroupId[1].Mmsid, c.stored);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_P(IdDirectoryTest, AnotherEntryShownUnderTheFocusIsNoEdit) {
    UseIndividual(2);
    gMemoryId[2].Mmsid = "2222222229";
    ShowEntry("SM", 1);
    host.focus.MoveTo(page->txtGMMSI);
    // The text changes under the focus here, but by the page and not by the user. Taking it for an
    // edit would, on leaving the box, store entry 2 again and turn its last 9 into 0.
    ShowEntry("SM", 2);
    EXPECT_EQ(page->txtGMMSI.Text(), "222222222");
    EXPECT_FALSE(host.fieldEdited);
    host.focus.MoveTo(page->txtGPosi);
    EXPECT_EQ(gMemoryId[1].Mmsid, "1111111110");
    EXPECT_EQ(gMemoryId[2].Mmsid, "2222222229");
}

TEST_P(IdDirectoryTest, GroupMmsiOfEightDigitsIsStoredAndListed) {
    UseGroup(1);
    ShowEntry("SG", 1);
    // The eight typed digits pass through all three forms: 12345678 in the box, 0123456780 in the
    // record and 012345678 in the list.
    TypeMmsi("12345678");
    EXPECT_TRUE(host.focus.MoveTo(page->txtGPosi));
    EXPECT_EQ(gGroupId[1].Mmsid, "0123456780");
    page->ShowIdList("SG");
    EXPECT_EQ(page->MSFlexGrid2.TextMatrix(1, 2), "012345678");
}

TEST_P(IdDirectoryTest, MmsiOfTheWrongLengthIsRefused) {
    UseIndividual(1);
    UseGroup(1);
    struct Case {
        std::string prefix;
        std::string typed;
        std::string title;
        std::string restored;
    } cases[] = {{"SM", "12345", "Individual Directory MMSI", "111111111"},
                 {"SG", "1234567", "Group Directory MMSI", "11111111"}};
    for (const Case& c : cases) {
        // Both rounds use the same prompter, so its boxes are emptied to let the counts start from
        // zero.
        prompter.boxes.clear();
        const auto memory = gMemoryId;
        const auto group = gGroupId;
        ShowEntry(c.prefix, 1);
        TypeMmsi(c.typed);
        // A refused check returns false and keeps the focus in the box, so the typed text stays
        // there to be corrected.
        EXPECT_FALSE(host.focus.MoveTo(page->txtGPosi));
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, "Data Error!!");
        EXPECT_EQ(prompter.boxes[0].title, c.title);
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(host.focus.Has(page->txtGMMSI));
        EXPECT_EQ(page->txtGMMSI.Text(), c.typed);
        // A rejected check keeps the edit pending: a command checks it again.
        EXPECT_TRUE(host.fieldEdited);
        // A command can start without the focus moving, so this call runs the same check on the
        // pending edit. It shows the message a second time and returns false to stop the command.
        EXPECT_FALSE(page->ValidateIdEntryPage());
        EXPECT_EQ(prompter.boxes.size(), 2u);
        // Lost without a check: the stored MMSI's digits come back, silently.
        host.focus.Release();
        EXPECT_EQ(page->txtGMMSI.Text(), c.restored);
        EXPECT_EQ(prompter.boxes.size(), 2u);
        EXPECT_EQ(gMemoryId, memory);
        EXPECT_EQ(gGroupId, group);
    }
}

TEST_P(IdDirectoryTest, MmsiBoxTakesDigitsOnly) {
    UseIndividual(1);
    ShowEntry("SM", 1);
    host.focus.MoveTo(page->txtGMMSI);
    EXPECT_EQ(host.status[1], "Numeric Only. Indispensable 9 figures.");
    page->txtGMMSI.UserBackspace();
    // Ten digits are typed among other characters. The filter removes the others and the length of
    // nine shuts out the last 0.
    page->txtGMMSI.UserTypes("98x7-65 4321\n0");
    EXPECT_EQ(page->txtGMMSI.Text(), "987654321");
    EXPECT_TRUE(host.focus.MoveTo(page->txtGPosi));
    EXPECT_EQ(gMemoryId[1].Mmsid, "9876543210");
    EXPECT_TRUE(page->ValidateIdEntryPage());
}

TEST_P(IdDirectoryTest, EditingANameStoresItAndMarksTheDataChanged) {
    UseIndividual(2);
    ShowEntry("SM", 2);
    host.focus.MoveTo(page->txtGPosi);
    EXPECT_EQ(host.status[1], "A maximum of 10 characters.");
    host.dataChanged = false;
    page->txtGPosi.UserBackspace();
    // The ten characters up to the 1 are kept, including the hyphen and the slash. The box has
    // room for an eleventh, so it is the key filter and not the length that drops the #.
    page->txtGPosi.UserTypes("Sea-Star/1#!\r\n");
    EXPECT_EQ(page->txtGPosi.Text(), "Sea-Star/1");
    // Stored at once: a command started from the menu, or closing the window, finds it.
    EXPECT_EQ(gMemoryId[2].TagName, "Sea-Star/1");
    EXPECT_TRUE(host.dataChanged);
    host.focus.MoveTo(page->txtGMMSI);
    EXPECT_EQ(gMemoryId[2].TagName, "Sea-Star/1");
    EXPECT_EQ(gMemoryId[1].TagName, "SHIP1");
    // Visiting the box without an edit marks nothing.
    host.dataChanged = false;
    host.focus.MoveTo(page->txtGPosi);
    host.focus.MoveTo(page->txtGMMSI);
    EXPECT_FALSE(host.dataChanged);
}

// The controls stay alive while their page is put away, and code may still set them. Their
// handlers first have to see that the page is shown, or an emptied box would delete an entry the
// user is not looking at. No edit is pending here, so the page check has nothing to refuse and
// returns true.
TEST_P(IdDirectoryTest, HandlersIgnoreThePageWhileItIsNotShown) {
    UseIndividual(2);
    ShowEntry("SM", 2);
    host.DisableAllPanels();
    const auto before = gMemoryId;
    host.dataChanged = false;
    page->chkGDelete.SetValue(1);
    page->DeleteDirectoryEntry();
    page->txtGMMSI.SetText("");
    page->txtGPosi.SetText("X");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(gMemoryId, before);
    EXPECT_FALSE(host.dataChanged);
    EXPECT_FALSE(host.fieldEdited);
    EXPECT_TRUE(page->ValidateIdEntryPage());
}

// The count stops at the first free record, or at the end of the array when all are used. Removal
// takes a number counting from 1, so 1 removes dir[0], while 0 and 6 lie outside the five places
// and change nothing.
TEST(DirectoryHelpers, UsedCountAndRemoval) {
    std::array<IdEntryRec, 5> dir{};
    EXPECT_EQ(GetUsedDirectoryCount(dir), 0);
    for (int i = 0; i < 3; ++i) dir[i] = {true, "N" + std::to_string(i), std::to_string(i)};
    dir[4] = {true, "STRAY", "9"};  // a used entry after a free one does not count
    EXPECT_EQ(GetUsedDirectoryCount(dir), 3);
    RemoveDirectoryEntry(dir, 0);
    RemoveDirectoryEntry(dir, 6);
    EXPECT_EQ(dir[0].TagName, "N0");
    RemoveDirectoryEntry(dir, 1);
    EXPECT_EQ(dir[0].TagName, "N1");
    EXPECT_EQ(dir[1].TagName, "N2");
    EXPECT_FALSE(dir[2].Enable);
    // Every later record moves up by one, even those behind a free one: the stray entry goes from
    // dir[4] to dir[3], and dir[4] becomes empty.
    EXPECT_EQ(dir[3].TagName, "STRAY");
    EXPECT_EQ(dir[4], IdEntryRec{});
    for (auto& e : dir) e.Enable = true;
    EXPECT_EQ(GetUsedDirectoryCount(dir), 5);
}

}  // namespace
}  // namespace pages
