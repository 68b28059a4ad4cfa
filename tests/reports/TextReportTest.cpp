// The text report against texts typed out, byte for byte: of every model, one data set that shows every
// section (golden/), and one data set with every field away from its default; the report never changes
// the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "model/Models.h"
#include "reports/TextReport.h"
#include "tests/reports/ReportTestSupport.h"

using namespace report_test;

namespace {

// ---- Every model on one data set, against the report typed out in a file per model.

// New data of the model with every section of the report shown and, in each table, a few records that
// show every column's texts; the LMR/EXP records, the directories and the call signs of the data set
// with every field away from its default. The rest is new data.
RadioData EverySectionData(int model) {
    RadioData d = NewData(model);
    d.setup.UsableGroup[3].Usable = true;
    d.setup.ExpGroup.Usable = true;

    // Marine: some default rows stay on (receive only, duplex, low power and power up, an empty name,
    // channels from 60 on), and channels 00 and 119A, which are no default rows, come on.
    const auto keepOn = [](std::vector<ChannelRec>& table, std::initializer_list<int> slots) {
        for (ChannelRec& r : table)
            r.Enable = std::find(slots.begin(), slots.end(), r.Position) != slots.end();
    };
    keepOn(d.chUsa, {0, 3, 7, 26, 30, 32, 40, 140, 177, 239});
    keepOn(d.chInt, {2, 30, 120});
    keepOn(d.chCan, {40, 125});
    d.chUsa[0].Scramble = 3;  // the switch off: no code shown
    d.chUsa[32].ScanMemory = true;
    d.chUsa[32].Scramble = 6;
    d.chUsa[177].Scramble = 4;
    d.chUsa[239].TxEnable = false;

    d.chWx[1].Enable = false;
    d.chWx[2].ScanMemory = true;
    d.chWx[3].ChTag = "";

    const RadioData changed = ChangedData();
    d.chExp = changed.chExp;
    d.memoryId = changed.memoryId;
    d.groupId = changed.groupId;
    d.setup.Atis.CallSign = changed.setup.Atis.CallSign;
    return d;
}

// The report of a model as a saved file holds it: CR LF line ends, the last line ended too.
std::string GoldenFile(int model) {
    const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "golden" /
                                       ("text_report_model" + std::to_string(model) + ".txt");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "no file " << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FileLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return lines;
}

class EverySectionReportTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { ResetWithPlans(); }
};

TEST_P(EverySectionReportTest, IsTheTypedFileByteForByte) {
    const int model = GetParam();
    const RadioData d = EverySectionData(model);
    const std::string golden = GoldenFile(model);
    ExpectSameLines(BuildTextReportLines(d, model, gChannelPlan), FileLines(golden));
    EXPECT_TRUE(BuildTextReport(d, model, gChannelPlan) + "\r\n" == golden)
        << "the text differs from the file";
}

INSTANTIATE_TEST_SUITE_P(EveryModel, EverySectionReportTest, ::testing::Range(0, kModelCount));

// ---- One data set with every field away from its default.

constexpr const char* kChangedModel5 = R"(
|
|
##### Available CH Group Setup #####|
                                   USA               INTL              Canada            LMR CH            EXP CH            |
Enable                             On                Off               On                On                On                |
TX TOT                             On                Off               On                On                On                |
Priority CH                        16A               Off               LMR6              |
Status Icon                        On                Off               Off               On                |
Status Name                        BOAT              ----              CAN               WORK              WORK              |
|
##### Common Setup #####|
[Starting TX Mode]|
TX Po Display:                     Last TX Po                         |
|
[Scanning Function]|
SCAN:                              Off               |
Resume Time:                       1Sec              |
PTT SCAN Clear:                    Off               |
Dual Watch:                        Off               |
|
[Weather CH Function]|
Weather Alert:                     Off                                |)";

