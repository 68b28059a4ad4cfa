// The printed channel tables: the column titles and dash lines of every model at their millimetre
// positions, and the cells of the marine, weather and LMR/EXP rows.
#include <gtest/gtest.h>

#include "reports/PrintReport.h"
#include "tests/model/ExpectedModels.h"
#include "tests/reports/PrintTestSupport.h"

namespace {

using namespace print_test;
using expected_models::ExpectedModel;
using expected_models::kExpectedModels;

// One column of a table: its place in millimetres from the margin, its title, and the length of
// the dash line beneath. The dashes follow the width of the contents rather than the title, so
// "CH" can have three.
struct Column {
    float x;
    const char* title;
    int dashes;
};

// The title line and the dash line of a table.
std::vector<Row> Header(const std::vector<Column>& columns) {
    // Builds the two rows in step, so that each dash cell stands at the same place as its title.
    Row titles, dashes;
    for (const Column& c : columns) {
        titles.push_back({c.x, c.title});
        dashes.push_back({c.x, std::string(static_cast<size_t>(c.dashes), '-')});
    }
    return {titles, dashes};
}

const std::vector<Column> kMarine = {{0, "CH", 3},   {12, "RX(MHz)", 7}, {29, "TX(MHz)", 7}, {46, "TX", 2},
                                     {54, "LOW", 3}, {63, "UP", 2},      {71, "DUP", 3},     {80, "MEM", 3},
                                     {89, "VS", 2},  {97, "CH Name", 12}};
const std::vector<Column> kMarineWithoutNames = {{0, "CH", 3},   {12, "RX(MHz)", 7}, {29, "TX(MHz)", 7},
                                                 {46, "TX", 2},  {54, "LOW", 3},     {63, "UP", 2},
                                                 {71, "DUP", 3}, {80, "MEM", 3}};
const std::vector<Column> kMarineWithoutMem = {{0, "CH", 3},   {12, "RX(MHz)", 7}, {29, "TX(MHz)", 7},
                                               {46, "TX", 2},  {54, "LOW", 3},     {63, "UP", 2},
                                               {71, "DUP", 3}, {80, "VS", 2},      {89, "CH Name", 12}};
const std::vector<Column> kWx = {{0, "CH", 2}, {9, "ENABLE", 5}, {28, "MEM", 3}, {40, "CH Name", 12}};
const std::vector<Column> kWxWithoutNames = {{0, "CH", 2}, {9, "ENABLE", 5}, {28, "MEM", 3}};
const std::vector<Column> kWxWithoutMem = {{0, "CH", 2}, {9, "ENABLE", 5}, {28, "CH Name", 12}};
const std::vector<Column> kLmr = {
    {0, "CH", 2},    {8, "CHD", 4},   {18, "ENABLE", 6}, {35, "RX(MHz)", 8}, {54, "TX(MHz)", 8},
    {73, "LOW", 3},  {83, "UP", 2},   {90, "MEM", 3},    {100, "VS", 2},     {107, "CH Name", 12},
    {129, "W/N", 2}, {136, "RXT", 7}, {151, "CMP", 3},   {158, "TXT", 7}};
const std::vector<Column> kLmrWithoutMem = {
    {0, "CH", 2},    {8, "CHD", 4},   {18, "ENABLE", 6}, {35, "RX(MHz)", 8},  {54, "TX(MHz)", 8},
    {73, "LOW", 3},  {83, "UP", 2},   {90, "VS", 2},     {97, "CH Name", 12}, {119, "W/N", 2},
    {126, "RXT", 7}, {141, "CMP", 3}, {148, "TXT", 7}};
const std::vector<Column> kLmrExpBasic = {{0, "CH", 2},       {8, "CHD", 4},      {18, "ENABLE", 6},
                                          {35, "RX(MHz)", 8}, {54, "TX(MHz)", 8}, {73, "LOW", 3},
                                          {83, "UP", 2},      {90, "MEM", 3}};
const std::vector<Column> kExpList = {
    {0, "CH", 2},    {8, "CHD", 3},      {18, "USA", 3},     {25, "INT", 3},
    {32, "CAN", 3},  {39, "RX(MHz)", 8}, {58, "TX(MHz)", 8}, {77, "LOW", 3},
    {84, "UP", 2},   {91, "MEM", 3},     {98, "VS", 2},      {105, "CH Name", 12},
    {127, "W/N", 3}, {134, "RXT", 7},    {149, "CMP", 3},    {156, "TXT", 7}};

class PrintReportTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetForPrint(); }
    void TearDown() override { ResetProgramState(); }

    // The report of d on a tall sheet; the rows of its sheet that carries section.
    std::vector<Row> Page(const RadioData& d, int model, const std::string& section, const MarinePlan& plan) {
        // A fresh painter for each call, so that a test can print several models in turn and the
        // sheets of an earlier report are not searched again.
        painter_ = RecordingPainter();
        PrintDocument doc(painter_);
        const std::string name = "X";
        PrintSettingsReport(doc, PrintSource{d, model, name, plan, gTitleColPrint});
        for (int s = 0; s < painter_.sheets; ++s) {
            std::vector<Row> rows = SheetRows(painter_, s);
            // The section title is the third row, after the page title and an empty line. The size
            // is tested first because a sheet may have fewer rows than that.
            if (rows.size() > 2 && rows[2] == Row{{0, section}}) return rows;
        }
        // A fatal gtest assertion cannot be used in a function that returns a value, so this
        // records the failure and hands back no rows.
        ADD_FAILURE() << "no page " << section;
        return {};
    }
    std::vector<Row> Page(const RadioData& d, int model, const std::string& section) {
        // Uses the program's global channel plan; the longer form lets a test supply a plan of its
        // own.
        return Page(d, model, section, gChannelPlan);
    }

    RecordingPainter painter_;
};

