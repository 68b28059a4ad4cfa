/*
 * Loads a parsed ".dat" file into the radio data, partly as setup and channel records and partly
 * as bytes written straight into the image. The entry functions parse text or a file and hand the
 * result to Load, which first has ReadMainSection compare the model and leaves the data untouched
 * when it differs. After that each reader takes its own sections through Fields, which ties one
 * section name to the conversions. The DSC records come last, because they are decoded from image
 * bytes restored just before.
 */
#include "files/SettingFileReader.h"

#include <cstdint>
#include <limits>

#include "files/DatKeys.h"
#include "files/DatNumbers.h"
#include "files/FileIo.h"
#include "model/CodecParts.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/ModelCapabilities.h"
#include "model/Rules.h"
#include "platform/Platform.h"

namespace {

using namespace imageaddr;
using namespace datkeys;

constexpr std::string_view kGroupSection = "Usable CH Group Setup";
constexpr std::string_view kCommonSection = "Common Setup";
constexpr std::string_view kAtisSection = "ATIS Setup (Common)";
constexpr int kDscFirst = 0xA0;
constexpr int kPriSetBytes = 8;  // 0xA0-0xA7

// The value kinds of the file; a missing key or a value that does not convert leaves a number or a flag
// unchanged.
class Fields {
  public:
    // Keeps a reference to the parsed file, which must outlive this object, but copies the section
    // name, so a temporary string will do.
    Fields(const IniFile& ini, std::string_view section) : ini_(ini), section_(section) {}

    std::string Value(std::string_view key) const { return GetIniValue(ini_, section_, key); }

    void Flag(std::string_view key, bool& field) const {
        if (auto v = ParseDatNumber(Value(key))) field = *v != 0;
    }
    template <typename T>
    void Whole(std::string_view key, T& field) const {
        auto v = ParseDatNumber(Value(key));
        if (!v) return;
        // The limits are those of the field's own type: for an int16_t field 40000 is refused and
        // the old value stays, where a plain cast would wrap it to -25536.
        auto r = RoundToRange(*v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (r) field = static_cast<T>(*r);
    }
    void Frequency(std::string_view key, double& field) const {
        if (auto v = ParseDatNumber(Value(key))) field = *v;
    }
    // Unlike the numbers and flags, a text is overwritten even when its key is missing, and then
    // becomes "".
    void Text(std::string_view key, std::string& field) const { field = Value(key); }
    // Exactly "0" means True.
    bool InvertedFlag(std::string_view key) const { return Value(key) == "0"; }

  private:
    const IniFile& ini_;
    std::string section_;
};

// Word k of a candidate list from its "-Cmb" key: a missing key, one that does not convert and one too
// large for a word all leave the entry empty.
void ReadCandidate(const Fields& f, const std::string& key, Image& image, int offset) {
    int64_t w = -1;
    if (auto v = ParseDatNumber(f.Value(key))) {
        w = RoundToRange(*v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())
                .value_or(-1);
    }
    // The -1 of a failed conversion and a negative number in the file end up here too. 0xFFFF
    // marks an empty entry, so 65535 in the file reads as empty as well.
    if (w < 0 || w > 0xFFFF) w = 0xFFFF;
    // Low byte first: 300 is 0x012C and is stored as 0x2C, then 0x01.
    image[offset] = static_cast<uint8_t>(w & 0xFF);
    image[offset + 1] = static_cast<uint8_t>(w >> 8);
}

void ReadIdEntries(const IniFile& ini, std::string_view name, std::span<IdEntryRec> entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        // Sections are numbered from 1, so entries[0] comes from number 1. A missing section
        // leaves Enable as it was but empties both texts.
        Fields f(ini, Numbered(name, static_cast<int>(i) + 1));
        f.Flag("Enable", entries[i].Enable);
        f.Text("TagName", entries[i].TagName);
        f.Text("Mmsid", entries[i].Mmsid);
    }
}

// The DSC records from the restored bytes 0xA0-0xA6; the User MMSI is not in the file and keeps its value.
void DecodeLoadedDscBytes(RadioData& d, int model) {
    if (!CapabilitiesOf(model).dsc) return;
    // Held in a copy across the decode, so that whatever the decode puts in this field is replaced
    // by the earlier value.
    const std::string userMmsi = d.setup.Dsc.UserMmsi;
    DecodeDscSetup(d, model);
    d.setup.Dsc.UserMmsi = userMmsi;
}

SettingFileLoad Load(const IniFile& ini, RadioData& d, int model, Prompter& prompter) {
    SettingFileLoad result;
    result.taken = ReadMainSection(ini, model, prompter, result.sel1Text, result.sel2Text);
    // Nothing in d has been changed up to here, so a refused file leaves the loaded data whole.
    // The two SEL texts are filled in either case.
    if (!result.taken) return result;
    ReadGroupCommonAtis(ini, d, model);
    ReadChannelTables(ini, d, model);
    ReadIdDirectories(ini, d);
    ReadExpTable(ini, d, model);
    ReadPriSetCh(ini, d.image);
    SetBit(d.image[kDestination], result.sel2Text == "1" ? 1 : 0, 4);
    SetBit(d.image[kDestination], result.sel1Text == "1" ? 1 : 0, 5);
    // Has to follow ReadPriSetCh, which restores the bytes decoded here; run earlier, it would
    // give the records of the previous image.
    DecodeLoadedDscBytes(d, model);
    return result;
}

}  // namespace