// The channel and weather sections, alike for both models.
constexpr const char* kChangedMarineAndWx = R"(
|
##### Programable USA Channel #####|
CH   RX(MHz)  TX(MHz)  TX  LOW  UP  DUP  MEM  VS  CH Name|
---  -------  -------  --  ---  --  ---  ---  --  ------------|
15   156.750  ---.---  --  ---  --  ---  ---  --  COMMERCIAL  |
16   156.800  156.800  TX  LOW  UP  ---  MEM   2  DISTRESS    |
20   161.600  157.000  TX  ---  --  DUP  ---  --              |
20A  ---.---  157.000  TX  ---  --  DUP  ---  --  PORT OPR    |
64A  156.225  156.225  TX  ---  --  ---  ---  --  ÉCOLE       |
119A 158.975  158.975  TX  ---  --  ---  ---  --  ABCDEFGHIJKL|
|
##### Programable Canada Channel #####|
CH   RX(MHz)  TX(MHz)  TX  LOW  UP  DUP  MEM  VS  CH Name|
---  -------  -------  --  ---  --  ---  ---  --  ------------|
|
##### Programable Wx Channel #####|
CH  ENABLE  MEM  CH Name|
--  ------  ---  ------------|
1   ------  MEM  NOAA ONE    |
2   ENABLE  ---              |
3   ENABLE  ---  162.475MHZ  |
4   ENABLE  ---  162.425MHZ  |
5   ENABLE  ---  162.450MHZ  |
6   ENABLE  ---  162.500MHZ  |
7   ENABLE  ---  162.525MHZ  |
8   ENABLE  ---  161.650MHZ  |
9   ENABLE  ---  161.775MHZ  |
10  ENABLE  MEM  163.275MHZ  |)";

// The LMR/EXP records 5-40 are left as new data has them: EXP records of no channel, in every group.
constexpr const char* kChangedModel5Lmr = R"(
|
##### Programable LMR Channel #####|
CH  CHD   ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name      W/N  RXT      CMP  TXT|
--  ----  ------  --------  --------  ---  --  ---  --  ------------  --  -------  ---  -------|
1   A  1  ENABLE  150.0000  150.0125  LOW  UP  MEM   3  WORK          N   67.0Hz   CMP  254.1Hz|
2   bdno  ------  ---.----  163.5000  ---  --  ---  --  ------------  --  023N     ---  754I   |
3         ------  161.0000  161.0000  ---  UP  MEM   0  BRIDGE        --  77.0Hz   ---  023I   |
4   q ty  ------  157.1200  ---.----  LOW  --  ---   1  ABCDEFGHIJKL  N            CMP         |)";

// What follows the record number, which the tests fill to four characters. It opens with six
// blanks: four for the empty CHD cell and two that part it from ENABLE.
constexpr const char* kLmrUnusedModel5 =
    "      ------  ---.----  ---.----  ---  --  ---  --  ------------  --  -------  ---  -------";

// The same four records as in the LMR table, with the three group columns in place of ENABLE.
// Records 1 and 2 have LmrExp set and show no group. Record 3 is an EXP record in groups 1 and 3,
// so it reads USE, dashes, USE here and, though its Enable is set, dashes under ENABLE in the LMR
// table. Record 4 is in no group.
constexpr const char* kChangedModel5Exp = R"(
|
##### Programable EXP Channel #####|
CH  CHD   USA  INT  CAN  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name      W/N  RXT      CMP  TXT|
--  ----  ---  ---  ---  --------  --------  ---  --  ---  --  ------------  --  -------  ---  -------|
1   A  1  ---  ---  ---  150.0000  150.0125  LOW  UP  MEM   3  WORK          N   67.0Hz   CMP  254.1Hz|
2   bdno  ---  ---  ---  ---.----  163.5000  ---  --  ---  --  ------------  --  023N     ---  754I   |
3         USE  ---  USE  161.0000  161.0000  ---  UP  MEM   0  BRIDGE        --  77.0Hz   ---  023I   |
4   q ty  ---  ---  ---  157.1200  ---.----  LOW  --  ---   1  ABCDEFGHIJKL  N            CMP         |)";

