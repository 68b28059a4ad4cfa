#include "files/SettingFileReader.h"

#include <cstdint>
#include <limits>
#include <type_traits>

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

// One key as its kind reads it.
template <typename Rec>
void ReadKey(const Fields& f, const DatKey<Rec>& k, Rec& rec) {
    k.Visit(rec, [&](auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
            if (k.kind == DatKind::InvertedFlag) {
                value = f.InvertedFlag(k.name);
            } else {
                f.Flag(k.name, value);
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            f.Text(k.name, value);
        } else if constexpr (std::is_same_v<T, double>) {
            f.Frequency(k.name, value);
        } else {
            f.Whole(k.name, value);
        }
    });
}

// The keys of a section's table that the model's files have.
template <typename Rec, size_t N>
void ReadKeys(const Fields& f, const DatKey<Rec> (&keys)[N], Rec& rec, const ModelCapabilities& caps) {
    for (const DatKey<Rec>& k : keys) {
        if (k.HeldBy(caps)) ReadKey(f, k, rec);
    }
}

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

// Every entry of group g's list, so that the loaded list is compacted as the writer wrote it.
void ReadCandidates(const Fields& f, std::string_view priorityKey, Image& image, int g) {
    for (int k = 1; k <= kPriorityListWords; ++k)
        ReadCandidate(f, CandidateKey(priorityKey, k), image,
                      kPriorityLists + kPriorityListBytes * g + 2 * (k - 1));
}

void ReadIdEntries(const IniFile& ini, std::string_view name, std::span<IdEntryRec> entries, int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    for (size_t i = 0; i < entries.size(); ++i) {
        ReadKeys(Fields(ini, Numbered(name, static_cast<int>(i) + 1)), kIdEntryKeys, entries[i], caps);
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
    if (!result.taken) return result;
    ReadGroupCommonAtis(ini, d, model);
    ReadChannelTables(ini, d, model);
    ReadIdDirectories(ini, d, model);
    ReadExpTable(ini, d, model);
    ReadPriSetCh(ini, d.image);
    SetBit(d.image, result.sel2Text == "1" ? 1 : 0, kSecondDestinationBit);
    SetBit(d.image, result.sel1Text == "1" ? 1 : 0, kDestinationBit);
    DecodeLoadedDscBytes(d, model);
    return result;
}

}  // namespace

bool ReadMainSection(const IniFile& ini, int model, Prompter& prompter, std::string& sel1Text,
                     std::string& sel2Text) {
    auto fileModel = ParseDatNumber(GetIniString(ini, kMainSection, kModelTypeKey));
    bool ok = fileModel && *fileModel == static_cast<double>(model);
    if (!ok) prompter.Show("different model!!", gAppTitle, MsgIcon::Critical, MsgButtons::Ok);
    sel1Text = GetIniString(ini, kMainSection, kSel1Key);
    sel2Text = GetIniString(ini, kMainSection, kSel2Key);
    if (sel1Text != "0" && sel1Text != "1") sel1Text = "1";
    if (sel2Text != "0" && sel2Text != "1") sel2Text = "0";
    return ok;
}

void ReadUsableGroupSetup(const IniFile& ini, RadioData& d, int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    Fields f(ini, kGroupSection);
    for (const DatGroupKey& k : kGroupKeys) {
        if (!k.key.HeldBy(caps)) continue;
        switch (k.key.kind) {
            case DatKind::EitherHalfUsable:
                break;  // taken by the LMR/EXP section, which splits it by its records
            case DatKind::Candidates:
                ReadCandidates(f, k.key.name, d.image, k.group);
                break;
            default:
                ReadKey(f, k.key, d.setup.UsableGroup[k.group]);
                break;
        }
    }
}

void ReadCommonSetup(const IniFile& ini, RadioData& d, int model) {
    ReadKeys(Fields(ini, kCommonSection), kCommonKeys, d.setup.Common, CapabilitiesOf(model));
}

