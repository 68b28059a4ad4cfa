// The rules of the shell that need no window: tree nodes and keys, dispatch, drill-down, caption, command
// line, toolbar keys, wheel step and the layout arithmetic in twips.
#include <QTest>

#include "model/ModelCapabilities.h"
#include "model/Plans.h"
#include "model/State.h"
#include "shell/LayoutRules.h"
#include "shell/ShellRules.h"
#include "shell/TreeRules.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/EnableMark.h"

using expected_models::ExpectedModel;
using expected_models::kExpectedModels;

class ShellRulesTest : public QObject {
    Q_OBJECT

    MarinePlan plan{};

    // Needs the plan that initTestCase fills. No group is switched on here, so a test that wants
    // group nodes sets the Usable flags itself before building the tree.
    RadioData DataWithTables() {
        RadioData d;
        LoadUsaChTable(d.chUsa, plan);
        LoadIntlChTable(d.chInt, plan);
        LoadCanadaChTable(d.chCan, plan);
        return d;
    }

    // Gives the node's place counted from 1, as groupNodeIndex does, with 0 for a key that is not
    // in the tree. Callers subtract 1 to reach the vector element, which is only valid for a key
    // that exists.
    static int IndexOf(const TreeBuild& b, const std::string& key) {
        for (size_t i = 0; i < b.nodes.size(); ++i) {
            if (b.nodes[i].key == key) return static_cast<int>(i) + 1;
        }
        return 0;
    }

  private slots:
    // Qt Test runs this slot once before the other slots, so the plan is ready for all of them.
    void initTestCase() { InitChannelPlan(plan); }

    void treeWithoutGroupsHasTheFiveFixedNodes() {
        RadioData d = DataWithTables();
        const TreeBuild b = BuildTreeNodes(d, 5, plan);
        QCOMPARE(b.nodes.size(), size_t(5));
        const char* keys[] = {"General", "Usable", "Common", "Program", "PW"};
        const char* parents[] = {"", "General", "General", "", "Program"};
        const char* texts[] = {"General", "Available CH Group Setup", "Common Setup", "Programmable Channel",
                               "Weather"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(b.nodes[i].key, std::string(keys[i]));
            QCOMPARE(b.nodes[i].parentKey, std::string(parents[i]));
            QCOMPARE(b.nodes[i].text, std::string(texts[i]));
        }
        // 0 means that the group has no node.
        QCOMPARE(b.groupNodeIndex, (std::array<int, 4>{0, 0, 0, 0}));
    }

    void fullTreeHasItsIndexesAndMarks() {
        RadioData d = DataWithTables();
        for (auto& g : d.setup.UsableGroup) g.Usable = true;
        d.setup.ExpGroup.Usable = true;
        d.chExp[3].Enable = true;
        d.chExp[3].LmrExp = true;
        d.chExp[4].Enable = true;  // an EXP record
        const TreeBuild b = BuildTreeNodes(d, 5, plan);
        QCOMPARE(b.nodes.size(), size_t(810));
        QCOMPARE(IndexOf(b, "PU"), 5);
        QCOMPARE(IndexOf(b, "PI"), 246);
        QCOMPARE(IndexOf(b, "PC"), 487);
        QCOMPARE(IndexOf(b, "PW"), 728);
        QCOMPARE(IndexOf(b, "LMRChannel"), 729);
        QCOMPARE(IndexOf(b, "ExpChannel"), 770);
        QCOMPARE(IndexOf(b, "E 40"), 810);
        QCOMPARE(b.groupNodeIndex, (std::array<int, 4>{5, 246, 487, 729}));
        QCOMPARE(b.nodes[IndexOf(b, "L 3") - 1].text, "LMR3" + kEnableMark);
        QCOMPARE(b.nodes[IndexOf(b, "E 3") - 1].text, std::string("EXP3"));
        QCOMPARE(b.nodes[IndexOf(b, "L 4") - 1].text, std::string("LMR4"));
        QCOMPARE(b.nodes[IndexOf(b, "E 4") - 1].text, "EXP4" + kEnableMark);
        QCOMPARE(b.nodes[IndexOf(b, "LMRChannel") - 1].text, std::string("LMR Channel"));
        QCOMPARE(b.nodes[IndexOf(b, "PU 33") - 1].parentKey, std::string("PU"));
        // Every marine record has its node, enabled or not.
        const ChannelRec& ch16 = d.chUsa[32];
        QCOMPARE(b.nodes[IndexOf(b, "PU 32") - 1].text, "CH16" + (ch16.Enable ? kEnableMark : ""));
        d.chUsa[0].Enable = false;
        QCOMPARE(BuildTreeNodes(d, 5, plan).nodes[IndexOf(b, "PU 0") - 1].text, std::string("CH00"));
        // Other models mark both lists by Enable alone.
        const TreeBuild b4 = BuildTreeNodes(d, 4, plan);
        QCOMPARE(b4.nodes[IndexOf(b4, "L 4") - 1].text, "LMR4" + kEnableMark);
        QCOMPARE(b4.nodes[IndexOf(b4, "E 4") - 1].text, "EXP4" + kEnableMark);
    }

