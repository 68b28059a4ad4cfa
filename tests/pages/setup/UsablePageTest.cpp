// The Available CH Group page: layout, what each model shows, the load rules, the group boxes with their
// tree rebuild and first channel, the EXP records, the lists and the status names.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pages/setup/PriorityChannels.h"
#include "pages/setup/UsablePage.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/setup/SetupPageFixture.h"

namespace pages {
namespace {

using expected_models::Expected;
using expected_models::ExpectedModel;
using expected_models::kExpectedModels;

constexpr const char* kCheckHint = "[Space]:An effective and invalid change.";
constexpr const char* kComboHint = "[Up]/[Down]:Change of a Selection item.";

// Each test drives one real page against a fake host through Start, then changes to the records,
// then Show, then clicks or picks. The records, image and flags are globals, so Start must run
// first to reset them. Records set before Show are what the load has to bring to the controls.
class UsablePageTest : public ::testing::Test {
  protected:
    // New data of the model, the page initialised as a new data set does it (the same page across data
    // sets, as in the window).
    void Start(int model) {
        // The program state is reset and the new data built first, because the page panel below is
        // initialised for the model and records this call leaves behind.
        StartNewData(model);
        if (!page) {
            page = std::make_unique<UsablePage>(host);
            host.focus.Attach(page->pictUsable);
            page->HideStartupControls();
        }
        // Initialising ticks the boxes and empties the lists. With the busy flag up their handlers
        // leave the fresh records alone, and it must be down again before a test clicks anything.
        gBusy = true;
        page->InitUsablePanel();
        gBusy = false;
        // Cleared last, so a test that finds the flag raised knows its own action raised it.
        host.dataChanged = false;
    }

    // The page shown as the tree's dispatcher does it: the data-changed flag is kept.
    void Show() {
        const bool saved = host.dataChanged;
        page->ShowUsablePanel();
        host.dataChanged = saved;
    }

    // Focus moves before the value changes, as with a real mouse click, so the control left behind
    // gets its LostFocus first. The value is flipped, so the result depends on the state the last
    // load or click left.
    void Click(CheckBox& box) {
        host.focus.MoveTo(box);
        box.SetValue(box.Ticked() ? 0 : 1);
    }

    void Pick(ComboBox& combo, int index) {
        host.focus.MoveTo(combo);
        combo.SetListIndex(index);
    }

    // Each marine row has 30 bytes in the image, 0x40 apart: row 0 at 0x100, row 1 at 0x140, row 2
    // at 0x180. The channel records are not touched, so a test that wants an empty group clears
    // their Enable flags as well.
    void ZeroEnableBitmap(int row) {
        for (int k = 0; k < 30; ++k) gImage[0x100 + 0x40 * row + k] = 0;
    }

    // Meant for rows 0 to 2. Row 3 would also yield the Canada table, so callers keep to the
    // marine rows.
    static std::vector<ChannelRec>& Table(int row) { return row == 0 ? gChUsa : row == 1 ? gChInt : gChCan; }

    // This and RowControlsDisabled are not opposites: each wants all four controls in one state,
    // so a row left half enabled fails both. The status icon list is tested apart, since on row 3
    // it can differ from the TX TOT list.
    bool RowControlsEnabled(int row) const {
        return page->cmbUsableTot[row].Enabled() && page->lblUsableTot[row].Enabled() &&
               page->cmbUsablePri[row].Enabled() && page->lblUsablePri[row].Enabled();
    }
    bool RowControlsDisabled(int row) const {
        return !page->cmbUsableTot[row].Enabled() && !page->lblUsableTot[row].Enabled() &&
               !page->cmbUsablePri[row].Enabled() && !page->lblUsablePri[row].Enabled();
    }
    bool IconEnabled(int row) const {
        return page->cmbUsableSts[row].Enabled() && page->lblUsableSts[row].Enabled();
    }

