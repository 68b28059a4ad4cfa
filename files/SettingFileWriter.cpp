/*
 * Builds the settings text in memory, section by section, and passes the finished bytes to
 * WriteFileReplacing. BuildSettingFileText sets the order: each section writer appends to the same
 * DatTextWriter, so the order of the calls is the order in the file. Values come mostly from the
 * decoded records; the destination bits, the priority candidates and the PRISETCH bytes come from
 * the image. The data set is taken as const throughout, and the one step that needs an encode
 * works on a scratch copy.
 */
#include "files/SettingFileWriter.h"

#include <cstdio>

#include "files/Cp1252.h"
#include "files/DatKeys.h"
#include "files/DatNumbers.h"
#include "model/CodecParts.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/ModelCapabilities.h"
#include "model/Rules.h"

namespace {

using namespace imageaddr;
using namespace datkeys;

// The image as the file carries it: on the models with DSC, bytes 0xA0-0xA6 hold the DSC settings and
// the reader takes the DSC records from them, so they are written as the records are now rather than as
// the image was last encoded.
Image ImageForFile(const RadioData& d, int model) {
    // The encode runs on a scratch data set, so the caller's image stays as it was last encoded.
    // Only the image, its last index and the setup are copied; the channel tables are not, so
    // EncodeDscSetup must not come to depend on them.
    RadioData dsc;
    dsc.image = d.image;
    dsc.imageLast = d.imageLast;
    dsc.setup = d.setup;
    EncodeDscSetup(dsc, model);
    return dsc.image;
}

}  // namespace

void DatTextWriter::Section(std::string_view name) {
    text_ += '[';
    text_ += name;
    text_ += "]\r\n";
}

// Key and value go in as they stand, so neither may hold a line break: the rest would be read as a
// line of its own.
void DatTextWriter::Text(std::string_view key, std::string_view value) {
    text_ += key;
    text_ += '=';
    text_ += value;
    text_ += "\r\n";
}

void DatTextWriter::Number(std::string_view key, int64_t value) {
    Text(key, std::to_string(value));
}

void DatTextWriter::Frequency(std::string_view key, double mhz) {
    Text(key, FormatDatNumber(mhz));
}

// Two upper-case digits with a leading zero: 10 gives "&H0A". The four characters and the
// terminator fit the buffer for every byte value.
void DatTextWriter::HexByte(std::string_view key, uint8_t value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "&H%02X", static_cast<unsigned>(value));
    Text(key, buf);
}

// The conversion works on a copy and text_ stays UTF-8, so a call here does not prevent further
// sections from being added.
std::string DatTextWriter::Bytes() const {
    return Utf8ToCp1252(text_);
}

void WriteMainSection(DatTextWriter& w, const RadioData& d, int model, const std::string& modelName) {
    w.Section("MAIN");
    w.Marked("MODEL", modelName);
    w.Marked("TYPE", "VRW");
    w.Marked("VERSION", "2.00");
    w.Number("MODELTYPE", model);
    // The numbering runs against the bit order: SEL1 is bit 5 and SEL2 is bit 4. With bit 5 set
    // and bit 4 clear the file gets SEL1=1 and SEL2=0.
    w.Flag("SEL1", GetBit(d.image[kDestination], 5) == 1);
    w.Flag("SEL2", GetBit(d.image[kDestination], 4) == 1);
}

void WriteUsableGroupSetup(DatTextWriter& w, const RadioData& d, int model) {
    const auto& groups = d.setup.UsableGroup;
    w.Section("Usable CH Group Setup");
    w.Flag("USA", groups[0].Usable);
    w.Flag("INTL", groups[1].Usable);
    w.Flag("Canada", groups[2].Usable);
    // Group 3 and ExpGroup share this one key, which is 1 when either is usable. Which half is
    // meant shows only in the Enable flags that WriteExpChannels writes.
    w.Flag("EXP CH", groups[3].Usable || d.setup.ExpGroup.Usable);
    for (int g = 0; g <= 3; ++g) w.Flag(Spaced("TX TOT", g), groups[g].TxTot);
    // Priority settings are written for groups 0 to 2 only, while the time-out and icon flags
    // around them cover group 3 as well.
    for (int g = 0; g <= 2; ++g) {
        const std::string priority = Spaced("Priority CH", g);
        w.Number(priority, groups[g].PriorityCH);
        // The valid candidates in list order, numbered without gaps.
        int k = 0;
        for (int j = 0; j < kPriorityListWords; ++j) {
            // The candidates come from the image, not from the records as PriorityCH and Backup
            // do. The list of group g starts kPriorityListBytes * g into the area, with two bytes
            // to a word. For a valid word, one out of range and another valid one, the keys end in
            // "-Cmb 1" and "-Cmb 2", because k moves only when a word is written.
            int word = GetWordLE(d.image, kPriorityLists + kPriorityListBytes * g + 2 * j);
            if (word >= 0 && word < chidx::kEnd) w.Number(priority + "-Cmb " + std::to_string(++k), word);
        }
        w.Number(priority + "Backup", groups[g].Backup);
    }
    for (int g = 0; g <= 3; ++g) w.Flag(Spaced("Status Icon", g), groups[g].StatusIcon);
    if (CapabilitiesOf(model).statusNames) {
        for (int g = 0; g <= 3; ++g) w.Text(Spaced("Status name", g), groups[g].StatusName);
    }
}