    void onlyIntlAndTheExpWordOfOtherModels() {
        RadioData d = DataWithTables();
        d.setup.UsableGroup[1].Usable = true;
        d.setup.UsableGroup[3].Usable = true;
        TreeBuild b = BuildTreeNodes(d, 0, plan);
        QCOMPARE(IndexOf(b, "PI"), 5);
        QCOMPARE(b.groupNodeIndex[0], 0);
        QCOMPARE(b.groupNodeIndex[1], 5);
        QCOMPARE(b.groupNodeIndex[2], 0);
        for (const ExpectedModel& m : kExpectedModels) {
            if (m.lmrWord) continue;
            const int model = m.index;
            b = BuildTreeNodes(d, model, plan);
            QCOMPARE(b.nodes[IndexOf(b, "LMRChannel") - 1].text, std::string("EXP Channel"));
            QCOMPARE(b.nodes[IndexOf(b, "L 40") - 1].text, std::string("EXP40"));
        }
    }

    void statusSuffixIsNeverDoubled() {
        UsableGroupRec g;
        g.StatusName = "SHIP";
        QCOMPARE(GroupNodeText("USA", g), std::string("USA(SHIP)"));
        // Feeding a finished text back in must give the same text, because node texts are updated
        // in place.
        QCOMPARE(GroupNodeText(GroupNodeText("USA", g), g), std::string("USA(SHIP)"));
        g.StatusIcon = true;
        // With StatusIcon set, the name is not shown and a suffix already there is taken off.
        QCOMPARE(GroupNodeText("USA(SHIP)", g), std::string("USA"));
        g.StatusIcon = false;
        g.StatusName.clear();
        // An old suffix goes even when it differs from the current name.
        QCOMPARE(GroupNodeText("USA(OLD)", g), std::string("USA"));

        RadioSetupRec setup;
        for (auto& u : setup.UsableGroup) u.StatusName = "AB";
        std::vector<std::string> texts = {"General", "USA", "INTL"};
        // The places count from 1: group 0 owns texts[1], group 1 has no node, and group 3 owns
        // texts[2].
        UpdateGroupNodeTexts(texts, {2, 0, 9, 3}, setup, 1);  // model 1 never shows a suffix
        QCOMPARE(texts[1], std::string("USA"));
        UpdateGroupNodeTexts(texts, {2, 0, 9, 3}, setup, 5);  // index 9 lies beyond the tree: skipped
        QCOMPARE(texts, (std::vector<std::string>{"General", "USA(AB)", "INTL(AB)"}));
    }