// The column sets of a model's printed tables.
const std::vector<Column>& MarineColumns(const ExpectedModel& m) {
    return !m.printedNameAndScramblerColumns ? kMarineWithoutNames
           : !m.printedMemColumn             ? kMarineWithoutMem
                                             : kMarine;
}
const std::vector<Column>& WxColumns(const ExpectedModel& m) {
    return !m.printedNameAndScramblerColumns ? kWxWithoutNames : !m.printedMemColumn ? kWxWithoutMem : kWx;
}
const std::vector<Column>& LmrExpColumns(const ExpectedModel& m) {
    return !m.printedLmrDetails ? kLmrExpBasic : !m.printedMemColumn ? kLmrWithoutMem : kLmr;
}

TEST_F(PrintReportTablesTest, EveryModelsTablesHaveTheirColumnsAtTheirMillimetres) {
    for (const ExpectedModel& m : kExpectedModels) {
        SCOPED_TRACE(m.index);
        RadioData d = NewData(m.index);
        MakeAllUsable(d);
        for (const char* section :
             {"##### Programable USA Channel #####", "##### Programable International Channel #####",
              "##### Programable Canada Channel #####"}) {
            ExpectRows(Page(d, m.index, section), Header(MarineColumns(m)), 3);
        }
        ExpectRows(Page(d, m.index, "##### Programable WX Channel #####"), Header(WxColumns(m)), 3);
        const std::vector<Row> lmr =
            Page(d, m.index,
                 m.lmrWord ? "##### Programable LMR Channel #####" : "##### Programable EXP Channel #####");
        const std::vector<Column>& columns = LmrExpColumns(m);
        ExpectRows(lmr, Header(columns), 3);
        EXPECT_EQ(lmr.size(), 5u + kExpChannels);
        for (size_t k = 5; k < lmr.size(); ++k) {
            ASSERT_EQ(lmr[k].size(), columns.size());
            for (size_t i = 0; i < columns.size(); ++i) EXPECT_FLOAT_EQ(lmr[k][i].x, columns[i].x);
        }
    }
    RadioData d = NewData(5);
    MakeAllUsable(d);
    const std::vector<Row> exp = Page(d, 5, "##### Programable EXP Channel #####");
    ExpectRows(exp, Header(kExpList), 3);
    EXPECT_EQ(exp.size(), 5u + kExpChannels);
    for (size_t k = 5; k < exp.size(); ++k) {
        ASSERT_EQ(exp[k].size(), kExpList.size());
        for (size_t i = 0; i < kExpList.size(); ++i) EXPECT_FLOAT_EQ(exp[k][i].x, kExpList[i].x);
    }
}

