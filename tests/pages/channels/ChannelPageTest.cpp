// The channel page's base: colours, lists, the fill of a new data set, the greying, the two arrangements
// and the record a node key names.
#include <gtest/gtest.h>

#include "model/Lists.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/MarinePageFixture.h"

namespace pages {
namespace {

// Exercises the channel page's list and colour helpers on their own, then a real page on a fake
// host. Tests with a page call StartModel before they touch it, because the page pointer is empty
// until the page is built. From there they drive the page through its own methods and read the
// controls back, with gBusy, gData and host.selectedKey as the state shared with the page.
// Arrangement comes before greying, since what is greyed depends on which blocks the last
// arrangement left visible.
TEST(ChannelPageColours, FollowTheStateTheyAreGiven) {
    EXPECT_EQ(GetEnableColor(true), 0x80000008u);
    EXPECT_EQ(GetEnableColor(false), 0x80000003u);
    EXPECT_EQ(GetEditBackColor(true), 0x80000005u);
    EXPECT_EQ(GetEditBackColor(false), 0x8000000Fu);
}

// Value 4 in the code is the on switch and the low two bits pick the entry, so 6 (4 + 2) gives
// index 3. Code 3 picks an entry but has the switch off, so it must show as index 0.
TEST(ChannelPageLists, ScrambleListIndexReadsTheSwitchThenTheCode) {
    const struct { int code, index; } cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}};
    for (const auto& c : cases) EXPECT_EQ(ScrambleListIndex(c.code), c.index) << c.code;
}

// The plain list is Off plus 104 codes. Each code then appears twice, 1 + 2 * 104 = 209, and the
// inverted form of entry i sits at i + 104: 023 is at 1 and at 105. An empty list stays empty,
// with no Off made up for it.
TEST(ChannelPageLists, DcsPolarityListHasOffThenNormalThenInverted) {
    std::vector<std::string> list = LoadDcsList();
    ASSERT_EQ(list.size(), 105u);
    AddDcsPolarityVariants(list);
    ASSERT_EQ(list.size(), 209u);
    EXPECT_EQ(list[0], "Off");
    EXPECT_EQ(list[1], "023N");
    EXPECT_EQ(list[104], "754N");
    EXPECT_EQ(list[105], "023I");
    EXPECT_EQ(list[208], "754I");

    std::vector<std::string> empty;
    AddDcsPolarityVariants(empty);
    EXPECT_TRUE(empty.empty());
}