// An untouched record belongs to all three groups, so it reads USE three times even though it
// holds no frequency.
constexpr const char* kExpUnusedModel5 =
    "      USE  USE  USE  ---.----  ---.----  ---  --  ---  --  ------------  --  -------  ---  -------";

TEST(ChangedDataReportTest, Model5IsTheWrittenOutTextByteForByte) {
    ResetWithPlans();
    const RadioData d = ChangedData();
    // Stored 33 prints as "16A", since 33 / 2 is 16 and the odd slot adds the A. Stored 245 prints
    // as "LMR6", since the LMR records start at 240. ChangedData sets nothing but Usable on the
    // EXP half, whose TX TOT and name come out like those of the LMR group. The blank name of the
    // second group prints as "----".
    std::vector<std::string> expected = Lines(kChangedModel5);
    // International is switched off in this data and has no section, while Canada is on without an
    // enabled channel and shows its headings alone. Channel 20A is marked duplex, but its slot has
    // no duplex frequency, so the RX cell holds dashes. VS shows the stored Scramble less 4:
    // channel 16 stores 6 and shows 2. A weather channel with an empty name gets blanks, and a
    // disabled one keeps its line.
    Append(expected, Lines(kChangedMarineAndWx));
    // CTCSS number 1 prints as 67.0Hz and 50 as 254.1Hz. DCS numbers 1 and 105 print as 023N and
    // 023I, so the codes run through a second time from 105; 208 prints as 754I. Record 3 has
    // CTCSS 5 and DCS 10 for receiving and shows only the tone, 77.0Hz. Record 4 holds numbers
    // outside the lists, 60 and 300, which leave blank cells, whereas a tone that is not set shows
    // dashes.
    Append(expected, Lines(kChangedModel5Lmr));
    // Records 1 to 4 are in the fixture and the rest are alike, so they are made here. The last
    // record counts in, because no fixture follows that holds it.
    for (int n = 5; n <= kExpChannels; ++n) expected.push_back(Pad(std::to_string(n), 4) + kLmrUnusedModel5);
    Append(expected, Lines(kChangedModel5Exp));
    for (int n = 5; n <= kExpChannels; ++n) expected.push_back(Pad(std::to_string(n), 4) + kExpUnusedModel5);
    ExpectSameLines(BuildTextReportLines(d, 5, gChannelPlan), expected);
}

// The same data as for model 5, seen by a model with NMEA, DSC and ATIS sections. The fifth column
// is the EXP group, so the stored priority channel 245 reads "EXP6" instead of "LMR6". Offset Time
// is the stored number less 12 in hours: 3 gives -9:00. The User MMSI is stored with ten digits
// and shown with nine, and its count of 3 matches the image byte that ChangedData sets.
constexpr const char* kChangedModel0 = R"(
|
|
##### Available CH Group Setup #####|
                                   USA               INTL              Canada            EXP CH            |
