// Reading ".dat" files back: what the writer wrote comes back whole, a file of another model changes
// nothing, and the reader's lenient rules hold case by case.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "files/SettingFileReader.h"
#include "files/SettingFileWriter.h"
#include "model/ImageBits.h"
#include "model/Models.h"
#include "model/Rules.h"
#include "platform/testing/FakePrompter.h"
#include "tests/files/DatFileFixture.h"
#include "tests/files/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class SettingFileReadTest : public DatFileTest {
  protected:
    void SetUp() override {
        DatFileTest::SetUp();
        gAppTitle = "PC Program for KV510 Series";
    }
    FakePrompter prompter;
};

// Gives every field the file carries a value of its own, different for each seed.
void FillDistinct(RadioData& d, int seed) {
    // Takes bit k of i + seed, because the shift binds tighter than the &. For i = 3, seed = 1, k
    // = 0 this is 4 & 1 = 0, and with seed = 2 it is 5 & 1 = 1. For higher k a single flag may
    // agree between two seeds, but the pattern over a run of records is shifted.
    auto bit = [&](int i, int k) { return ((i + seed) >> k & 1) != 0; };
    for (int g = 0; g < 4; ++g) {
        UsableGroupRec& u = d.setup.UsableGroup[g];
        u.Usable = true;
        u.TxTot = bit(g, 0);
        u.StatusIcon = bit(g, 1);
        // The bytes C3 A9 are one accented letter in UTF-8, so the round trip also carries a
        // character outside ASCII.
        u.StatusName = "Grp " + std::to_string(g + seed) + " \xC3\xA9";
        // The fourth group gets no priority or backup channel here. With seed 1 the priority
        // channels are -1, 11 and 21, so a negative value is carried as well.
        if (g < 3) {
            u.PriorityCH = g == 0 ? -1 : 10 * g + seed;
            u.Backup = 100 + g + seed;
        }
    }
    // The reader works out both halves of the fourth group from the kinds of enabled records. They
    // come back usable only because the expansion records filled in below contain both kinds.
    d.setup.ExpGroup.Usable = true;
    // The 30 words from 0x60 to 0x9B are three candidate lists of ten. Where j + seed is divisible
    // by 3 the word is the empty mark 0xFFFF, which puts gaps into the lists: seed 1 starts with
    // 1, 8, empty, 22, 29, empty. The highest channel is at most 29 * 7 + seed, which stays below
    // 290 for the seeds in use.
    for (int j = 0; j < 30; ++j)
        SetWordLE(d.image, 0x60 + 2 * j, (j + seed) % 3 == 0 ? 0xFFFF : j * 7 + seed);
    CommonSetupRec& c = d.setup.Common;
    c.TxPoDisplay = static_cast<int16_t>(seed % 3);
    c.LastTxPower = static_cast<int16_t>(seed + 1);
    c.SQL = static_cast<int16_t>(seed % 16);
    c.LastChGroup = static_cast<int16_t>(seed % 3);
    // Lies above the largest signed 16-bit value, so it would be damaged if it were handled like
    // the int16_t values around it.
    c.LastDisplayCH = 40000 + seed;
    c.MarineLmrCH = 241 + seed;
    c.Scan = bit(0, 0);
    c.ResumeTime = static_cast<int16_t>(seed % 4);
    c.PttScanClear = bit(1, 0);
    c.DualWatch = bit(0, 1);
    c.OffsetTime = static_cast<int16_t>(seed % 25);
    c.MagneticVariation = static_cast<int16_t>(seed % 2);
    c.Weather = seed % 2 ? 3 : 0;
    AtisSetupRec& a = d.setup.Atis;
    for (int i = 0; i < 4; ++i) {
        a.AtisUsable[i] = bit(i, 0);
        a.AtisKillerUsable[i] = bit(i, 1);
    }
    // Stays ten digits long for the small seeds used here: seed 1 gives 1000000001.
    a.AtisCode = std::to_string(1000000000 + seed);
    for (auto* table : {&d.chUsa, &d.chInt, &d.chCan}) {
        for (size_t i = 0; i < table->size(); ++i) {
            ChannelRec& r = (*table)[i];
            int k = static_cast<int>(i);
            r.Enable = bit(k, 0);
            r.LowPower = bit(k, 1);
            r.TXPower = static_cast<uint8_t>((k + seed) % 4);
            r.PowUp = bit(k, 2);
            // The reader sets Duplex only where the plan allows it. A flag set on another channel
            // could not come back, and the record comparison would fail.
            r.Duplex = r.DuplexAllowed && bit(k, 3);
            r.TxEnable = bit(k, 4);
            r.DispayA = bit(k, 5);
            r.ScanMemory = bit(k, 6);
            // Gives 0 or a value from 4 to 7. For k = 1 and seed 1 the bit is set and the result
            // is 4 + 2 % 4 = 6.
            r.Scramble = static_cast<int16_t>(bit(k, 1) ? 4 + (k + seed) % 4 : 0);
            r.ChTag = "CH" + std::to_string(k + seed);
        }
    }
    for (size_t i = 0; i < d.chWx.size(); ++i) {
        d.chWx[i].Enable = bit(static_cast<int>(i), 0);
        d.chWx[i].ScanMemory = bit(static_cast<int>(i), 1);
        d.chWx[i].ChTag = "WX" + std::to_string(i + seed);
    }
    // Entry 0 is left alone, which is why the later comparison of these records also starts at 1.
    for (int n = 1; n <= 40; ++n) {
        ChannelRec& r = d.chExp[n];
        // Enabled throughout, because disabled records do not count when the fourth group is
        // split. LmrExp alternates from record to record, so both kinds are present.
        r.Enable = true;
        r.LmrExp = bit(n, 0);
        r.CHDisplayL = std::to_string(n % 10) + "A";
        r.CHDisplayR = "B" + std::to_string(seed % 10);
        r.Rxfreq = 150.0 + 0.0125 * n + seed;
        // Every fifth record has a transmit frequency of 0.0, so that value makes the round trip
        // too. The others need up to five decimals: n = 1 gives 155.00625.
        r.Txfreq = n % 5 == 0 ? 0.0 : 155.0 + 0.00625 * n;
        r.LowPower = bit(n, 1);
        r.TXPower = static_cast<uint8_t>((n + seed) % 4);
        r.PowUp = bit(n, 2);
        r.ScanMemory = bit(n, 3);
        r.ClockShift = bit(n, 4);
        r.Group = {bit(n, 1), bit(n, 2), bit(n, 3)};
        r.Scramble = static_cast<int16_t>((n + seed) % 8);
        r.ChTag = "EXP" + std::to_string(n + seed);
        r.Narrow = bit(n, 5);
        // The remainders keep the DCS values in 0 to 208 and the CTCSS values in 0 to 50. Transmit
        // and receive use different factors, so swapping the two would be noticed: n = 10 with
        // seed 1 gives 51 and 31.
        r.TxDCS = static_cast<int16_t>((n * 5 + seed) % 209);
        r.RxDCS = static_cast<int16_t>((n * 3 + seed) % 209);
        r.RxComp = bit(n, 6);
        r.TxCTCSS = static_cast<int16_t>((n + seed) % 51);
        r.RxCTCSS = static_cast<int16_t>((n * 2 + seed) % 51);
    }
    // For the seeds in use the sum stays below 256 (7 * 31 + 4 = 221), so the cast cuts nothing
    // off and the eight bytes differ from one another.
    for (int i = 0; i < 8; ++i) d.image[0xA0 + i] = static_cast<uint8_t>(i * 31 + seed);
    // Bit 5 belongs to SEL1 and bit 4 to SEL2. Seed 1 sets bit 5 and clears bit 4, seed 2 does the
    // opposite, so both have to change when one set is read over the other.
    SetBit(d.image[0xA8], seed % 2, 5);
    SetBit(d.image[0xA8], (seed / 2) % 2, 4);
}