bool ReadMainSection(const IniFile& ini, int model, Prompter& prompter, std::string& sel1Text,
                     std::string& sel2Text) {
    auto fileModel = ParseDatNumber(GetIniString(ini, "MAIN", "MODELTYPE"));
    // Compared without rounding, so 5.4 does not pass for model 5. A missing MODELTYPE is refused
    // as well.
    bool ok = fileModel && *fileModel == static_cast<double>(model);
    if (!ok) prompter.Show("different model!!", gAppTitle, MsgIcon::Critical, MsgButtons::Ok);
    sel1Text = GetIniString(ini, "MAIN", "SEL1");
    sel2Text = GetIniString(ini, "MAIN", "SEL2");
    // Anything but "0" or "1", a missing key included, falls back to "1" for SEL1 and "0" for
    // SEL2, also for a refused file.
    if (sel1Text != "0" && sel1Text != "1") sel1Text = "1";
    if (sel2Text != "0" && sel2Text != "1") sel2Text = "0";
    return ok;
}

void ReadUsableGroupSetup(const IniFile& ini, RadioData& d, int model) {
    Fields f(ini, kGroupSection);
    auto& groups = d.setup.UsableGroup;
    // Only groups 0 to 2 get Usable here; that of group 3 is worked out in ReadExpChannels from
    // the enabled channels.
    f.Flag("USA", groups[0].Usable);
    f.Flag("INTL", groups[1].Usable);
    f.Flag("Canada", groups[2].Usable);
    for (int g = 0; g <= 3; ++g) f.Flag(Spaced("TX TOT", g), groups[g].TxTot);
    for (int g = 0; g <= 2; ++g) {
        const std::string priority = Spaced("Priority CH", g);
        f.Whole(priority, groups[g].PriorityCH);
        for (int k = 1; k <= kPriorityListWords; ++k) {
            // The candidates go straight into the image, two bytes each, with one list per group:
            // for g = 1 and k = 3 the word lies 4 bytes into the second list.
            ReadCandidate(f, priority + "-Cmb " + std::to_string(k), d.image,
                          kPriorityLists + kPriorityListBytes * g + 2 * (k - 1));
        }
        f.Whole(priority + "Backup", groups[g].Backup);
    }
    for (int g = 0; g <= 3; ++g) f.Flag(Spaced("Status Icon", g), groups[g].StatusIcon);
    // Without this test, a file lacking these keys would empty the names on models that do not use
    // them, since Text overwrites on a missing key.
    if (CapabilitiesOf(model).statusNames) {
        for (int g = 0; g <= 3; ++g) f.Text(Spaced("Status name", g), groups[g].StatusName);
    }
}

void ReadCommonSetup(const IniFile& ini, RadioData& d) {
    Fields f(ini, kCommonSection);
    CommonSetupRec& c = d.setup.Common;
    f.Whole("TX Po Display", c.TxPoDisplay);
    f.Whole("Last TX Power", c.LastTxPower);
    f.Whole("SQL", c.SQL);
    f.Whole("Last CH Group", c.LastChGroup);
    f.Whole("Last Display CH", c.LastDisplayCH);
    f.Whole("Marine_LMR CH", c.MarineLmrCH);
    f.Flag("SCAN", c.Scan);
    f.Whole("Resume Time", c.ResumeTime);
    f.Flag("PTT SCAN Clear", c.PttScanClear);
    f.Flag("Dual Watch", c.DualWatch);
    f.Whole("Offset Time", c.OffsetTime);
    f.Whole("Magnetic Variation", c.MagneticVariation);
    // Key names have to match the file's spelling in everything but letter case, so they must stay
    // exactly as written.
    f.Whole("Weater", c.Weather);
}

