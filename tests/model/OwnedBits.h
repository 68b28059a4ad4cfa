// The image bits the encoder writes for each model index, typed from the image layout by hand so that the
// codec's own tables are not used to test the codec. Test use only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/State.h"
#include "tests/model/ExpectedModels.h"

namespace owned {

using expected_models::ExpectedModel;
using expected_models::Has;
using expected_models::kAll;
using expected_models::ModelBits;
using expected_models::ModelsWhere;
using expected_models::ModelsWith;
using expected_models::ModelsWithout;

constexpr ModelBits kNames = ModelsWith(&ExpectedModel::channelNamesInImage);
constexpr ModelBits kTimeOffset = ModelsWith(&ExpectedModel::timeOffsetAndMagneticVariation);
constexpr ModelBits kRotaryBeep = ModelsWith(&ExpectedModel::rotaryBeepInImage);
constexpr ModelBits kDsc = ModelsWith(&ExpectedModel::dscSetupInImage);
constexpr ModelBits kAtisKiller = ModelsWith(&ExpectedModel::atisKillerInImage);
constexpr ModelBits kCallSigns = ModelsWith(&ExpectedModel::atisCallSigns);
constexpr ModelBits kDirectories = ModelsWith(&ExpectedModel::mmsiDirectories);
// The User MMSI lies over the backup bytes.
constexpr ModelBits kBackupBytes = ModelsWithout(&ExpectedModel::dscSetupInImage);
constexpr ModelBits ModelsWithTonesAt(int recordByte) {
    return ModelsWhere([recordByte](const ExpectedModel& m) { return m.toneBytesAt == recordByte; });
}

// count bytes from offset, bits of each byte given by bits; the block repeats repeat times, stride apart.
struct Area {
    int offset;
    int count;
    uint8_t bits;
    ModelBits models;
    int repeat = 1;
    int stride = 0;
};

inline const std::vector<Area>& Areas() {
    static const std::vector<Area> areas = {
        // Usable groups and common setup.
        {0x44, 3, 0xFF, kAll},         // TX power display, last TX power, last channel group
        {0x4A, 1, 0xF0, kAll},         // squelch; bits 3-0 kept
        {0x4C, 1, 0x5F, kTimeOffset},  // magnetic variation bit 6, time offset bits 4-0
        {0x50, 4, 0xFF, kAll},         // last display channel, marine/LMR channel
        {0x54, 6, 0xFF, kAll},         // priority channels of USA, INTL, CANADA
        {0x5A, 1, 0x01, kRotaryBeep},  // rotary beep
        {0x5B, 1, 0x8E, kAll},         // scan, PTT scan clear, resume time
        {0x5D, 1, 0xBF, kAll},         // dual watch, weather, usable bits; bit 6 kept
        {0x5E, 1, 0xFF, kAll},         // status icons, TX time-out timers
        // DSC setup.
        {0xA0, 1, 0xE0, kDsc},  // DSC channel groups
        {0xA1, 3, 0xFF, kDsc},  // all-ships, group, individual call options
        {0xA4, 1, 0xFC, kDsc},  // position requests; bits 1-0 kept
        {0xA5, 1, 0xFF, kDsc},  // beep outputs
        {0xA6, 1, 0xC2, kDsc},  // acknowledgement menus
        // Enable and scan bitmaps, written whole.
        {0x100, 30, 0xFF, kAll},
        {0x120, 30, 0xFF, kAll},
        {0x140, 30, 0xFF, kAll},
        {0x160, 30, 0xFF, kAll},
        {0x180, 30, 0xFF, kAll},
        {0x1A0, 30, 0xFF, kAll},
        {0x1C0, 2, 0xFF, kAll},  // weather enable
        {0x1C2, 5, 0xFF, kAll},  // LMR/EXP enable
        {0x1D0, 2, 0xFF, kAll},  // weather scan
        {0x1D2, 5, 0xFF, kAll},  // LMR/EXP scan
        // User MMSI (over the group backup bytes), backup bytes, ATIS.
        {0x1F0, 5, 0xFF, kDsc},
        {0x1F1, 3, 0xFF, kAll},
        {0x1F9, 1, 0xF0, kAll},         // ATIS usable groups
        {0x1F9, 1, 0x0F, kAtisKiller},  // ATIS killer groups
        {0x1FB, 5, 0xFF, kAll},         // ATIS code
        // Marine flag bytes: the first byte of each slot pair, written whole.
        {0x300, 1, 0xFF, kAll, 240, 2},
        {0x500, 1, 0xFF, kAll, 240, 2},
        {0x700, 1, 0xFF, kAll, 240, 2},
        // LMR/EXP records: flags, display fields, frequencies (bytes 0-10), byte 15, tone bytes.
        {0x900, 11, 0xFF, kAll, 40, 16},
        {0x90F, 1, 0xFF, kAll, 40, 16},
        {0x90B, 4, 0xFF, ModelsWithTonesAt(11), 40, 16},
        {0x90A, 4, 0xFF, ModelsWithTonesAt(10), 40, 16},
        // Channel names.
        {0xC00, 240 * 12, 0xFF, kNames},
        {0x1740, 240 * 12, 0xFF, kNames},
        {0x2280, 240 * 12, 0xFF, kNames},
        {0x2DC0, 10 * 12, 0xFF, kNames},
        {0x2E40, 40 * 12, 0xFF, kNames},
        // ATIS call signs: bytes 0-5 of each 8-byte entry.
        {0x3100, 6, 0xFF, kCallSigns, 20, 8},
        // MMSI directories: individual, then group.
        {0x3200, 40 * 16, 0xFF, kDirectories},
        {0x3500, 10 * 16, 0xFF, kDirectories},
    };
    return areas;
}

// Owned bits whose every value decodes to a record value that is encoded back as it was, so they survive a
// decode and encode of any image. Left out: bits that the group, ATIS-code, duplex, narrowband and model 5
// enable rules may change, and codes with values that read as another (names, digits, frequencies, tones,
// time offset).
inline const std::vector<Area>& Lossless() {
    static const std::vector<Area> areas = {
        {0x44, 3, 0xFF, kAll},
        {0x4A, 1, 0xF0, kAll},
        {0x4C, 1, 0x40, kTimeOffset},
        {0x50, 10, 0xFF, kAll},
        {0x5A, 1, 0x01, kRotaryBeep},
        {0x5B, 1, 0x8E, kAll},
        {0x5D, 1, 0xB0, kAll},
        {0x5E, 1, 0xFF, kAll},
        {0xA0, 1, 0xE0, kDsc},
        {0xA1, 3, 0xFF, kDsc},
        {0xA4, 1, 0xFC, kDsc},
        {0xA5, 1, 0xFF, kDsc},
        {0xA6, 1, 0xC2, kDsc},
        {0x100, 30, 0xFF, kAll},
        {0x120, 30, 0xFF, kAll},
        {0x140, 30, 0xFF, kAll},
        {0x160, 30, 0xFF, kAll},
        {0x180, 30, 0xFF, kAll},
        {0x1A0, 30, 0xFF, kAll},
        {0x1C0, 1, 0xFF, kAll},
        {0x1C1, 1, 0xC0, kAll},
        {0x1C2, 5, 0xFF, ModelsWithout(&ExpectedModel::enableBitsFollowUsableHalf)},
        {0x1D0, 1, 0xFF, kAll},
        {0x1D1, 1, 0xC0, kAll},
        {0x1D2, 5, 0xFF, kAll},
        {0x1F1, 3, 0xFF, kBackupBytes},
        {0x1F9, 1, 0x0F, kAtisKiller},
        // Marine flag bytes: duplex only on the even slots, which allow it.
        {0x300, 1, 0xFE, kAll, 120, 4},
        {0x302, 1, 0xDE, kAll, 120, 4},
        {0x500, 1, 0xFE, kAll, 120, 4},
        {0x502, 1, 0xDE, kAll, 120, 4},
        {0x700, 1, 0xFE, kAll, 120, 4},
        {0x702, 1, 0xDE, kAll, 120, 4},
        // LMR/EXP flag byte (the narrow bit follows the narrowband rule where it holds) and the LMR bit.
        {0x900, 1, 0xFF, ModelsWithout(&ExpectedModel::narrowbandRule), 40, 16},
        {0x900, 1, 0xFE, ModelsWith(&ExpectedModel::narrowbandRule), 40, 16},
        {0x90F, 1, 0x80, kAll, 40, 16},
    };
    return areas;
}

// One byte per image byte holding the bits of areas that the model has.
inline Image MaskOf(const std::vector<Area>& areas, int model) {
    Image mask{};
    for (const Area& a : areas) {
        if (!Has(a.models, model)) continue;
        for (int r = 0; r < a.repeat; ++r) {
            for (int i = 0; i < a.count; ++i) mask[a.offset + r * a.stride + i] |= a.bits;
        }
    }
    return mask;
}

// The bits the encoder of the model writes.
inline Image Mask(int model) {
    return MaskOf(Areas(), model);
}

// Byte ranges [first, last] that no model encodes.
struct Range {
    int first;
    int last;
};
inline const std::vector<Range>& NeverEncoded() {
    static const std::vector<Range> ranges = {
        {0x00, 0x43},      // model check word area, model code, bytes before the common setup
        {0x47, 0x49},      // last mode, last weather channel
        {0x4B, 0x4B},      // not decoded
        {0x4D, 0x4F},      // not decoded
        {0x5C, 0x5C},      // not decoded
        {0x5F, 0x9F},      // checksum, priority candidate lists
        {0xA7, 0xFF},      // destination bits, band-expansion code
        {0x11E, 0x11F},    // after the USA enable bitmap
        {0x13E, 0x13F},    // after the USA scan bitmap
        {0x15E, 0x15F},    // after the INTL enable bitmap
        {0x17E, 0x17F},    // after the INTL scan bitmap
        {0x19E, 0x19F},    // after the CANADA enable bitmap
        {0x1BE, 0x1BF},    // after the CANADA scan bitmap
        {0x1C7, 0x1CF},    // after the LMR/EXP enable bitmap
        {0x1D7, 0x1EF},    // after the LMR/EXP scan bitmap
        {0x1F5, 0x1F8},    // DSC count, write marker
        {0x1FA, 0x1FA},    // ATIS mode bits
        {0x200, 0x2FF},    // default-image tables
        {0x4E0, 0x4FF},    // after the USA flag bytes
        {0x6E0, 0x6FF},    // after the INTL flag bytes
        {0x8E0, 0x8FF},    // after the CANADA flag bytes
        {0xB80, 0xBFF},    // after the LMR/EXP records
        {0x2E38, 0x2E3F},  // between the weather and the LMR/EXP names
        {0x3020, 0x30FF},  // after the names
        {0x31A0, 0x31FF},  // after the call signs
        {0x3480, 0x34FF},  // between the directories
        {0x35A0, 0x3FFF},  // product type byte, model code again
    };
    return ranges;
}

}  // namespace owned