void WriteCommonSetup(DatTextWriter& w, const RadioData& d) {
    const CommonSetupRec& c = d.setup.Common;
    w.Section("Common Setup");
    w.Number("TX Po Display", c.TxPoDisplay);
    w.Number("Last TX Power", c.LastTxPower);
    w.Number("Last CH Group", c.LastChGroup);
    w.Number("SQL", c.SQL);
    w.Number("Last Display CH", c.LastDisplayCH);
    w.Number("Marine_LMR CH", c.MarineLmrCH);
    w.Flag("SCAN", c.Scan);
    w.Number("Resume Time", c.ResumeTime);
    w.Flag("PTT SCAN Clear", c.PttScanClear);
    w.Flag("Dual Watch", c.DualWatch);
    w.Number("Offset Time", c.OffsetTime);
    w.Number("Magnetic Variation", c.MagneticVariation);
    // The key's spelling is part of the file format. A key changed only here would count as
    // missing on loading, and the field would silently keep its earlier value.
    w.Number("Weater", c.Weather);
}

void WriteAtisCommon(DatTextWriter& w, const RadioData& d, int model) {
    const AtisSetupRec& a = d.setup.Atis;
    w.Section("ATIS Setup (Common)");
    for (int i = 0; i <= 3; ++i) w.Flag(Numbered("Usable ATIS CH Group", i), a.AtisUsable[i]);
    w.Marked("Atis Code", a.AtisCode);
    // On the other models the killer flags are left out altogether rather than written as 0.
    if (CapabilitiesOf(model).atisKillerListed) {
        for (int i = 0; i <= 3; ++i)
            w.Flag(Numbered("Usable ATIS Kikker CH Group", i), a.AtisKillerUsable[i]);
    }
}

void WriteAtisSection(DatTextWriter& w, const RadioData& d, int model) {
    WriteAtisCommon(w, d, model);
}

void WriteGroupCommonAtis(DatTextWriter& w, const RadioData& d, int model) {
    WriteUsableGroupSetup(w, d, model);
    WriteCommonSetup(w, d);
    WriteAtisSection(w, d, model);
}

void WriteChannelTable(DatTextWriter& w, std::string_view name, std::span<const ChannelRec> table,
                       int model) {
    int n = 0;
    for (const ChannelRec& r : table) {
        // The section number counts records and is independent of Position, by which the reader
        // places them. Disabled records are written too. Since a gap in the numbers ends the table
        // on reading, a record skipped here must not use up a number.
        w.Section(Numbered(name, n++));
        w.Number("Position", r.Position);
        w.Flag("Enable", r.Enable);
        w.Flag("LowPower", r.LowPower);
        w.Number("TXPower", r.TXPower);
        w.Flag("PowUp", r.PowUp);
        w.Flag("Duplex", r.Duplex);
        w.Flag("TxEnable", r.TxEnable);
        w.Flag("DispayA", r.DispayA);
        w.Flag("ScanMemory", r.ScanMemory);
        if (CapabilitiesOf(model).datScrambleAndNameKeys) {
            w.Number("Scramble", r.Scramble);
            w.Marked("ChTag", r.ChTag);
        }
    }
}

// No Position is written here, so the section number alone tells which record a section belongs
// to; the table must be passed whole and in order.
void WriteWxChannels(DatTextWriter& w, std::string_view name, std::span<const ChannelRec> table) {
    for (size_t i = 0; i < table.size(); ++i) {
        const ChannelRec& r = table[i];
        w.Section(Numbered(name, static_cast<int>(i)));
        w.Flag("Enable", r.Enable);
        w.Flag("ScanMemory", r.ScanMemory);
        w.Marked("ChTag", r.ChTag);
    }
}

