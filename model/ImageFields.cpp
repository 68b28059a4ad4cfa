#include "model/ImageFields.h"

#include <type_traits>

#include "model/ImageBits.h"

namespace {
using FC = FieldCoding;
using MC = ModelCapabilities;

// The width of 1 matters to DecodeFields, which reads flags through GetBitField like wider fields.
ImageField Flag(int offset, int bit, bool& field, ModelArea area = kEveryModel) {
    return {offset, bit, 1, FC::kFlag, area, &field};
}

// The flags of an array at the bits listed, element i at bits[i].
template <size_t N>
void AddFlags(std::vector<ImageField>& fields, int offset, const int (&bits)[N], bool* flags,
              ModelArea area) {
    // N comes from the bit list, not from the flags, so flags must point to at least N elements.
    for (size_t i = 0; i < N; ++i) fields.push_back(Flag(offset, bits[i], flags[i], area));
}

int64_t ReadNumber(const FieldRef& ref) {
    return std::visit(
        [](auto* p) -> int64_t {
            using T = std::remove_pointer_t<decltype(p)>;
            // Text has no number, yet EncodeFields asks for one before it looks at the coding; the
            // 0 is not used for the digit codings.
            if constexpr (std::is_same_v<T, std::string>) {
                return 0;
            } else {
                return static_cast<int64_t>(*p);
            }
        },
        ref);
}

void StoreNumber(const FieldRef& ref, int64_t v) {
    std::visit(
        [v](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // Other numbers are cast to the width of their member: a word of 65535 becomes -1 in
            // an int16_t and stays 65535 in an int32_t.
            if constexpr (std::is_same_v<T, bool>) {
                *p = v != 0;
            } else if constexpr (!std::is_same_v<T, std::string>) {
                *p = static_cast<T>(v);
            }
        },
        ref);
}

const std::string& Text(const FieldRef& ref) {
    // Static, so that the returned reference remains valid after the call.
    static const std::string kEmpty;
    auto* p = std::get_if<std::string*>(&ref);
    return p ? **p : kEmpty;
}
}  // namespace

std::vector<ImageField> UsableGroupFields(RadioSetupRec& s) {
    std::vector<ImageField> fields;
    for (int g = 0; g <= 3; ++g) {
        UsableGroupRec& group = s.UsableGroup[g];
        if (g <= 2) fields.push_back(Flag(imageaddr::kGroupFlags, 3 - g, group.Usable));
        fields.push_back(Flag(0x5E, 3 - g, group.TxTot));
        if (g <= 2) {
            fields.push_back(
                {imageaddr::kPriorityCh + 2 * g, 0, 16, FC::kWordBE, kEveryModel, &group.PriorityCH});
            fields.push_back({0x1F1 + g, 7, 8, FC::kBits, kEveryModel, &group.Backup});
        }
        fields.push_back(Flag(0x5E, 7 - g, group.StatusIcon));
    }
    return fields;
}

std::vector<ImageField> CommonSetupFields(RadioSetupRec& s) {
    CommonSetupRec& c = s.Common;
    return {
        {0x44, 7, 8, FC::kBits, kEveryModel, &c.TxPoDisplay},
        {0x45, 7, 8, FC::kBits, kEveryModel, &c.LastTxPower},
        {imageaddr::kLastChGroup, 7, 8, FC::kBits, kEveryModel, &c.LastChGroup},
        {0x4A, 7, 4, FC::kBits, kEveryModel, &c.SQL},
        {imageaddr::kLastDisplayCh, 0, 16, FC::kWordBE, kEveryModel, &c.LastDisplayCH},
        {imageaddr::kMarineLmrCh, 0, 16, FC::kWordBE, kEveryModel, &c.MarineLmrCH},
        Flag(0x5B, 7, c.Scan),
        {0x5B, 2, 2, FC::kBits, kEveryModel, &c.ResumeTime},
        Flag(0x5B, 3, c.PttScanClear),
        Flag(imageaddr::kGroupFlags, 7, c.DualWatch),
        {0x4C, 4, 5, FC::kOffset12, &MC::offsetAndMagnetic, &c.OffsetTime},
        {0x4C, 6, 1, FC::kIsOne, &MC::offsetAndMagnetic, &c.MagneticVariation},
        {imageaddr::kGroupFlags, 5, 2, FC::kBits, kEveryModel, &c.Weather},
        Flag(imageaddr::kRotaryBeep, 0, c.RotaryBeep, &MC::rotaryBeep),
    };
}

