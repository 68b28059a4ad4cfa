// Where the settings live in the memory image: the areas of the channel tables, and the scalar fields
// of the setup record as one table that the decoder and the encoder both walk, so that the two directions
// cannot drift apart. Which model has which area is the capability table's (ModelCapabilities.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "model/ImageBits.h"
#include "model/ModelCapabilities.h"
#include "model/State.h"

// The capability flag of the models that have a field (one of ModelCapabilities' flags), or kEveryModel.
using ModelArea = bool ModelCapabilities::*;
constexpr ModelArea kEveryModel = nullptr;
// True for every model index when area is kEveryModel; otherwise when the model's row has the flag set.
inline bool HasArea(ModelArea area, int model) {
    return area == kEveryModel || CapabilitiesOf(model).*area;
}

namespace imageaddr {
constexpr int kModelCodeWord = 0x40;    // the first model-code word; the second one ends the model's image
constexpr int kRotaryBeep = 0x5A;       // bit 0; a write leaves the radio's own byte
constexpr int kFixedWriteByte = 0x1F8;  // written with a fixed value before the write plan
constexpr int kProductType = 0x3FF2;    // the product-type byte, where the model checks it
constexpr int kLastChGroup = 0x46;
constexpr int kLastMode = 0x47;  // 0 channel mode, 1 weather mode
constexpr int kLastWx = 0x48;
constexpr int kLastDisplayCh = 0x50;
constexpr int kMarineLmrCh = 0x52;
constexpr int kPriorityCh = 0x54;  // three big-endian words, groups 0-2
constexpr int kGroupFlags = 0x5D;  // usable bit of group g at bit 3 - g; bit 0 the joined LMR/EXP group
constexpr int kChecksum = 0x5F;    // sum of 0x42-0x5E, written by the raw image export
constexpr int kChecksumFirst = 0x42;
constexpr int kChecksumCount = 29;
constexpr int kPriorityLists = 0x60;  // three lists of ten little-endian words
constexpr int kPriorityListBytes = 20;
constexpr int kPriorityListWords = 10;
constexpr int kExpandCode = 0xAE;
constexpr int kUserMmsi = 0x1F0;       // five BCD bytes
constexpr int kUserMmsiCount = 0x1F5;  // the radio's count of User MMSI settings
constexpr int kAtisFlags = 0x1F9;      // ATIS usable bits 7-4, killer bits 3-0
constexpr int kAtisMode = 0x1FA;
constexpr int kAtisCode = 0x1FB;
// The DSC setup in its first seven bytes and one byte not decoded: erased by some new images, carried raw
// by the .dat file.
constexpr int kDscArea = 0xA0;
constexpr int kDscAreaBytes = 8;
constexpr int kDestination = 0xA8;
// The destination: the first built-in one sets the first bit, the second clears it, both clear the second
// bit. The first bit is copied into the marine records as ScrambleAllowed and, for a model with two names,
// chooses the one shown.
constexpr ImageBit kDestinationBit{kDestination, 5};
constexpr ImageBit kSecondDestinationBit{kDestination, 4};
// Set: band expansion disabled; the image write takes this bit from the radio.
constexpr ImageBit kBandExpansionOffBit{kDestination, 2};

constexpr int kUsaEnable = 0x100;
constexpr int kUsaScan = 0x120;
constexpr int kIntlEnable = 0x140;
constexpr int kIntlScan = 0x160;
constexpr int kCanEnable = 0x180;
constexpr int kCanScan = 0x1A0;
constexpr int kMarineEnableStride = 0x40;  // from one group's enable bitmap to the next
constexpr int kMarineBitmapBytes = 30;
constexpr int kWxEnable = 0x1C0;
constexpr int kWxScan = 0x1D0;
constexpr int kWxBitmapBytes = 2;
constexpr int kExpEnable = 0x1C2;
constexpr int kExpScan = 0x1D2;
constexpr int kExpBitmapBytes = 5;

constexpr int kUsaFlags = 0x300;
constexpr int kMarineFlagSize = 2;  // bytes per slot, the first one used
constexpr int kIntlFlags = 0x500;
constexpr int kCanFlags = 0x700;
constexpr int kExpRecords = 0x900;  // 16 bytes per record
constexpr int kExpRecordSize = 16;

constexpr int kNameSize = 12;
constexpr int kUsaNames = 0xC00;
constexpr int kIntlNames = 0x1740;
constexpr int kCanNames = 0x2280;
constexpr int kWxNames = 0x2DC0;
constexpr int kExpNames = 0x2E40;

constexpr int kCallSignArea = 0x3100;  // 8 bytes per entry: Mid 0-2, Display 3-5
constexpr int kCallSignSize = 8;
constexpr int kCallSignField = 3;
constexpr int kMemoryIdArea = 0x3200;  // 16 bytes per entry: MMSI 0-4, name 5-15
constexpr int kGroupIdArea = 13568;
constexpr int kIdEntrySize = 16;
constexpr int kIdNameOffset = 5;
constexpr int kIdNameSize = 11;
}  // namespace imageaddr

// How many of count items of the given size from start lie inside the image.
inline int ItemsInImage(int start, int count, int itemSize) {
    if (start < 0 || count <= 0 || itemSize <= 0 || start >= kImageSize) return 0;
    return std::min(count, (kImageSize - start) / itemSize);
}

// How many of count records a table holds.
inline int Reach(std::span<const ChannelRec> table, int count) {
    return std::min(count, static_cast<int>(table.size()));
}

enum class FieldCoding {
    kFlag,      // one bit holding a Boolean
    kBits,      // an unsigned bit field; a whole byte is 8 bits from bit 7
    kIsOne,     // one bit, set when the number is exactly 1 and read back as 1 or 0
    kWordBE,    // a big-endian word; -1 (none) is FF FF and reads back as 65535
    kOffset12,  // the time-offset code in bits 4-0
    kDigits,    // a 5-byte BCD digit string
    kMmsi,      // a 5-byte BCD digit string whose tenth digit is forced to 0
};

using FieldRef = std::variant<bool*, int16_t*, int32_t*, std::string*>;

struct ImageField {
    int offset;
    int hiBit;  // bit fields: the field's highest bit
    int width;  // bit fields: its number of bits
    FieldCoding coding;
    ModelArea area;
    FieldRef field;
};

// The fields of each area, bound to one setup record, in the order the encoder writes them. Two bits are
// not in the tables because the directions differ: the usable bit of the joined LMR/EXP group (0x5D bit 0)
// and the ATIS usable bits (0x1F9 bits 7-4).
std::vector<ImageField> UsableGroupFields(RadioSetupRec& s);
std::vector<ImageField> CommonSetupFields(RadioSetupRec& s);
std::vector<ImageField> DscFields(RadioSetupRec& s);
std::vector<ImageField> AtisFields(RadioSetupRec& s);

// Each field of the model read from or written to the image; the fields of other models are skipped.
void DecodeFields(const Image& image, const std::vector<ImageField>& fields, int model);
void EncodeFields(Image& image, const std::vector<ImageField>& fields, int model);