Enable                             On                Off               On                On                |
TX TOT                             On                Off               On                On                |
Priority CH                        16A               Off               EXP6              |
Status Icon                        On                Off               Off               On                |
Status Name                        BOAT              ----              CAN               WORK              |
|
##### Common Setup #####|
[Starting TX Mode]|
TX Po Display:                     Last TX Po                         |
|
[Scanning Function]|
SCAN:                              Off               |
Resume Time:                       1Sec              |
PTT SCAN Clear:                    Off               |
Dual Watch:                        Off               |
|
[NMEA Data Input]|
Offset Time:                       -9:00             |
Magnetic Variation:                Mag               |
[Weather CH Function]|
Weather Alert:                     Off                                |
Rotary Beep:                       On                |
|
##### DSC Setup (Basic Setup) #####|
[Available DSC CH Group]|
USA:                               Off                 |
INTL:                              On                  |
Canada:                            Off                 |
|
User MMSI:                         366999123   ----- Count : 3|
Distress Cancel Call:              Off               |
Stanby Mode:                       On                |
POS Request:                       Off               Hi                |
POS Send:                          On                Hi                |
|
[DSC Beep Output]|
Send Distress Alert:               Off               |
Received All Ships:                On                |
Received Individual:               Off               |
Received Group:                    On                |
Received Geografic:                Off               |
Received POS Request:              Off               |
Received POS Send:                 On                |
|
##### DSC Setup (Advanced Setup) #####|
[All Ships Call]|
Distress:                          On                Hi                |
Urgency:                           Off               Low               |
Safty:                             Off               Hi                |
Routine:                           On                Low               |
|
[Group Call]|
Distress:                          On                Low               |
Urgency:                           On                Hi                |
Safty:                             Off               Low               |
Routine:                           Off               Hi                |
|
[Individual Call]|
Distress:                          Off               Hi                |
Urgency:                           On                Hi                |
Safty:                             On                Low               |
Routine:                           Off               Low               |
|
##### DSC Setup (Display Setup) #####|
Individual ACK Menu:               Off               |
Individual ACK Message Menu:       On                |
POS Request ACK Menu:              Off               |
|
##### ATIS Setup (Common) #####|
                                   USA               INTL              Canada            EXP CH            |
Usable ATIS CH Group:              On                Off               On                Off               |
ATIS Code:                         0123456789        |
Usable ATIS Killer CH Group:       Off               On                Off               On                |
|
##### ATIS Setup (Call Sign) #####|
          MID       Display                     MID       Display   |
No.1      201       D1                  No.11     211       D11       |
No.2      202       D2                  No.12     212       D12       |
No.3      203       D3                  No.13     213       D13       |
No.4      204       D4                  No.14     214       D14       |
No.5      205       D5                  No.15     215       D15       |
No.6      206       D6                  No.16     216       D16       |
No.7      207       D7                  No.17     217       D17       |
No.8      208       D8                  No.18     218       D18       |
No.9      209       D9                  No.19     219       D19       |
No.10     210       D10                 No.20     220       D20       |)";

// Records 1 to 3, each with another gap. An empty name or number is filled with dashes for itself
// alone, and record 3 is listed with its name although its first field is false. Numbers lose
// their tenth digit here too, as in 2111111110.
constexpr const char* kChangedModel0Ids = R"(
|
##### Memory ID Setting #####|
No.  Station Name  MMSI|
---  ------------  ---------|
1    HARBOUR       211111111|
2    ------------  366000001|
3    OLDBOAT       ---------|)";

// Starts with the last memory record instead of an empty line, because the test puts the unused
// records 4 to 39 in front of it. The group table then begins in the same fixture and breaks off
// after its first record.
constexpr const char* kChangedModel0Tail = R"(
40   LAST ONE      123456789|
|
##### Group ID Setting #####|
No.  Group Name    MMSI|
---  ------------  ---------|
1    FLEET         012345678|)";

// Starts with the last group record, behind the unused records 2 to 9 that the test adds. In the
// table below, record 3 reads ENABLE, while model 5 shows dashes for it under LMR, where only
// records with LmrExp set read ENABLE.
constexpr const char* kChangedModel0Exp = R"(
10   CLUB          099999999|
|
##### Programable EXP Channel #####|
CH  CHD  ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name|
--  ---  ------  --------  --------  ---  --  ---  --  ------------|
1   A  1  ENABLE  150.0000  150.0125  LOW  UP  MEM   3  WORK        |
2   bdno  ------  ---.----  163.5000  ---  --  ---  --  ------------|
3         ENABLE  161.0000  161.0000  ---  UP  MEM   0  BRIDGE      |
4   q ty  ------  157.1200  ---.----  LOW  --  ---   1  ABCDEFGHIJKL|)";