std::vector<ImageField> DscFields(RadioSetupRec& s) {
    DscSetupRec& dsc = s.Dsc;
    std::vector<ImageField> fields;
    // Basic settings.
    AddFlags(fields, imageaddr::kDscArea, {7, 6, 5}, dsc.DscChGroup.data(), &MC::dsc);
    fields.push_back({imageaddr::kUserMmsi, 0, 0, FC::kMmsi, &MC::dsc, &dsc.UserMmsi});
    AddFlags(fields, 0xA4, {2, 3, 7, 5}, dsc.PosRequest.data(), &MC::dsc);
    AddFlags(fields, 0xA4, {6, 4}, dsc.PosRequestTX.data() + 2, &MC::dsc);
    AddFlags(fields, 0xA5, {7, 6, 5, 4, 3, 2, 1, 0}, dsc.BeepOut.data(), &MC::dsc);
    // Call options: the calls at bits 7-4, whether each is sent at bits 3-0.
    AddFlags(fields, 0xA1, {7, 6, 5, 4}, dsc.AllShipsCall.data(), &MC::dsc);
    AddFlags(fields, 0xA1, {3, 2, 1, 0}, dsc.AllShipsCallTX.data(), &MC::dsc);
    AddFlags(fields, 0xA2, {7, 6, 5, 4}, dsc.GroupCall.data(), &MC::dsc);
    AddFlags(fields, 0xA2, {3, 2, 1, 0}, dsc.GroupCallTX.data(), &MC::dsc);
    AddFlags(fields, 0xA3, {7, 6, 5, 4}, dsc.IndividualCall.data(), &MC::dsc);
    AddFlags(fields, 0xA3, {3, 2, 1, 0}, dsc.IndividualCallTX.data(), &MC::dsc);
    // Display menus.
    AddFlags(fields, 0xA6, {7, 6, 1}, dsc.AckMenu.data(), &MC::dsc);
    return fields;
}

std::vector<ImageField> AtisFields(RadioSetupRec& s) {
    AtisSetupRec& atis = s.Atis;
    std::vector<ImageField> fields;
    fields.push_back({imageaddr::kAtisCode, 0, 0, FC::kDigits, kEveryModel, &atis.AtisCode});
    AddFlags(fields, imageaddr::kAtisFlags, {3, 2, 1, 0}, atis.AtisKillerUsable.data(), &MC::atisKiller);
    return fields;
}

void DecodeFields(const Image& image, const std::vector<ImageField>& fields, int model) {
    for (const ImageField& f : fields) {
        // A skipped field keeps the value the record already had; nothing resets it here.
        if (!HasArea(f.area, model)) continue;
        switch (f.coding) {
            case FC::kFlag:
            case FC::kBits:
            case FC::kIsOne:
                // The offset is used as an index without a range test, unlike the word and digit
                // codecs, so table offsets must lie inside the image.
                StoreNumber(f.field, GetBitField(image[f.offset], f.width, f.hiBit));
                break;
            case FC::kWordBE:
                StoreNumber(f.field, GetWordBE(image, f.offset));
                break;
            case FC::kOffset12:
                // The decoder masks to five bits, so MagneticVariation in the same byte doesn't
                // disturb the index.
                StoreNumber(f.field, DecodeOffset12(image[f.offset]));
                break;
            case FC::kDigits:
            case FC::kMmsi:
                if (auto* p = std::get_if<std::string*>(&f.field)) **p = ReadBcdDigits(image, f.offset);
                break;
        }
    }
}

void EncodeFields(Image& image, const std::vector<ImageField>& fields, int model) {
    for (const ImageField& f : fields) {
        if (!HasArea(f.area, model)) continue;
        int64_t v = ReadNumber(f.field);
        switch (f.coding) {
            case FC::kFlag:
                SetBit(image[f.offset], BoolToBit(v != 0), f.hiBit);
                break;
            case FC::kIsOne:
                // Differs from kFlag for numbers other than 0 and 1: a 2 clears this bit, whereas
                // kFlag would set its own.
                SetBit(image[f.offset], v == 1 ? 1 : 0, f.hiBit);
                break;
            case FC::kBits:
                // Only the field's width is kept, whatever the record holds.
                SetBitField(image[f.offset], f.width, f.hiBit, static_cast<int>(v & ((1 << f.width) - 1)));
                break;
            case FC::kWordBE:
                SetWordBE(image, f.offset, v);
                break;
            case FC::kOffset12: {
                // Limited while still 64 bits wide, so narrowing to int cannot turn a large number
                // into a valid index.
                int index = v < 0 ? 0 : v > 24 ? 24 : static_cast<int>(v);
                // Writes bits 4-0 instead of the whole byte, which keeps bits 7-5 as they are.
                SetBitField(image[f.offset], 5, 4, EncodeOffset12(index));
                break;
            }
            case FC::kDigits:
                EncodeBcdDigits(image, f.offset, Text(f.field), false);
                break;
            case FC::kMmsi:
                EncodeBcdDigits(image, f.offset, Text(f.field), true);
                break;
        }
    }
}
