// The printed report's pages: which pages each model prints and in what order, their titles, the setup
// sections of the first page, a table that runs onto further sheets, and the records left as they were.
#include <gtest/gtest.h>

#include <cstring>

#include "reports/PrintReport.h"
#include "tests/model/ExpectedModels.h"
#include "tests/reports/PrintTestSupport.h"

namespace {

using namespace print_test;
using expected_models::Expected;
using expected_models::ExpectedModel;
using expected_models::kExpectedModels;

// The section titles are compared character by character with the printed text, so their spelling
// must stay exactly as the report has it.
constexpr char kSetup[] = "##### Available CH Group Setup #####";
constexpr char kUsa[] = "##### Programable USA Channel #####";
constexpr char kIntl[] = "##### Programable International Channel #####";
constexpr char kCanada[] = "##### Programable Canada Channel #####";
constexpr char kWx[] = "##### Programable WX Channel #####";
constexpr char kLmr[] = "##### Programable LMR Channel #####";
constexpr char kExp[] = "##### Programable EXP Channel #####";

class PrintReportPagesTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetForPrint(); }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(PrintReportPagesTest, EveryModelPrintsItsPagesInOrderEachUnderTheModelsTitle) {
    for (const ExpectedModel& m : kExpectedModels) {
        SCOPED_TRACE(m.index);
        std::vector<std::string> sections = {kSetup, kUsa, kIntl, kCanada, kWx, m.lmrWord ? kLmr : kExp};
        if (m.lmrAndExpLists) sections.push_back(kExp);
        RadioData d = NewData(m.index);
        MakeAllUsable(d);  // the EXP half too: only the model with two lists has an EXP page
        PrintRun run(d, m.index, m.model);
        run.Print();
        EXPECT_EQ(run.Sections(), sections);
        const std::string title = std::string(m.model) + " Vessel Radio Workbench";
        EXPECT_EQ(run.FirstLines(), std::vector<std::string>(sections.size(), title));
        for (int s = 0; s < run.painter.sheets; ++s) {
            const std::vector<Row> rows = SheetRows(run.painter, s);
            ASSERT_GE(rows.size(), 3u);
            EXPECT_EQ(rows[0], (Row{{0, title}}));
            EXPECT_TRUE(rows[1].empty());  // one empty line under the title
        }
        // No page break after the last page: the document ends right after its last text.
        ASSERT_GE(run.painter.log.size(), 2u);
        EXPECT_EQ(run.painter.log[run.painter.log.size() - 2], "draw");
        EXPECT_TRUE(run.painter.ended);
    }
}