    void keyNumbersAndChannelNumbers() {
        // Text without a number gives 0, and blanks between digits are skipped, so "2 3" reads as
        // 23.
        const std::pair<const char*, double> numbers[] = {{"PU 32", 32}, {"L 7", 7}, {"LMRChannel", 0},
                                                          {"E  5", 5},   {"PU", 0},  {"PU 1.5", 1.5},
                                                          {"PC 2 3", 23}};
        for (const auto& [key, n] : numbers) QCOMPARE(KeyNumber(key), n);
        // -1 means that the key is outside the LMR and EXP branches, while 0 means the head of one
        // of them. Callers must keep the two apart.
        const std::pair<const char*, int> exp[] = {{"L 12", 12},    {"E 5", 5},        {"PU 5", -1},
                                                   {"General", -1}, {"LMRChannel", 0}, {"ExpChannel", 0}};
        for (const auto& [key, n] : exp) QCOMPARE(GetSelectedExpChannelNo(key), n);
    }

    void drillDownTargets() {
        // The leading blank matters: the result is appended to the branch prefix, so "PU" + " 33"
        // is a complete node key. An unknown name gives an empty string, which leaves the bare
        // branch key.
        QCOMPARE(FindChannelNoByName("16A", plan), std::string(" 33"));
        QCOMPARE(FindChannelNoByName("nope", plan), std::string());
        // Marine branches go by the channel name and ignore the row, here 4. The LMR and EXP lists
        // below do the reverse and build the key from the row.
        QCOMPARE(DrillDownTarget("PU", "16A", 4, plan), std::optional<std::string>("PU 33"));
        QCOMPARE(DrillDownTarget("PI 3", "16", 4, plan), std::optional<std::string>("PI 32"));
        QCOMPARE(DrillDownTarget("PC", "zz", 4, plan), std::optional<std::string>("PC"));
        QCOMPARE(DrillDownTarget("LMRChannel", "", 3, plan), std::optional<std::string>("L 3"));
        QCOMPARE(DrillDownTarget("ExpChannel", "", 7, plan), std::optional<std::string>("E 7"));
        QCOMPARE(DrillDownTarget("PW", "", 1, plan), std::nullopt);
        QCOMPARE(DrillDownTarget("General", "", 1, plan), std::nullopt);
        QCOMPARE(DirectoryDrillDownTarget("SM", 4), std::optional<std::string>("SM 4"));
        QCOMPARE(DirectoryDrillDownTarget("SG", 10), std::optional<std::string>("SG 10"));
        QCOMPARE(DirectoryDrillDownTarget("SG", -1), std::nullopt);
        // Only the list keys themselves lead further down; "SM 3" is already an entry.
        QCOMPARE(DirectoryDrillDownTarget("SM 3", 2), std::nullopt);
        QCOMPARE(DirectoryDrillDownTarget("DSCSETTING", 2), std::nullopt);
    }

    void dispatchTable() {
        using O = std::optional<std::string>;
        struct Case {
            O key, parent;
            PageProc proc;
            bool isLmr;
            long record;
        };
        const Case cases[] = {
            {std::nullopt, std::nullopt, PageProc::General, false, 0},
            {O("General"), std::nullopt, PageProc::General, false, 0},
            {O("program"), std::nullopt, PageProc::ProgramRoot, false, 0},
            {O("LMRChannel"), std::nullopt, PageProc::ExpList, true, 0},
            {O("ExpChannel"), std::nullopt, PageProc::ExpList, false, 0},
            {O("Other"), std::nullopt, PageProc::General, false, 0},
            {O("Usable"), O("General"), PageProc::Setup, false, 0},
            {O("PW"), O("Program"), PageProc::ChannelList, false, 0},
            {O("PI 17"), O("PI"), PageProc::MarineChannel, false, 17},
            {O("PC 2.5"), O("pc"), PageProc::MarineChannel, false, 2},
            {O("L 4"), O("LMRChannel"), PageProc::ExpChannel, true, 0},
            {O("E 4"), O("ExpChannel"), PageProc::ExpChannel, false, 0},
            {O("X 1"), O("Weird"), PageProc::General, false, 0},
            {O("DSCSetting"), std::nullopt, PageProc::DscRoot, false, 0},
            {O("SM"), O("DSCSETTING"), PageProc::IdList, false, 0},
            {O("SM 3"), O("SM"), PageProc::MemoryIdEntry, false, 0},
            {O("SG 2"), O("sg"), PageProc::GroupIdEntry, false, 0},
        };
        for (const Case& c : cases) {
            const PageCall call = DispatchNode(c.key, c.parent);
            QCOMPARE(call.proc, c.proc);
            QCOMPARE(call.isLmr, c.isLmr);
            if (c.proc == PageProc::MarineChannel) QCOMPARE(call.record, c.record);
        }
        QCOMPARE(DispatchNode(std::string("PI 17"), std::string("PI")).group, 1);
        QCOMPARE(DispatchNode(std::string("PC 1"), std::string("PC")).group, 2);
    }

