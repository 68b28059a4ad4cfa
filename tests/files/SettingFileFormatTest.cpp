// The ".dat" file as the writer produces it: the new data of every model index against the form typed
// from the format's tables, and the writer's own edge cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <locale>
#include <sstream>

#include "files/SettingFileWriter.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/Rules.h"
#include "tests/files/DatFileFixture.h"
#include "tests/files/DefaultTables.h"
#include "tests/files/TempFolder.h"
#include "tests/model/ExpectedModels.h"

namespace {

namespace fs = std::filesystem;

using expected_models::ExpectedModel;
using expected_models::kExpectedModels;

// Collects the expected text in call order. Since the comparison covers the whole text, the order
// of the calls below is part of the format being checked.
class Expected {
  public:
    void Section(const std::string& name) { text += "[" + name + "]\r\n"; }
    void Key(const std::string& key, const std::string& value) { text += key + "=" + value + "\r\n"; }
    // Bool values also come here by promotion, so true is written as 1 and false as 0.
    void Key(const std::string& key, int value) { Key(key, std::to_string(value)); }
    std::string text;
};

// The file of a new data set, written out from the format's tables and the default data.
std::string ExpectedNewDataFile(int model) {
    const ExpectedModel& m = expected_models::Expected(model);
    Expected e;
    e.Section("MAIN");
    e.Key("MODEL", std::string("#") + m.nameShown);  // a new image has the destination bit set
    e.Key("TYPE", "#VRW");
    e.Key("VERSION", "#2.00");
    e.Key("MODELTYPE", model);
    e.Key("SEL1", 1);
    e.Key("SEL2", 1);

    e.Section("Usable CH Group Setup");
    e.Key("USA", 1);
    e.Key("INTL", 1);
    e.Key("Canada", 1);
    e.Key("EXP CH", 0);  // no LMR/EXP channel is enabled, so neither half stays usable
    for (int g = 0; g < 4; ++g) e.Key("TX TOT " + std::to_string(g), 0);
    for (int g = 0; g < 3; ++g) {
        e.Key("Priority CH " + std::to_string(g), 32);  // empty candidate lists: no "-Cmb" keys
        e.Key("Priority CH " + std::to_string(g) + "Backup", 255);
    }
    for (int g = 0; g < 4; ++g) e.Key("Status Icon " + std::to_string(g), 0);
    if (m.datStatusNameKeys) {
        for (int g = 0; g < 4; ++g) e.Key("Status name " + std::to_string(g), "");
    }

    e.Section("Common Setup");
    e.Key("TX Po Display", 0);
    e.Key("Last TX Power", 0);
    e.Key("Last CH Group", 1);
    e.Key("SQL", 15);
    e.Key("Last Display CH", 30);
    e.Key("Marine_LMR CH", 30);
    e.Key("SCAN", 1);
    e.Key("Resume Time", 3);
    e.Key("PTT SCAN Clear", 1);
    e.Key("Dual Watch", 1);
    e.Key("Offset Time", m.timeOffsetAndMagneticVariation ? 12 : 0);
    e.Key("Magnetic Variation", 0);
    e.Key("Weater", 3);

    e.Section("ATIS Setup (Common)");
    for (int i = 0; i < 4; ++i) e.Key("Usable ATIS CH Group" + std::to_string(i), 1);
    e.Key("Atis Code", "#");
    if (m.datAtisKillerKeys) {
        for (int i = 0; i < 4; ++i) e.Key("Usable ATIS Kikker CH Group" + std::to_string(i), 1);
    }

    const char* const tables[] = {"CHUSA", "CHINT", "CHCAN"};
    for (int region = 0; region < 3; ++region) {
        for (int slot = 0; slot < 240; ++slot) {
            DefaultCell c = DefaultCellAt(region, slot);
            e.Section(tables[region] + std::to_string(slot));
            e.Key("Position", slot);
            e.Key("Enable", c.row && !c.Has('X'));
            e.Key("LowPower", c.Has('L'));
            e.Key("TXPower", !c.row ? 0 : c.Has('L') ? 1 : 3);
            e.Key("PowUp", c.Has('P'));
            e.Key("Duplex", c.Has('D'));
            e.Key("TxEnable", !c.Has('R'));
            e.Key("DispayA", 0);
            e.Key("ScanMemory", 0);
            if (m.datScrambleAndNameKeys) {
                e.Key("Scramble", 0);
                e.Key("ChTag", "#" + c.name);
            }
        }
    }
    for (int i = 0; i < 10; ++i) {
        e.Section("CHWX" + std::to_string(i));
        e.Key("Enable", 1);
        e.Key("ScanMemory", 0);
        e.Key("ChTag", std::string("#") + kWxDefaultNames[i]);
    }
    // The LMR/EXP records of a new image are all zero: EXP records, member of every group.
    for (int n = 1; n <= 40; ++n) {
        e.Section("CHEXP" + std::to_string(n));
        for (const char* key : {"Enable", "LMR EXP"}) e.Key(key, 0);
        e.Key("CHDisplayL", "");
        e.Key("CHDisplayR", "");
        for (const char* key : {"Rxfreq", "Txfreq", "LowPower", "TXPower", "PowUp", "ScanMemory",
                                "ClockShift", "USA Group", "INT Group", "CAN Group"}) {
            e.Key(key, 0);
        }
        if (m.datScrambleAndNameKeys) {
            e.Key("Scramble", 0);
            e.Key("ChTag", "#");
        }
        if (m.datToneKeys) {
            for (const char* key : {"Narrow", "TxDCS", "RxDCS", "RxComp", "TxCTCSS", "RxCTCSS"})
                e.Key(key, 0);
        }
    }
    e.Section("PRISETCH");
    const char* const dscBytes[] = {"&HFF", "&H60", "&H10", "&H10", "&HAC", "&HFE", "&HFF", "&HFF"};
    for (int i = 0; i < 8; ++i) e.Key("A" + std::to_string(i), m.newImageA0ToA7Erased ? "&HFF" : dscBytes[i]);
    return e.text;
}

class SettingFileFormatTest : public DatFileTest {};

TEST_F(SettingFileFormatTest, TypedDefaultTableHasTheKnownRowCounts) {
    // Each cell adds 1 when it holds a row. The three counts differ because a table line need not
    // have a channel in every region.
    int rows[3] = {};
    for (const DefaultRow& r : kDefaultRows) {
        rows[0] += ParseCell(r.usa).row;
        rows[1] += ParseCell(r.intl).row;
        rows[2] += ParseCell(r.can).row;
    }
    // The known row counts; a typing slip in the table above would show here first.
    EXPECT_EQ(rows[1], 57);
    EXPECT_EQ(rows[2], 59);
    EXPECT_EQ(rows[0], 56);
}

TEST_F(SettingFileFormatTest, NewDataOfEveryModelHasExactlyTheFileForm) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        RadioData d = NewData(model);
        const std::string written =
            BuildSettingFileText(d, model, expected_models::Expected(model).nameShown);
        const std::string expected = ExpectedNewDataFile(model);
        if (written != expected) {
            // Report the first line that differs rather than two huge texts.
            std::istringstream a(written), b(expected);
            std::string la, lb;
            int line = 1;
            while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
            ADD_FAILURE() << "line " << line << ": written \"" << la << "\", expected \"" << lb << "\"";
        }
    }
}

