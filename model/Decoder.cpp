// The records of a data set from its memory image. Decoding only reads the image; fields the model's
// image does not hold keep their values.
#include <algorithm>

#include "model/Codec.h"
#include "model/CodecParts.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/Rules.h"

using namespace imageaddr;

namespace {
// Record k is in byte k / 8 at bit 7 - k % 8, so the first record has the highest bit and record
// 10 is bit 5 of byte 1. The walk stops at the end of the table when the last byte has spare bits;
// records beyond the bitmap are not touched.
template <typename Set>
void DecodeBitmap(const Image& image, std::span<ChannelRec> table, int start, int nBytes, Set set) {
    nBytes = ItemsInImage(start, nBytes, 1);
    size_t k = 0;
    for (int i = 0; i < nBytes; ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            if (k >= table.size()) return;
            set(table[k++], GetBit(image[start + i], bit) == 1);
        }
    }
}

// The four areas lie apart in the image and each fills its own fields of the same records. On a
// model without channel names ChTag keeps its old value.
void DecodeMarineTable(RadioData& d, std::vector<ChannelRec>& table, int enable, int scan, int names,
                       int flags, int model) {
    DecodeEnableBitmap(d.image, table, enable, kMarineBitmapBytes);
    DecodeScanBitmap(d.image, table, scan, kMarineBitmapBytes);
    if (CapabilitiesOf(model).channelNames) DecodeChTags(d.image, table, names, kMarineSlots);
    DecodeMarineFlags(d.image, table, flags, kMarineSlots);
}

// The entries up to the first one without an MMSI are in use; that one and all after it are cleared,
// whatever the image holds there.
void DecodeDirectory(const Image& image, std::span<IdEntryRec> entries, int start) {
    // Entries past this count are neither read nor cleared.
    int n = ItemsInImage(start, static_cast<int>(entries.size()), kIdEntrySize);
    for (int i = 0; i < n; ++i) {
        int s = start + kIdEntrySize * i;
        entries[i].Mmsid = ReadBcdDigits(image, s);
        entries[i].TagName = ReadImageText(image, s + kIdNameOffset, kIdNameSize);
    }
    // Needs a pass of its own after reading, and ended is not reset: with numbers in entries 0, 1
    // and 3 but none in 2, entries 0 and 1 are enabled while 2 and 3 are emptied, name included.
    bool ended = false;
    for (int i = 0; i < n; ++i) {
        if (entries[i].Mmsid.empty()) ended = true;
        if (ended) {
            entries[i] = IdEntryRec{};
        } else {
            entries[i].Enable = true;
        }
    }
}

// CallSign is counted from 1 and the image area from 0, hence i - 1; element 0 is not written.
// Each call sign is two fields of equal length, Mid first and Display right after it.
void DecodeAtisCallSigns(RadioData& d) {
    for (int i = 1; i <= kAtisCallSigns; ++i) {
        int s = kCallSignArea + kCallSignSize * (i - 1);
        d.setup.Atis.CallSign[i].Mid = ReadImageTextAll(d.image, s, kCallSignField);
        d.setup.Atis.CallSign[i].Display = ReadImageTextAll(d.image, s + kCallSignField, kCallSignField);
    }
}
}  // namespace

void DecodeEnableBitmap(const Image& image, std::span<ChannelRec> table, int start, int nBytes) {
    DecodeBitmap(image, table, start, nBytes, [](ChannelRec& r, bool on) { r.Enable = on; });
}

void DecodeScanBitmap(const Image& image, std::span<ChannelRec> table, int start, int nBytes) {
    DecodeBitmap(image, table, start, nBytes, [](ChannelRec& r, bool on) { r.ScanMemory = on; });
}

void DecodeChTags(const Image& image, std::span<ChannelRec> table, int start, int count) {
    // Limited both by the table and by the image, so a short table is not overrun.
    int n = ItemsInImage(start, Reach(table, count), kNameSize);
    for (int k = 0; k < n; ++k) table[k].ChTag = ReadImageText(image, start + kNameSize * k, kNameSize);
}

void DecodeMarineFlags(const Image& image, std::span<ChannelRec> table, int start, int count) {
    bool scrambleAllowed = GetBit(image, kDestinationBit) == 1;
    int n = ItemsInImage(start, Reach(table, count), kMarineFlagSize);
    for (int k = 0; k < n; ++k)
        DecodeMarineChFlags(table[k], image[start + kMarineFlagSize * k], scrambleAllowed);
}