TEST(ChangedDataReportTest, Model0IsTheWrittenOutTextByteForByte) {
    ResetWithPlans();
    const RadioData d = ChangedData();
    std::vector<std::string> expected = Lines(kChangedModel0);
    Append(expected, Lines(kChangedMarineAndWx));
    Append(expected, Lines(kChangedModel0Ids));
    // Stops before the last record, which the next fixture opens with. The loop over the group
    // records does the same, but the one over the EXP records runs to the end, as nothing follows
    // it.
    for (int n = 4; n < kMemoryIds; ++n)
        expected.push_back(Pad(std::to_string(n), 5) + "------------  ---------");
    Append(expected, Lines(kChangedModel0Tail));
    for (int n = 2; n < kGroupIds; ++n)
        expected.push_back(Pad(std::to_string(n), 5) + "------------  ---------");
    Append(expected, Lines(kChangedModel0Exp));
    for (int n = 5; n <= kExpChannels; ++n) {
        expected.push_back(Pad(std::to_string(n), 4) +
                           "      ------  ---.----  ---.----  ---  --  ---  --  ------------");
    }
    ExpectSameLines(BuildTextReportLines(d, 0, gChannelPlan), expected);
}

// The LMR/EXP table of every model: title, heading pair with the lengths given for them, and the lines of
// the first two records.
struct ExpLmrCase {
    int model;
    const char* title;
    const char* heading;
    size_t headingLength;
    const char* dashes;
    size_t dashesLength;
    const char* first;
    const char* second;
    bool expTableFollows;  // the EXP table of its own stands after this one
};

const ExpLmrCase kExpLmrCases[] = {
    {0, "##### Programable EXP Channel #####",
     "CH  CHD  ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name", 62,
     "--  ---  ------  --------  --------  ---  --  ---  --  ------------", 67,
     "1   A  1  ENABLE  150.0000  150.0125  LOW  UP  MEM   3  WORK        ",
     "2   bdno  ------  ---.----  163.5000  ---  --  ---  --  ------------", false},
    {1, "##### Programable EXP Channel #####", "CH  CHD  ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM", 49,
     "--  ---  ------  --------  --------  ---  --  ---", 49,
     "1   A  1  ENABLE  150.0000  150.0125  LOW  UP  MEM  ",
     "2   bdno  ------  ---.----  163.5000  ---  --  ---  ", false},
    {2, "##### Programable LMR Channel #####",
     "CH  CHD  ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name      W/N  RXT      CMP  TXT", 90,
     "--  ---  ------  --------  --------  ---  --  ---  --  ------------  --  -------  ---  -------", 94,
     "1   A  1  ENABLE  150.0000  150.0125  LOW  UP  MEM   3  WORK          N   67.0Hz   CMP  254.1Hz",
     "2   bdno  ------  ---.----  163.5000  ---  --  ---  --  ------------  --  023N     ---  754I   ",
     false},
    {3, "##### Programable EXP Channel #####",
     "CH  CHD  ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name", 62,
     "--  ---  ------  --------  --------  ---  --  ---  --  ------------", 67,
     "1   A  1  ENABLE  150.0000  150.0125  LOW  UP  MEM   3  WORK        ",
     "2   bdno  ------  ---.----  163.5000  ---  --  ---  --  ------------", false},
    {4, "##### Programable LMR Channel #####",
     "CH  CHD   ENABLE  RX(MHz)   TX(MHz)   LOW  UP  VS  CH Name      W/N  RXT      CMP  TXT", 86,
     "--  ----  ------  --------  --------  ---  --  --  ------------  --  -------  ---  -------", 90,
     "1   A  1  ENABLE  150.0000  150.0125  LOW  UP   3  WORK          N   67.0Hz   CMP  254.1Hz",
     "2   bdno  ------  ---.----  163.5000  ---  --  --  ------------  --  023N     ---  754I   ", false},
    {5, "##### Programable LMR Channel #####",
     "CH  CHD   ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name      W/N  RXT      CMP  TXT", 91,
     "--  ----  ------  --------  --------  ---  --  ---  --  ------------  --  -------  ---  -------", 95,
     "1   A  1  ENABLE  150.0000  150.0125  LOW  UP  MEM   3  WORK          N   67.0Hz   CMP  254.1Hz",
     "2   bdno  ------  ---.----  163.5000  ---  --  ---  --  ------------  --  023N     ---  754I   ", true},
    {6, "##### Programable LMR Channel #####",
     "CH  CHD   ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name      W/N  RXT      CMP  TXT", 91,
     "--  ----  ------  --------  --------  ---  --  ---  --  ------------  --  -------  ---  -------", 95,
     "1   A  1  ENABLE  150.0000  150.0125  LOW  UP  MEM   3  WORK          N   67.0Hz   CMP  254.1Hz",
     "2   bdno  ------  ---.----  163.5000  ---  --  ---  --  ------------  --  023N     ---  754I   ",
     false},
};