TEST_F(SettingFileFormatTest, EveryLineEndsWithCrLfAndNothingElseBreaksLines) {
    // Model 1 leaves out the optional channel keys and model 5 writes the tone keys, so a short
    // and a long form are both scanned.
    for (int model : {1, 5}) {
        const std::string text = BuildSettingFileText(NewData(model), model, "KV510");
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(0, 8), "[MAIN]\r\n");
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        // Checking both directions, a CR before each LF and an LF after each CR, leaves only
        // complete pairs in the text.
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "LF alone at " << i;
            }
            if (text[i] == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR alone at " << i;
            }
        }
    }
}

// The text of one key in the written file ("" when it is not written).
std::string WrittenValue(const std::string& text, const std::string& section, const std::string& key) {
    size_t s = text.find("[" + section + "]\r\n");
    // The texts in angle brackets keep a missing section or key apart from a key that was written
    // with an empty value.
    if (s == std::string::npos) return "<no section>";
    // The section ends before the next header. Adding 2 keeps its last CRLF, so the value of the
    // last key still has an end to be found.
    size_t end = text.find("\r\n[", s + 1);
    std::string body = text.substr(s, end == std::string::npos ? std::string::npos : end - s + 2);
    // The line break in front and the "=" behind make the name match whole: "Priority CH 0" does
    // not find "Priority CH 0Backup". The first key matches too, through the CRLF of the header.
    size_t k = body.find("\r\n" + key + "=");
    if (k == std::string::npos) return "<no key>";
    // Skips the CRLF, the name and the "=". For "SEL1" that is 2 + 4 + 1 = 7 characters from the
    // match.
    size_t v = k + 2 + key.size() + 1;
    return body.substr(v, body.find("\r\n", v) - v);
}