TEST_F(PrintReportTablesTest, MarineRowsShowTheEnabledChannelsOfTheirPlanSlots) {
    // A copy, so that the test can set labels and frequencies of its own while the global plan
    // stays unchanged for other tests.
    MarinePlan plan = gChannelPlan;
    plan[32] = {true, "16", 156.8, 156.8, 0, false, false, "DISTRESS"};
    plan[40] = {true, "20", 157.0, 157.0, 161.6, true, false, ""};
    plan[43] = {true, "21A", 157.05, 157.05, 0, false, false, ""};
    RadioData d = NewData(5);
    MakeNoneUsable(d);
    d.setup.UsableGroup[2].Usable = true;
    // Disabled channels take no row at all. With everything off first, just the three slots
    // switched on below are printed.
    for (ChannelRec& r : d.chCan) r.Enable = false;
    // Resets the record before enabling it, so nothing NewData put there shows in the row. The
    // slot goes into Position as well, since the row takes its label and frequencies from the plan
    // through it.
    auto on = [&](int slot) -> ChannelRec& {
        ChannelRec& r = d.chCan[static_cast<size_t>(slot)];
        r = ChannelRec{};
        r.Position = static_cast<int16_t>(slot);
        r.Enable = true;
        return r;
    };
    ChannelRec& ch16 = on(32);
    ch16.TxEnable = true;
    ch16.LowPower = true;
    ch16.PowUp = true;
    ch16.ScanMemory = true;
    // The scrambler column does not show the stored number: 6 prints as " 2", right-aligned in two
    // places, while 2 prints as dashes.
    ch16.Scramble = 6;
    ch16.ChTag = "DISTRESS";
    ChannelRec& ch20 = on(40);
    // With the flag set the row receives on the plan's 161.6 and transmits on 157.0; without it
    // both would come from the simplex pair.
    ch20.Duplex = true;  // the plan's duplex receive frequency
    ch20.Scramble = 2;   // the scrambler off
    ChannelRec& ch21a = on(43);
    // Receive only blanks the transmit frequency to "---.---", but the TX column still follows
    // TxEnable and prints "TX".
    ch21a.RxOnly = true;
    ch21a.TxEnable = true;

    const std::vector<Row> rows = Page(d, 5, "##### Programable Canada Channel #####", plan);
    ExpectRows(rows,
               {{{0, "16"},
                 {12, "156.800"},
                 {29, "156.800"},
                 {46, "TX"},
                 {54, "LOW"},
                 {63, "UP"},
                 {71, "---"},
                 {80, "MEM"},
                 {89, " 2"},
                 {97, "DISTRESS"}},
                {{0, "20"},
                 {12, "161.600"},
                 {29, "157.000"},
                 {46, "--"},
                 {54, "---"},
                 {63, "--"},
                 {71, "DUP"},
                 {80, "---"},
                 {89, "--"}},  // an empty name draws nothing
                {{0, "21A"},
                 {12, "157.050"},
                 {29, "---.---"},
                 {46, "TX"},
                 {54, "---"},
                 {63, "--"},
                 {71, "---"},
                 {80, "---"},
                 {89, "--"}}},
               5);
    // Five heading rows and three channels; the disabled ones add nothing.
    EXPECT_EQ(rows.size(), 8u);

    // The same record in the layout without MEM: its ScanMemory flag is not printed, and VS and
    // the name stand at 80 and 89.
    const std::vector<Row> four = Page(d, 4, "##### Programable Canada Channel #####", plan);
    ExpectRows(four,
               {{{0, "16"},
                 {12, "156.800"},
                 {29, "156.800"},
                 {46, "TX"},
                 {54, "LOW"},
                 {63, "UP"},
                 {71, "---"},
                 {80, " 2"},
                 {89, "DISTRESS"}}},
               5);
    // The record still has a scrambler value and a name, but the row of model 1 ends at MEM.
    const std::vector<Row> one = Page(d, 1, "##### Programable Canada Channel #####", plan);
    ExpectRows(one,
               {{{0, "16"},
                 {12, "156.800"},
                 {29, "156.800"},
                 {46, "TX"},
                 {54, "LOW"},
                 {63, "UP"},
                 {71, "---"},
                 {80, "MEM"}}},
               5);

    // A list without an enabled channel: its title, the column titles and the dashes only.
    for (ChannelRec& r : d.chCan) r.Enable = false;
    EXPECT_EQ(Page(d, 5, "##### Programable Canada Channel #####", plan).size(), 5u);
}