    void captionAndFileName() {
        QCOMPARE(BuildCaption("KM704", "PC Program for KV510 Series", ""),
                 std::string("KM704  PC Program for KV510 Series"));
        QCOMPARE(BuildCaption("KM704", "T", "/Home/Boat/MySettings.DAT"),
                 std::string("KM704  T - mysettings.dat"));
        // Both kinds of slash end the folder part, whatever the platform. A path ending in a slash
        // has no file name and gives an empty string.
        QCOMPARE(GetLowerFileName("C:\\Data\\Boat.Dat"), std::string("boat.dat"));
        QCOMPARE(GetLowerFileName("Plain.DAT"), std::string("plain.dat"));
        QCOMPARE(GetLowerFileName("/data/"), std::string());
    }

    void debugSwitch() {
        // The switch must be a whole word, at any position and in either case. Only blanks
        // separate words: a tab beside "/D" becomes part of the word and the switch is not seen.
        const std::pair<const char*, bool> cases[] = {
            {"/D", true},  {"/d", true}, {"x /D", true},  {"  /D", true},  {"/DX", false},
            {"-D", false}, {"", false},  {"\t/D", false}, {"/D\t", false}, {"a  b", false}};
        for (const auto& [line, on] : cases) QCOMPARE(HasDebugSwitch(line), on);
    }

    void modelMenuToolbarAndWheel() {
        for (const ExpectedModel& m : kExpectedModels) {
            QCOMPARE(CapabilitiesOf(m.index).modelMenuTicked, m.modelMenuTicked);
            QCOMPARE(CapabilitiesOf(m.index).modelSwitchAsks, m.modelSwitchAsks);
        }
        QCOMPARE(ModelSwitchQuestion(), std::string("Do yo want to program the KV490 series?"));
        QCOMPARE(ToolbarCommandFor("Program2"), ToolbarCommand::Program);
        QCOMPARE(ToolbarCommandFor("Read2"), ToolbarCommand::Read);
        QCOMPARE(ToolbarCommandFor("new"), ToolbarCommand::None);
        QCOMPARE(ToolbarCommandFor("SaveAsDefault"), ToolbarCommand::None);
        QCOMPARE(WheelRowStep(120), -1);
        QCOMPARE(WheelRowStep(240), -1);
        QCOMPARE(WheelRowStep(30), -1);
        QCOMPARE(WheelRowStep(-120), 1);
        QCOMPARE(WheelRowStep(0), 0);
    }