TEST_F(SettingFileReadTest, WriteReadWriteGivesTheSameBytesOnEveryModel) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        // New data, and data where every carried field differs from what the reader starts from.
        RadioData fresh = NewData(model);
        RadioData rich = NewData(model);
        FillDistinct(rich, 1);
        for (const RadioData* source : {&fresh, &rich}) {
            const std::string first = BuildSettingFileText(*source, model, "KV510");
            RadioData target = NewData(model);
            FillDistinct(target, 2);
            SettingFileLoad r = ReadSettingText(first, target, model, prompter);
            ASSERT_TRUE(r.taken);
            EXPECT_EQ(BuildSettingFileText(target, model, "KV510"), first);
        }
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

// Looks at the records themselves. Comparing texts alone would miss a value that is dropped by the
// writer and the reader alike.
TEST_F(SettingFileReadTest, CarriedRecordsComeBackAsTheyWere) {
    RadioData source = NewData(5);
    FillDistinct(source, 1);
    RadioData target = NewData(5);
    ASSERT_TRUE(ReadSettingText(BuildSettingFileText(source, 5, "KV510"), target, 5, prompter).taken);
    EXPECT_EQ(target.chUsa, source.chUsa);
    EXPECT_EQ(target.chCan, source.chCan);
    EXPECT_EQ(target.chWx, source.chWx);
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(target.chExp[n], source.chExp[n]) << "record " << n;
    EXPECT_EQ(target.setup.UsableGroup, source.setup.UsableGroup);
    EXPECT_EQ(target.setup.Common.Weather, source.setup.Common.Weather);
    EXPECT_EQ(target.setup.Atis.AtisCode, source.setup.Atis.AtisCode);
    // The eight bytes from 0xA0 travel through [PRISETCH], while the two SEL bits of 0xA8 travel
    // through [MAIN].
    for (int i = 0xA0; i <= 0xA8; ++i) EXPECT_EQ(target.image[i], source.image[i]) << "byte " << i;
    // Candidate lists come back compacted: the channel words in their order, then empty entries.
    for (int g = 0; g < 3; ++g) {
        // Builds the list in the form it comes back in: words below 290 keep their order and the
        // empty marks drop out. Group 0 with seed 1 becomes 1, 8, 22, 29, 43, 50, 64 and three
        // empty words. The gaps close while writing, since the reader puts a value at the place
        // its key names, as a later case shows.
        std::vector<int> expected;
        for (int j = 0; j < 10; ++j) {
            int w = GetWordLE(source.image, 0x60 + 20 * g + 2 * j);
            if (w < 290) expected.push_back(w);
        }
        expected.resize(10, 0xFFFF);
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(GetWordLE(target.image, 0x60 + 20 * g + 2 * j), expected[j])
                << "group " << g << " word " << j;
        }
    }
}