TEST_F(PrintReportTablesTest, WeatherRowsListAllTenChannels) {
    RadioData d = NewData(5);
    for (ChannelRec& r : d.chWx) {
        r.Enable = false;
        r.ScanMemory = false;
        r.ChTag.clear();
    }
    // Only the first channel is enabled, yet each of the ten gets its row: in this table the flag
    // changes the text of the ENABLE column, not whether the row exists.
    d.chWx[0].Enable = true;
    d.chWx[0].ScanMemory = true;
    d.chWx[0].ChTag = "NOAA ONE";
    d.chWx[9].ChTag = "TEN";
    for (int model : {5, 6}) {
        const std::vector<Row> rows = Page(d, model, "##### Programable WX Channel #####");
        // Five heading rows and ten channels. This list counts from 0, so record 0 is channel 1 in
        // row 5 and record 9 is channel 10 in row 14.
        ASSERT_EQ(rows.size(), 15u);
        EXPECT_EQ(rows[5], (Row{{0, "1"}, {9, "ENABLE"}, {28, "MEM"}, {40, "NOAA ONE"}}));
        // As in the marine tables, an empty name leaves no cell, so the row is one cell shorter.
        EXPECT_EQ(rows[6], (Row{{0, "2"}, {9, "------"}, {28, "---"}}));
        EXPECT_EQ(rows[14], (Row{{0, "10"}, {9, "------"}, {28, "---"}, {40, "TEN"}}));  // model 6 too
    }
    // Model 4 has no MEM column, so the name follows at 28 and the scan flag is not shown; model
    // 1, below, keeps MEM and drops the name.
    EXPECT_EQ(Page(d, 4, "##### Programable WX Channel #####")[5],
              (Row{{0, "1"}, {9, "ENABLE"}, {28, "NOAA ONE"}}));
    EXPECT_EQ(Page(d, 1, "##### Programable WX Channel #####")[5],
              (Row{{0, "1"}, {9, "ENABLE"}, {28, "MEM"}}));
}

// Shared by the LMR and EXP page tests. Record 1 is an LMR channel with its fields filled, record
// 2 an EXP channel, record 3 an LMR channel that claims group membership, and the rest are blank.
RadioData LmrData(int model) {
    RadioData d = NewData(model);
    MakeNoneUsable(d);
    d.setup.UsableGroup[3].Usable = true;
    d.setup.ExpGroup.Usable = true;
    // Clears the default contents, which makes record 40 a reliable example of a row without
    // values.
    for (ChannelRec& r : d.chExp) r = ChannelRec{};
    ChannelRec& e1 = d.chExp[1];
    e1.LmrExp = true;
    e1.Enable = true;
    e1.CHDisplayL = "A";
    e1.CHDisplayR = "C";
    e1.Rxfreq = 150.003;  // off both rasters: shown on the 5 kHz step below
    // Not a multiple of 5 kHz, yet printed unchanged as 150.0125 because it lies on the other
    // raster. The receive frequency above fits neither and comes out as 150.0000.
    e1.Txfreq = 150.0125;
    e1.LowPower = true;
    e1.PowUp = true;
    e1.ScanMemory = true;
    e1.Scramble = 7;
    e1.ChTag = "WORK";
    e1.Narrow = true;
    e1.RxComp = true;
    // Tones are stored as indexes counted from 1: CTCSS 1 is 67.0Hz and 50 is 254.1Hz. The DCS
    // numbering covers both polarities, from 1 for 023N to 208 for 754I.
    e1.RxCTCSS = 1;
    e1.TxDCS = 208;
    ChannelRec& e2 = d.chExp[2];  // an EXP channel, enabled and in two groups
    e2.Enable = true;
    e2.Group = {true, false, true};
    // The two halves of the display are printed as four characters in all. This pair gives "bdot",
    // while "A" and "C" go to the outer places with two blanks between them.
    e2.CHDisplayL = "BD";
    e2.CHDisplayR = "NOT";
    e2.Rxfreq = 161.0;
    e2.Txfreq = 161.0;
    e2.Scramble = 2;
    e2.ChTag = "ABCDEFGHIJKL";
    e2.RxDCS = 1;
    e2.TxCTCSS = 50;
    d.chExp[3].LmrExp = true;
    d.chExp[3].Group = {true, true, true};  // an LMR channel is in no group of the EXP page
    return d;
}