    void layoutOfTheLeastWindow() {
        QCOMPARE(ClampSplit(0.3 * 9105, 9105), 2731.5);
        QCOMPARE(ClampSplit(1800, 12000), 2500.0);
        QCOMPARE(ClampSplit(7000, 11000), 5000.0);
        QCOMPARE(ClampSplit(1800, 8000), 2000.0);  // the upper bound wins
        // A tree that needs more than 30 %: raised to its need, as far as the upper bound allows.
        QCOMPARE(ClampSplit(2853, 9510, 3135), 3135.0);
        QCOMPARE(ClampSplit(2731.5, 9105, 3135), 3105.0);
        QCOMPARE(ClampSplit(4500, 15000, 3135), 4500.0);
        QCOMPARE(ClampSplit(1800, 12000, 2400), 2500.0);
        // The first window grows by what the tree lacks, in whole pixels, so the page area keeps its width.
        QCOMPARE(InitialWidthPx(0), kInitialWidthPx);
        QCOMPARE(InitialWidthPx(2731.5), kInitialWidthPx);
        QCOMPARE(InitialWidthPx(2740), kInitialWidthPx + 1);
        QCOMPARE(InitialWidthPx(3135), 634);  // 403.5 twips more: 27 pixels
        const double first = PixelsToTwips(634);
        QVERIFY(ComputeMainLayout(ClampSplit(0.3 * first, first, 3135), {first, 6000, 420, 345}).data.width >=
                kMinWindowWidth - 0.3 * kMinWindowWidth - 400);
        const MainLayout l = ComputeMainLayout(2731.5, {9105, 6000, 420, 345});
        QCOMPARE(l.tree, (TwipRect{0, 470, 2731.5, 5055}));
        QCOMPARE(l.splitter, (TwipRect{2731.5, 470, 150, 5055}));
        QCOMPARE(l.data, (TwipRect{2861.5, 470, 5973.5, 5055}));
        QCOMPARE(l.page, (TwipRect{100, 100, 5773.5, 4855}));
        QCOMPARE(l.grid, (TwipRect{0, 0, 5773.5, 4855}));
        QCOMPARE(l.channelOptions, (TwipRect{100, 1450, 5573.5, 3350}));
        // The frame: 2841.5 and 8845 round to the even neighbours 2842 and 8845.
        QCOMPARE(FrameRect(l.data), (Rect16{2842, 450, 8845, 5535}));
        QCOMPARE(FrameRect({0.5, 1.5, 0, 0}), (Rect16{-20, -18, 10, 12}));
        QCOMPARE(FrameRect({40000, 0, 0, 0})[0], int16_t(32767));
    }

    void frameLinesLogoRowsAndSplitter() {
        // The four numbers are edges (left, top, right, bottom), not a position with a size.
        const FrameLines f = PlaceFrameLines({100, 200, 300, 500});
        QCOMPARE(f.top, (TwipLine{100, 200, 300, 200}));
        QCOMPARE(f.bottom, (TwipLine{100, 500, 300, 500}));
        QCOMPARE(f.left, (TwipLine{100, 200, 100, 500}));
        QCOMPARE(f.right, (TwipLine{300, 200, 300, 500}));
        // Centred across, (7000 - 2600) / 2 = 2200, but placed higher than the middle: (5000 -
        // 1000) * 2 / 5 = 1600.
        QCOMPARE(PlaceLogo(7000, 5000, 2600, 1000), (TwipRect{2200, 1600, 2600, 1000}));
        QCOMPARE(SplitterBar({2500, 470, 150, 5000}), (TwipRect{2500, 470, 75, 4980}));
        // A drag keeps 2500 free on both sides, so the upper limit is 9105 - 2500 = 6605, wider
        // than the one ClampSplit allows.
        QCOMPARE(ClampSplitterDrag(100, 9105), 2500.0);
        QCOMPARE(ClampSplitterDrag(8000, 9105), 6605.0);
        QCOMPARE(ClampSplitterDrag(4000, 9105), 4000.0);
    }

    void aboutBox() {
        QCOMPARE(PixelsToTwips(kAboutWidthPx), 5625.0);
        QCOMPARE(PixelsToTwips(kAboutHeightPx), 3765.0);
        // The frame is 200 narrower than the box, the button is centred at (5625 - 1335) / 2 =
        // 2145, and its top lies 70 below 2760.
        const AboutLayout l = ComputeAboutLayout(5625, 2760, 1335);
        QCOMPARE(l.frameWidth, 5425.0);
        QCOMPARE(l.okLeft, 2145.0);
        QCOMPARE(l.okTop, 2830.0);
    }
};

// This main creates no GUI application, so the tests run without a display and must not create
// widgets.
QTEST_GUILESS_MAIN(ShellRulesTest)
#include "ShellRulesTest.moc"
