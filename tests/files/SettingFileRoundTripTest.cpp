// Save As, File > New and Open on every model: each field the data of a model can hold, set to a value of
// its own, comes back through the ".dat" file, except exactly what the README says a file does not hold.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "files/SettingFileReader.h"
#include "files/SettingFileWriter.h"
#include "model/ImageBits.h"
#include "platform/testing/FakePrompter.h"
#include "tests/files/DatFileFixture.h"
#include "tests/files/TempFolder.h"
#include "tests/model/ExpectedModels.h"

namespace {

using expected_models::ExpectedModel;
using expected_models::Has;
using expected_models::kAll;
using expected_models::kNone;
using expected_models::ModelBits;
using expected_models::ModelsWhere;
using expected_models::ModelsWith;
using expected_models::ModelsWithout;

constexpr ModelBits kNamed = ModelsWith(&ExpectedModel::channelNameBoxes);
constexpr ModelBits kTones = ModelsWith(&ExpectedModel::toneBlock);
constexpr ModelBits kDsc = ModelsWith(&ExpectedModel::dscSetupInImage);
// The page or the radio brings the rotary beep; the file does not hold it.
constexpr ModelBits kRotaryBeep =
    ModelsWhere([](const ExpectedModel& m) { return m.rotaryBeepRow || m.rotaryBeepInImage; });

struct FieldCase {
    const char* field;
    // The models whose data hold the field: a page of the tree edits it, or a read from the radio brings it.
    ModelBits models;
    ModelBits lost;  // the models whose ".dat" file does not hold it (the README's list)
    // Gives the field a value other than new data's; it sets rather than changes, so setting it again on
    // data that already hold the value changes nothing.
    void (*set)(RadioData&);
};

const FieldCase kFields[] = {
    // The Available CH Group page.
    {"group usable (INTL off)", kAll, kNone, [](RadioData& d) { d.setup.UsableGroup[1].Usable = false; }},
    {"LMR half usable, with record 2 on in it", kAll, kNone,
     [](RadioData& d) {
         d.setup.UsableGroup[3].Usable = true;
         d.chExp[2].Enable = true;
         d.chExp[2].LmrExp = true;
     }},
    {"EXP half usable, with record 3 on in it", kAll, kNone,
     [](RadioData& d) {
         d.setup.ExpGroup.Usable = true;
         d.chExp[3].Enable = true;
         d.chExp[3].LmrExp = false;
     }},
    {"TX TOT", kAll, kNone,
     [](RadioData& d) {
         for (UsableGroupRec& g : d.setup.UsableGroup) g.TxTot = true;
     }},
    {"priority channels", kAll, kNone,
     [](RadioData& d) {
         for (int g = 0; g < 3; ++g) d.setup.UsableGroup[g].PriorityCH = 18;
     }},
    {"status icons", kAll, kNone,
     [](RadioData& d) {
         for (UsableGroupRec& g : d.setup.UsableGroup) g.StatusIcon = true;
     }},
    // The Common Setup page.
    {"TX power display", kAll, kNone, [](RadioData& d) { d.setup.Common.TxPoDisplay = 2; }},
    {"scan", kAll, kNone, [](RadioData& d) { d.setup.Common.Scan = false; }},
    {"resume time", kAll, kNone, [](RadioData& d) { d.setup.Common.ResumeTime = 1; }},
    {"PTT scan clear", kAll, kNone, [](RadioData& d) { d.setup.Common.PttScanClear = false; }},
    {"dual watch", kAll, kNone, [](RadioData& d) { d.setup.Common.DualWatch = false; }},
    {"time offset", kAll, kNone, [](RadioData& d) { d.setup.Common.OffsetTime = 5; }},
    {"magnetic variation", kAll, kNone, [](RadioData& d) { d.setup.Common.MagneticVariation = 1; }},
    {"weather alert", kAll, kNone, [](RadioData& d) { d.setup.Common.Weather = 0; }},
    {"rotary beep", kRotaryBeep, kRotaryBeep, [](RadioData& d) { d.setup.Common.RotaryBeep = true; }},
    // A marine channel page.
    {"marine CH Enable", kAll, kNone,
     [](RadioData& d) {
         d.chUsa[3].Enable = false;
         d.chUsa[3].Group = {};  // as the page leaves a marine record
     }},
    {"marine Tx Enable", kAll, kNone, [](RadioData& d) { d.chCan[20].TxEnable = false; }},
    {"marine Low Power Only", kAll, kNone,
     [](RadioData& d) {
         d.chUsa[20].LowPower = true;
         d.chUsa[20].TXPower = 1;
     }},
    {"marine Power Up", kAll, kNone, [](RadioData& d) { d.chUsa[20].PowUp = true; }},
    {"marine Duplex", kAll, kNone, [](RadioData& d) { d.chInt[2].Duplex = false; }},
    {"marine scan memory", kAll, kNone, [](RadioData& d) { d.chInt[20].ScanMemory = true; }},
    {"marine scrambler", kAll, ModelsWithout(&ExpectedModel::datScrambleAndNameKeys),
     [](RadioData& d) { d.chUsa[20].Scramble = 6; }},
    {"marine name", kNamed, kNone, [](RadioData& d) { d.chCan[18].ChTag = "HARBOUR"; }},
    // The Weather page.
    {"weather enable", kAll, kNone, [](RadioData& d) { d.chWx[4].Enable = false; }},
    {"weather scan memory", kAll, kNone, [](RadioData& d) { d.chWx[4].ScanMemory = true; }},
    {"weather name", kAll, kNone, [](RadioData& d) { d.chWx[4].ChTag = "NOAA 5"; }},
    // An LMR/EXP channel page.
    {"LMR/EXP groups", kAll, kNone,
     [](RadioData& d) {
         d.chExp[3].Group = {false, true, false};
     }},
    {"LMR/EXP display number", kAll, kNone,
     [](RadioData& d) {
         d.chExp[2].CHDisplayL = "12";
         d.chExp[2].CHDisplayR = "3A";
     }},
    {"LMR/EXP frequencies", kAll, kNone,
     [](RadioData& d) {
         d.chExp[2].Rxfreq = 156.05;
         d.chExp[2].Txfreq = 161.65;
     }},
    {"LMR/EXP Low Power Only", kAll, kNone,
     [](RadioData& d) {
         d.chExp[2].LowPower = true;
         d.chExp[2].TXPower = 1;
     }},
    {"LMR/EXP Power Up", kAll, kNone, [](RadioData& d) { d.chExp[2].PowUp = true; }},
    {"LMR/EXP scan memory", kAll, kNone, [](RadioData& d) { d.chExp[2].ScanMemory = true; }},
    {"LMR/EXP scrambler", kAll, ModelsWithout(&ExpectedModel::datScrambleAndNameKeys),
     [](RadioData& d) { d.chExp[2].Scramble = 5; }},
    {"LMR/EXP name", kNamed, kNone, [](RadioData& d) { d.chExp[2].ChTag = "PILOT"; }},
    {"LMR/EXP bandwidth", kTones, kNone, [](RadioData& d) { d.chExp[2].Narrow = true; }},
    {"LMR/EXP tones", kTones, kNone,
     [](RadioData& d) {
         d.chExp[2].TxCTCSS = 12;
         d.chExp[2].RxDCS = 110;
         d.chExp[2].RxComp = true;
     }},
    // What only the radio (or a file) brings in; the pages show it or have none for it.
    {"status names", ModelsWith(&ExpectedModel::datStatusNameKeys), kNone,
     [](RadioData& d) {
         for (UsableGroupRec& g : d.setup.UsableGroup) g.StatusName = "BASE";
     }},
    {"the radio's last state", kAll, kNone,
     [](RadioData& d) {
         CommonSetupRec& c = d.setup.Common;
         c.LastTxPower = 2;
         c.SQL = 7;
         c.LastChGroup = 2;
         c.LastDisplayCH = 18;
         c.MarineLmrCH = 241;
     }},
    {"marine display flag", kAll, kNone, [](RadioData& d) { d.chUsa[20].DispayA = true; }},
    {"LMR/EXP clock shift", kAll, kNone, [](RadioData& d) { d.chExp[2].ClockShift = true; }},
    {"LMR/EXP bandwidth of the models without a tone block", ModelsWithout(&ExpectedModel::toneBlock),
     ModelsWithout(&ExpectedModel::datToneKeys), [](RadioData& d) { d.chExp[2].Narrow = true; }},
    {"ATIS channel groups and code", kAll, kNone,
     [](RadioData& d) {
         d.setup.Atis.AtisUsable = {false, true, false, true};
         d.setup.Atis.AtisCode = "1234567890";
     }},
    {"ATIS killer groups", ModelsWith(&ExpectedModel::atisKillerInImage), kNone,
     [](RadioData& d) {
         d.setup.Atis.AtisKillerUsable = {false, true, false, true};
     }},
    {"ATIS call signs", ModelsWith(&ExpectedModel::atisCallSigns), ModelsWith(&ExpectedModel::atisCallSigns),
     [](RadioData& d) {
         d.setup.Atis.CallSign[1] = {"366", "ABC"};
     }},
    {"DSC settings", kDsc, kNone,
     [](RadioData& d) {
         d.setup.Dsc.AllShipsCall = {false, true, false, true};
         d.setup.Dsc.GroupCallTX = {true, false, true, false};
     }},
    {"User MMSI", kDsc, kDsc, [](RadioData& d) { d.setup.Dsc.UserMmsi = "366123456"; }},
    {"MMSI directories", ModelsWith(&ExpectedModel::mmsiDirectories),
     ModelsWith(&ExpectedModel::mmsiDirectories),
     [](RadioData& d) {
         d.memoryId[1] = {true, "SHIP", "3661234560"};
         d.groupId[1] = {true, "FLEET", "0366123450"};
     }},
    {"priority candidate lists", kAll, kNone,
     [](RadioData& d) {
         SetWordLE(d.image, 0x60, 18);
         SetWordLE(d.image, 0x62, 64);
         SetWordLE(d.image, 0x88, 245);
     }},
    {"destination bits", kAll, kNone, [](RadioData& d) { SetBit(d.image[0xA8], 0, 4); }},
    {"bytes 0xA0-0xA7 of the models without DSC", ModelsWithout(&ExpectedModel::dscSetupInImage), kNone,
     [](RadioData& d) {
         for (int i = 0; i < 8; ++i) d.image[0xA0 + i] = static_cast<uint8_t>(0x10 + i);
     }},
};

// The first record in which a and b differ, "" when none does. The image is left out: on the DSC models
// the file holds bytes 0xA0-0xA6 as the DSC records encode them, and each case checks its own bytes.
std::string DifferingRecord(const RadioData& a, const RadioData& b) {
    const RadioSetupRec& s = a.setup;
    const RadioSetupRec& t = b.setup;
    const std::pair<const char*, bool> parts[] = {
        {"usable groups", s.UsableGroup == t.UsableGroup},
        {"EXP half", s.ExpGroup == t.ExpGroup},
        {"common setup", s.Common == t.Common},
        {"DSC setup", s.Dsc == t.Dsc},
        {"ATIS setup", s.Atis == t.Atis},
        {"USA channels", a.chUsa == b.chUsa},
        {"INTL channels", a.chInt == b.chInt},
        {"CANADA channels", a.chCan == b.chCan},
        {"weather channels", a.chWx == b.chWx},
        {"LMR/EXP channels", a.chExp == b.chExp},
        {"individual directory", a.memoryId == b.memoryId},
        {"group directory", a.groupId == b.groupId},
        {"image size", a.imageLast == b.imageLast},
    };
    for (const auto& [name, same] : parts) {
        if (!same) return name;
    }
    return "";
}

class SettingFileRoundTripTest : public DatFileTest {
  protected:
    TempFolder dir;
    FakePrompter prompter;
};

TEST_F(SettingFileRoundTripTest, WhatTheFileDoesNotHoldIsExactlyWhatTheReadmeNames) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        const RadioData fresh = NewData(model);
        RadioData edited = fresh;
        RadioData expected = fresh;
        for (const FieldCase& c : kFields) {
            if (!Has(c.models, model)) continue;
            RadioData alone = fresh;
            c.set(alone);
            EXPECT_TRUE(alone != fresh) << c.field << ": new data already hold the value";
            c.set(edited);
            if (!Has(c.lost, model)) c.set(expected);
        }

        const auto path = dir / ("model" + std::to_string(model) + ".dat");
        FileError err;
        ASSERT_TRUE(WriteSettingFile(path, edited, model, "KV510", &err)) << err.description;
        RadioData opened = NewData(model);
        ASSERT_TRUE(ReadSettingFile(path, opened, model, prompter).taken);

        for (const FieldCase& c : kFields) {
            if (!Has(c.models, model)) continue;
            RadioData again = opened;
            c.set(again);
            const bool cameBack = again == opened;
            EXPECT_EQ(cameBack, !Has(c.lost, model)) << c.field << (cameBack ? " came back" : " was lost");
        }
        // Nothing else changed: what was lost kept new data's value.
        EXPECT_EQ(DifferingRecord(opened, expected), "");
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

}  // namespace