// The stale item carries data 99 and is selected, so a fill that appended, kept the old numbers or
// kept the selection would show up here.
TEST(ChannelPageLists, FillComboReplacesItemsAndNumbersThem) {
    Frame root(nullptr, "root");
    ComboBox combo(&root, "combo");
    combo.AddItem("old", 99);
    combo.SetListIndex(0);
    FillComboFromList(combo, {"a", "b", "c"});
    EXPECT_EQ(combo.Items(), (std::vector<ComboBox::Item>{{"a", 0}, {"b", 1}, {"c", 2}}));
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST_P(MarinePageEveryModel, InitFillsListsClearsThePageAndSetsModelVisibility) {
    const int model = GetParam();
    StartModel(model);
    ChannelPage& p = *page;
    // Init runs again over a filled page, as File New does.
    ShowMarine("PU", kSlot16);
    const RadioData before = gData;
    gBusy = false;  // even when the caller forgot gBusy, nothing reaches a record
    p.InitChannelPanel();
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(gData, before);

    EXPECT_EQ(p.cmbScramble.Items(),
              (std::vector<ComboBox::Item>{{"Off", 0}, {"0", 4}, {"1", 5}, {"2", 6}, {"3", 7}}));
    for (int d = 0; d < 2; ++d) {
        ASSERT_EQ(p.cmbCTCSS[d].ListCount(), 51);
        EXPECT_EQ(p.cmbCTCSS[d].Items()[1], (ComboBox::Item{"67.0Hz", 1}));
        EXPECT_EQ(p.cmbCTCSS[d].Items()[50], (ComboBox::Item{"254.1Hz", 50}));
        ASSERT_EQ(p.cmbDCS[d].ListCount(), 209);
        EXPECT_EQ(p.cmbDCS[d].Items()[1], (ComboBox::Item{"023N", 1}));
        EXPECT_EQ(p.cmbDCS[d].Items()[105], (ComboBox::Item{"023I", 105}));
        EXPECT_EQ(p.cmbDCS[d].Items()[208], (ComboBox::Item{"754I", 208}));
        EXPECT_EQ(p.cmbCTCSS[d].ListIndex(), -1);
        EXPECT_EQ(p.cmbDCS[d].ListIndex(), -1);
    }
    EXPECT_EQ(p.cmbScramble.ListIndex(), -1);
    for (const TextBox* box : {&p.txtCN[0], &p.txtCN[1], &p.txtCRF, &p.txtCTF, &p.txtCTag}) {
        EXPECT_EQ(box->Text(), "") << box->ObjectName();
    }
    for (const CheckBox* box :
         {&p.chkCEnable, &p.chkCTXEnable, &p.chkCTXOnly, &p.chkCTXPower, &p.chkCDup, &p.chkCScan}) {
        EXPECT_EQ(box->Value(), 0) << box->ObjectName();
    }
    EXPECT_TRUE(p.optCWide[0].Value());
    EXPECT_FALSE(p.optCWide[1].Value());

    const expected_models::ExpectedModel& m = expected_models::Expected(model);
    EXPECT_EQ(p.pictCCC5Child.Visible(), m.scramblerRow);
    EXPECT_EQ(p.lblCTag.Visible(), m.channelNameBoxes);
    EXPECT_EQ(p.txtCTag.Visible(), m.channelNameBoxes);
    EXPECT_EQ(p.lblCScramble.Visible(), m.scramblerBox);
    EXPECT_EQ(p.cmbScramble.Visible(), m.scramblerBox);
}

TEST_P(MarinePageEveryModel, ArrangementsPlaceTheFramesForTheModel) {
    const int model = GetParam();
    StartModel(model);
    ChannelPage& p = *page;
    const bool tones = expected_models::Expected(model).toneBlock;
    struct Expect {
        bool editable;
        bool ccc2, ccc3, ccc4;
        int ccc1Left, ccc4Top, ccc5Top, scanTop, childTop;
    };
    // Run in both orders, so that each arrangement is reached from the other. The hidden tone block
    // keeps the place the editable arrangement gave it.
    const Expect fixed{false, true, true, false, 1860, tones ? 600 : 720, 1035, 0, 335};
    const Expect editable{true, false, false, tones, 180, tones ? 600 : 720, tones ? 2115 : 600, 375, 0};
    for (const Expect& e : {editable, fixed, editable}) {
        SCOPED_TRACE(e.editable);
        p.SizeControlspictC(e.editable);
        for (const TextBox* box : {&p.txtCN[0], &p.txtCN[1], &p.txtCRF, &p.txtCTF}) {
            EXPECT_EQ(box->Locked(), !e.editable) << box->ObjectName();
            EXPECT_EQ(box->BackColour(), e.editable ? kWindowBackground : kButtonFace) << box->ObjectName();
        }
        EXPECT_EQ(p.pictCCC2.Visible(), e.ccc2);
        EXPECT_EQ(p.pictCCC3.Visible(), e.ccc3);
        EXPECT_EQ(p.pictCCC4.Visible(), e.ccc4);
        EXPECT_EQ(p.pictCCC1.Geometry().left, e.ccc1Left);
        EXPECT_EQ(p.pictCCC4.Geometry().top, e.ccc4Top);
        EXPECT_EQ(p.pictCCC5.Geometry().top, e.ccc5Top);
        EXPECT_EQ(p.chkCScan.Geometry().top, e.scanTop);
        EXPECT_EQ(p.pictCCC5Child.Geometry().top, e.childTop);
        // Sizes and the other coordinates stay at their design values.
        EXPECT_EQ(p.pictCCC1.Geometry().top, 180);
        EXPECT_EQ(p.pictCCC5.Geometry().left, 180);
        EXPECT_EQ(p.pictCCC5.Geometry().height, 1215);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, MarinePageEveryModel, ::testing::Range(0, kModelCount));

class ChannelPageBase : public MarinePageFixture {};

// The group boxes and CH Enable are alternatives: showing one kind has to hide the other, in both
// directions.
TEST_F(ChannelPageBase, GroupChecksReplaceChEnable) {
    StartModel(5);
    for (bool show : {true, false}) {
        page->ShowChannelGroupChecks(show);
        EXPECT_EQ(page->chkCEnable.Visible(), !show);
        for (const CheckBox& box : page->chkCGroup) EXPECT_EQ(box.Visible(), show);
    }
}

// The greying can take duplex away but can't grant it: the result is enabled only if it was
// enabled before and the page is. That is why { false, true } ends as false, while the other
// controls simply follow the argument.
TEST_F(ChannelPageBase, GreyingKeepsDuplexOffUntilTheDisplayAllowsIt) {
    StartModel(0);
    ChannelPage& p = *page;
    const struct {
        bool duplexBefore, enabled, duplexAfter;
    } cases[] = {{false, true, false}, {true, true, true}, {true, false, false}, {false, false, false}};
    for (const auto& c : cases) {
        p.chkCDup.SetEnabled(c.duplexBefore);
        p.EnableChannelControls(c.enabled);
        EXPECT_EQ(p.chkCDup.Enabled(), c.duplexAfter) << c.duplexBefore << c.enabled;
        for (const Control* ctl : std::initializer_list<const Control*>{
                 &p.lblCPosition, &p.txtCN[0], &p.txtCN[1], &p.lblCRF, &p.txtCRF, &p.lblCUnit[0], &p.lblCTF,
                 &p.txtCTF, &p.lblCUnit[1], &p.chkCTXEnable, &p.chkCTXOnly, &p.chkCScan, &p.txtCTag,
                 &p.lblCTag, &p.lblCScramble, &p.cmbScramble}) {
            EXPECT_EQ(ctl->Enabled(), c.enabled) << ctl->ObjectName();
        }
        // The switches themselves stay usable, so that a channel can be switched on again.
        EXPECT_TRUE(p.chkCEnable.Enabled());
        for (const CheckBox& box : p.chkCGroup) EXPECT_TRUE(box.Enabled());
    }
}

// Model 4 has the tone block in one arrangement and not in the other, so a single page covers
// both. While hidden, its controls must keep their enabled state and line colour even though the
// rest of the page is greyed.
TEST_F(ChannelPageBase, GreyingLeavesAHiddenToneBlockAlone) {
    StartModel(4);
    ChannelPage& p = *page;
    p.SizeControlspictC(false);  // marine arrangement: no tone block
    p.EnableChannelControls(false);
    for (int d = 0; d < 2; ++d) {
        EXPECT_TRUE(p.cmbCTCSS[d].Enabled());
        EXPECT_TRUE(p.cmbDCS[d].Enabled());
        EXPECT_TRUE(p.optCWide[d].Enabled());
        EXPECT_EQ(p.linTone[d].GetColour(), kWindowText);
    }
    EXPECT_TRUE(p.chkComp.Enabled());

    p.SizeControlspictC(true);  // LMR/EXP arrangement of model 4 shows it
    p.EnableChannelControls(false);
    for (int d = 0; d < 2; ++d) {
        EXPECT_FALSE(p.cmbCTCSS[d].Enabled());
        EXPECT_FALSE(p.lblDCS[d].Enabled());
        EXPECT_FALSE(p.optCWide[d].Enabled());
        EXPECT_EQ(p.linTone[d].GetColour(), kInactiveCaption);
    }
    EXPECT_FALSE(p.chkComp.Enabled());
    EXPECT_FALSE(p.lblComp.Enabled());
    // Greying has to be reversible; both the boxes and the line colour come back.
    p.EnableChannelControls(true);
    EXPECT_TRUE(p.cmbDCS[1].Enabled());
    EXPECT_EQ(p.linTone[1].GetColour(), kWindowText);
}

// Power-up is usable only when the page is enabled and low power is ticked. A tick on a greyed
// page, { false, 1 }, is not enough, and each line takes the colour of its box.
TEST_F(ChannelPageBase, PowerUpNeedsLowPowerTickedAndUsable) {
    StartModel(0);
    ChannelPage& p = *page;
    const struct {
        bool enabled;
        int lowPower;
        bool powerUp;
    } cases[] = {{true, 0, false}, {false, 0, false}, {true, 1, true}, {false, 1, false}};
    gBusy = true;  // the ticks are the program's own
    for (const auto& c : cases) {
        p.chkCTXOnly.SetValue(c.lowPower);
        // The tick is set before this call, so the greying is worked out from the new value.
        p.EnableChannelControls(c.enabled);
        EXPECT_EQ(p.chkCTXOnly.Enabled(), c.enabled);
        EXPECT_EQ(p.linCTXOnly.GetColour(), GetEnableColor(c.enabled));
        EXPECT_EQ(p.chkCTXPower.Enabled(), c.powerUp) << c.enabled << c.lowPower;
        EXPECT_EQ(p.linCTXPower.GetColour(), GetEnableColor(c.powerUp));
    }
    gBusy = false;
}

// A key is a case-sensitive prefix, a space and a number. Marine tables take 0 to 239, while L and
// E both reach the same table and take 1 to 40, so slot 0 is refused there. Extra spaces and
// trailing letters are tolerated ("PU 32x" is 32), but a missing, negative or overflowing number
// gives null. Group nodes such as "LMRChannel" start with a valid letter and must still name no
// record.
TEST_F(ChannelPageBase, NodeKeyNamesTheRecord) {
    StartModel(5);
    const struct {
        const char* key;
        ChannelRec* rec;
    } cases[] = {
        {"PU 0", &gChUsa[0]},  {"PI 239", &gChInt[239]}, {"PC 16", &gChCan[16]},
        {"L 40", &gChExp[40]}, {"E 1", &gChExp[1]},      {"L 7", &gChExp[7]},
        {"PU  5", &gChUsa[5]}, {"PU 32x", &gChUsa[32]},  {"PW", nullptr},
        {"PU", nullptr},       {"PU 240", nullptr},      {"PU -1", nullptr},
        {"L 0", nullptr},      {"L 41", nullptr},        {"E 99999999999", nullptr},
        {"pu 3", nullptr},     {"l 3", nullptr},         {"General", nullptr},
        {"", nullptr},         {"LMRChannel", nullptr},  {"ExpChannel", nullptr},
        {"Usable", nullptr},
    };
    for (const auto& c : cases) {
        host.selectedKey = c.key;
        EXPECT_EQ(page->CurrentRecord(), c.rec) << '"' << c.key << '"';
    }
}

// The key is well formed and in range, so the only thing that can stop it is the table's real
// size. Without that check, index 3 would reach past the end of an empty vector.
TEST_F(ChannelPageBase, NoRecordBeforeTheTablesAreBuilt) {
    StartModel(0);
    gChUsa.clear();
    host.selectedKey = "PU 3";
    EXPECT_EQ(page->CurrentRecord(), nullptr);
}

}  // namespace
}  // namespace pages