TEST_F(PrintReportTablesTest, LmrRowsShowEveryRecordWithItsDisplayTonesAndFrequencies) {
    const RadioData d = LmrData(5);
    const std::vector<Row> rows = Page(d, 5, "##### Programable LMR Channel #####");
    ASSERT_EQ(rows.size(), 45u);
    // Record n stands in row n + 4. Names are padded to twelve characters and "N" to two, unlike
    // the marine table, which prints a name as it is.
    EXPECT_EQ(rows[5], (Row{{0, "1"},
                            {8, "A  C"},
                            {18, "ENABLE"},
                            {35, "150.0000"},
                            {54, "150.0125"},
                            {73, "LOW"},
                            {83, "UP"},
                            {90, "MEM"},
                            {100, " 3"},
                            {107, "WORK        "},
                            {129, "N "},
                            {136, "67.0Hz"},
                            {151, "CMP"},
                            {158, "754I"}}));
    // An EXP channel on the LMR page is not shown enabled; the radio's letter forms in the display.
    EXPECT_EQ(rows[6], (Row{{0, "2"},
                            {8, "bdot"},
                            {18, "------"},
                            {35, "161.0000"},
                            {54, "161.0000"},
                            {73, "---"},
                            {83, "--"},
                            {90, "---"},
                            {100, "--"},
                            {107, "ABCDEFGHIJKL"},
                            {129, "--"},
                            {136, "023N"},
                            {151, "---"},
                            {158, "254.1Hz"}}));
    // What a blank record looks like: a frequency of zero prints as "---.----" and a missing name
    // as twelve dashes, but the channel display is four blanks and still counts as a cell.
    EXPECT_EQ(rows[44], (Row{{0, "40"},
                             {8, "    "},
                             {18, "------"},
                             {35, "---.----"},
                             {54, "---.----"},
                             {73, "---"},
                             {83, "--"},
                             {90, "---"},
                             {100, "--"},
                             {107, "------------"},
                             {129, "--"},
                             {136, "-------"},
                             {151, "---"},
                             {158, "-------"}}));

    // Another model shows the enable flag as it is; models 0, 1 and 3 end at MEM.
    EXPECT_EQ(Page(d, 6, "##### Programable LMR Channel #####")[6][2], (Cell{18, "ENABLE"}));
    EXPECT_EQ(Page(d, 3, "##### Programable EXP Channel #####")[5], (Row{{0, "1"},
                                                                         {8, "A  C"},
                                                                         {18, "ENABLE"},
                                                                         {35, "150.0000"},
                                                                         {54, "150.0125"},
                                                                         {73, "LOW"},
                                                                         {83, "UP"},
                                                                         {90, "MEM"}}));
    const std::vector<Row> four = Page(d, 4, "##### Programable LMR Channel #####");
    // The cell with index 7 is VS here, because model 4 has no MEM cell in front of it.
    EXPECT_EQ(four[5][7], (Cell{90, " 3"}));
    EXPECT_EQ(four[5][8], (Cell{97, "WORK        "}));
}

TEST_F(PrintReportTablesTest, Model5ExpRowsShowGroupMembershipOfExpChannelsOnly) {
    const RadioData d = LmrData(5);
    const std::vector<Row> rows = Page(d, 5, "##### Programable EXP Channel #####");
    ASSERT_EQ(rows.size(), 45u);
    // Record 1 is enabled, but as an LMR channel it belongs to no marine group, so its three group
    // columns are dashes. The remaining cells match those of the LMR page, only at other
    // positions.
    EXPECT_EQ(rows[5], (Row{{0, "1"},
                            {8, "A  C"},
                            {18, "---"},
                            {25, "---"},
                            {32, "---"},
                            {39, "150.0000"},
                            {58, "150.0125"},
                            {77, "LOW"},
                            {84, "UP"},
                            {91, "MEM"},
                            {98, " 3"},
                            {105, "WORK        "},
                            {127, "N "},
                            {134, "67.0Hz"},
                            {149, "CMP"},
                            {156, "754I"}}));
    // Texts drops the positions, which the row before has already covered. The groups true, false,
    // true of record 2 become "USE", "---", "USE".
    EXPECT_EQ(Texts(rows[6]),
              (std::vector<std::string>{"2", "bdot", "USE", "---", "USE", "161.0000", "161.0000", "---", "--",
                                        "---", "--", "ABCDEFGHIJKL", "--", "023N", "---", "254.1Hz"}));
    EXPECT_EQ(Texts(rows[7]).at(2), "---");  // the LMR channel of every group
    EXPECT_EQ(Texts(rows[7]).at(3), "---");
    EXPECT_EQ(Texts(rows[7]).at(4), "---");
}

}  // namespace