TEST(ChangedDataReportTest, LmrExpTableOfEveryModel) {
    ResetWithPlans();
    const RadioData d = ChangedData();
    for (const ExpLmrCase& c : kExpLmrCases) {
        SCOPED_TRACE("model " + std::to_string(c.model));
        const std::vector<std::string> lines = BuildTextReportLines(d, c.model, gChannelPlan);
        auto title = std::find(lines.begin(), lines.end(), c.title);
        ASSERT_NE(title, lines.end());
        ASSERT_GE(lines.end() - title, 1 + 2 + kExpChannels);
        EXPECT_EQ(title[1], c.heading);
        EXPECT_EQ(title[1].size(), c.headingLength);
        EXPECT_EQ(title[2], c.dashes);
        EXPECT_EQ(title[2].size(), c.dashesLength);
        EXPECT_EQ(title[3], c.first);
        EXPECT_EQ(title[4], c.second);
        // The section lists all 40 records and is the last one but for an EXP table of its own.
        const ptrdiff_t section = 1 + 2 + kExpChannels;
        EXPECT_EQ(lines.end() - title, c.expTableFollows ? section * 2 + 1 : section);
    }
    const std::vector<std::string> five = BuildTextReportLines(d, 5, gChannelPlan);
    EXPECT_EQ(five[five.size() - kExpChannels - 2].size(), 98u);
    EXPECT_EQ(five[five.size() - kExpChannels - 1].size(), 102u);
}

// ---- The report reads the data and changes nothing of it.

TEST(TextReportTest, BuildingChangesNoRecordAndNoImageByte) {
    ResetWithPlans();
    for (int model = 0; model < kModelCount; ++model) {
        for (const RadioData& original : {NewData(model), ChangedData()}) {
            RadioData d = original;
            BuildTextReportLines(d, model, gChannelPlan);
            EXPECT_TRUE(d == original) << "model " << model;
            EXPECT_TRUE(d.image == original.image) << "model " << model;

            // The same through the program's own data.
            gData = original;
            gModelType = model;
            BuildTextReportLines();
            EXPECT_TRUE(gData == original) << "model " << model;
        }
    }
    // In particular the frequencies shown on the 5 kHz raster stay as they were in the records.
    RadioData d = ChangedData();
    BuildTextReport(d, 5, gChannelPlan);
    EXPECT_EQ(d.chExp[1].Rxfreq, 150.003);
    EXPECT_EQ(d.chExp[4].Rxfreq, 157.1234);
}

// ---- Section order and the edge cases of single lines.

std::vector<std::string> Titles(const std::vector<std::string>& lines) {
    // Keeps the section titles in report order. The prefix includes the blank after the five
    // signs, and no other line of the report starts with it.
    std::vector<std::string> titles;
    for (const std::string& l : lines) {
        if (l.starts_with("##### ")) titles.push_back(l);
    }
    return titles;
}