    // Declared before the page, so it is destroyed after it. The page is constructed with this
    // host and must not outlive it.
    FakePageHost host;
    std::unique_ptr<UsablePage> page;
};

// One expected control. Geometry is left, top, width and height relative to the row frame, not to
// the page.
struct Placed {
    const Control* control;
    std::string objectName;
    Twips geometry;
    std::string caption;  // for labels and boxes
};

// Reads the caption through the kind of the control. Lists, lines and text boxes give an empty
// string, which matches the empty captions in the expected table.
std::string CaptionOf(const Control& c) {
    if (c.Kind() == ControlKind::Label) return static_cast<const Label&>(c).Caption();
    if (c.Kind() == ControlKind::CheckBox) return static_cast<const CheckBox&>(c).Caption();
    return "";
}

TEST_F(UsablePageTest, EveryControlHasItsNamePlaceCaptionFontAndHelp) {
    Start(0);
    std::vector<Placed> expected;
    // The three marine rows share one layout and differ only in the index suffix and the group
    // caption, so row 1 gives names such as chkUsable_1 with INTL.
    for (int i = 0; i < 3; ++i) {
        const std::string n = "_" + std::to_string(i);
        const char* group[] = {"USA", "INTL", "CANADA"};
        expected.insert(
            expected.end(),
            {
                {&page->chkUsable[i], "chkUsable" + n, {0, 0, 1215, 255}, group[i]},
                {&page->lblUsableTot[i], "lblUsableTot" + n, {240, 240, 720, 225}, "TX TOT"},
                {&page->cmbUsableTot[i], "cmbUsableTot" + n, {1800, 180, 975, 345}, ""},
                {&page->lblUsablePri[i], "lblUsablePri" + n, {240, 600, 1020, 225}, "Priority CH"},
                {&page->cmbUsablePri[i], "cmbUsablePri" + n, {1800, 540, 975, 345}, ""},
                {&page->lblUsableSts[i], "lblUsableSts" + n, {240, 960, 1035, 225}, "Status Icon"},
                {&page->cmbUsableSts[i], "cmbUsableSts" + n, {1800, 900, 975, 345}, ""},
                {&page->linUsable[i], "linUsable" + n, {2500, 1080, 560, 15}, ""},
                {&page->lblUsable[i], "lblUsable" + n, {3180, 960, 1155, 225}, "Status Name"},
                {&page->txtUsable[i], "txtUsable" + n, {4380, 900, 915, 360}, ""},
            });
    }
    // The fourth row has its own positions and a second box, whose object name ends in _3 although
    // the member is no array. Its priority list and status icon list have the same place (1800,
    // 720), which works because the priority list is kept hidden on this row.
    expected.insert(expected.end(),
                    {
                        {&page->chkUsable[3], "chkUsable_3", {0, 0, 1215, 255}, "EXP CH"},
                        {&page->chkUsableEXP, "chkUsableEXP_3", {1800, 0, 1215, 255}, "EXP CH"},
                        {&page->lblUsableTot[3], "lblUsableTot_3", {240, 360, 720, 225}, "TX TOT"},
                        {&page->cmbUsableTot[3], "cmbUsableTot_3", {1800, 300, 975, 345}, ""},
                        {&page->lblUsablePri[3], "lblUsablePri_3", {240, 720, 1020, 225}, "Priority CH"},
                        {&page->cmbUsablePri[3], "cmbUsablePri_3", {1800, 720, 975, 345}, ""},
                        {&page->lblUsableSts[3], "lblUsableSts_3", {240, 720, 1470, 225}, "LMR Status Icon"},
                        {&page->cmbUsableSts[3], "cmbUsableSts_3", {1800, 720, 975, 345}, ""},
                        {&page->linUsable[3], "linUsable_3", {2505, 840, 560, 15}, ""},
                        {&page->lblUsable[3], "lblUsable_3", {3180, 720, 1155, 225}, "Status Name"},
                        {&page->txtUsable[3], "txtUsable_3", {4380, 660, 915, 360}, ""},
                    });
    for (const Placed& p : expected) {
        SCOPED_TRACE(p.objectName);
        EXPECT_EQ(p.control->ObjectName(), p.objectName);
        EXPECT_EQ(p.control->Geometry(), p.geometry);
        EXPECT_EQ(CaptionOf(*p.control), p.caption);
        EXPECT_EQ(p.control->Font(), (FontSpec{9, true}));
        // Only controls that can take the focus carry the help number; labels and lines must keep
        // 0.
        const bool helped = p.control->CanFocus();
        EXPECT_EQ(p.control->HelpContext(), helped ? 2001 : 0);
    }
    // Each row holds exactly its own controls, all inside it, every name once.
    std::set<std::string> names;
    // Counting and collecting names catch different errors. The table has 3 * 10 + 11 = 41
    // entries: a control missing from it makes the count 42, while a repeated name leaves the
    // count right but makes the set smaller.
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const Frame& row = page->pictUsableChild[i];
        EXPECT_EQ(row.ObjectName(), "pictUsableChild_" + std::to_string(i));
        EXPECT_EQ(row.Parent(), &page->pictUsable);
        for (const Control* c : row.Children()) {
            EXPECT_EQ(c->Index(), i) << c->ObjectName();
            EXPECT_LE(c->Geometry().left + c->Geometry().width, row.Geometry().width) << c->ObjectName();
            EXPECT_LE(c->Geometry().top + c->Geometry().height, row.Geometry().height) << c->ObjectName();
            names.insert(c->ObjectName());
            ++count;
        }
    }
    EXPECT_EQ(count, static_cast<int>(expected.size()));
    EXPECT_EQ(names.size(), expected.size());
    for (const TextBox& box : page->txtUsable) EXPECT_EQ(box.MaxLength(), 4);
}

TEST_F(UsablePageTest, RowsAreStackedAsWideAsThePage) {
    Start(0);
    for (int width : {6135, 7200}) {
        // Only the width is altered, so the test shows that the rows take it from the page at the
        // time of the call. The tops stay at 0, 1320, 2640 and 3960, with no gap between rows.
        Twips g = page->pictUsable.Geometry();
        g.width = width;
        page->pictUsable.SetGeometry(g);
        page->SizePictUsable();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page->pictUsableChild[i].Geometry(), (Twips{0, 1320 * i, width, 1320}));
    }
}