void ReadAtisCommon(const IniFile& ini, RadioData& d, int model) {
    Fields f(ini, kAtisSection);
    AtisSetupRec& a = d.setup.Atis;
    // These keys are numbered from 0, so the number is also the array index.
    for (int i = 0; i <= 3; ++i) f.Flag(Numbered("Usable ATIS CH Group", i), a.AtisUsable[i]);
    f.Text("Atis Code", a.AtisCode);
    if (CapabilitiesOf(model).atisKiller) {
        for (int i = 0; i <= 3; ++i)
            f.Flag(Numbered("Usable ATIS Kikker CH Group", i), a.AtisKillerUsable[i]);
    }
}

void ReadAtisSection(const IniFile& ini, RadioData& d, int model) {
    ReadAtisCommon(ini, d, model);
}

void ReadGroupCommonAtis(const IniFile& ini, RadioData& d, int model) {
    ReadUsableGroupSetup(ini, d, model);
    ReadCommonSetup(ini, d);
    ReadAtisSection(ini, d, model);
}

void ReadChannelTable(const IniFile& ini, std::string_view name, std::span<ChannelRec> table, int model) {
    for (int n = 0;; ++n) {
        Fields f(ini, Numbered(name, n));
        const std::string pos = f.Value("Position");
        // The first number without a Position ends the table, so sections after a gap are not
        // read.
        if (pos.empty()) return;
        auto number = ParseLeadingNumber(pos);
        auto p = number ? RoundToRange(*number, 0, static_cast<int64_t>(table.size()) - 1) : std::nullopt;
        if (!p) continue;  // no valid slot: the section is skipped
        // Position picks the slot, not the section number: section 0 with Position 5 fills
        // table[5]. When two sections name the same slot, the later one overwrites what it holds.
        ChannelRec& r = table[static_cast<size_t>(*p)];
        r.Position = static_cast<int16_t>(*p);
        f.Flag("Enable", r.Enable);
        f.Flag("LowPower", r.LowPower);
        f.Whole("TXPower", r.TXPower);
        f.Flag("PowUp", r.PowUp);
        f.Flag("Duplex", r.Duplex);
        // DuplexAllowed is not read from the file and has the last word: a slot without it ends
        // with Duplex false, even when the file asks for it or has no Duplex key.
        r.Duplex = r.Duplex && r.DuplexAllowed;
        f.Flag("TxEnable", r.TxEnable);
        f.Flag("DispayA", r.DispayA);
        f.Flag("ScanMemory", r.ScanMemory);
        if (CapabilitiesOf(model).datScrambleAndNameKeys) {
            f.Whole("Scramble", r.Scramble);
            f.Text("ChTag", r.ChTag);
        }
    }
}

void ReadWxChannels(const IniFile& ini, std::string_view name, std::span<ChannelRec> table) {
    // Goes by table index without a Position key, so a missing section does not stop the loop;
    // that entry keeps its flags and loses its ChTag.
    for (size_t i = 0; i < table.size(); ++i) {
        Fields f(ini, Numbered(name, static_cast<int>(i)));
        f.Flag("Enable", table[i].Enable);
        f.Flag("ScanMemory", table[i].ScanMemory);
        f.Text("ChTag", table[i].ChTag);
    }
}

void ReadChannelTables(const IniFile& ini, RadioData& d, int model) {
    ReadChannelTable(ini, "CHUSA", d.chUsa, model);
    ReadChannelTable(ini, "CHINT", d.chInt, model);
    ReadChannelTable(ini, "CHCAN", d.chCan, model);
    ReadWxChannels(ini, "CHWX", d.chWx);
}

void ReadMemoryIds(const IniFile& ini, RadioData& d) {
    ReadIdEntries(ini, "CHMMSID", d.MemoryIds());
}
void ReadGroupIds(const IniFile& ini, RadioData& d) {
    ReadIdEntries(ini, "CHGRPID", d.GroupIds());
}

void ReadIdDirectories(const IniFile& ini, RadioData& d) {
    ReadMemoryIds(ini, d);
    ReadGroupIds(ini, d);
}