TEST(TextReportTest, SectionsFollowInTheirOrderUnderTheirConditions) {
    ResetWithPlans();
    // New data has the three marine groups on and the LMR and EXP halves off. With two marine
    // groups switched off only the USA table is left, while the weather table stays, as it does
    // not hang on these groups.
    RadioData usaOnly = NewData(5);
    usaOnly.setup.UsableGroup[1].Usable = false;
    usaOnly.setup.UsableGroup[2].Usable = false;
    EXPECT_EQ(Titles(BuildTextReportLines(usaOnly, 5, gChannelPlan)),
              (std::vector<std::string>{"##### Available CH Group Setup #####", "##### Common Setup #####",
                                        "##### Programable USA Channel #####",
                                        "##### Programable Wx Channel #####"}));

    // Every section that model 0 can print, in full order. UsableGroup[3] is the group that brings
    // in the EXP table here, and that table comes last, behind the ID tables.
    RadioData all = NewData(0);
    all.setup.UsableGroup[3].Usable = true;
    all.setup.ExpGroup.Usable = true;  // only model 5 has an EXP table of its own
    EXPECT_EQ(Titles(BuildTextReportLines(all, 0, gChannelPlan)),
              (std::vector<std::string>{
                  "##### Available CH Group Setup #####", "##### Common Setup #####",
                  "##### DSC Setup (Basic Setup) #####", "##### DSC Setup (Advanced Setup) #####",
                  "##### DSC Setup (Display Setup) #####", "##### ATIS Setup (Common) #####",
                  "##### ATIS Setup (Call Sign) #####", "##### Programable USA Channel #####",
                  "##### Programable International Channel #####", "##### Programable Canada Channel #####",
                  "##### Programable Wx Channel #####", "##### Memory ID Setting #####",
                  "##### Group ID Setting #####", "##### Programable EXP Channel #####"}));

    // Model 5 with only the EXP half usable: the EXP table without the LMR one.
    RadioData expOnly = NewData(5);
    // UsableGroup[3] stays off as new data has it, so only the second of model 5's two tables may
    // appear.
    expOnly.setup.ExpGroup.Usable = true;
    const std::vector<std::string> titles = Titles(BuildTextReportLines(expOnly, 5, gChannelPlan));
    EXPECT_EQ(titles.back(), "##### Programable EXP Channel #####");
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "##### Programable LMR Channel #####"), 0);
}

TEST(TextReportTest, TextBeginsWithTwoLineEndsAndHasNoneAfterItsLastLine) {
    ResetWithPlans();
    for (int model = 0; model < kModelCount; ++model) {
        const std::string text = BuildTextReport(ChangedData(), model, gChannelPlan);
        EXPECT_TRUE(text.starts_with("\r\n\r\n##### Available CH Group Setup #####\r\n")) << model;
        EXPECT_FALSE(text.ends_with("\n")) << model;
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            ASSERT_TRUE(at > 0 && text[at - 1] == '\r')
                << "a line feed without its carriage return, model " << model;
        }
        // Every section opens with exactly one empty line.
        const std::vector<std::string> lines = BuildTextReportLines(ChangedData(), model, gChannelPlan);
        for (size_t i = 2; i < lines.size(); ++i) {
            if (!lines[i].starts_with("##### ")) continue;
            EXPECT_EQ(lines[i - 1], "") << lines[i];
            EXPECT_TRUE(i == 2 || !lines[i - 2].empty()) << lines[i];
        }
    }
}

TEST(TextReportTest, OffsetTimeOutsideItsListLeavesItsLineOut) {
    ResetWithPlans();
    // Only these two models print the NMEA block. The list runs from 0 to 24, and -1 and 25 are
    // its nearest neighbours outside. For them the whole line is missing, so Magnetic Variation
    // moves up to directly below the block's title.
    for (int model : {0, 3}) {
        for (int offset : {-1, 25}) {
            RadioData d = NewData(model);
            d.setup.Common.OffsetTime = static_cast<int16_t>(offset);
            const std::vector<std::string> lines = BuildTextReportLines(d, model, gChannelPlan);
            auto nmea = std::find(lines.begin(), lines.end(), "[NMEA Data Input]");
            ASSERT_NE(nmea, lines.end());
            EXPECT_TRUE(nmea[1].starts_with("Magnetic Variation:")) << nmea[1];
        }
        RadioData d = NewData(model);
        // The last valid number: 24 less 12 is 12 hours, shown with a plus sign. It makes sure
        // that the upper end of the list still prints its line.
        d.setup.Common.OffsetTime = 24;
        const std::vector<std::string> lines = BuildTextReportLines(d, model, gChannelPlan);
        auto nmea = std::find(lines.begin(), lines.end(), "[NMEA Data Input]");
        ASSERT_NE(nmea, lines.end());
        EXPECT_EQ(nmea[1], Pad("Offset Time:", 35) + Pad("+12:00", 18));
    }
}