// Looks at the page before any Show. The hidden state comes from the startup call in the fixture
// and must survive the panel initialisation that follows it.
TEST_F(UsablePageTest, StartUpHidesAndGreysTheStatusNames) {
    Start(0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(page->txtUsable[i].Visible());
        EXPECT_FALSE(page->lblUsable[i].Visible());
        EXPECT_FALSE(page->linUsable[i].Visible());
        EXPECT_FALSE(page->txtUsable[i].Enabled());
        EXPECT_FALSE(page->lblUsable[i].Enabled());
        EXPECT_EQ(page->linUsable[i].GetColour(), kInactiveCaption);
    }
    EXPECT_FALSE(page->lblUsablePri[3].Visible());
    EXPECT_FALSE(page->cmbUsablePri[3].Visible());
}

TEST_F(UsablePageTest, NewDataTicksTheBoxesAndLeavesTheListsWithoutSelection) {
    Start(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(page->chkUsable[i].Ticked());
        EXPECT_EQ(ItemTexts(page->cmbUsableTot[i]), (std::vector<std::string>{"Off", "On"}));
        EXPECT_EQ(ItemTexts(page->cmbUsableSts[i]), (std::vector<std::string>{"Off", "On"}));
        // -1 means no selection, which differs from index 0, the Off item. The load later picks an
        // index from the record.
        EXPECT_EQ(page->cmbUsableTot[i].ListIndex(), -1);
        EXPECT_EQ(page->cmbUsablePri[i].ListIndex(), -1);
        EXPECT_EQ(page->cmbUsableSts[i].ListIndex(), -1);
        EXPECT_EQ(page->txtUsable[i].Text(), "");
        EXPECT_FALSE(page->txtUsable[i].Visible());
    }
    EXPECT_FALSE(page->chkUsableEXP.Ticked());
    EXPECT_EQ(ItemTexts(page->cmbUsablePri[3]), (std::vector<std::string>{"Off"}));
    EXPECT_FALSE(gBusy);
}

TEST_F(UsablePageTest, EachModelShowsItsRows) {
    for (const ExpectedModel& v : kExpectedModels) {
        SCOPED_TRACE("model " + std::to_string(v.index));
        Start(v.index);
        Show();
        EXPECT_EQ(page->chkUsable[3].Caption(), v.lmrWord ? "LMR CH" : "EXP CH");
        EXPECT_EQ(page->chkUsable[3].Enabled(), v.lmrBoxUsable);
        EXPECT_EQ(page->chkUsableEXP.Visible(), v.expBoxShown);
        EXPECT_TRUE(page->chkUsableEXP.Enabled());
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(i == 3 || page->chkUsable[i].Enabled());
            EXPECT_EQ(page->lblUsableSts[i].Visible(), v.statusIconRows);
            EXPECT_EQ(page->cmbUsableSts[i].Visible(), v.statusIconRows);
            EXPECT_EQ(page->lblUsable[i].Visible(), v.statusNameRows);
            EXPECT_EQ(page->txtUsable[i].Visible(), v.statusNameRows);
            EXPECT_EQ(page->linUsable[i].Visible(), v.statusNameRows);
            EXPECT_FALSE(page->txtUsable[i].Enabled());
            EXPECT_FALSE(page->lblUsable[i].Enabled());
            EXPECT_EQ(page->cmbUsablePri[i].Visible(), i != 3);
            EXPECT_EQ(page->lblUsablePri[i].Visible(), i != 3);
        }
    }
}