// The comparison covers the whole data set, so a reader that stored values before it checked the
// model index would fail here.
TEST_F(SettingFileReadTest, AFileOfAnotherModelIsRefusedAndChangesNothing) {
    RadioData other = NewData(4);
    FillDistinct(other, 1);
    const std::string file = BuildSettingFileText(other, 4, "KV490");
    RadioData d = NewData(5);
    const RadioData before = d;
    SettingFileLoad r = ReadSettingText(file, d, 5, prompter);
    EXPECT_FALSE(r.taken);
    EXPECT_EQ(d, before);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "different model!!");
    EXPECT_EQ(prompter.boxes[0].title, "PC Program for KV510 Series");
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
    // The SEL values are taken from a refused file too.
    EXPECT_EQ(r.sel1Text, "1");
    // Seed 1 puts SEL1 at 1 % 2 = 1 and SEL2 at 1 / 2 % 2 = 0 in the refused file.
    EXPECT_EQ(r.sel2Text, "0");
}

// Covers the one-argument ReadSettingFile, which works on gData and gModelType and reports through
// globals where the longer form returns a result.
TEST_F(SettingFileReadTest, TheProgramWideLoadReportsThroughTheFlags) {
    TempFolder dir;
    gModelType = 5;
    gData = NewData(5);
    gData.setup.Common.SQL = 7;
    const fs::path good = dir.Write("good.dat", BuildSettingFileText(gData, 5, "KV510"));
    const fs::path bad = dir.Write("bad.dat", "[MAIN]\r\nMODELTYPE=3\r\nSEL1=0\r\nSEL2=1\r\n");
    // The good file already holds SQL 7. Changing the live value afterwards means that the 7
    // expected below has to come from the file.
    gData.setup.Common.SQL = 2;

    // Raised beforehand, so the check proves that a good load clears the flag and does not merely
    // leave it alone.
    gErrorFlag = true;
    ReadSettingFile(good);
    EXPECT_FALSE(gErrorFlag);
    EXPECT_EQ(gData.setup.Common.SQL, 7);
    EXPECT_EQ(gSel2Text, "1");

    // Model index 3 does not match 5, so the flag goes up and SQL keeps the 7 of the good load,
    // yet the SEL texts still follow the refused file.
    ReadSettingFile(bad);
    EXPECT_TRUE(gErrorFlag);
    EXPECT_EQ(gSel1Text, "0");
    EXPECT_EQ(gSel2Text, "1");
    EXPECT_EQ(gData.setup.Common.SQL, 7);
}

// ---- The reader's rules, one small fixture each (model index 5 unless a case says otherwise). ----

std::string Lines(std::initializer_list<std::string> lines, const std::string& end = "\r\n") {
    // The line end follows the last line too, so blocks can be joined with + without two lines
    // running together.
    std::string s;
    for (const std::string& l : lines) s += l + end;
    return s;
}
// Has to stay above kReaderCases. Within one source file such objects are initialised from top to
// bottom, and the table uses this text while it is being built.
const std::string kMain5 = Lines({"[MAIN]", "MODELTYPE=5"});

// One rule of the reader as data. The check gets the state after prepare but before the read, and
// the state after the read, so a case can demand an untouched value as well as a changed one. The
// model stands last with a default, which lets a case leave it out.
struct ReaderCase {
    const char* name;
    std::function<void(RadioData&)> prepare;  // may be empty
    std::string file;
    std::function<void(const RadioData& before, const RadioData& after)> check;
    int model = 5;
};