TEST(TextReportTest, UserMmsiShowsItsDigitsNotTheStoredForm) {
    ResetWithPlans();
    // Ten stored digits are shown as the first nine, with a leading zero kept. A shorter number is
    // shown as it is, and an empty one leaves the cell blank, without dashes.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {{"1234567890", "123456789"}, {"", ""}, {"0123456780", "012345678"}, {"98765", "98765"}};
    for (const auto& c : cases) {
        RadioData d = NewData(3);
        d.setup.Dsc.UserMmsi = c.stored;
        const std::vector<std::string> lines = BuildTextReportLines(d, 3, gChannelPlan);
        auto mmsi = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.starts_with("User MMSI:"); });
        ASSERT_NE(mmsi, lines.end());
        // The whole line is compared, so the count must keep its column however many digits are
        // shown: label and digits fill 35 + 12 = 47 characters.
        EXPECT_EQ(*mmsi, Pad("User MMSI:", 35) + Pad(c.shown, 12) + "----- Count : 0") << c.stored;
    }
}

TEST(TextReportTest, PriorityChannelTexts) {
    ResetWithPlans();
    // Numbers 0 to 239 are marine slots, two to a channel, so 239 is 119A. From 240 to 279 they
    // are the 40 LMR or EXP records, so 240 is number 1 and 279 is number 40, with the name that
    // fits the model. Everything else reads "Off", as the values just outside, -1 and 280, show.
    // The index is 32 bits wide so that 65535 stays a positive number.
    const struct {
        int32_t index;
        int model;
        const char* shown;
    } cases[] = {{-1, 5, "Off"},    {0, 5, "00"},     {239, 5, "119A"}, {240, 5, "LMR1"},
                 {279, 2, "LMR40"}, {240, 1, "EXP1"}, {280, 5, "Off"},  {65535, 0, "Off"}};
    for (const auto& c : cases) {
        RadioData d = NewData(c.model);
        d.setup.UsableGroup[0].PriorityCH = c.index;
        const std::vector<std::string> lines = BuildTextReportLines(d, c.model, gChannelPlan);
        auto row = std::find_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.starts_with("Priority CH"); });
        ASSERT_NE(row, lines.end());
        // Cuts out the USA cell, the first behind the label: columns are 18 wide and start at
        // character 35. The other groups keep their default of channel 16 and do not matter here.
        EXPECT_EQ(row->substr(35, 18), Pad(c.shown, 18)) << c.index << " model " << c.model;
    }
}

TEST(TextReportTest, MarineRecordNamingNoPlanSlotGivesNoLine) {
    ResetWithPlans();
    RadioData d = NewData(5);
    for (ChannelRec& r : d.chUsa) r.Enable = false;
    d.chUsa[32].Enable = true;
    d.chUsa[33].Enable = true;
    // Valid positions end at 239. The record is enabled and would print as 16A under its own
    // position, so its missing line can only come from the position.
    d.chUsa[33].Position = 240;  // as no record of the program holds it
    const std::vector<std::string> lines = BuildTextReportLines(d, 5, gChannelPlan);
    auto title = std::find(lines.begin(), lines.end(), "##### Programable USA Channel #####");
    ASSERT_NE(title, lines.end());
    // Index 3 is the first row, behind the title and the two heading lines. Index 4 must already
    // be the empty line before the next section, which shows that the second enabled record
    // printed nothing.
    EXPECT_TRUE(title[3].starts_with("16   156.800"));
    EXPECT_EQ(title[4], "");
}

}  // namespace
