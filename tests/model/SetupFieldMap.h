// Where each scalar field of the setup record lives in the memory image, per model index, typed from the
// image layout by hand so that the codec's own field table is not used to test the codec; with a small
// reader and writer of those places. Test use only.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "model/Records.h"
#include "model/State.h"
#include "tests/model/ExpectedModels.h"

namespace fieldmap {

using expected_models::ExpectedModel;
using expected_models::Has;
using expected_models::kAll;
using expected_models::kNone;
using expected_models::ModelBits;
using expected_models::ModelsWith;
using expected_models::ModelsWithout;

constexpr ModelBits kTimeOffset = ModelsWith(&ExpectedModel::timeOffsetAndMagneticVariation);
constexpr ModelBits kRotaryBeep = ModelsWith(&ExpectedModel::rotaryBeepInImage);
constexpr ModelBits kDsc = ModelsWith(&ExpectedModel::dscSetupInImage);
constexpr ModelBits kAtisKiller = ModelsWith(&ExpectedModel::atisKillerInImage);

enum class Coding {
    kFlag,      // one bit holding a Boolean
    kBits,      // an unsigned bit field; a whole byte is 8 bits from bit 7
    kIsOne,     // one bit, set when the number is exactly 1, read back as 1 or 0
    kWord,      // big-endian word at offset and offset + 1; -1 is FF FF and reads back as 65535
    kOffset12,  // the time-offset code in bits 4-0: index 0-24, 12 = 0:00
};

using Slot = std::variant<bool*, int16_t*, int32_t*>;

struct Field {
    std::string name;
    int offset;  // -1: the field is in the records only
    int hiBit;
    int width;
    Coding coding;
    ModelBits writtenBy;  // models whose encoder writes it
    ModelBits readBy;     // models whose decoder reads it
    std::function<Slot(RadioSetupRec&)> slot;
};

inline const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = [] {
        std::vector<Field> f;
        auto flag = [&f](std::string name, int offset, int bit, ModelBits written, ModelBits read,
                         std::function<Slot(RadioSetupRec&)> slot) {
            f.push_back({std::move(name), offset, bit, 1, Coding::kFlag, written, read, std::move(slot)});
        };
        auto byte = [&f](std::string name, int offset, ModelBits written, ModelBits read,
                         std::function<Slot(RadioSetupRec&)> slot) {
            f.push_back({std::move(name), offset, 7, 8, Coding::kBits, written, read, std::move(slot)});
        };
        auto word = [&f](std::string name, int offset, ModelBits written, ModelBits read,
                         std::function<Slot(RadioSetupRec&)> slot) {
            f.push_back({std::move(name), offset, 15, 16, Coding::kWord, written, read, std::move(slot)});
        };
        auto at = [](const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; };

        // Usable groups: usable bits in 0x5D (group g at bit 3 - g), status icons and TX time-out timers in
        // 0x5E, priority channels from 0x54, backup bytes from 0x1F1. On the DSC models the User MMSI is
        // written over the backup bytes, so there they are read but never written.
        for (int g = 0; g < 4; ++g) {
            flag(at("Usable", g), 0x5D, 3 - g, kAll, kAll,
                 [g](RadioSetupRec& s) -> Slot { return &s.UsableGroup[g].Usable; });
            flag(at("TxTot", g), 0x5E, 3 - g, kAll, kAll,
                 [g](RadioSetupRec& s) -> Slot { return &s.UsableGroup[g].TxTot; });
            flag(at("StatusIcon", g), 0x5E, 7 - g, kAll, kAll,
                 [g](RadioSetupRec& s) -> Slot { return &s.UsableGroup[g].StatusIcon; });
            const bool stored = g < 3;
            word(at("PriorityCH", g), stored ? 0x54 + 2 * g : -1, stored ? kAll : kNone,
                 stored ? kAll : kNone,
                 [g](RadioSetupRec& s) -> Slot { return &s.UsableGroup[g].PriorityCH; });
            byte(at("Backup", g), stored ? 0x1F1 + g : -1,
                 stored ? ModelsWithout(&ExpectedModel::dscSetupInImage) : kNone, stored ? kAll : kNone,
                 [g](RadioSetupRec& s) -> Slot { return &s.UsableGroup[g].Backup; });
        }
        // Of the EXP half of group 3 only the usable flag is used (joined into 0x5D bit 0 with the LMR half).
        flag("ExpGroup.TxTot", -1, 0, kNone, kNone,
             [](RadioSetupRec& s) -> Slot { return &s.ExpGroup.TxTot; });
        flag("ExpGroup.StatusIcon", -1, 0, kNone, kNone,
             [](RadioSetupRec& s) -> Slot { return &s.ExpGroup.StatusIcon; });
        word("ExpGroup.PriorityCH", -1, kNone, kNone,
             [](RadioSetupRec& s) -> Slot { return &s.ExpGroup.PriorityCH; });
        byte("ExpGroup.Backup", -1, kNone, kNone,
             [](RadioSetupRec& s) -> Slot { return &s.ExpGroup.Backup; });

        // Common setup.
        byte("TxPoDisplay", 0x44, kAll, kAll, [](RadioSetupRec& s) -> Slot { return &s.Common.TxPoDisplay; });
        byte("LastTxPower", 0x45, kAll, kAll, [](RadioSetupRec& s) -> Slot { return &s.Common.LastTxPower; });
        byte("LastChGroup", 0x46, kAll, kAll, [](RadioSetupRec& s) -> Slot { return &s.Common.LastChGroup; });
        f.push_back({"SQL", 0x4A, 7, 4, Coding::kBits, kAll, kAll,
                     [](RadioSetupRec& s) -> Slot { return &s.Common.SQL; }});
        f.push_back({"OffsetTime", 0x4C, 4, 5, Coding::kOffset12, kTimeOffset, kTimeOffset,
                     [](RadioSetupRec& s) -> Slot { return &s.Common.OffsetTime; }});
        f.push_back({"MagneticVariation", 0x4C, 6, 1, Coding::kIsOne, kTimeOffset, kTimeOffset,
                     [](RadioSetupRec& s) -> Slot { return &s.Common.MagneticVariation; }});
        word("LastDisplayCH", 0x50, kAll, kAll,
             [](RadioSetupRec& s) -> Slot { return &s.Common.LastDisplayCH; });
        word("MarineLmrCH", 0x52, kAll, kAll, [](RadioSetupRec& s) -> Slot { return &s.Common.MarineLmrCH; });
        // Read wherever the encoder writes it: a data set read from the radio would otherwise keep a
        // previous data set's value and save it.
        flag("RotaryBeep", 0x5A, 0, kRotaryBeep, kRotaryBeep,
             [](RadioSetupRec& s) -> Slot { return &s.Common.RotaryBeep; });
        flag("Scan", 0x5B, 7, kAll, kAll, [](RadioSetupRec& s) -> Slot { return &s.Common.Scan; });
        flag("PttScanClear", 0x5B, 3, kAll, kAll,
             [](RadioSetupRec& s) -> Slot { return &s.Common.PttScanClear; });
        f.push_back({"ResumeTime", 0x5B, 2, 2, Coding::kBits, kAll, kAll,
                     [](RadioSetupRec& s) -> Slot { return &s.Common.ResumeTime; }});
        flag("DualWatch", 0x5D, 7, kAll, kAll, [](RadioSetupRec& s) -> Slot { return &s.Common.DualWatch; });
        f.push_back({"Weather", 0x5D, 5, 2, Coding::kBits, kAll, kAll,
                     [](RadioSetupRec& s) -> Slot { return &s.Common.Weather; }});

        // DSC setup.
        for (int i = 0; i < 3; ++i) {
            flag(at("DscChGroup", i), 0xA0, 7 - i, kDsc, kDsc,
                 [i](RadioSetupRec& s) -> Slot { return &s.Dsc.DscChGroup[i]; });
        }
        const std::array<int, 4> posRequestBits = {2, 3, 7, 5};
        for (int i = 0; i < 4; ++i) {
            flag(at("PosRequest", i), 0xA4, posRequestBits[i], kDsc, kDsc,
                 [i](RadioSetupRec& s) -> Slot { return &s.Dsc.PosRequest[i]; });
        }
        const std::array<int, 4> posRequestTxBits = {-1, -1, 6, 4};  // elements 0 and 1 are not stored
        for (int i = 0; i < 4; ++i) {
            const bool stored = posRequestTxBits[i] >= 0;
            flag(at("PosRequestTX", i), stored ? 0xA4 : -1, std::max(posRequestTxBits[i], 0),
                 stored ? kDsc : kNone, stored ? kDsc : kNone,
                 [i](RadioSetupRec& s) -> Slot { return &s.Dsc.PosRequestTX[i]; });
        }
        for (int i = 0; i < 8; ++i) {
            flag(at("BeepOut", i), 0xA5, 7 - i, kDsc, kDsc,
                 [i](RadioSetupRec& s) -> Slot { return &s.Dsc.BeepOut[i]; });
        }
        using CallOptions = std::array<bool, 4> DscSetupRec::*;
        struct CallByte {
            const char* name;
            const char* txName;
            int offset;
            CallOptions call;
            CallOptions tx;
        };
        for (const CallByte& c :
             {CallByte{"AllShipsCall", "AllShipsCallTX", 0xA1, &DscSetupRec::AllShipsCall,
                       &DscSetupRec::AllShipsCallTX},
              CallByte{"GroupCall", "GroupCallTX", 0xA2, &DscSetupRec::GroupCall, &DscSetupRec::GroupCallTX},
              CallByte{"IndividualCall", "IndividualCallTX", 0xA3, &DscSetupRec::IndividualCall,
                       &DscSetupRec::IndividualCallTX}}) {
            for (int k = 0; k < 4; ++k) {
                CallOptions call = c.call, tx = c.tx;
                flag(at(c.name, k), c.offset, 7 - k, kDsc, kDsc,
                     [call, k](RadioSetupRec& s) -> Slot { return &(s.Dsc.*call)[k]; });
                flag(at(c.txName, k), c.offset, 3 - k, kDsc, kDsc,
                     [tx, k](RadioSetupRec& s) -> Slot { return &(s.Dsc.*tx)[k]; });
            }
        }
        const std::array<int, 3> ackMenuBits = {7, 6, 1};
        for (int i = 0; i < 3; ++i) {
            flag(at("AckMenu", i), 0xA6, ackMenuBits[i], kDsc, kDsc,
                 [i](RadioSetupRec& s) -> Slot { return &s.Dsc.AckMenu[i]; });
        }

        // ATIS: the usable bits are written only while there is an ATIS code; the killer bits are read
        // wherever they are written, for the same reason as the rotary beep.
        for (int k = 0; k < 4; ++k) {
            flag(at("AtisUsable", k), 0x1F9, 7 - k, kAll, kAll,
                 [k](RadioSetupRec& s) -> Slot { return &s.Atis.AtisUsable[k]; });
            flag(at("AtisKillerUsable", k), 0x1F9, 3 - k, kAtisKiller, kAtisKiller,
                 [k](RadioSetupRec& s) -> Slot { return &s.Atis.AtisKillerUsable[k]; });
        }
        return f;
    }();
    return fields;
}