// Each case runs on new data of its own, so the order does not matter. The files are mostly gaps,
// and the rules for missing keys and sections therefore apply to whatever a case does not mention.
const ReaderCase kReaderCases[] = {
    {"a zero fraction and a decimal comma name the same model; MODEL, TYPE, VERSION are not read", nullptr,
     Lines({"[MAIN]", "MODEL=#other", "TYPE=#x", "VERSION=#9", "MODELTYPE=5,0", "[Common Setup]", "SQL=3"}),
     [](const RadioData&, const RadioData& a) { EXPECT_EQ(a.setup.Common.SQL, 3); }},
    {"without SEL1 bit 5 of 0xA8 is set, without SEL2 bit 4 is cleared",
     [](RadioData& d) { d.image[0xA8] = 0x10; }, kMain5,
     [](const RadioData&, const RadioData& a) { EXPECT_EQ(a.image[0xA8], 0x20); }},
    {"SEL1=0 and SEL2=1 set the bits; other values count as 1 and 0", nullptr,
     Lines({"[MAIN]", "MODELTYPE=5", "SEL1=0", "SEL2=1"}),
     [](const RadioData& b, const RadioData& a) {
         // SEL1=0 clears bit 5 (0x20) and SEL2=1 sets bit 4 (0x10); the other six bits must keep
         // what they held.
         EXPECT_EQ(a.image[0xA8], (b.image[0xA8] & ~0x20) | 0x10);
     }},
    {"marine sections numbered from 1 load nothing", nullptr,
     kMain5 + Lines({"[CHUSA1]", "Position=1", "Enable=1", "ChTag=#X"}),
     [](const RadioData& b, const RadioData& a) { EXPECT_EQ(a.chUsa, b.chUsa); }},
    {"a gap in the numbering ends the table", nullptr,
     kMain5 + Lines({"[CHINT0]", "Position=0", "ChTag=#ZERO", "[CHINT2]", "Position=2", "ChTag=#TWO"}),
     [](const RadioData& b, const RadioData& a) {
         // Section 1 is absent, so the search stops there and section 2 is not reached, although
         // its Position is valid.
         EXPECT_EQ(a.chInt[0].ChTag, "ZERO");
         EXPECT_EQ(a.chInt[2].ChTag, b.chInt[2].ChTag);
     }},
    {"Position 240 and a non-numeric Position are skipped and reading goes on", nullptr,
     kMain5 + Lines({"[CHUSA0]", "Position=240", "ChTag=#A", "[CHUSA1]", "Position=abc", "ChTag=#B",
                     "[CHUSA2]", "Position=7", "Enable=1", "ChTag=#SEVEN"}),
     [](const RadioData& b, const RadioData& a) {
         // A rejected Position skips just that section; only a missing section ends the table.
         // Record 0 is compared because text that is no number must not count as position 0.
         EXPECT_EQ(a.chUsa[7].ChTag, "SEVEN");
         EXPECT_TRUE(a.chUsa[7].Enable);
         EXPECT_EQ(a.chUsa[0], b.chUsa[0]);
     }},
    {"Position takes its leading number, rounded to the even neighbour", nullptr,
     kMain5 + Lines({"[CHCAN0]", "Position=12abc", "ChTag=#TWELVE", "[CHCAN1]", "Position=2.5", "ChTag=#TWO",
                     "[CHCAN2]", "Position=3.5", "ChTag=#FOUR"}),
     [](const RadioData&, const RadioData& a) {
         // Text after the number is ignored here, so 12abc gives 12. Halves go to the even
         // neighbour: 2.5 becomes 2 and 3.5 becomes 4.
         EXPECT_EQ(a.chCan[12].ChTag, "TWELVE");
         EXPECT_EQ(a.chCan[2].ChTag, "TWO");
         EXPECT_EQ(a.chCan[4].ChTag, "FOUR");
     }},
    {"records are placed by Position and the later of two sections wins", nullptr,
     kMain5 + Lines({"[CHUSA0]", "Position=9", "ChTag=#FIRST", "[CHUSA1]", "Position=9", "ChTag=#SECOND"}),
     [](const RadioData& b, const RadioData& a) {
         // Section numbers decide the reading order and not the place of a record. CHUSA0 and
         // CHUSA1 both name position 9, so record 0 stays as it was.
         EXPECT_EQ(a.chUsa[9].ChTag, "SECOND");
         EXPECT_EQ(a.chUsa[0], b.chUsa[0]);
     }},
    {"names in any letter case; a key with a second blank is not found", nullptr,
     Lines({"[main]", "modeltype=5", "[usable ch group setup]", "tx tot 1=1", "TX TOT  2=1", "[chusa0]",
            "POSITION=0", "chtag=#lower"}),
     [](const RadioData&, const RadioData& a) {
         // Letter case is ignored, but blanks inside a key count: the key with two blanks before
         // the 2 does not match, and that group's flag stays false.
         EXPECT_TRUE(a.setup.UsableGroup[1].TxTot);
         EXPECT_FALSE(a.setup.UsableGroup[2].TxTot);
         EXPECT_EQ(a.chUsa[0].ChTag, "lower");
     }},
    {"one leading # is removed after trimming blanks", nullptr,
     kMain5 + Lines({"[Usable CH Group Setup]", "Status name 0=  #Home  ", "Status name 1=##x", "[CHUSA0]",
                     "Position = 0 ", "ChTag=# A"}),
     [](const RadioData&, const RadioData& a) {
         // Trimming comes before the # is removed. That is why "# A" keeps its inner blank and
         // gives " A", and why "##x" loses one # only. Blanks around the key and its value are
         // accepted as well, as "Position = 0 " shows.
         EXPECT_EQ(a.setup.UsableGroup[0].StatusName, "Home");
         EXPECT_EQ(a.setup.UsableGroup[1].StatusName, "#x");
         EXPECT_EQ(a.chUsa[0].ChTag, " A");
     }},
    {"a missing LMR/EXP section clears the group flags and the texts, the rest stays",
     [](RadioData& d) {
         // Every field checked below starts with a value other than its empty state, so clearing
         // and keeping can be told apart.
         d.chExp[1].Group = {true, true, true};
         d.chExp[1].CHDisplayL = "AB";
         d.chExp[1].ChTag = "NAME";
         d.chExp[1].Rxfreq = 160.0;
         d.chExp[1].TXPower = 2;
     },
     kMain5,
     [](const RadioData&, const RadioData& a) {
         // The group flags are stored inverted: an exact 0 means true, so a missing key reads as
         // false. Missing texts become empty, while missing numbers leave the frequency and the
         // power as prepared.
         const ChannelRec& r = a.chExp[1];
         EXPECT_EQ(r.Group, (std::array<bool, 3>{false, false, false}));
         EXPECT_EQ(r.CHDisplayL, "");
         EXPECT_EQ(r.ChTag, "");
         EXPECT_EQ(r.Rxfreq, 160.0);
         EXPECT_EQ(r.TXPower, 2);
     }},
    {"without EXP CH both halves of group 3 become unusable",
     [](RadioData& d) { d.setup.UsableGroup[3].Usable = d.setup.ExpGroup.Usable = true; },
     kMain5 + Lines({"[CHEXP1]", "Enable=1", "LMR EXP=1", "[CHEXP2]", "Enable=1", "LMR EXP=0"}),
     [](const RadioData&, const RadioData& a) {
         // Enabled records of both kinds are present, yet neither half becomes usable, so EXP CH
         // has to be set before the kinds matter. The records themselves are loaded all the same.
         EXPECT_FALSE(a.setup.UsableGroup[3].Usable);
         EXPECT_FALSE(a.setup.ExpGroup.Usable);
         EXPECT_TRUE(a.chExp[1].Enable);
     }},
    {"EXP CH splits by the kinds of enabled records", nullptr,
     kMain5 + Lines({"[Usable CH Group Setup]", "EXP CH=1", "[CHEXP1]", "Enable=1", "LMR EXP=1", "[CHEXP2]",
                     "Enable=0", "LMR EXP=0"}),
     [](const RadioData&, const RadioData& a) {
         // The enabled record with LMR EXP=1 makes the first half usable. The record with LMR
         // EXP=0 is disabled and does not count, so the other half stays unusable.
         EXPECT_TRUE(a.setup.UsableGroup[3].Usable);
         EXPECT_FALSE(a.setup.ExpGroup.Usable);
     }},
    {"a missing -Cmb key empties its word, so the list is compacted as written",
     [](RadioData& d) {
         // 32 is a valid channel word, so an empty word after the read must have been emptied by
         // the reader.
         for (int j = 0; j < 30; ++j) SetWordLE(d.image, 0x60 + 2 * j, 32);
     },
     kMain5 + Lines({"[Usable CH Group Setup]", "Priority CH 0-Cmb 2=18", "Priority CH 0-Cmb 3=70000",
                     "Priority CH 0-Cmb 4=x", "Priority CH 0-Cmb 5=289"}),
     [](const RadioData&, const RadioData& a) {
         // The Cmb numbers start at 1, so Cmb 2 fills word 1 and Cmb 5 fills word 4. 70000 and x
         // are not usable and give the empty mark, while 289, the highest value below 290, is
         // accepted. The gaps stay where they are.
         const int expected[10] = {0xFFFF, 18, 0xFFFF, 0xFFFF, 289, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
         for (int j = 0; j < 10; ++j)
             EXPECT_EQ(GetWordLE(a.image, 0x60 + 2 * j), expected[j]) << "word " << j;
         // The other two groups have no keys at all and end up completely empty.
         for (int j = 10; j < 30; ++j) EXPECT_EQ(GetWordLE(a.image, 0x60 + 2 * j), 0xFFFF) << "word " << j;
     }},
    {"LF line ends load like CR LF", nullptr,
     Lines({"[MAIN]", "MODELTYPE=5", "[Common Setup]", "SQL=4", "[CHUSA0]", "Position=3", "ChTag=#LF"}, "\n"),
     [](const RadioData&, const RadioData& a) {
         EXPECT_EQ(a.setup.Common.SQL, 4);
         EXPECT_EQ(a.chUsa[3].ChTag, "LF");
     }},
    {"CR line ends load like CR LF", nullptr,
     Lines({"[MAIN]", "MODELTYPE=5", "[Common Setup]", "SQL=6"}, "\r"),
     [](const RadioData&, const RadioData& a) { EXPECT_EQ(a.setup.Common.SQL, 6); }},
    {"PRISETCH: hex or decimal; a value that is no byte leaves its byte; a missing one gives 0",
     [](RadioData& d) {
         // 0x55 is not among the results the file could produce, so it marks a byte that was left
         // alone.
         for (int i = 0; i < 8; ++i) d.image[0xA0 + i] = 0x55;
     },
     kMain5 + Lines({"[PRISETCH]", "A0=&H1F", "A1=300", "A2=-1", "A4=160", "A5=&h0a", "A6=abc", "A7=2.5"}),
     [](const RadioData&, const RadioData& a) {
         // 300 and -1 do not fit a byte and keep 0x55. The missing A3 gives 0, and so does A6,
         // whose text holds no number. The hex prefix works in either letter case, and 2.5 is
         // rounded to 2.
         const int expected[8] = {0x1F, 0x55, 0x55, 0, 160, 10, 0, 2};
         for (int i = 0; i < 8; ++i) EXPECT_EQ(a.image[0xA0 + i], expected[i]) << "A" << i;
     }},
    {"model 0: the DSC records follow the loaded bytes, the User MMSI stays",
     [](RadioData& d) { d.setup.Dsc.UserMmsi = "123456789"; },
     Lines({"[MAIN]", "MODELTYPE=0", "[PRISETCH]", "A0=&H00", "A1=&HF0", "A2=&H0F", "A3=&H00", "A4=&H00",
            "A5=&H80", "A6=&H00", "A7=&HFF"}),
     [](const RadioData&, const RadioData& a) {
         // The file has no DSC keys of its own, so these flags must have been worked out again
         // from the eight loaded bytes. The User MMSI is not contained in them and has to survive.
         const DscSetupRec& dsc = a.setup.Dsc;
         EXPECT_EQ(dsc.DscChGroup, (std::array<bool, 3>{false, false, false}));
         EXPECT_EQ(dsc.AllShipsCall, (std::array<bool, 4>{true, true, true, true}));
         EXPECT_EQ(dsc.AllShipsCallTX, (std::array<bool, 4>{false, false, false, false}));
         EXPECT_EQ(dsc.GroupCallTX, (std::array<bool, 4>{true, true, true, true}));
         EXPECT_TRUE(dsc.BeepOut[0]);
         EXPECT_FALSE(dsc.BeepOut[1]);
         EXPECT_EQ(dsc.UserMmsi, "123456789");
     },
     0},
    {"frequencies with a full stop or a comma; text that is no number leaves the value",
     [](RadioData& d) { d.chExp[3].Txfreq = 151.0; },
     kMain5 + Lines({"[CHEXP1]", "Rxfreq=156,05", "[CHEXP2]", "Rxfreq=156.05", "[CHEXP3]", "Txfreq=abc"}),
     [](const RadioData&, const RadioData& a) {
         // The comparison is exact, so the comma and the full stop must lead to the very same
         // double.
         EXPECT_EQ(a.chExp[1].Rxfreq, 156.05);
         EXPECT_EQ(a.chExp[2].Rxfreq, 156.05);
         EXPECT_EQ(a.chExp[3].Txfreq, 151.0);
     }},
    {"Duplex only where the plan allows it", nullptr,
     kMain5 + Lines({"[CHUSA0]", "Position=40", "Duplex=1", "[CHUSA1]", "Position=41", "Duplex=1"}),
     [](const RadioData&, const RadioData& a) {
         // Both sections ask for Duplex; channel 41 is refused because its plan entry does not
         // allow it.
         EXPECT_TRUE(a.chUsa[40].Duplex);
         EXPECT_FALSE(a.chUsa[41].Duplex);
     }},
    {"a missing text empties its field, a missing number or flag keeps its value", nullptr,
     kMain5 + Lines({"[CHUSA0]", "Position=32"}),
     [](const RadioData& b, const RadioData& a) {
         // Position is the only key in the section, so whatever happens to the record comes from
         // the rules for missing keys.
         EXPECT_EQ(a.chUsa[32].ChTag, "");
         EXPECT_EQ(a.chUsa[32].Enable, b.chUsa[32].Enable);
         EXPECT_EQ(a.chUsa[32].TXPower, b.chUsa[32].TXPower);
     }},
    {"numbers out of their field's range leave it unchanged", nullptr,
     kMain5 + Lines({"[Common Setup]", "SQL=40000", "Last Display CH=99999999999", "Marine_LMR CH=1e3",
                     "[CHUSA0]", "Position=0", "TXPower=256", "[CHUSA1]", "Position=1", "TXPower=2"}),
     [](const RadioData& b, const RadioData& a) {
         // 40000 is too large for SQL and 256 for the one-byte TXPower. Such values are dropped
         // whole and not cut down to fit. The exponent form 1e3 counts as a number and gives 1000.
         EXPECT_EQ(a.setup.Common.SQL, b.setup.Common.SQL);
         EXPECT_EQ(a.setup.Common.LastDisplayCH, b.setup.Common.LastDisplayCH);
         EXPECT_EQ(a.setup.Common.MarineLmrCH, 1000);
         EXPECT_EQ(a.chUsa[0].TXPower, b.chUsa[0].TXPower);
         EXPECT_EQ(a.chUsa[1].TXPower, 2);
     }},
    {"flags take any number, inverted flags only an exact 0", [](RadioData& d) { d.chWx[2].Enable = true; },
     kMain5 + Lines({"[CHWX0]", "Enable=0.0", "ScanMemory=2", "[CHWX2]", "Enable=yes", "[CHEXP1]",
                     "USA Group=0", "INT Group=00", "CAN Group= 0"}),
     [](const RadioData&, const RadioData& a) {
         // 0.0 is zero and 2 is not, so they give false and true; yes is no number and keeps the
         // prepared true. The inverted flags compare text: 00 is not an exact 0 and gives false,
         // while the blank in front of the last 0 is trimmed first.
         EXPECT_FALSE(a.chWx[0].Enable);
         EXPECT_TRUE(a.chWx[0].ScanMemory);
         EXPECT_TRUE(a.chWx[2].Enable);
         EXPECT_EQ(a.chExp[1].Group, (std::array<bool, 3>{true, false, true}));
     }},
    {"directories: present entries are read, absent ones lose their texts and keep Enable",
     [](RadioData& d) {
         // Both entries start complete, so the check can show which parts an absent section takes
         // away.
         d.memoryId[1] = {true, "OLD", "1111111110"};
         d.groupId[2] = {true, "G", "0111111110"};
     },
     kMain5 + Lines({"[CHMMSID3]", "Enable=1", "TagName=Ship", "Mmsid=2345678900"}),
     [](const RadioData&, const RadioData& a) {
         // Entry 3 is read although 1 and 2 are absent: unlike in the marine tables, a gap does
         // not end a directory.
         EXPECT_EQ(a.memoryId[1], (IdEntryRec{true, "", ""}));
         EXPECT_EQ(a.memoryId[3], (IdEntryRec{true, "Ship", "2345678900"}));
         EXPECT_EQ(a.groupId[2], (IdEntryRec{true, "", ""}));
     }},
    {"lines outside sections are ignored; a line with [ but no = ends the section", nullptr,
     Lines({"junk=1", "[MAIN]", "MODELTYPE=5", "[CHUSA0]", "Position=0", "ChTag=#[x]", "oops [", "Enable=1",
            "[CHUSA1]"}),
     [](const RadioData& b, const RadioData& a) {
         // A line with both [ and = is still a key line, so [x] arrives as a tag. The line "oops
         // [" closes the section, and the Enable that follows belongs to none.
         EXPECT_EQ(a.chUsa[0].ChTag, "[x]");
         EXPECT_EQ(a.chUsa[0].Enable, b.chUsa[0].Enable);
     }},
    {"model 1 reads no marine Scramble, ChTag or status names", nullptr,
     Lines({"[MAIN]", "MODELTYPE=1", "[Usable CH Group Setup]", "Status name 0=x", "[CHUSA0]", "Position=0",
            "Scramble=5", "ChTag=#X", "[CHWX0]", "ChTag=#W"}),
     [](const RadioData& b, const RadioData& a) {
         // For this model the keys are present but must be passed over. The weather tag is the
         // exception and is still read.
         EXPECT_EQ(a.chUsa[0].ChTag, b.chUsa[0].ChTag);
         EXPECT_EQ(a.chUsa[0].Scramble, b.chUsa[0].Scramble);
         EXPECT_EQ(a.setup.UsableGroup[0].StatusName, b.setup.UsableGroup[0].StatusName);
         EXPECT_EQ(a.chWx[0].ChTag, "W");
     },
     1},
};

TEST_F(SettingFileReadTest, ReaderRules) {
    for (const ReaderCase& c : kReaderCases) {
        SCOPED_TRACE(c.name);
        RadioData d = NewData(c.model);
        // Calling an empty std::function throws, and many cases have no preparation.
        if (c.prepare) c.prepare(d);
        // Copied after prepare, so that the prepared values count as the state to be kept.
        const RadioData before = d;
        ASSERT_TRUE(ReadSettingText(c.file, d, c.model, prompter).taken);
        c.check(before, d);
        // Nothing but the records and the carried image bytes may change.
        for (int i = 0; i < kImageSize; ++i) {
            // 0x60 to 0x9B are the 30 candidate words, 0xA0 to 0xA7 the PRISETCH bytes, and 0xA8
            // holds the SEL bits.
            bool carried = (i >= 0x60 && i <= 0x9B) || (i >= 0xA0 && i <= 0xA8);
            if (!carried) {
                ASSERT_EQ(d.image[i], before.image[i]) << "image byte " << i;
            }
        }
        EXPECT_EQ(d.setup.Common.RotaryBeep, before.setup.Common.RotaryBeep);
        EXPECT_EQ(d.setup.Atis.CallSign, before.setup.Atis.CallSign);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

// ---- Files that are refused: "different model!!" and no change at all. ----

TEST_F(SettingFileReadTest, FilesWithoutTheRightModelIndexAreRefused) {
    const std::string full = BuildSettingFileText(NewData(5), 5, "KV510");
    // A fixed seed makes the generator give the same bytes on each run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    std::string binary(4096, '\0');
    for (char& c : binary) c = static_cast<char>(rng());
    // Besides wrong numbers these cover two finer rules: the first MAIN section counts even when a
    // second one has the key, and text after the number is refused here although Position accepts
    // it.
    const std::pair<const char*, std::string> cases[] = {
        {"empty file", ""},
        {"no MODELTYPE", Lines({"[MAIN]", "MODEL=#KV510", "[Common Setup]", "SQL=1"})},
        {"empty MODELTYPE", Lines({"[MAIN]", "MODELTYPE=", "[Common Setup]", "SQL=1"})},
        {"MODELTYPE not a number", Lines({"[MAIN]", "MODELTYPE=five", "[Common Setup]", "SQL=1"})},
        {"MODELTYPE with text after the number",
         Lines({"[MAIN]", "MODELTYPE=5x", "[Common Setup]", "SQL=1"})},
        {"another model index", Lines({"[MAIN]", "MODELTYPE=6", "[Common Setup]", "SQL=1"})},
        {"MODELTYPE only in a second MAIN section",
         Lines({"[MAIN]", "MODEL=#KV510", "[MAIN]", "MODELTYPE=5", "[Common Setup]", "SQL=1"})},
        {"truncated before MODELTYPE", full.substr(0, 40)},
        {"binary", binary},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        // The prompter is shared by the cases, so without this the count of one box would fail
        // from the second case on.
        prompter.boxes.clear();
        RadioData d = NewData(5);
        const RadioData before = d;
        EXPECT_FALSE(ReadSettingText(file, d, 5, prompter).taken);
        EXPECT_EQ(d, before);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, "different model!!");
    }
}

TEST_F(SettingFileReadTest, MissingUnreadableAndHugeFilesAreRefused) {
    TempFolder dir;
    std::string huge = kMain5 + Lines({"[Common Setup]", "SQL=1"});
    // One byte over the limit. The text in front names the right model, so the size is the only
    // ground for refusing it.
    huge.resize(kMaxSettingFileBytes + 1, ' ');
    // The second path is the folder itself, which exists but cannot be read as a file.
    const fs::path paths[] = {dir / "missing.dat", dir.Path(), dir.Write("huge.dat", huge)};
    for (const fs::path& p : paths) {
        SCOPED_TRACE(p.string());
        prompter.boxes.clear();
        RadioData d = NewData(5);
        const RadioData before = d;
        EXPECT_FALSE(ReadSettingFile(p, d, 5, prompter).taken);
        EXPECT_EQ(d, before);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, "different model!!");
    }
}

TEST_F(SettingFileReadTest, DamagedFilesOfTheRightModelLoadWhatTheyHoldAndNothingElse) {
    const std::string full = BuildSettingFileText(NewData(5), 5, "KV510");
    RadioData other = NewData(5);
    FillDistinct(other, 4);
    std::mt19937 rng(11);
    // These cuts fall behind the model index, so the shortened files are still accepted.
    for (size_t cut : {full.size() / 3, full.size() / 2, full.size() - 5}) {
        RadioData d = other;
        ASSERT_TRUE(ReadSettingText(full.substr(0, cut), d, 5, prompter).taken);
    }
    // Random damage to the bytes of a full file: never a crash, and the image outside the carried bytes
    // never changes.
    for (int round = 0; round < 50; ++round) {
        // Damage starts from the full text again in each round, while the generator runs on, so
        // the rounds differ.
        std::string damaged = full;
        for (int k = 0; k < 40; ++k) damaged[rng() % damaged.size()] = static_cast<char>(rng());
        RadioData d = other;
        // The result is not checked, because the damage may hit the model index and a refusal is
        // then just as acceptable.
        ReadSettingText(damaged, d, 5, prompter);
        // Starts at 0x100, well above the last carried byte, 0xA8.
        for (int i = 0x100; i < kImageSize; ++i) ASSERT_EQ(d.image[i], other.image[i]);
    }
}

}  // namespace