TEST_F(UsablePageTest, TheLmrExpBoxIsEnabledOrDisabledForEveryNewModel) {
    // One page through new data sets of changing models, each model after each: a model without the
    // LMR group never keeps the box enabled from the one before.
    for (int before = 0; before < kModelCount; ++before) {
        for (int model = 0; model < kModelCount; ++model) {
            Start(before);
            Start(model);
            EXPECT_EQ(page->chkUsable[3].Enabled(), Expected(model).lmrBoxUsable)
                << "model " << model << " after " << before;
        }
    }
}

TEST_F(UsablePageTest, ShowingFollowsThePagePattern) {
    Start(0);
    // Another panel is enabled beforehand, so the test can see that showing this page first
    // disables all panels once and then enables its own.
    host.enabled[Panel::C] = true;
    Show();
    EXPECT_EQ(host.disableAllCount, 1);
    EXPECT_EQ(host.front, Panel::Usable);
    EXPECT_TRUE(host.IsPanelEnabled(Panel::Usable));
    EXPECT_FALSE(host.IsPanelEnabled(Panel::C));
    EXPECT_FALSE(gBusy);
}

TEST_F(UsablePageTest, TheLoadBringsEveryControlToTheRecords) {
    Start(0);
    // A priority channel survives the load only if the row's list offers it, so record 32 is
    // enabled in all three marine tables before the rows refer to it.
    for (auto* table : {&gChUsa, &gChInt, &gChCan}) (*table)[32].Enable = true;
    WritePriorityList(kPriorityListUsa, {});
    for (int i = 0; i < 4; ++i) {
        // The three flags follow different patterns over the rows: usable is 1,0,1,1, TX TOT
        // 1,0,1,0 and the icon 0,0,1,1. A load that mixes up fields or rows therefore shows a
        // wrong value somewhere.
        gSetup.UsableGroup[i].Usable = i != 1;
        gSetup.UsableGroup[i].TxTot = i % 2 == 0;
        gSetup.UsableGroup[i].StatusIcon = i >= 2;
        gSetup.UsableGroup[i].StatusName = "N" + std::to_string(i);
        gSetup.UsableGroup[i].PriorityCH = 32;
    }
    gSetup.ExpGroup.Usable = true;
    Show();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page->chkUsable[i].Ticked(), i != 1);
        EXPECT_EQ(page->cmbUsableTot[i].ListIndex(), i % 2 == 0 ? 1 : 0);
        EXPECT_EQ(page->cmbUsableSts[i].ListIndex(), i >= 2 ? 1 : 0);
        EXPECT_EQ(page->txtUsable[i].Text(), "N" + std::to_string(i));
        EXPECT_EQ(gSetup.UsableGroup[i].PriorityCH, 32);
    }
    EXPECT_TRUE(page->chkUsableEXP.Ticked());
    EXPECT_EQ(page->cmbUsablePri[0].SelectedData(), 32);
    EXPECT_EQ(page->cmbUsablePri[3].ListIndex(), -1);  // the hidden list is not loaded
    // Row 1 is the one stored as not usable, so the load must also grey its lists and not only
    // untick its box.
    EXPECT_TRUE(RowControlsDisabled(1));
    EXPECT_TRUE(RowControlsEnabled(0));
}

TEST_F(UsablePageTest, AStoredPriorityChannelThatIsNotOfferedBecomesOff) {
    struct Case {
        int stored;
        int shownIndex;
        int storedAfter;
    };
    // With 18 and 32 enabled the list starts with Off, 18, 32, so a stored 32 is shown at index 2
    // and 18 at index 1. Anything not offered falls back to index 0, and the load writes -1 into
    // the record.
    const Case cases[] = {
        {32, 2, 32},                 // offered
        {18, 1, 18},                 // offered
        {40, 0, -1},                 // a disabled channel
        {285, 0, -1},                // a weather channel
        {-1, 0, -1},  {250, 0, -1},  // an LMR/EXP channel not in the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Start(0);
        // Puts the weather channel 285 in the candidate list itself, so the case below proves that
        // being a candidate is not enough to be offered.
        WritePriorityList(kPriorityListUsa, {285});
        gChUsa[18].Enable = gChUsa[32].Enable = true;
        gChUsa[40].Enable = false;
        gSetup.UsableGroup[0].PriorityCH = c.stored;
        gSetup.UsableGroup[3].PriorityCH = 7;
        Show();
        EXPECT_EQ(page->cmbUsablePri[0].ListIndex(), c.shownIndex);
        EXPECT_EQ(gSetup.UsableGroup[0].PriorityCH, c.storedAfter);
        EXPECT_EQ(gSetup.UsableGroup[3].PriorityCH, 7);  // row 3 has no priority channel
        // Picking Off in the hidden list must not reach the record: the handler stores priority
        // channels for the marine rows only, so the 7 stays.
        page->cmbUsablePri[3].SetListIndex(0);
        EXPECT_EQ(gSetup.UsableGroup[3].PriorityCH, 7);
    }
}

