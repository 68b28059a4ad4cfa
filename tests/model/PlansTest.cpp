/*
 * Checks the marine and weather channel plans, the default channel tables filled from the marine
 * plan, and the clearing of an ID directory. The default tables are compared with a text listing
 * of their rows: ParseDefaultRows splits the text by region and slot, ExpectedRecord joins a row
 * with the plan entry of its slot, and the tables loaded by the fixture must equal the result slot
 * by slot. Frequencies are compared exactly, so the way they are summed is part of what is
 * checked. Tests of the argument-free forms work on program-wide variables and reset them before
 * and after.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Plans.h"

// Readable failure output for whole-record comparisons.
void PrintTo(const ChannelRec& r, std::ostream* os) {
    *os << "{Position " << r.Position << ", Enable " << r.Enable << ", LowPower " << r.LowPower
        << ", TXPower " << int(r.TXPower) << ", PowUp " << r.PowUp << ", Duplex " << r.Duplex
        << ", DuplexAllowed " << r.DuplexAllowed << ", TxEnable " << r.TxEnable << ", RxOnly " << r.RxOnly
        << ", DispayA " << r.DispayA << ", ChTag \"" << r.ChTag << "\", ...}";
}

namespace {

// The plan starts value-initialised, so its content depends on InitChannelPlan alone. Other tests
// also use the result as the reference that a rebuilt or program-wide plan must equal.
MarinePlan BuiltPlan() {
    MarinePlan plan{};
    InitChannelPlan(plan);
    return plan;
}

// ---- Marine plan ----

struct PlanSlotCase {
    // Twice the channel number, plus one for the "A" variant: channel 16 is slot 32, 16A is slot
    // 33 and 119A is slot 239, the last one.
    int slot;
    const char* label;
    double freq;       // TxFreq and RxFreq, as accumulated by repeated additions of 0.05
    double rxFreqDup;  // 0 on "A" slots
    bool duplexAllowed;
};

// The cases sit at both ends of two series. Channels 00 to 59 count up from 156.0, and channel 60
// starts again at 156.025, so the summing error restarts there too: 59 is 158.95000000000067 while
// 60 is 156.025 as written. The long decimals must not be shortened, because they are compared
// without a tolerance.
const PlanSlotCase kPlanSlots[] = {
    {0, "00", 156.0, 160.6, true},
    {1, "00A", 156.0, 0.0, false},
    {3, "01A", 156.05, 0.0, false},
    {18, "09", 156.4500000000001, 161.0500000000001, true},
    {32, "16", 156.80000000000018, 161.40000000000018, true},
    {33, "16A", 156.80000000000018, 0.0, false},
    {118, "59", 158.95000000000067, 163.55000000000067, true},
    {119, "59A", 158.95000000000067, 0.0, false},
    {120, "60", 156.025, 160.625, true},
    {121, "60A", 156.025, 0.0, false},
    {122, "61", 156.07500000000002, 160.675, true},
    {238, "119", 158.97500000000068, 163.57500000000067, true},
    {239, "119A", 158.97500000000068, 0.0, false},
};

TEST(MarinePlan, SlotsHaveLabelsAndFrequenciesOfRepeatedAdditions) {
    const MarinePlan plan = BuiltPlan();
    for (const PlanSlotCase& c : kPlanSlots) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const ChannelPlanRec& p = plan[c.slot];
        EXPECT_EQ(p.Label, c.label);
        // Exact: the values carry the error of the additions, which a multiplication would not.
        EXPECT_EQ(p.TxFreq, c.freq);
        EXPECT_EQ(p.RxFreq, c.freq);
        EXPECT_EQ(p.RxFreqDup, c.rxFreqDup);
        EXPECT_EQ(p.DuplexAllowed, c.duplexAllowed);
    }
    // One multiplication rounds once, while sixteen additions of 0.05 round at each step and end
    // at 156.80000000000018. This check fails if the plan is changed to multiply; the next one
    // shows that the difference stays below 1e-9.
    EXPECT_NE(plan[32].TxFreq, 156.0 + 16 * 0.05);
    EXPECT_NEAR(plan[32].TxFreq, 156.8, 1e-9);
}

TEST(MarinePlan, EverySlotIsAPlainEntryAndPairsShareTheFrequency) {
    const MarinePlan plan = BuiltPlan();
    for (int s = 0; s < kMarineSlots; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const ChannelPlanRec& p = plan[s];
        EXPECT_FALSE(p.Exists);
        EXPECT_FALSE(p.LowPower);
        EXPECT_TRUE(p.DefaultTag.empty());
        // Clearing the lowest bit gives the even slot of the pair, so slot 33 is compared with
        // slot 32 and an even slot with itself.
        EXPECT_EQ(p.TxFreq, plan[s & ~1].TxFreq);
        EXPECT_EQ(p.Label.back() == 'A', s % 2 == 1);
        if (s % 2 == 0) {
            // Exact equality holds because the offset is added once to the finished TxFreq. A
            // second running sum starting at 160.6 could differ in the last digits.
            EXPECT_EQ(p.RxFreqDup, p.TxFreq + 4.6);
        }
    }
}

TEST(MarinePlan, RebuildingOverwritesEveryField) {
    MarinePlan plan{};
    // Slot 1 is an "A" slot, whose RxFreqDup has to be 0. The old 1.0 disappears only if the build
    // writes that zero instead of skipping the field; the same goes for the Exists flag and the
    // tag set below.
    plan[1].RxFreqDup = 1.0;
    plan[1].Exists = true;
    plan[5].DefaultTag = "OLD";
    InitChannelPlan(plan);
    EXPECT_EQ(plan, BuiltPlan());
}

TEST(MarinePlan, NoArgumentFormFillsTheProgramWidePlan) {
    // The global plan is shared by the whole test program, so it is reset here and again at the
    // end. Otherwise the result could depend on which tests ran before.
    ResetProgramState();
    InitChannelPlan();
    EXPECT_EQ(gChannelPlan, BuiltPlan());
    ResetProgramState();
}

// ---- Weather plan ----

struct WxCase {
    int index;
    const char* label;
    double freq;
    const char* tag;
};

// Keep the rows in index order and without gaps: the weather table test reads kWx[j] as the data
// of plan entry j + 1.
const WxCase kWx[] = {
    {1, "WX01[162.550MHz]", 162.550, "162.550MHZ"}, {2, "WX02[162.400MHz]", 162.400, "162.400MHZ"},
    {3, "WX03[162.475MHz]", 162.475, "162.475MHZ"}, {4, "WX04[162.425MHz]", 162.425, "162.425MHZ"},
    {5, "WX05[162.450MHz]", 162.450, "162.450MHZ"}, {6, "WX06[162.500MHz]", 162.500, "162.500MHZ"},
    {7, "WX07[162.525MHz]", 162.525, "162.525MHZ"}, {8, "WX08[161.650MHz]", 161.650, "161.650MHZ"},
    {9, "WX09[161.775MHz]", 161.775, "161.775MHZ"}, {10, "WX10[163.275MHz]", 163.275, "163.275MHZ"},
};

TEST(WeatherPlan, TenReceiveOnlyEntriesFromIndexOne) {
    WeatherPlan plan{};
    LoadWxPlan(plan);
    // The plan counts from 1, so entry 0 must still equal a default record after loading.
    EXPECT_EQ(plan[0], ChannelPlanRec{});
    for (const WxCase& c : kWx) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        const ChannelPlanRec& p = plan[c.index];
        EXPECT_TRUE(p.Exists);
        EXPECT_EQ(p.Label, c.label);
        // A transmit frequency of 0 is what makes the entry receive only. MakeChList later turns
        // it into TxEnable false, although DuplexAllowed is true here.
        EXPECT_EQ(p.TxFreq, 0.0);
        EXPECT_EQ(p.RxFreq, c.freq);
        EXPECT_EQ(p.RxFreqDup, c.freq);
        EXPECT_TRUE(p.DuplexAllowed);
        EXPECT_FALSE(p.LowPower);
        EXPECT_EQ(p.DefaultTag, c.tag);
    }
}

TEST(WeatherPlan, AddWxStoresEveryArgumentAndIgnoresAnIndexOutsideThePlan) {
    WeatherPlan plan{};
    // The last argument ends up in Exists, the first field of the record; the others keep their
    // order. Three different frequencies are used so that a swap between them would show.
    AddWx(plan, 4, "L", 1.5, 2.5, 3.5, true, true, "T", false);
    EXPECT_EQ(plan[4], (ChannelPlanRec{false, "L", 1.5, 2.5, 3.5, true, true, "T"}));
    // The copy is taken after the valid call, so the comparison below also proves that entry 4
    // survives the two rejected calls. Index 11 is the first one past the ten weather entries.
    const WeatherPlan before = plan;
    AddWx(plan, 11, "X", 1, 1, 1, true, true, "X", true);
    AddWx(plan, -1, "X", 1, 1, 1, true, true, "X", true);
    EXPECT_EQ(plan, before);
}

// ---- Default marine tables ----

// The default rows, one line per channel: label, slot, then the USA, INTL and CANADA cells. A cell is "-"
// (not a row of that table) or a name ("..." or empty) followed by flags: D duplex, L low power, P power up,
// R receive only, off = the row leaves the channel disabled.
const char* const kDefaultRows = R"(
| 01 | 2 | - | "TELEPHONE" D | "TELEPHONE" D |
| 01A | 3 | "VTS" | - | - |
| 02 | 4 | - | "TELEPHONE" D | "TELEPHONE" D |
| 03 | 6 | - | "TELEPHONE" D | "TELEPHONE" D |
| 03A | 7 | empty | - | - |
| 04 | 8 | - | "INTL" D | - |
| 04A | 9 | - | - | "CCG" |
| 05 | 10 | - | "INTL" D | - |
| 05A | 11 | "VTS" | - | "VTS" |
| 06 | 12 | "SAFTY" | "SAFETY" | "SAFETY" |
| 07 | 14 | - | "INTL" D | - |
| 07A | 15 | "COMMERCIAL" | - | "COMMERCIAL" |
| 08 | 16 | "COMMERCIAL" | "COMMERCIAL" | "COMMERCIAL" |
| 09 | 18 | "CALLING" | "CALLING" | "CALLING" |
| 10 | 20 | "COMMERCIAL" | "COMMERCIAL" | "COMMERCIAL" |
| 11 | 22 | "VTS" | "VTS" | "VTS" |
| 12 | 24 | "VTS" | "VTS" | "VTS" |
| 13 | 26 | "BRG/BRG" L P | "BRG/BRG" | "BRG/BRG" L P |
| 14 | 28 | "VTS" | "VTS" | "VTS" |
| 15 | 30 | "COMMERCIAL" R | "COMMERCIAL" L | "COMMERCIAL" L |
| 16 | 32 | "DISTRESS" | "DISTRESS" | "DISTRESS" |
| 17 | 34 | "SAR" L | "SAR" L | "SAR" L |
| 18 | 36 | - | "INTL" D | - |
| 18A | 37 | "COMMERCIAL" | - | "COMMERCIAL" |
| 19 | 38 | - | "INTL" D | - |
| 19A | 39 | "COMMERCIAL" | - | "COMMERCIAL" |
| 20 | 40 | "PORT OPR" D | "PORT OPR" D | "PORT OPR" D L |
| 20A | 41 | "PORT OPR" | - | - |
| 21 | 42 | - | "INTL" D | - |
| 21A | 43 | "CCG" | - | "CCG" |
| 22 | 44 | - | "INTL" D | - |
| 22A | 45 | "USCG" | - | "USCG" |
| 23 | 46 | - | "INTL" D | "INTL" D |
| 23A | 47 | "USCG" | - | - |
| 24 | 48 | "TELEPHONE" D | "TELEPHONE" D | "TELEPHONE" D |
| 25 | 50 | "TELEPHONE" D | "TELEPHONE" D | "TELEPHONE" D |
| 26 | 52 | "TELEPHONE" D | "TELEPHONE" D | "TELEPHONE" D |
| 27 | 54 | "TELEPHONE" D | "TELEPHONE" D | "TELEPHONE" D |
| 28 | 56 | "TELEPHONE" D | "TELEPHONE" D | "TELEPHONE" D |
| 60 | 120 | - | "TELEPHONE" D | "TELEPHONE" D |
| 61 | 122 | - | "INTL" D | - |
| 61A | 123 | "CCG" | - | "CCG" |
| 62 | 124 | - | "INTL" D | - |
| 62A | 125 | - | - | "CCG" |
| 63 | 126 | - | "INTL" D | - |
| 63A | 127 | "VTS" | - | "SHIP-SHIP" |
| 64 | 128 | - | "TELEPHONE" D | "USCG" D |
| 64A | 129 | "COMMERCIAL" | - | "TELEPHONE" |
| 65 | 130 | - | "INTL" D | - |
| 65A | 131 | "PORT OPR" | - | "PORT OPR" |
| 66 | 132 | - | "INTL" D | - |
| 66A | 133 | "PORT OPR" | - | "PORT OPR" |
| 67 | 134 | "BRG/BRG" L P | "BRG/BRG" | "BRG/BRG" |
| 68 | 136 | "SHIP-SHIP" | "SHIP-SHIP" | "SHIP-SHIP" |
| 69 | 138 | "PLEASURE" | "PLEASURE" | "PLEASURE" |
| 70 | 140 | "DSC" R | "DSC" R | "DSC" R |
| 71 | 142 | "PLEASURE" | "PLEASURE" | "PLEASURE" |
| 72 | 144 | "SHIP-SHIP" | "SHIP-SHIP" | "SHIP-SHIP" |
| 73 | 146 | "PORT OPR" | "PORT OPR" | "PORT OPR" |
| 74 | 148 | "PORT OPR" | "PORT OPR" | "PORT OPR" |
| 75 | 150 | "PORT OPR" L | "PORT OPR" L | "PORT OPR" L |
| 76 | 152 | "PORT OPR" L | "PORT OPR" L | "PORT OPR" L |
| 77 | 154 | "PORT OPR" L | "PORT OPR" | "PORT OPR" L |
| 78 | 156 | - | "INTL" D | - |
| 78A | 157 | "SHIP-SHIP" | - | "SHIP-SHIP" |
| 79 | 158 | - | "INTL" D | - |
| 79A | 159 | "SHIP-SHIP" | - | "SHIP-SHIP" |
| 80 | 160 | - | "INTL" D | - |
| 80A | 161 | "SHIP-SHIP" | - | "SHIP-SHIP" |
| 81 | 162 | - | "INTL" D | - |
| 81A | 163 | "CCG" | - | "CCG" |
| 82 | 164 | - | "INTL" D | - |
| 82A | 165 | "CCG" | - | "CCG" |
| 83 | 166 | - | "INTL" D | "CCG" D |
| 83A | 167 | "USCG" | - | "CCG" |
| 84 | 168 | "TELEPHONE" D | "TELEPHONE" D | "TELEPHONE" D |
| 85 | 170 | "TELEPHONE" D | "TELEPHONE" D | "TELEPHONE" D |
| 86 | 172 | "TELEPHONE" D | "TELEPHONE" D | "TELEPHONE" D |
| 87 | 174 | empty D off | "TELEPHONE" | "PORT OPR" |
| 87A | 175 | "COMMERCIAL" | - | - |
| 88 | 176 | empty D off | "TELEPHONE" | "PORT OPR" |
| 88A | 177 | "COMMERCIAL" | - | - |
)";

// The defaults describe a row without flags: enabled, simplex, normal power and allowed to
// transmit. ParseCell only ever switches flags on, so each cell needs a fresh ExpectedRow.
struct ExpectedRow {
    std::string name;
    bool duplex = false, low = false, powUp = false, rxOnly = false, off = false;
};

// The values index the arrays per region and follow the order of the last three columns of the
// text, which ParseDefaultRows reads as cells[3 + r]. Reordering them needs the same change in the
// columns and in the region names used for messages.
enum Region { kUsa = 0, kIntl = 1, kCanada = 2 };

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    // A cell of blanks only has no first character to start from, and substr with npos would
    // throw, so it is returned as an empty string.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Parses one cell; false for "-".
bool ParseCell(const std::string& cell, ExpectedRow& row) {
    // The row is left as it was, so the caller has to look at the return value before storing it.
    // "No row" and "row with an empty name" are different results: the second one still sets the
    // power code and flags of a record.
    if (cell == "-") return false;
    std::string rest;
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test. The word empty has no quotes, so it must be handled before the code that looks for the
    // closing quote.
    if (cell.rfind("empty", 0) == 0) {
        rest = cell.substr(5);
    } else {
        // For the cell "BRG/BRG" L P the closing quote is at index 8, so the name is the 7
        // characters from index 1 and the rest is " L P". The search starts at 1 to pass over the
        // opening quote.
        size_t close = cell.find('"', 1);
        row.name = cell.substr(1, close - 1);
        rest = cell.substr(close + 1);
    }
    std::istringstream flags(rest);
    for (std::string f; flags >> f;) {
        if (f == "D")
            row.duplex = true;
        else if (f == "L")
            row.low = true;
        else if (f == "P")
            row.powUp = true;
        else if (f == "R")
            row.rxOnly = true;
        else if (f == "off")
            row.off = true;
        else
            ADD_FAILURE() << "unknown flag " << f;
    }
    return true;
}

struct TableRows {
    std::map<int, ExpectedRow> rows[3];  // by slot, per region
    std::map<int, std::string> labels;   // slot -> label
};

// Turns the text into one map per region plus the labels of all listed slots. A slot gets a label
// even if a region has "-" there, so a slot absent from a region's map means that its table must
// hold a plain reset record.
TableRows ParseDefaultRows() {
    TableRows t;
    std::istringstream in(kDefaultRows);
    for (std::string line; std::getline(in, line);) {
        // The raw string begins with a line break, so its first line is empty.
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream cs(line);
        // The bar at the start of a line gives the empty first cell. The bar at the end gives
        // none, because getline finds no characters after it and stops the loop; a complete line
        // therefore has six cells.
        for (std::string c; std::getline(cs, c, '|');) cells.push_back(Trim(c));
        // "", label, slot, usa, intl, canada
        EXPECT_EQ(cells.size(), 6u) << line;
        // EXPECT_EQ reports a bad line but lets the function go on. Without this exit, the reads
        // of cells[1] to cells[5] below could go past the end of the vector.
        if (cells.size() != 6) continue;
        int slot = std::stoi(cells[2]);
        t.labels[slot] = cells[1];
        for (int r = 0; r < 3; ++r) {
            ExpectedRow row;
            if (ParseCell(cells[3 + r], row)) t.rows[r][slot] = row;
        }
    }
    return t;
}

// Builds the record a loader should leave in a slot. A null row means that the table has no
// default for the slot: the record then keeps its defaults, with power code 0, and gets only its
// position, the duplex permission of the plan and TxEnable.
ChannelRec ExpectedRecord(const MarinePlan& plan, int slot, const ExpectedRow* row) {
    ChannelRec rec;
    rec.Position = static_cast<int16_t>(slot);
    rec.DuplexAllowed = plan[slot].DuplexAllowed;
    rec.TxEnable = true;
    if (row != nullptr) {
        // A row marked off is still loaded in full, only disabled. USA slot 174 thus expects
        // Enable false together with Duplex true and power code 3.
        rec.Enable = !row->off;
        rec.ChTag = row->name;
        rec.Duplex = row->duplex;
        rec.LowPower = row->low;
        rec.TXPower = row->low ? 1 : 3;
        rec.PowUp = row->powUp;
        rec.RxOnly = row->rxOnly;
        rec.TxEnable = !row->rxOnly;
        // This must come after the permission was taken from the plan. USA slot 30 is even, so the
        // plan allows duplex, and only the receive-only flag takes it away again.
        if (row->rxOnly) rec.DuplexAllowed = false;
    }
    return rec;
}

// Google Test makes a new fixture object for each test, so edits to the tables or the plan in one
// test never reach another. The plan has to be built first, since the three loaders read it.
class DefaultTables : public ::testing::Test {
  protected:
    void SetUp() override {
        plan = BuiltPlan();
        LoadUsaChTable(tables[kUsa], plan);
        LoadIntlChTable(tables[kIntl], plan);
        LoadCanadaChTable(tables[kCanada], plan);
    }
    MarinePlan plan;
    std::vector<ChannelRec> tables[3];
};

TEST_F(DefaultTables, EveryRecordMatchesTheDefaultRows) {
    const TableRows t = ParseDefaultRows();
    const char* names[] = {"USA", "INTL", "CANADA"};
    // The row counts guard the text itself. If a line were lost, or a cell wrongly turned into
    // "-", the parsed rows would be fewer than the number given here for USA, INTL or CANADA.
    const size_t rowCounts[] = {56, 57, 59};
    for (const auto& [slot, label] : t.labels) EXPECT_EQ(plan[slot].Label, label) << "slot " << slot;
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(names[r]);
        EXPECT_EQ(t.rows[r].size(), rowCounts[r]);
        // An assertion that ends the test is needed here, because the loop below indexes all 240
        // slots.
        ASSERT_EQ(tables[r].size(), 240u);
        for (int slot = 0; slot < kMarineSlots; ++slot) {
            auto it = t.rows[r].find(slot);
            // The pointer refers into the map of t, which stays unchanged until the end of the
            // test. Null selects the reset record in ExpectedRecord.
            const ExpectedRow* row = it == t.rows[r].end() ? nullptr : &it->second;
            EXPECT_EQ(tables[r][slot], ExpectedRecord(plan, slot, row)) << "slot " << slot;
        }
    }
}

TEST_F(DefaultTables, NotableRows) {
    const auto& usa = tables[kUsa];
    // The name of channel 06 is compared letter by letter and differs between the tables, so the
    // three cells must not be made uniform in the text listing either.
    EXPECT_EQ(usa[12].ChTag, "SAFTY");
    EXPECT_EQ(tables[kIntl][12].ChTag, "SAFETY");
    EXPECT_EQ(tables[kCanada][12].ChTag, "SAFETY");

    // USA 15: receive only although its even slot allows duplex.
    EXPECT_TRUE(plan[30].DuplexAllowed);
    EXPECT_TRUE(usa[30].RxOnly);
    EXPECT_FALSE(usa[30].TxEnable);
    EXPECT_FALSE(usa[30].DuplexAllowed);
    EXPECT_TRUE(usa[30].Enable);
    for (int r : {kIntl, kCanada}) {
        EXPECT_TRUE(tables[r][30].LowPower);
        EXPECT_EQ(tables[r][30].TXPower, 1);
        EXPECT_TRUE(tables[r][30].TxEnable);
    }

    // USA 87 and 88: disabled duplex rows without a name.
    for (int slot : {174, 176}) {
        EXPECT_FALSE(usa[slot].Enable);
        EXPECT_TRUE(usa[slot].Duplex);
        EXPECT_EQ(usa[slot].ChTag, "");
        EXPECT_EQ(usa[slot].TXPower, 3);
    }

    // Power codes: low-power rows 1, other rows 3, reset records 0.
    EXPECT_EQ(usa[34].TXPower, 1);  // 17 "SAR" L
    EXPECT_EQ(usa[32].TXPower, 3);  // 16
    EXPECT_EQ(usa[0].TXPower, 0);   // 00, no row
    EXPECT_TRUE(usa[0].TxEnable);
}

TEST_F(DefaultTables, ReloadingResetsChannelsEditedBefore) {
    const std::vector<ChannelRec> fresh = tables[kUsa];
    // Slot 0 has no default row in the USA table, so loading the rows cannot repair it. Only a
    // reset of all records before the rows are added can bring it back to its fresh state.
    ChannelRec& ch00 = tables[kUsa][0];
    ch00.Enable = true;
    ch00.ChTag = "EDITED";
    ch00.ScanMemory = true;
    ch00.Scramble = 5;
    ch00.TXPower = 2;
    tables[kUsa][32].ScanMemory = true;
    // Shortening the table keeps the edited slot 0 and drops slots 3 to 239, so the loader has to
    // restore the size as well as the content.
    tables[kUsa].resize(3);
    LoadUsaChTable(tables[kUsa], plan);
    EXPECT_EQ(tables[kUsa], fresh);
    EXPECT_FALSE(tables[kUsa][0].Enable);
    EXPECT_EQ(tables[kUsa][0].ChTag, "");
}

TEST(DefaultRow, AddChUpperCasesTheNameAndReceiveOnlyDropsDuplexAndTransmit) {
    const MarinePlan plan = BuiltPlan();
    std::vector<ChannelRec> t;
    InitChTable(t, plan);
    // InitChTable has to run first: t is empty until then, and AddCh changes existing records.
    // Slot 40 is even and starts with duplex allowed, so the false permission below can only come
    // from the receive-only flag, while the Duplex flag itself stays set.
    AddCh(t, 40, true, true, false, "Port opr", true, true);
    EXPECT_EQ(t[40].ChTag, "PORT OPR");
    EXPECT_TRUE(t[40].RxOnly);
    EXPECT_FALSE(t[40].DuplexAllowed);
    EXPECT_FALSE(t[40].TxEnable);
    EXPECT_TRUE(t[40].Duplex);
    EXPECT_TRUE(t[40].PowUp);
    EXPECT_EQ(t[40].TXPower, 3);

    // A later row without receive only allows transmitting again but keeps the dropped duplex permission.
    AddCh(t, 40, false, false, true, "x", false, false);
    EXPECT_TRUE(t[40].TxEnable);
    EXPECT_FALSE(t[40].DuplexAllowed);
    EXPECT_EQ(t[40].TXPower, 1);

    // Slots -1 and 240 lie just outside the table. AddCh must ignore them without growing the
    // table or changing a record.
    const std::vector<ChannelRec> before = t;
    AddCh(t, 240, false, false, false, "X", false, true);
    AddCh(t, -1, false, false, false, "X", false, true);
    EXPECT_EQ(t, before);
}

TEST(DefaultRow, NoArgumentFormsFillTheProgramWideTables) {
    ResetProgramState();
    // The argument-free loaders read the program-wide plan, so it must be built before them. With
    // an unbuilt plan the duplex permissions would not match those of the local tables.
    InitChannelPlan();
    LoadUsaChTable();
    LoadIntlChTable();
    LoadCanadaChTable();
    MarinePlan plan = BuiltPlan();
    std::vector<ChannelRec> usa, intl, can;
    LoadUsaChTable(usa, plan);
    LoadIntlChTable(intl, plan);
    LoadCanadaChTable(can, plan);
    EXPECT_EQ(gChUsa, usa);
    EXPECT_EQ(gChInt, intl);
    EXPECT_EQ(gChCan, can);
    ResetProgramState();
}

// ---- Weather table and directories ----

TEST(WeatherTable, BuiltFromTheWeatherPlan) {
    WeatherPlan plan{};
    LoadWxPlan(plan);
    ChannelRec stale;
    stale.Scramble = 7;
    stale.ChTag = "OLD";
    // There are more records than the plan has entries, all with old values. MakeChList must
    // shrink the list to ten and start each record anew, or Scramble 7 would remain.
    std::vector<ChannelRec> wx(15, stale);
    MakeChList(wx, plan, false);
    ASSERT_EQ(wx.size(), 10u);
    for (int j = 0; j < 10; ++j) {
        SCOPED_TRACE("record " + std::to_string(j));
        ChannelRec expected;
        // Records count from 0 and plan entries from 1, so record 0 carries Position 1.
        expected.Position = static_cast<int16_t>(j + 1);
        expected.Enable = true;
        expected.Duplex = true;
        expected.DuplexAllowed = true;
        expected.TxEnable = false;
        expected.ChTag = kWx[j].tag;
        EXPECT_EQ(wx[j], expected);
    }
    EXPECT_EQ(wx[0].Position, 1);
    EXPECT_EQ(wx[0].ChTag, "162.550MHZ");
}

TEST(WeatherTable, MakeChListSkipsMissingEntriesAndHonoursNoDuplex) {
    // Entry 3 has a false last argument and so does not exist. Entry 2 has a label ending in A and
    // a transmit frequency; entry 5 has neither. These differences produce the opposite DispayA
    // and TxEnable values checked below.
    WeatherPlan plan{};
    AddWx(plan, 2, "07A", 156.35, 156.35, 0, true, true, "TWO", true);
    AddWx(plan, 3, "X", 0, 0, 0, true, false, "GONE", false);
    AddWx(plan, 5, "09", 0, 156.45, 0, false, false, "FIVE", true);
    std::vector<ChannelRec> out;
    MakeChList(out, plan, true);
    ASSERT_EQ(out.size(), 2u);
    // Position is the index in the plan, not in the list: leaving out entry 3 moves the second
    // record up but it still says 5.
    EXPECT_EQ(out[0].Position, 2);
    EXPECT_TRUE(out[0].DispayA);
    EXPECT_TRUE(out[0].TxEnable);
    EXPECT_TRUE(out[0].LowPower);
    EXPECT_TRUE(out[0].Duplex);          // from the plan
    EXPECT_FALSE(out[0].DuplexAllowed);  // withdrawn by noDuplex
    EXPECT_EQ(out[0].ChTag, "TWO");
    EXPECT_EQ(out[1].Position, 5);
    EXPECT_FALSE(out[1].DispayA);
    EXPECT_FALSE(out[1].TxEnable);
    EXPECT_FALSE(out[1].Duplex);

    // A plan without entries still gives one fresh record.
    MakeChList(out, WeatherPlan{}, false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], ChannelRec{});
}

TEST(IdDirectory, ClearEmptiesEveryEntry) {
    std::array<IdEntryRec, kMemoryIds + 1> dir;
    // All entries are filled first, including the one at index 0, so an entry that the clearing
    // passes over would be noticed.
    for (IdEntryRec& e : dir) e = IdEntryRec{true, "NAME", "1234567890"};
    ClearIdDirectory(dir);
    for (const IdEntryRec& e : dir) EXPECT_EQ(e, IdEntryRec{});
}

}  // namespace