constexpr int kDcsCodes = 104;

// Fills the CTCSS and DCS numbers of both directions from four bytes. A record whose bytes do not
// fit in the image keeps its values.
void DecodeTones(const Image& image, ChannelRec& rec, int start) {
    if (ItemsInImage(start, 1, 4) == 0) return;
    uint8_t b0 = image[start], b1 = image[start + 1], b2 = image[start + 2], b3 = image[start + 3];
    // The six-bit number is split over two bytes: the low four bits of b0 are its upper part and
    // the top two bits of b1 its lower part, so 2 and 1 give 2 * 4 + 1 = 9. The value 63 becomes
    // 0.
    int rxCtcss = GetBitField(b0, 4, 3) * 4 + GetBitField(b1, 2, 7);
    rec.RxCTCSS = static_cast<int16_t>(rxCtcss == 63 ? 0 : rxCtcss);
    int txCtcss = GetBitField(b1, 6, 5);
    rec.TxCTCSS = static_cast<int16_t>(txCtcss == 63 ? 0 : txCtcss);

    // Mode 1 selects the second run of DCS numbers, 104 higher, so code 5 becomes 109. Mode 2
    // leaves the code as it is and sets RxComp; mode 3 is treated as 0.
    int mode = GetBitField(b0, 2, 5);
    if (mode == 3) mode = 0;
    // A code number beyond the 104 codes names no code, like FF: reading it as a code would give a value
    // outside the DCS list that the next write could not store as it was read.
    int rxCode = b2 > kDcsCodes ? 0 : b2;
    rec.RxDCS = static_cast<int16_t>(mode == 1 ? rxCode + kDcsCodes : rxCode);
    rec.RxComp = mode == 2;

    // For transmission bit 7 of b0 selects the second run: b3 = 5 gives 5 or 109.
    if (b3 > kDcsCodes) {
        rec.TxDCS = 0;
    } else {
        rec.TxDCS = static_cast<int16_t>(GetBit(b0, 7) == 1 ? b3 + kDcsCodes : b3);
    }
}

// Enable, ScanMemory and ChTag are not part of the record; DecodeExpTable fills them from their
// own areas.
void DecodeExpRecord(const Image& image, ChannelRec& rec, int start, int model) {
    if (ItemsInImage(start, 1, kExpRecordSize) == 0) return;
    DecodeExpChFlags(rec, image[start]);
    uint8_t kind = image[start + 15];
    rec.LmrExp = GetBit(kind, 7) == 1;
    std::array<bool, 3> groups{};
    // The group bits are inverted: 0 means that the channel belongs to the group. Groups 0 to 2
    // are in bits 3 to 1, so a kind byte of 8A is an LMR record in group 1 alone.
    for (int k = 0; k <= 2; ++k) groups[k] = GetBit(kind, 3 - k) == 0;
    SetGroupFlags(rec, groups);
    rec.CHDisplayL = ReadImageText(image, start + 1, 2);
    rec.CHDisplayR = ReadImageText(image, start + 3, 2);
    rec.Rxfreq = DecodeBcdFreq(image, start + 5);
    rec.Txfreq = DecodeBcdFreq(image, start + 8);
    // An offset of 0 stands for a model without tone bytes; the tone fields then keep their
    // values.
    if (const int at = CapabilitiesOf(model).expToneBytesAt) DecodeTones(image, rec, start + at);
}

// Relies on Enable already being decoded, since only enabled records count for the two groups.
void DecodeExpRecords(RadioData& d, std::span<ChannelRec> table, int start, int count, int model) {
    bool lmrEnabled = false;
    bool expEnabled = false;
    int n = ItemsInImage(start, Reach(table, count), kExpRecordSize);
    for (int k = 0; k < n; ++k) {
        ChannelRec& rec = table[k];
        DecodeExpRecord(d.image, rec, start + kExpRecordSize * k, model);
        if (rec.Enable && rec.LmrExp) lmrEnabled = true;
        if (rec.Enable && !rec.LmrExp) expEnabled = true;
    }
    // The joined bit is read from the same field that is overwritten next, so DecodeUsableGroups
    // must have set it afresh before each run. With the bit set and only EXP records enabled,
    // group 3 becomes false and ExpGroup true.
    bool joined = d.setup.UsableGroup[3].Usable;
    d.setup.UsableGroup[3].Usable = joined && lmrEnabled;
    d.setup.ExpGroup.Usable = joined && expEnabled;
}