void ReadExpChannels(const IniFile& ini, std::string_view name, std::span<ChannelRec> table,
                     RadioSetupRec& setup, int model) {
    // Starts as false, so a file without "EXP CH" makes both groups set at the end unusable.
    bool expCh = false;
    Fields(ini, kGroupSection).Flag("EXP CH", expCh);
    bool lmrSeen = false;
    bool expSeen = false;
    for (size_t i = 0; i < table.size(); ++i) {
        ChannelRec& r = table[i];
        Fields f(ini, Numbered(name, static_cast<int>(i) + 1));
        f.Flag("Enable", r.Enable);
        f.Flag("LMR EXP", r.LmrExp);
        // Assigned in every case, so a missing group key takes the channel out of that group
        // instead of keeping the old state.
        r.Group[0] = f.InvertedFlag("USA Group");
        r.Group[1] = f.InvertedFlag("INT Group");
        r.Group[2] = f.InvertedFlag("CAN Group");
        // An enabled channel counts for exactly one of the two kinds. Both flags must have been
        // read before this line.
        if (r.Enable) (r.LmrExp ? lmrSeen : expSeen) = true;
        f.Text("CHDisplayL", r.CHDisplayL);
        f.Text("CHDisplayR", r.CHDisplayR);
        f.Frequency("Rxfreq", r.Rxfreq);
        f.Frequency("Txfreq", r.Txfreq);
        f.Flag("LowPower", r.LowPower);
        f.Whole("TXPower", r.TXPower);
        f.Flag("PowUp", r.PowUp);
        f.Flag("ScanMemory", r.ScanMemory);
        f.Flag("ClockShift", r.ClockShift);
        // On other models these fields keep their values, and ChTag is not emptied by a missing
        // key.
        if (CapabilitiesOf(model).landMobileIsLmr) {
            f.Whole("Scramble", r.Scramble);
            f.Text("ChTag", r.ChTag);
            f.Flag("Narrow", r.Narrow);
            f.Whole("TxDCS", r.TxDCS);
            f.Whole("RxDCS", r.RxDCS);
            f.Flag("RxComp", r.RxComp);
            f.Whole("TxCTCSS", r.TxCTCSS);
            f.Whole("RxCTCSS", r.RxCTCSS);
        }
    }
    // Each group needs the common switch and at least one enabled channel of its kind: with "EXP
    // CH" on and a single enabled channel without LmrExp, this gives false and ExpGroup.Usable
    // true.
    setup.UsableGroup[3].Usable = expCh && lmrSeen;
    setup.ExpGroup.Usable = expCh && expSeen;
}

void ReadExpTable(const IniFile& ini, RadioData& d, int model) {
    ReadExpChannels(ini, "CHEXP", d.ExpTable(), d.setup, model);
}

void ReadPriSetCh(const IniFile& ini, Image& image) {
    Fields f(ini, "PRISETCH");
    for (int i = 0; i < kPriSetBytes; ++i) {
        // A missing key gives 0; a value that is no byte leaves the byte as it was.
        if (auto b = RoundToRange(ParseLeadingHexOrNumber(f.Value(Numbered("A", i))), 0, 255)) {
            // Written to the image only, so key number 3 lands in 0xA3; the DSC records follow
            // when Load decodes them.
            image[kDscFirst + i] = static_cast<uint8_t>(*b);
        }
    }
}

SettingFileLoad ReadSettingText(std::string_view bytes, RadioData& d, int model, Prompter& prompter) {
    IniFile ini;
    ParseIniText(bytes, ini);
    return Load(ini, d, model, prompter);
}

SettingFileLoad ReadSettingFile(const std::filesystem::path& path, RadioData& d, int model,
                                Prompter& prompter) {
    // A file that cannot be read is refused by the model check like one without MODELTYPE.
    IniFile ini;
    // The result can be dropped because a failed read leaves ini empty; the user then sees
    // "different model!!" and the SEL texts come back as "1" and "0".
    ParseIniFile(path, ini);
    return Load(ini, d, model, prompter);
}

void ReadSettingFile(const std::filesystem::path& path) {
    gErrorFlag = false;
    SettingFileLoad r = ReadSettingFile(path, gData, gModelType, ThePrompter());
    // Taken over even when the file was refused, so after a failed load these globals hold that
    // file's values or the defaults, not the earlier ones.
    gSel1Text = r.sel1Text;
    gSel2Text = r.sel2Text;
    gErrorFlag = !r.taken;
}