// The five-byte digit strings of the setup.
struct DigitCase {
    std::string text;
    std::array<uint8_t, 5> bytes;  // what the text is stored as
    std::string read;              // what those bytes read as
};
struct DigitField {
    std::string name;
    int offset;
    ModelBits writtenBy;
    ModelBits readBy;
    std::function<std::string*(RadioSetupRec&)> slot;
    std::vector<DigitCase> cases;
};

inline const std::vector<DigitField>& DigitFields() {
    static const std::vector<DigitField> fields = {
        // The MMSI's tenth digit is always stored as 0.
        {"UserMmsi",
         0x1F0,
         kDsc,
         kDsc,
         [](RadioSetupRec& s) { return &s.Dsc.UserMmsi; },
         {{"123456789", {0x12, 0x34, 0x56, 0x78, 0x90}, "1234567890"},
          {"9876543217", {0x98, 0x76, 0x54, 0x32, 0x10}, "9876543210"},
          {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""}}},
        // Not empty: an empty ATIS code would also clear the ATIS usable bits.
        {"AtisCode",
         0x1FB,
         kAll,
         kAll,
         [](RadioSetupRec& s) { return &s.Atis.AtisCode; },
         {{"123456789", {0x12, 0x34, 0x56, 0x78, 0x9F}, "123456789"},
          {"9876543217", {0x98, 0x76, 0x54, 0x32, 0x17}, "9876543217"},
          {"12A4", {0x12, 0xF4, 0xFF, 0xFF, 0xFF}, "12"}}},
    };
    return fields;
}