TEST_F(PrintReportPagesTest, PageOrderEdgeCases) {
    struct Case {
        const char* what;
        int model;
        std::array<bool, 4> usable;
        bool exp;
        std::vector<std::string> sections;
    };
    const std::vector<Case> cases = {
        {"model 5, everything usable: seven pages",
         5,
         {true, true, true, true},
         true,
         {kSetup, kUsa, kIntl, kCanada, kWx, kLmr, kExp}},
        {"nothing usable: the setup and WX pages", 5, {false, false, false, false}, false, {kSetup, kWx}},
        {"nothing usable, model 0", 0, {false, false, false, false}, false, {kSetup, kWx}},
        {"model 5 without the LMR half: the EXP page follows WX",
         5,
         {false, true, false, false},
         true,
         {kSetup, kIntl, kWx, kExp}},
        {"model 5, LMR half only", 5, {true, false, false, true}, false, {kSetup, kUsa, kWx, kLmr}},
        {"another model never prints the EXP page",
         6,
         {false, false, true, false},
         true,
         {kSetup, kCanada, kWx}},
        {"... and ends with its LMR/EXP page", 3, {false, false, false, true}, true, {kSetup, kWx, kExp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RadioData d = NewData(c.model);
        for (int g = 0; g < 4; ++g) d.setup.UsableGroup[g].Usable = c.usable[g];
        d.setup.ExpGroup.Usable = c.exp;
        PrintRun run(d, c.model, Expected(c.model).model);
        run.Print();
        EXPECT_EQ(run.Sections(), c.sections);
        EXPECT_EQ(run.painter.sheets, static_cast<int>(c.sections.size()));  // no empty sheet
    }
    // Model 5's EXP page is the column-table layout, not the LMR layout.
    RadioData d = NewData(5);
    MakeNoneUsable(d);
    d.setup.ExpGroup.Usable = true;
    PrintRun run(d, 5, "KV510");
    run.Print();
    const std::vector<Row> rows = SheetRows(run.painter, 2);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(Texts(rows[3]),
              (std::vector<std::string>{"CH", "CHD", "USA", "INT", "CAN", "RX(MHz)", "TX(MHz)", "LOW", "UP",
                                        "MEM", "VS", "CH Name", "W/N", "RXT", "CMP", "TXT"}));
}

// The common setup section, the same for every model: rows from `first` on.
std::vector<Row> CommonRows(const char* txPo, const char* scan, const char* resume, const char* ptt,
                            const char* dual, const char* weather) {
    // Thirteen rows, beginning with the empty one that separates this section from the group setup
    // above it. The tests below count on that number when they look for what follows.
    return {{},
            {{0, "##### Common Setup #####"}},
            {{0, "[Starting TX Mode]"}},
            {{0, "TX Po Display:"}, {50, txPo}},
            {},
            {{0, "[Scanning Function]"}},
            {{0, "SCAN:"}, {50, scan}},
            {{0, "Resume Time:"}, {50, resume}},
            {{0, "PTT SCAN Clear:"}, {50, ptt}},
            {{0, "Dual Watch:"}, {50, dual}},
            {},
            {{0, "[Weather CH Function]"}},
            {{0, "Weather Alert:"}, {50, weather}}};
}

// Fills the four groups with contrasting values. Priority 32 is a plan slot and prints as its
// label "16", and -1 prints "Off". Names that are blank or empty print as "----". The priority of
// group 3 is set as well, yet no cell is printed for it.
void SetGroups(RadioData& d, int lmrPriority) {
    auto& g = d.setup.UsableGroup;
    g[0] = {true, true, 32, true, "BOAT", 0};
    g[1] = {false, false, -1, false, "   ", 0};
    g[2] = {true, false, lmrPriority, false, "", 0};
    g[3] = {true, true, 0, true, "WORK", 0};
}

TEST_F(PrintReportPagesTest, SetupPageOfModel5HasAFifthColumnAndNoAtisSection) {
    RadioData d = NewData(5);
    // Priorities beyond the 240 plan slots refer to the LMR/EXP list: 240 would be its first
    // channel, so 245 prints as LMR6 here and as EXP6 on a model whose fourth column is EXP.
    SetGroups(d, 245);
    // Only the Enable cell of the fifth column follows this flag. The column still prints "On" for
    // TX TOT and the name WORK, the same as the LMR column beside it.
    d.setup.ExpGroup.Usable = false;
    CommonSetupRec& c = d.setup.Common;
    // The texts expected below trace these values: display mode 1 is "Lo Po on Changing CH",
    // resume time 2 is "2Sec", and a weather value of 3 counts as "On".
    c.TxPoDisplay = 1;
    c.Scan = true;
    c.ResumeTime = 2;
    c.PttScanClear = false;
    c.DualWatch = true;
    c.Weather = 3;
    c.OffsetTime = 5;  // not printed, nor the magnetic variation and the rotary beep
    c.MagneticVariation = 1;
    c.RotaryBeep = true;
    // Set so that an ATIS section would have something to show; the row count at the end proves
    // that model 5 prints none.
    d.setup.Atis.AtisUsable = {true, true, true, true};
    d.setup.Atis.AtisCode = "0123456789";
    PrintRun run(d, 5, "KV510");
    run.Print();

    std::vector<Row> expected = {
        {{0, "KV510 Vessel Radio Workbench"}},
        {},
        {},
        {{0, kSetup}},
        {{50, "USA"}, {80, "INTL"}, {110, "Canada"}, {140, "LMR CH"}, {170, "EXP CH"}},
        {{0, "Enable"}, {50, "On"}, {80, "Off"}, {110, "On"}, {140, "On"}, {170, "Off"}},
        {{0, "TX TOT"}, {50, "On"}, {80, "Off"}, {110, "Off"}, {140, "On"}, {170, "On"}},
        {{0, "Priority CH"}, {50, "16"}, {80, "Off"}, {110, "LMR6"}},
        {{0, "Status Icon"}, {50, "On"}, {80, "Off"}, {110, "Off"}, {140, "On"}},
        {{0, "Status name"}, {50, "BOAT"}, {80, "----"}, {110, "----"}, {140, "WORK"}, {170, "WORK"}},
    };
    for (Row& r : CommonRows("Lo Po on Changing CH", "On", "2Sec", "Off", "On", "On")) expected.push_back(r);
    const std::vector<Row> rows = SheetRows(run.painter, 0);
    ExpectRows(rows, expected);
    // ExpectRows also serves for comparing part of a page, so the size has to be checked
    // separately to catch additional rows at the end.
    EXPECT_EQ(rows.size(), expected.size());  // nothing after the common section
}

TEST_F(PrintReportPagesTest, SetupPageOfModel1HasNoStatusNameRowAndAnAtisSection) {
    RadioData d = NewData(1);
    SetGroups(d, 245);
    CommonSetupRec& c = d.setup.Common;
    // The other end of each setting: mode 0 is "Lo Po Only", resume time 0 prints "--", and
    // weather 0 is "Off".
    c.TxPoDisplay = 0;
    c.Scan = false;
    c.ResumeTime = 0;
    c.PttScanClear = true;
    c.DualWatch = false;
    c.Weather = 0;
    d.setup.Atis.AtisUsable = {true, false, false, true};
    // An empty code leaves its label standing alone in the row, without a cell at 50.
    d.setup.Atis.AtisCode = "";
    PrintRun run(d, 1, "KV340");
    run.Print();

    // Compared with model 5 there is no fifth column and no row of status names, although
    // SetGroups has filled the names in.
    std::vector<Row> expected = {
        {{0, "KV340 Vessel Radio Workbench"}},
        {},
        {},
        {{0, kSetup}},
        {{50, "USA"}, {80, "INTL"}, {110, "Canada"}, {140, "EXP CH"}},
        {{0, "Enable"}, {50, "On"}, {80, "Off"}, {110, "On"}, {140, "On"}},
        {{0, "TX TOT"}, {50, "On"}, {80, "Off"}, {110, "Off"}, {140, "On"}},
        {{0, "Priority CH"}, {50, "16"}, {80, "Off"}, {110, "EXP6"}},
        {{0, "Status Icon"}, {50, "On"}, {80, "Off"}, {110, "Off"}, {140, "On"}},
    };
    for (Row& r : CommonRows("Lo Po Only", "Off", "--", "On", "Off", "Off")) expected.push_back(r);
    const std::vector<Row> atis = {
        {},
        {{0, "##### ATIS Setup (Common) #####"}},
        {{50, "USA"}, {80, "INTL"}, {110, "Canada"}, {140, "EXP CH"}},
        {{0, "Usable ATIS CH Group:"}, {50, "On"}, {80, "Off"}, {110, "Off"}, {140, "On"}},
        {{0, "ATIS Code:"}},  // an empty code
    };
    expected.insert(expected.end(), atis.begin(), atis.end());
    const std::vector<Row> rows = SheetRows(run.painter, 0);
    ExpectRows(rows, expected);
    EXPECT_EQ(rows.size(), expected.size());
}

TEST_F(PrintReportPagesTest, ColumnNamesOfTheSetupSectionsFollowTheModel) {
    for (const ExpectedModel& m : kExpectedModels) {
        SCOPED_TRACE(m.index);
        RadioData d = NewData(m.index);
        d.setup.Atis.AtisCode = "0123456789";
        PrintRun run(d, m.index, m.model);
        run.Print();
        const std::vector<Row> rows = SheetRows(run.painter, 0);
        const char* fourth = m.lmrWord ? "LMR CH" : "EXP CH";
        Row names = {{50, "USA"}, {80, "INTL"}, {110, "Canada"}, {140, fourth}};
        Row groupNames = names;
        if (m.lmrAndExpLists) groupNames.push_back({170, "EXP CH"});
        ASSERT_GT(rows.size(), 4u);
        EXPECT_EQ(rows[4], groupNames);
        const size_t commonEnd = m.reportStatusNameRow ? 23 : 22;
        if (!m.reportAtisSection) {
            EXPECT_EQ(rows.size(), commonEnd);
            continue;
        }
        ASSERT_EQ(rows.size(), commonEnd + 5);
        EXPECT_EQ(rows[commonEnd + 1], (Row{{0, "##### ATIS Setup (Common) #####"}}));
        EXPECT_EQ(rows[commonEnd + 2], names);
        EXPECT_EQ(rows[commonEnd + 4], (Row{{0, "ATIS Code:"}, {50, "0123456789"}}));
    }
}

TEST_F(PrintReportPagesTest, ALongTableGoesOnOnTheNextSheetsWithoutRepeatingItsHeader) {
    RadioData d = NewData(5);
    // Leaves just the setup page before the table and the WX page after it, so the table begins on
    // sheet 1.
    MakeNoneUsable(d);
    d.setup.UsableGroup[0].Usable = true;
    std::vector<std::string> labels;
    for (ChannelRec& r : d.chUsa) {
        r.Enable = true;
        // An empty name would draw no cell, and the check for ten cells in a row further down
        // would fail.
        r.ChTag = "NAME";
        // The label is looked up through the record's Position, its slot in the channel plan, and
        // not through its index in the list.
        labels.push_back(gChannelPlan[static_cast<size_t>(r.Position)].Label);
    }
    ASSERT_EQ(labels.size(), 240u);
    constexpr float kSheet = 16000;  // about an A4 sheet: 87 lines
    PrintRun run(d, 5, "KV510", kSheet);
    run.Print();

    // The first line of a sheet stands at 283.5, on continuation sheets too, so the same room is
    // left on each of them.
    const int perSheet = static_cast<int>((kSheet - 283.5f) / kLineHeight);
    const int lines = 5 + static_cast<int>(labels.size());  // title, empty line, section, header, dashes
    // Division rounded up. With 87 lines to a sheet, 245 lines give (245 + 86) / 87 = 3 sheets,
    // the last one holding 245 - 174 = 71.
    const int usaSheets = (lines + perSheet - 1) / perSheet;
    ASSERT_GE(usaSheets, 2);
    EXPECT_EQ(run.painter.sheets, 1 + usaSheets + 1);  // setup, USA, WX
    EXPECT_EQ(run.Sections().back(), kWx);

    std::vector<std::string> printed;
    for (int s = 1; s <= usaSheets; ++s) {
        const std::vector<Row> rows = SheetRows(run.painter, s);
        EXPECT_EQ(rows.size(),
                  static_cast<size_t>(s < usaSheets ? perSheet : lines - perSheet * (usaSheets - 1)));
        for (size_t k = 0; k < rows.size(); ++k) {
            // The five heading lines occur once, on the first sheet of the table. On the later
            // sheets the very first row is already a channel.
            if (s == 1 && k < 5) continue;
            ASSERT_FALSE(rows[k].empty());
            EXPECT_EQ(rows[k].size(), 10u);  // a channel row, never a title or header again
            printed.push_back(rows[k][0].text);
        }
    }
    // Comparing the whole list in order shows that no channel is lost, doubled or swapped where
    // one sheet ends and the next begins.
    EXPECT_EQ(printed, labels);
    // A text is placed by its top edge, so a full line height has to fit below it.
    for (const Drawn& t : run.painter.drawn) EXPECT_LE(t.y + kLineHeight, kSheet) << t.text;
}

TEST_F(PrintReportPagesTest, PrintingChangesNoRecordAndNoImageByte) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE(model);
        RadioData d = NewData(model);
        MakeAllUsable(d);
        for (int n = 1; n <= kExpChannels; ++n) {
            // Off both rasters: shown moved onto the 5 kHz step.
            d.chExp[n].Rxfreq = 150.003 + n * 0.0001;
            d.chExp[n].Txfreq = 157.1234;
            d.chExp[n].LmrExp = n % 2 == 0;
            d.chExp[n].Enable = true;
        }
        for (ChannelRec& r : d.chUsa) r.Enable = true;
        const RadioData before = d;
        PrintRun run(d, model, Expected(model).model);
        const RadioData& printedFrom = run.d;
        run.Print();
        EXPECT_TRUE(printedFrom == before);
        EXPECT_EQ(std::memcmp(printedFrom.image.data(), before.image.data(), before.image.size()), 0);
        for (int n = 1; n <= kExpChannels; ++n)
            EXPECT_EQ(printedFrom.chExp[n].Rxfreq, before.chExp[n].Rxfreq);
    }
}

}  // namespace