void ReadAtisCommon(const IniFile& ini, RadioData& d, int model) {
    ReadKeys(Fields(ini, kAtisSection), kAtisKeys, d.setup.Atis, CapabilitiesOf(model));
}

void ReadAtisSection(const IniFile& ini, RadioData& d, int model) {
    ReadAtisCommon(ini, d, model);
}

void ReadGroupCommonAtis(const IniFile& ini, RadioData& d, int model) {
    ReadUsableGroupSetup(ini, d, model);
    ReadCommonSetup(ini, d, model);
    ReadAtisSection(ini, d, model);
}

void ReadChannelTable(const IniFile& ini, std::string_view name, std::span<ChannelRec> table, int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    for (int n = 0;; ++n) {
        Fields f(ini, Numbered(name, n));
        const std::string pos = f.Value(kPositionKey);
        if (pos.empty()) return;
        auto number = ParseLeadingNumber(pos);
        auto p = number ? RoundToRange(*number, 0, static_cast<int64_t>(table.size()) - 1) : std::nullopt;
        if (!p) continue;  // no valid slot: the section is skipped
        ChannelRec& r = table[static_cast<size_t>(*p)];
        r.Position = static_cast<int16_t>(*p);
        ReadKeys(f, kMarineKeys, r, caps);
        // Also when the key was missing: only the plan allows duplex.
        r.Duplex = r.Duplex && r.DuplexAllowed;
    }
}

void ReadWxChannels(const IniFile& ini, std::string_view name, std::span<ChannelRec> table, int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    for (size_t i = 0; i < table.size(); ++i) {
        ReadKeys(Fields(ini, Numbered(name, static_cast<int>(i))), kWxKeys, table[i], caps);
    }
}

void ReadChannelTables(const IniFile& ini, RadioData& d, int model) {
    ReadChannelTable(ini, kUsaSection, d.chUsa, model);
    ReadChannelTable(ini, kIntSection, d.chInt, model);
    ReadChannelTable(ini, kCanSection, d.chCan, model);
    ReadWxChannels(ini, kWxSection, d.chWx, model);
}

void ReadMemoryIds(const IniFile& ini, RadioData& d, int model) {
    ReadIdEntries(ini, kMemoryIdSection, d.MemoryIds(), model);
}
void ReadGroupIds(const IniFile& ini, RadioData& d, int model) {
    ReadIdEntries(ini, kGroupIdSection, d.GroupIds(), model);
}

void ReadIdDirectories(const IniFile& ini, RadioData& d, int model) {
    ReadMemoryIds(ini, d, model);
    ReadGroupIds(ini, d, model);
}

void ReadExpChannels(const IniFile& ini, std::string_view name, std::span<ChannelRec> table,
                     RadioSetupRec& setup, int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    bool expCh = false;
    Fields(ini, kGroupSection).Flag(kExpChKey, expCh);
    bool lmrSeen = false;
    bool expSeen = false;
    for (size_t i = 0; i < table.size(); ++i) {
        ChannelRec& r = table[i];
        ReadKeys(Fields(ini, Numbered(name, static_cast<int>(i) + 1)), kExpKeys, r, caps);
        // Each key is looked up on its own, so Enable and LMR EXP as loaded are those read first.
        if (r.Enable) (r.LmrExp ? lmrSeen : expSeen) = true;
    }
    setup.UsableGroup[3].Usable = expCh && lmrSeen;
    setup.ExpGroup.Usable = expCh && expSeen;
}

void ReadExpTable(const IniFile& ini, RadioData& d, int model) {
    ReadExpChannels(ini, kExpSection, d.ExpTable(), d.setup, model);
}

void ReadPriSetCh(const IniFile& ini, Image& image) {
    Fields f(ini, kPriSetSection);
    for (int i = 0; i < kDscAreaBytes; ++i) {
        // A missing key gives 0; a value that is no byte leaves the byte as it was.
        if (auto b = RoundToRange(ParseLeadingHexOrNumber(f.Value(Numbered(kPriSetKey, i))), 0, 255)) {
            image[kDscArea + i] = static_cast<uint8_t>(*b);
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