void WriteChannelTables(DatTextWriter& w, const RadioData& d, int model) {
    WriteChannelTable(w, "CHUSA", d.chUsa, model);
    WriteChannelTable(w, "CHINT", d.chInt, model);
    WriteChannelTable(w, "CHCAN", d.chCan, model);
    WriteWxChannels(w, "CHWX", d.chWx);
}

void WriteExpChannels(DatTextWriter& w, std::string_view name, std::span<const ChannelRec> table,
                      const RadioSetupRec& setup, int model) {
    for (size_t i = 0; i < table.size(); ++i) {
        const ChannelRec& r = table[i];
        // A record of an unusable half of the LMR/EXP group is written as not enabled.
        bool halfUsable = r.LmrExp ? setup.UsableGroup[3].Usable : setup.ExpGroup.Usable;
        // These sections count from 1, unlike the other channel tables, which count from 0.
        w.Section(Numbered(name, static_cast<int>(i) + 1));
        // An enabled record with LmrExp set is written as 0 when group 3 is unusable, even if
        // ExpGroup is usable and "EXP CH" is therefore 1. The record itself keeps its Enable.
        w.Flag("Enable", r.Enable && halfUsable);
        w.Flag("LMR EXP", r.LmrExp);
        w.Text("CHDisplayL", r.CHDisplayL);
        w.Text("CHDisplayR", r.CHDisplayR);
        w.Frequency("Rxfreq", r.Rxfreq);
        w.Frequency("Txfreq", r.Txfreq);
        w.Flag("LowPower", r.LowPower);
        w.Number("TXPower", r.TXPower);
        w.Flag("PowUp", r.PowUp);
        w.Flag("ScanMemory", r.ScanMemory);
        w.Flag("ClockShift", r.ClockShift);
        // The file holds the opposite of the record's group flags: a true Group[0] is written as
        // 0.
        w.InvertedFlag("USA Group", r.Group[0]);
        w.InvertedFlag("INT Group", r.Group[1]);
        w.InvertedFlag("CAN Group", r.Group[2]);
        // Scramble and ChTag depend on a different capability here than in WriteChannelTable, so
        // the two conditions cannot be merged.
        if (CapabilitiesOf(model).landMobileIsLmr) {
            w.Number("Scramble", r.Scramble);
            w.Marked("ChTag", r.ChTag);
            w.Flag("Narrow", r.Narrow);
            w.Number("TxDCS", r.TxDCS);
            w.Number("RxDCS", r.RxDCS);
            w.Flag("RxComp", r.RxComp);
            w.Number("TxCTCSS", r.TxCTCSS);
            w.Number("RxCTCSS", r.RxCTCSS);
        }
    }
}

void WriteExpTable(DatTextWriter& w, const RadioData& d, int model) {
    WriteExpChannels(w, "CHEXP", d.ExpTable(), d.setup, model);
}

void WritePriSetCh(DatTextWriter& w, const Image& image) {
    w.Section("PRISETCH");
    // Covers image bytes 0xA0 to 0xA7. The caller has to pass the image from ImageForFile; with
    // d.image, DSC changes made since the last encode would be missing from the file.
    for (int i = 0; i <= 7; ++i) w.HexByte(Numbered("A", i), image[0xA0 + i]);
}

std::string BuildSettingFileText(const RadioData& d, int model, const std::string& modelName) {
    DatTextWriter w;
    WriteMainSection(w, d, model, modelName);
    WriteGroupCommonAtis(w, d, model);
    WriteChannelTables(w, d, model);
    WriteExpTable(w, d, model);
    WritePriSetCh(w, ImageForFile(d, model));
    return w.Bytes();
}

bool WriteSettingFile(const std::filesystem::path& path, const RadioData& d, int model,
                      const std::string& modelName, FileError* err) {
    // The whole text is built before the file system is touched, so the replacement starts with
    // complete content.
    return WriteFileReplacing(path, BuildSettingFileText(d, model, modelName), err);
}

bool WriteSettingFile(const std::filesystem::path& path, FileError* err) {
    gErrorFlag = false;
    // Failure shows only in the result and in err; a caller that looks at gErrorFlag afterwards
    // finds it false either way.
    return WriteSettingFile(path, gData, gModelType, gModelName, err);
}