// The values a field is set to: both states of every bit of it.
inline std::vector<int64_t> Values(const Field& f) {
    switch (f.coding) {
        case Coding::kFlag:
        case Coding::kIsOne:
            return {0, 1};
        case Coding::kBits: {
            const int64_t max = (1 << f.width) - 1;
            std::vector<int64_t> v = {0, max, 0x55 & max, 0xAA & max};
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            return v;
        }
        case Coding::kWord:
            return {0, -1, 0x5AA5, 0xA55A, 289};
        case Coding::kOffset12:
            return {0, 9, 12, 13, 24};  // codes 0C, 03, 10, 11, 1C
    }
    return {};
}

inline int64_t Get(const Field& f, RadioSetupRec& s) {
    return std::visit([](auto* p) -> int64_t { return static_cast<int64_t>(*p); }, f.slot(s));
}
inline void Set(const Field& f, RadioSetupRec& s, int64_t v) {
    std::visit(
        [v](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, bool>) {
                *p = v != 0;
            } else {
                *p = static_cast<T>(v);
            }
        },
        f.slot(s));
}

// The value a record holds after reading what the value was stored as.
inline int64_t ReadBack(const Field& f, int64_t v) {
    return f.coding == Coding::kWord && v < 0 ? 0xFFFF : v;
}