void DecodeUsableGroups(RadioData& d) {
    DecodeFields(d.image, UsableGroupFields(d.setup), 0);
    // Bit 0 is shared by the LMR and EXP groups, so this value is provisional until
    // DecodeExpRecords splits it.
    d.setup.UsableGroup[3].Usable = GetBit(d.image[kGroupFlags], 0) == 1;
}

void DecodeCommonSetup(RadioData& d, int model) {
    DecodeFields(d.image, CommonSetupFields(d.setup), model);
}

void DecodeDscSetup(RadioData& d, int model) {
    DecodeFields(d.image, DscFields(d.setup), model);
}

void DecodeAtis(RadioData& d, int model) {
    // The flags run down from the top bit: entry 0 is bit 7 and entry 3 is bit 4.
    for (int k = 0; k <= 3; ++k) d.setup.Atis.AtisUsable[k] = GetBit(d.image[kAtisFlags], 7 - k) == 1;
    DecodeFields(d.image, AtisFields(d.setup), model);
    if (CapabilitiesOf(model).atisCallSigns) DecodeAtisCallSigns(d);
}

void DecodeUsaTable(RadioData& d, int model) {
    DecodeMarineTable(d, d.chUsa, kUsaEnable, kUsaScan, kUsaNames, kUsaFlags, model);
}

void DecodeIntlTable(RadioData& d, int model) {
    DecodeMarineTable(d, d.chInt, kIntlEnable, kIntlScan, kIntlNames, kIntlFlags, model);
}

void DecodeCanadaTable(RadioData& d, int model) {
    DecodeMarineTable(d, d.chCan, kCanEnable, kCanScan, kCanNames, kCanFlags, model);
}

// Weather channels have bitmaps and names but, unlike the marine tables, no flag bytes are read
// for them.
void DecodeWxTable(RadioData& d, int model) {
    DecodeEnableBitmap(d.image, d.chWx, kWxEnable, kWxBitmapBytes);
    DecodeScanBitmap(d.image, d.chWx, kWxScan, kWxBitmapBytes);
    if (CapabilitiesOf(model).channelNames) DecodeChTags(d.image, d.chWx, kWxNames, kWxChannels);
}

void DecodeMemoryId(RadioData& d) {
    DecodeDirectory(d.image, d.MemoryIds(), kMemoryIdArea);
}

void DecodeGroupId(RadioData& d) {
    DecodeDirectory(d.image, d.GroupIds(), kGroupIdArea);
}

void DecodeImageCommon(RadioData& d, int model) {
    DecodeUsableGroups(d);
    DecodeCommonSetup(d, model);
    DecodeDscSetup(d, model);  // the DSC fields exist on their models only
    DecodeAtis(d, model);
}

void DecodeExpTable(RadioData& d, int model) {
    std::span<ChannelRec> table = d.ExpTable();
    // The enable bitmap has to come before DecodeExpRecords, which looks at Enable to split the
    // groups.
    DecodeEnableBitmap(d.image, table, kExpEnable, kExpBitmapBytes);
    DecodeScanBitmap(d.image, table, kExpScan, kExpBitmapBytes);
    if (CapabilitiesOf(model).channelNames) DecodeChTags(d.image, table, kExpNames, kExpChannels);
    DecodeExpRecords(d, table, kExpRecords, kExpChannels, model);
}

// The common part must run before the EXP table, because it supplies the joined usable bit. On a
// model without directories the ID entries are left as they are, not cleared.
void DecodeImage(RadioData& d, int model) {
    DecodeImageCommon(d, model);
    DecodeUsaTable(d, model);
    DecodeIntlTable(d, model);
    DecodeCanadaTable(d, model);
    DecodeWxTable(d, model);
    if (CapabilitiesOf(model).directories) {
        DecodeMemoryId(d);
        DecodeGroupId(d);
    }
    DecodeExpTable(d, model);
}

void DecodeImage() {
    DecodeImage(gData, gModelType);
}
void DecodeImageCommon() {
    DecodeImageCommon(gData, gModelType);
}
void DecodeExpTable() {
    DecodeExpTable(gData, gModelType);
}