TEST_F(SettingFileFormatTest, CandidateListsAreWrittenCompactedAndNumberedWithoutGaps) {
    RadioData d = NewData(5);
    // Each list takes 20 bytes, ten words of two bytes. The offsets 2, 6, 8 and 18 are therefore
    // words 1, 3, 4 and 9 of list 0, with unused words between them.
    const int list0 = imageaddr::kPriorityLists;
    SetWordLE(d.image, list0 + 2, 32);
    SetWordLE(d.image, list0 + 6, 18);
    SetWordLE(d.image, list0 + 8, 290);  // no channel
    SetWordLE(d.image, list0 + 18, 289);
    // Channel number 0 is a real entry and not an empty word, so it must appear as "Cmb 1=0".
    SetWordLE(d.image, list0 + 20 + 4, 0);  // group 1, third word
    const std::string text = BuildSettingFileText(d, 5, "KV510");

    // One unbroken stretch of text is searched for, so an extra key or another order fails as
    // well. The 290 is dropped without using up a number: 32, 18 and 289 become 1, 2 and 3.
    const std::string expectedGroup0 =
        "Priority CH 0=32\r\nPriority CH 0-Cmb 1=32\r\nPriority CH 0-Cmb 2=18\r\nPriority CH 0-Cmb 3=289\r\n"
        "Priority CH 0Backup=255\r\nPriority CH 1=32\r\nPriority CH 1-Cmb 1=0\r\nPriority CH 1Backup=255\r\n"
        "Priority CH 2=32\r\nPriority CH 2Backup=255\r\n";
    EXPECT_NE(text.find(expectedGroup0), std::string::npos);
}