TEST_F(UsablePageTest, AGroupBoxClickedOnTheShownPageRebuildsTheTree) {
    Start(0);
    // Stored as usable, so the first click unticks the box and the second ticks it. Loading the
    // page does not count as a rebuild.
    gSetup.UsableGroup[0].Usable = true;
    Show();
    EXPECT_EQ(host.rebuildTreeCount, 0);
    Click(page->chkUsable[0]);
    EXPECT_FALSE(gSetup.UsableGroup[0].Usable);
    EXPECT_TRUE(RowControlsDisabled(0));
    EXPECT_FALSE(IconEnabled(0));
    EXPECT_EQ(host.rebuildTreeCount, 1);
    EXPECT_TRUE(host.dataChanged);
    Click(page->chkUsable[0]);
    EXPECT_TRUE(gSetup.UsableGroup[0].Usable);
    EXPECT_TRUE(RowControlsEnabled(0));
    EXPECT_TRUE(IconEnabled(0));
    EXPECT_EQ(host.rebuildTreeCount, 2);

    Click(page->chkUsableEXP);
    EXPECT_EQ(gSetup.ExpGroup.Usable, page->chkUsableEXP.Ticked());
    EXPECT_EQ(host.rebuildTreeCount, 3);
}

TEST_F(UsablePageTest, TheLoadRunsTheBoxHandlingButNeverRebuildsTheTree) {
    Start(0);
    Show();
    gSetup.UsableGroup[2].Usable = false;
    gSetup.ExpGroup.Usable = true;
    // The second load finds two boxes that differ from the records. The greyed row shows that the
    // handling ran, while the counters show that the tree was left alone, which only a click on
    // the shown page may change.
    Show();
    EXPECT_FALSE(page->chkUsable[2].Ticked());
    EXPECT_TRUE(RowControlsDisabled(2));
    EXPECT_TRUE(page->chkUsableEXP.Ticked());
    EXPECT_EQ(host.rebuildTreeCount, 0);
    EXPECT_EQ(host.updateGroupNodeTextCount, 0);
}

TEST_F(UsablePageTest, Model5RowThreeFollowsBothBoxes) {
    struct Case {
        bool lmr, exp;
        bool totEnabled, iconEnabled;
    };
    // TX TOT on row 3 is enabled if either box is ticked, the status icon only if the LMR box is.
    // With LMR off and EXP on, TX TOT stays usable while the icon is greyed.
    const Case cases[] = {
        {true, false, true, true},
        {false, true, true, false},
        {false, false, false, false},
        {true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lmr) + std::to_string(c.exp));
        Start(5);
        // Both groups start usable and the unwanted ones are clicked off, so the final state comes
        // from the click handlers and not from the load.
        gSetup.UsableGroup[3].Usable = true;
        gSetup.ExpGroup.Usable = true;
        Show();
        if (!c.lmr) Click(page->chkUsable[3]);
        if (!c.exp) Click(page->chkUsableEXP);
        EXPECT_EQ(gSetup.UsableGroup[3].Usable, c.lmr);
        EXPECT_EQ(gSetup.ExpGroup.Usable, c.exp);
        EXPECT_EQ(page->cmbUsableTot[3].Enabled(), c.totEnabled);
        EXPECT_EQ(page->lblUsableTot[3].Enabled(), c.totEnabled);
        EXPECT_EQ(IconEnabled(3), c.iconEnabled);
    }
}

TEST_F(UsablePageTest, Model3ShowsTheStoredLmrExpFlagOnADisabledBox) {
    for (bool usable : {true, false}) {
        Start(3);
        // The box cannot be clicked in this model, yet it must still mirror the record in both
        // states.
        gSetup.UsableGroup[3].Usable = usable;
        Show();
        EXPECT_EQ(page->chkUsable[3].Caption(), "EXP CH");
        EXPECT_FALSE(page->chkUsable[3].Enabled());
        EXPECT_EQ(page->chkUsable[3].Ticked(), usable);
        EXPECT_FALSE(page->chkUsableEXP.Visible());
    }
}