inline uint8_t OffsetCode(int index) {
    return static_cast<uint8_t>(index < 12 ? 12 - index : 0x10 + (index - 12));
}
inline int OffsetIndex(int code) {
    if (code == 0x00 || code == 0x1F) return 12;
    const int hours = std::min(code & 0x0F, 12);
    return (code & 0x10) ? 12 + hours : 12 - hours;
}

inline uint8_t Mask(const Field& f) {
    return static_cast<uint8_t>(((1u << f.width) - 1) << (f.hiBit - f.width + 1));
}

// Stores a record value at the field's place, as the encoder should.
inline void Write(Image& image, const Field& f, int64_t v) {
    if (f.coding == Coding::kWord) {
        const int w = v < 0 ? 0xFFFF : static_cast<int>(v);
        image[f.offset] = static_cast<uint8_t>(w >> 8);
        image[f.offset + 1] = static_cast<uint8_t>(w & 0xFF);
        return;
    }
    int raw = static_cast<int>(v);
    if (f.coding == Coding::kFlag) raw = v != 0;
    if (f.coding == Coding::kIsOne) raw = v == 1;
    if (f.coding == Coding::kOffset12) raw = OffsetCode(raw);
    const uint8_t mask = Mask(f);
    uint8_t& b = image[f.offset];
    b = static_cast<uint8_t>((b & ~mask) | ((raw << (f.hiBit - f.width + 1)) & mask));
}

// The record value the field's place holds, as the decoder should read it.
inline int64_t Read(const Image& image, const Field& f) {
    if (f.coding == Coding::kWord) return image[f.offset] * 256 + image[f.offset + 1];
    const int raw = (image[f.offset] & Mask(f)) >> (f.hiBit - f.width + 1);
    return f.coding == Coding::kOffset12 ? OffsetIndex(raw) : raw;
}

inline std::string ReadDigits(const Image& image, int offset) {
    std::string text;
    for (int i = 0; i < 10; ++i) {
        const int nibble = (i % 2 == 0) ? image[offset + i / 2] >> 4 : image[offset + i / 2] & 0x0F;
        if (nibble > 9) break;
        text += static_cast<char>('0' + nibble);
    }
    return text;
}

// Every field that the model reads, read from the image into s; the others keep their values.
inline void ReadAll(const Image& image, RadioSetupRec& s, int model) {
    for (const Field& f : Fields()) {
        if (Has(f.readBy, model)) Set(f, s, Read(image, f));
    }
    for (const DigitField& f : DigitFields()) {
        if (Has(f.readBy, model)) *f.slot(s) = ReadDigits(image, f.offset);
    }
}

}  // namespace fieldmap