TEST_F(SettingFileFormatTest, ValuesAreWrittenInFull) {
    RadioData d = NewData(5);
    d.setup.UsableGroup[0].PriorityCH = -1;
    d.setup.UsableGroup[1].PriorityCH = 65535;
    d.setup.Common.LastDisplayCH = 65535;
    d.setup.UsableGroup[2].StatusName = "#Home port";
    d.setup.Atis.AtisCode = "1234567890";
    d.chExp[3].Enable = true;  // an EXP record of an unusable EXP half
    d.chExp[3].Rxfreq = 156.05;
    d.chExp[3].Txfreq = 156.0 + 0.05 * 3;
    d.chExp[4].Enable = true;
    d.chExp[4].LmrExp = true;
    d.setup.UsableGroup[3].Usable = true;
    d.chExp[4].CHDisplayL = " A";
    d.chExp[4].Group = {true, false, true};
    d.image[0xA0] = 0x0F;
    d.image[imageaddr::kDestination] = 0x20;
    const std::string text = BuildSettingFileText(d, 5, "KV510");

    const struct {
        const char *section, *key, *value;
    } keys[] = {
        {"MAIN", "SEL1", "1"},
        {"MAIN", "SEL2", "0"},
        {"Usable CH Group Setup", "Priority CH 0", "-1"},
        {"Usable CH Group Setup", "Priority CH 1", "65535"},
        {"Usable CH Group Setup", "EXP CH", "1"},
        {"Common Setup", "Last Display CH", "65535"},
        {"Usable CH Group Setup", "Status name 2", "#Home port"},  // no mark added
        {"ATIS Setup (Common)", "Atis Code", "#1234567890"},
        {"CHEXP3", "Enable", "0"},
        {"CHEXP3", "Rxfreq", "156.05"},
        {"CHEXP3", "Txfreq", "156.15"},
        {"CHEXP4", "Enable", "1"},
        {"CHEXP4", "LMR EXP", "1"},
        {"CHEXP4", "CHDisplayL", " A"},
        {"CHEXP4", "USA Group", "0"},
        {"CHEXP4", "INT Group", "1"},
        {"PRISETCH", "A0", "&H0F"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(WrittenValue(text, k.section, k.key), k.value) << "[" << k.section << "] " << k.key;
}

TEST_F(SettingFileFormatTest, NameToneAndKillerKeysOfEachModelStandWhereTheFormatPutsThem) {
    // The LMR/EXP name keys follow the group keys, the tone keys follow them, and the killer keys end the
    // ATIS section, on the models whose file has them.
    const std::string names = "Scramble=5\r\nChTag=#HARBOUR\r\n";
    const std::string tones = "Narrow=1\r\nTxDCS=0\r\nRxDCS=110\r\nRxComp=1\r\nTxCTCSS=12\r\nRxCTCSS=0\r\n";
    const std::string killers =
        "Usable ATIS Kikker CH Group0=0\r\nUsable ATIS Kikker CH Group1=1\r\n"
        "Usable ATIS Kikker CH Group2=0\r\nUsable ATIS Kikker CH Group3=1\r\n";
    for (const ExpectedModel& m : kExpectedModels) {
        SCOPED_TRACE("model " + std::to_string(m.index));
        RadioData d = NewData(m.index);
        ChannelRec& r = d.chExp[1];
        r.Scramble = 5;
        r.ChTag = "HARBOUR";
        r.Narrow = true;
        r.RxDCS = 110;
        r.RxComp = true;
        r.TxCTCSS = 12;
        d.setup.Atis.AtisKillerUsable = {false, true, false, true};
        const std::string text = BuildSettingFileText(d, m.index, "KV510");
        const std::string exp1 = "CAN Group=0\r\n" + (m.datScrambleAndNameKeys ? names : "") +
                                 (m.datToneKeys ? tones : "") + "[CHEXP2]\r\n";
        EXPECT_NE(text.find(exp1), std::string::npos) << exp1;
        const std::string atisEnd = "Atis Code=#\r\n" + (m.datAtisKillerKeys ? killers : "") + "[CHUSA0]\r\n";
        EXPECT_NE(text.find(atisEnd), std::string::npos) << atisEnd;
    }
}

TEST_F(SettingFileFormatTest, FrequenciesUseAFullStopWhateverTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale owns the facet and deletes it. Streams created from now on take the comma
    // from the global locale, so a writer that formats through a plain stream would give "156,05".
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    RadioData d = NewData(5);
    d.chExp[1].Rxfreq = 156.05;
    d.chExp[1].Txfreq = 161.6375;
    const std::string text = BuildSettingFileText(d, 5, "KV510");
    // Put back before the checks, so that the comma cannot reach later tests.
    std::locale::global(previous);
    EXPECT_EQ(WrittenValue(text, "CHEXP1", "Rxfreq"), "156.05");
    EXPECT_EQ(WrittenValue(text, "CHEXP1", "Txfreq"), "161.6375");
}

TEST_F(SettingFileFormatTest, TextIsWindows1252InTheFile) {
    RadioData d = NewData(5);
    d.setup.UsableGroup[0].StatusName = "Caf\xC3\xA9 \xE2\x82\xAC";  // "Café €"
    d.chUsa[32].ChTag = "\xE6\x97\xA5\xE6\x9C\xAC";                  // two characters 1252 cannot hold
    const std::string text = BuildSettingFileText(d, 5, "KV510");
    // The two-byte é becomes the single byte E9 and the three-byte euro sign becomes 80.
    EXPECT_EQ(WrittenValue(text, "Usable CH Group Setup", "Status name 0"), "Caf\xE9 \x80");
    // Each of the two characters takes three bytes in UTF-8 but gives one question mark, behind
    // the added "#".
    EXPECT_EQ(WrittenValue(text, "CHUSA32", "ChTag"), "#??");
}

// Adds a temporary folder to the state and plans set up by the base fixture.
class SettingFileSaveTest : public SettingFileFormatTest {
  protected:
    TempFolder dir;
};

TEST_F(SettingFileSaveTest, SavingReplacesTheFileAndLeavesNothingBeside) {
    const fs::path target = dir.Write("boat.dat", "old content");
    RadioData d = NewData(5);
    FileError err;
    ASSERT_TRUE(WriteSettingFile(target, d, 5, "KV510", &err)) << err.description;
    // The file must hold the built text byte for byte, with no line end or character changed on
    // the way to the disk.
    EXPECT_EQ(TempFolder::Read(target), BuildSettingFileText(d, 5, "KV510"));
    EXPECT_EQ(dir.Count(), 1);
}

TEST_F(SettingFileSaveTest, AFailedSaveReportsTheErrorAndKeepsWhatWasThere) {
    // The target is a folder that cannot be replaced by a file.
    const fs::path target = dir / "taken.dat";
    // The folder inside keeps the target from being empty, and it also shows afterwards that
    // nothing in it was removed.
    fs::create_directories(target / "inside");
    gModelName = "KV510";
    // Set beforehand so that the clearing can be seen; a flag that was already false would prove
    // nothing.
    gErrorFlag = true;
    FileError err;
    // This overload is handed no data, model or name, which is why gModelName is set above.
    EXPECT_FALSE(WriteSettingFile(target, &err));
    EXPECT_FALSE(gErrorFlag);  // cleared at the start and never set by the writer
    EXPECT_NE(err.number, 0);
    EXPECT_FALSE(err.description.empty());
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(dir.Count(), 1);  // no temporary file left

    // Here the parent folder is missing, so the save fails without there being a place to write a
    // new file at all.
    EXPECT_FALSE(WriteSettingFile(dir / "no such folder" / "x.dat", gData, 5, "KV510", &err));
    EXPECT_NE(err.number, 0);
}

}  // namespace
