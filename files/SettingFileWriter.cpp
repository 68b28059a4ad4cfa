#include "files/SettingFileWriter.h"

#include <cstdio>
#include <type_traits>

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

// One key as its kind writes it.
template <typename Rec>
void WriteKey(DatTextWriter& w, const DatKey<Rec>& k, const Rec& rec) {
    k.Visit(rec, [&](const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
            if (k.kind == DatKind::InvertedFlag) {
                w.InvertedFlag(k.name, value);
            } else {
                w.Flag(k.name, value);
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (k.kind == DatKind::Marked) {
                w.Marked(k.name, value);
            } else {
                w.Text(k.name, value);
            }
        } else if constexpr (std::is_same_v<T, double>) {
            w.Frequency(k.name, value);
        } else {
            w.Number(k.name, value);
        }
    });
}

// The keys of a section's table that the model's files have.
template <typename Rec, size_t N>
void WriteKeys(DatTextWriter& w, const DatKey<Rec> (&keys)[N], const Rec& rec,
               const ModelCapabilities& caps) {
    for (const DatKey<Rec>& k : keys) {
        if (k.HeldBy(caps)) WriteKey(w, k, rec);
    }
}

// The valid candidates of group g's list in list order, numbered without gaps.
void WriteCandidates(DatTextWriter& w, std::string_view priorityKey, const Image& image, int g) {
    int k = 0;
    for (int j = 0; j < kPriorityListWords; ++j) {
        int word = GetWordLE(image, kPriorityLists + kPriorityListBytes * g + 2 * j);
        if (word >= 0 && word < chidx::kEnd) w.Number(CandidateKey(priorityKey, ++k), word);
    }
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
    w.Section(kMainSection);
    w.Marked("MODEL", modelName);
    w.Marked("TYPE", "VRW");
    w.Marked("VERSION", "2.00");
    w.Number(kModelTypeKey, model);
    w.Flag(kSel1Key, GetBit(d.image, kDestinationBit) == 1);
    w.Flag(kSel2Key, GetBit(d.image, kSecondDestinationBit) == 1);
}

void WriteUsableGroupSetup(DatTextWriter& w, const RadioData& d, int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    w.Section(kGroupSection);
    for (const DatGroupKey& k : kGroupKeys) {
        if (!k.key.HeldBy(caps)) continue;
        const UsableGroupRec& group = d.setup.UsableGroup[k.group];
        switch (k.key.kind) {
            case DatKind::EitherHalfUsable:
                w.Flag(k.key.name, group.Usable || d.setup.ExpGroup.Usable);
                break;
            case DatKind::Candidates:
                WriteCandidates(w, k.key.name, d.image, k.group);
                break;
            default:
                WriteKey(w, k.key, group);
                break;
        }
    }
}

void WriteCommonSetup(DatTextWriter& w, const RadioData& d, int model) {
    w.Section(kCommonSection);
    WriteKeys(w, kCommonKeys, d.setup.Common, CapabilitiesOf(model));
}

void WriteAtisCommon(DatTextWriter& w, const RadioData& d, int model) {
    w.Section(kAtisSection);
    WriteKeys(w, kAtisKeys, d.setup.Atis, CapabilitiesOf(model));
}

void WriteAtisSection(DatTextWriter& w, const RadioData& d, int model) {
    WriteAtisCommon(w, d, model);
}

void WriteGroupCommonAtis(DatTextWriter& w, const RadioData& d, int model) {
    WriteUsableGroupSetup(w, d, model);
    WriteCommonSetup(w, d, model);
    WriteAtisSection(w, d, model);
}

void WriteChannelTable(DatTextWriter& w, std::string_view name, std::span<const ChannelRec> table,
                       int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    int n = 0;
    for (const ChannelRec& r : table) {
        w.Section(Numbered(name, n++));
        w.Number(kPositionKey, r.Position);
        WriteKeys(w, kMarineKeys, r, caps);
    }
}

void WriteWxChannels(DatTextWriter& w, std::string_view name, std::span<const ChannelRec> table, int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    for (size_t i = 0; i < table.size(); ++i) {
        w.Section(Numbered(name, static_cast<int>(i)));
        WriteKeys(w, kWxKeys, table[i], caps);
    }
}

void WriteChannelTables(DatTextWriter& w, const RadioData& d, int model) {
    WriteChannelTable(w, kUsaSection, d.chUsa, model);
    WriteChannelTable(w, kIntSection, d.chInt, model);
    WriteChannelTable(w, kCanSection, d.chCan, model);
    WriteWxChannels(w, kWxSection, d.chWx, model);
}

void WriteExpChannels(DatTextWriter& w, std::string_view name, std::span<const ChannelRec> table,
                      const RadioSetupRec& setup, int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    for (size_t i = 0; i < table.size(); ++i) {
        // The record as the file holds it: one of an unusable half of the LMR/EXP group is not enabled.
        ChannelRec held = table[i];
        held.Enable = held.Enable && (held.LmrExp ? setup.UsableGroup[3].Usable : setup.ExpGroup.Usable);
        w.Section(Numbered(name, static_cast<int>(i) + 1));
        WriteKeys(w, kExpKeys, held, caps);
    }
}

void WriteExpTable(DatTextWriter& w, const RadioData& d, int model) {
    WriteExpChannels(w, kExpSection, d.ExpTable(), d.setup, model);
}

void WritePriSetCh(DatTextWriter& w, const Image& image) {
    w.Section(kPriSetSection);
    for (int i = 0; i < kDscAreaBytes; ++i) w.HexByte(Numbered(kPriSetKey, i), image[kDscArea + i]);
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