TEST_F(UsablePageTest, AMarineGroupMadeUsableWithAnEmptyBitmapGetsItsFirstChannel) {
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        Start(0);
        gSetup.UsableGroup[row].Usable = false;
        Show();
        // Emptied after the load and before the click, so the group is unusable and empty at the
        // moment its box is ticked.
        ZeroEnableBitmap(row);
        for (ChannelRec& rec : Table(row)) rec.Enable = false;
        const int base = 0x100 + 0x40 * row;

        Click(page->chkUsable[row]);
        // Bits run from the top of the first byte, so 0x80 stands for table index 0. Image and
        // record must be set together, and no other record may change.
        EXPECT_EQ(gImage[base], 0x80);
        EXPECT_TRUE(Table(row)[0].Enable);
        for (size_t k = 1; k < Table(row).size(); ++k) ASSERT_FALSE(Table(row)[k].Enable) << k;

        // Until the image is rebuilt from the records the group counts as not empty.
        Table(row)[0].Enable = false;
        const Image before = gImage;
        Click(page->chkUsable[row]);
        Click(page->chkUsable[row]);
        EXPECT_EQ(gImage, before);
        EXPECT_FALSE(Table(row)[0].Enable);
    }
}

TEST_F(UsablePageTest, AGroupWithAnyChannelBitOrTheLmrExpRowGetsNoFirstChannel) {
    Start(0);
    gSetup.UsableGroup[2].Usable = false;
    gSetup.UsableGroup[3].Usable = false;
    Show();
    ZeroEnableBitmap(2);
    // One bit in the last of the 30 bytes, at 0x19D. The group counts as empty only if the whole
    // range is zero, so a scan that stops early would wrongly add a first channel.
    gImage[0x180 + 29] = 0x01;
    for (ChannelRec& rec : gChCan) rec.Enable = false;
    const RadioData before = gData;
    Click(page->chkUsable[2]);
    EXPECT_TRUE(gSetup.UsableGroup[2].Usable);
    // Puts back the one change the click is allowed to make, so that comparing the whole data
    // finds any other.
    gSetup.UsableGroup[2].Usable = false;  // only the flag differs
    EXPECT_EQ(gData, before);
}

TEST_F(UsablePageTest, TheLoadGivesANewlyUsableGroupItsFirstChannel) {
    Start(0);
    gSetup.UsableGroup[1].Usable = false;
    // This first load leaves the box unticked. The second then has to tick it, and that runs the
    // same first-channel handling as a click, without the tree rebuild.
    Show();
    gSetup.UsableGroup[1].Usable = true;
    ZeroEnableBitmap(1);
    for (ChannelRec& rec : gChInt) rec.Enable = false;
    Show();
    EXPECT_EQ(gImage[0x140], 0x80);
    EXPECT_TRUE(gChInt[0].Enable);
    EXPECT_EQ(host.rebuildTreeCount, 0);
}

// EXP records 1-4: an EXP record with a group, an EXP record without, an LMR record on without groups
// and an LMR record off with groups; each with the Enable flag the derivation must change (or keep).
void SetUpExpRecords() {
    // Each record is reset first, so nothing of the new data remains. Deriving should turn record
    // 1 on because it has a group and record 2 off because it has none. Records 3 and 4 have
    // LmrExp set and keep their flag whatever their groups say.
    gChExp[1] = ChannelRec{};
    gChExp[1].Group = {false, true, false};
    gChExp[1].Enable = false;
    gChExp[2] = ChannelRec{};
    gChExp[2].Enable = true;
    gChExp[3] = ChannelRec{};
    gChExp[3].LmrExp = true;
    gChExp[3].Enable = true;
    gChExp[4] = ChannelRec{};
    gChExp[4].LmrExp = true;
    gChExp[4].Group = {true, true, true};
    gChExp[4].Enable = false;
}

std::vector<bool> ExpEnables() {
    return {gChExp[1].Enable, gChExp[2].Enable, gChExp[3].Enable, gChExp[4].Enable};
}

TEST_F(UsablePageTest, TickingTheExpBoxDerivesTheExpRecordsEnableFromTheirGroups) {
    Start(0);
    gSetup.ExpGroup.Usable = false;
    Show();
    SetUpExpRecords();
    Click(page->chkUsableEXP);
    EXPECT_EQ(ExpEnables(), (std::vector<bool>{true, false, true, false}));

    // The click above has changed records 1 and 2, so they are set up again. The expected values
    // after unticking are exactly those of the setup.
    SetUpExpRecords();
    Click(page->chkUsableEXP);  // unticked: no record changes
    EXPECT_FALSE(gSetup.ExpGroup.Usable);
    EXPECT_EQ(ExpEnables(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(UsablePageTest, TheFirstDisplayOfDataWithTheExpGroupUsableDerivesTheExpRecords) {
    Start(1);
    // New data leaves the EXP box unticked, so the load has to tick it, and that derives the
    // records although nobody clicked.
    gSetup.ExpGroup.Usable = true;
    SetUpExpRecords();
    Show();
    EXPECT_TRUE(page->chkUsableEXP.Ticked());
    EXPECT_EQ(ExpEnables(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(UsablePageTest, TheListsStoreThePick) {
    Start(0);
    Show();
    Pick(page->cmbUsableTot[2], 1);
    EXPECT_TRUE(gSetup.UsableGroup[2].TxTot);
    EXPECT_TRUE(host.dataChanged);
    Pick(page->cmbUsableTot[2], 0);
    EXPECT_FALSE(gSetup.UsableGroup[2].TxTot);

    gChUsa[32].Enable = true;
    // The priority list is filled when the page is shown, so a channel enabled afterwards is
    // offered only after another Show.
    Show();
    const int item16 = static_cast<int>(ItemData(page->cmbUsablePri[0]).size()) - 1;
    ASSERT_EQ(page->cmbUsablePri[0].Items()[item16].itemData, 32);
    Pick(page->cmbUsablePri[0], item16);
    EXPECT_EQ(gSetup.UsableGroup[0].PriorityCH, 32);
    // The first item is Off and stores -1, not the index 0.
    Pick(page->cmbUsablePri[0], 0);
    EXPECT_EQ(gSetup.UsableGroup[0].PriorityCH, -1);

    for (int value : {1, 0}) {
        // Enabled by hand, so that the check below proves the icon handler greys the name again,
        // for On as well as for Off.
        page->txtUsable[1].SetEnabled(true);
        Pick(page->cmbUsableSts[1], value);
        EXPECT_EQ(gSetup.UsableGroup[1].StatusIcon, value == 1);
        EXPECT_FALSE(page->txtUsable[1].Enabled());
        EXPECT_FALSE(page->lblUsable[1].Enabled());
        EXPECT_EQ(page->linUsable[1].GetColour(), kInactiveCaption);
    }
    EXPECT_EQ(host.rebuildTreeCount, 0);  // the status icon does not redraw the tree
}

TEST_F(UsablePageTest, TheStatusIconIsStoredOnlyFromTheShownPage) {
    Start(0);
    gSetup.UsableGroup[0].StatusIcon = false;
    Show();
    host.DisableAllPanels();
    // The list moves from Off to On, but the panel is disabled, so the handler must not store it.
    // This protects the records from changes to a page that is not shown.
    page->cmbUsableSts[0].SetListIndex(1);
    EXPECT_FALSE(gSetup.UsableGroup[0].StatusIcon);
}

TEST_F(UsablePageTest, WhileBusyTheBoxesChangeNothing) {
    Start(0);
    gSetup.UsableGroup[0].Usable = true;
    gSetup.ExpGroup.Usable = false;
    Show();
    const RadioData before = gData;
    gBusy = true;
    // Both boxes are set to the opposite of their records. The row stays enabled although its box
    // is now unticked, which shows that the handler left before doing anything.
    page->chkUsable[0].SetValue(0);
    page->chkUsableEXP.SetValue(1);
    page->chkUsable_Click_Proc(0);  // the row procedure has its own guard
    gBusy = false;
    EXPECT_EQ(gData, before);
    EXPECT_TRUE(RowControlsEnabled(0));
    EXPECT_EQ(host.rebuildTreeCount, 0);
}

TEST_F(UsablePageTest, ShowingAgainBringsARowToItsBoxesAfterNewData) {
    Start(0);
    gSetup.UsableGroup[0].Usable = true;
    Show();
    Click(page->chkUsable[0]);
    ASSERT_TRUE(RowControlsDisabled(0));
    Start(0);  // the box is ticked again while busy, so no handler runs
    gSetup.UsableGroup[0].Usable = true;
    // The box is already ticked when this load runs, so the load brings no change of value. The
    // row must be enabled from the state of the box, not only when the box changes.
    Show();
    EXPECT_TRUE(RowControlsEnabled(0));
    EXPECT_TRUE(IconEnabled(0));
}

TEST_F(UsablePageTest, StatusNamesAreLoadedWhereTheModelHasThem) {
    for (int model = 0; model < kModelCount; ++model) {
        Start(model);
        gSetup.UsableGroup[2].StatusName = "ABCD";
        Show();
        EXPECT_EQ(page->txtUsable[2].Text(), Expected(model).statusNamesLoaded ? "ABCD" : "") << model;
    }
}

// The text is trimmed, then padded with blanks on the left to the width of 4. Longer text keeps
// its last four characters, so ABCDEF gives CDEF, and blank text is stored as an empty string, not
// as four blanks. Blanks inside the name count as characters. The box keeps what was typed.
TEST(PadStatusName, StoresTheTrimmedNameRightAligned) {
    struct Case {
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"", ""},           {"    ", ""},  {"AB", "  AB"},     {" AB ", "  AB"}, {"ABCD", "ABCD"},
        {" ABCD ", "ABCD"}, {"A", "   A"}, {"ABCDEF", "CDEF"}, {"A B", " A B"},
    };
    for (const Case& c : cases) {
        TextBox box(nullptr, "txtUsable", 0);
        box.SetText(c.text);
        std::string value = "old";
        EXPECT_TRUE(PadStatusName(true, 4, box, value));
        EXPECT_EQ(value, c.stored) << "'" << c.text << "'";
        EXPECT_EQ(box.Text(), c.text);
    }
}

// The filter returns the key itself to accept it and 0 to swallow it. Backspace (8) must pass or
// the user could not delete, while Enter, line feed, Tab and characters beyond ASCII are refused.
TEST(FilterStatusNameKey, TakesOnlyTheNameCharacters) {
    for (int key : std::string("09AZaz-+().*/ ")) EXPECT_EQ(FilterStatusNameKey(key), key) << char(key);
    EXPECT_EQ(FilterStatusNameKey(8), 8);
    for (int key : std::string("_,;:!?#&=\"'\\[]{}<>@%$~`|"))
        EXPECT_EQ(FilterStatusNameKey(key), 0) << char(key);
    for (int key : {13, 10, 9, 0xE9, 0x20AC}) EXPECT_EQ(FilterStatusNameKey(key), 0) << key;
}

TEST_F(UsablePageTest, TheStatusNameBoxIsAValidatedBox) {
    Start(0);
    Show();
    TextBox& box = page->txtUsable[1];
    host.focus.MoveTo(box);
    EXPECT_EQ(host.status[1], "max 4 charactors.");
    EXPECT_FALSE(host.fieldEdited);
    // Typed keys go through the filter one by one, so the underscore and the line end are dropped
    // and ab remains.
    box.UserTypes("a_b\r\n");
    EXPECT_EQ(box.Text(), "ab");
    EXPECT_TRUE(host.fieldEdited);
    EXPECT_TRUE(host.dataChanged);

    // A command validates the focused box: the name is stored and the group nodes follow it.
    EXPECT_TRUE(page->ValidateUsablePage());
    EXPECT_EQ(gSetup.UsableGroup[1].StatusName, "  ab");
    EXPECT_FALSE(host.fieldEdited);
    EXPECT_EQ(host.updateGroupNodeTextCount, 1);
    EXPECT_TRUE(page->ValidateUsablePage());  // nothing edited since: nothing more
    EXPECT_EQ(host.updateGroupNodeTextCount, 1);

    // Left without a Validate: LostFocus stores, without the node texts.
    box.UserTypes("c");
    host.focus.Release();
    EXPECT_EQ(gSetup.UsableGroup[1].StatusName, " abc");
    EXPECT_FALSE(host.fieldEdited);
    EXPECT_EQ(host.updateGroupNodeTextCount, 1);
}

TEST_F(UsablePageTest, AStatusNameFilledWhileThePageIsDisabledIsNoEdit) {
    Start(0);
    gSetup.UsableGroup[0].StatusName = "XY";
    Show();
    EXPECT_FALSE(host.fieldEdited);
    host.DisableAllPanels();
    // Text set by the program on a disabled page must raise neither flag, or the next validation
    // would store it over the real name.
    page->txtUsable[0].SetText("Z");
    EXPECT_FALSE(host.fieldEdited);
    EXPECT_FALSE(host.dataChanged);
    EXPECT_EQ(gSetup.UsableGroup[0].StatusName, "XY");
    // The check of a page that is not shown passes at once.
    host.focus.MoveTo(page->txtUsable[0]);
    // The flag is raised by hand, so the disabled panel is the only thing left that can keep Z out
    // of the record.
    host.fieldEdited = true;
    EXPECT_TRUE(page->ValidateUsablePage());
    EXPECT_EQ(gSetup.UsableGroup[0].StatusName, "XY");
}

TEST_F(UsablePageTest, EveryControlWritesItsHint) {
    Start(5);
    Show();
    for (Control* c : page->TabOrder()) {
        // Cleared before each move, so a control that writes no hint cannot pass on the text left
        // by the one before.
        host.status.clear();
        host.focus.MoveTo(*c);
        const char* hint = c->Kind() == ControlKind::CheckBox   ? kCheckHint
                           : c->Kind() == ControlKind::ComboBox ? kComboHint
                                                                : "max 4 charactors.";
        EXPECT_EQ(host.status[1], hint) << c->ObjectName();
    }
}

}  // namespace
}  // namespace pages
