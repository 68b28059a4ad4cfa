// The memory image from the records of a data set. Only the bits the program owns are written; every
// other bit keeps what the radio, a template or the default image put there.
#include <algorithm>

#include "model/Codec.h"
#include "model/CodecParts.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/Rules.h"
#include "model/TextChars.h"
#include "platform/Platform.h"

using namespace imageaddr;

namespace {
// Each byte is written whole; the byte in which the table ends keeps its remaining bits 0, and bytes
// past the end of the table are not written.
template <typename Bit>
void EncodeBitmap(Image& image, std::span<const ChannelRec> table, int start, int nBytes, Bit bitOf) {
    // The byte count is cut first to what ItemsInImage allows at this start, so the loop has two
    // limits: the image and the length of the table.
    nBytes = ItemsInImage(start, nBytes, 1);
    size_t k = 0;
    for (int i = 0; i < nBytes && k < table.size(); ++i) {
        uint8_t b = 0;
        // Records fill a byte from bit 7 downwards, so table[0] is bit 7 of the first byte,
        // table[7] its bit 0 and table[8] bit 7 of the second byte. A table of 10 records leaves
        // bits 5-0 of the second byte at 0.
        for (int bit = 7; bit >= 0 && k < table.size(); --bit) SetBit(b, BoolToBit(bitOf(table[k++])), bit);
        image[start + i] = b;
    }
}

// The parts shared by the USA, INTL and Canada tables; the four int arguments are image addresses.
// The table is not const because EncodeChTags puts the tags of the records themselves into upper
// case. Without the channelNames capability the name area is left untouched, and so are the tags.
void EncodeMarineTable(RadioData& d, std::vector<ChannelRec>& table, int enable, int scan, int names,
                       int flags, int model) {
    EncodeEnableBitmap(d.image, table, enable, kMarineBitmapBytes);
    EncodeScanBitmap(d.image, table, scan, kMarineBitmapBytes);
    if (CapabilitiesOf(model).channelNames) EncodeChTags(d.image, table, names, kMarineSlots);
    EncodeMarineFlags(d.image, table, flags, kMarineSlots);
}

// Every entry is written, in use or not: an entry counts as in use when it and all before it hold an
// MMSI.
void EncodeDirectory(Image& image, std::span<const IdEntryRec> entries, int start) {
    int n = ItemsInImage(start, static_cast<int>(entries.size()), kIdEntrySize);
    for (int i = 0; i < n; ++i) {
        int s = start + kIdEntrySize * i;
        // The slot depends only on the position in the list, so an unused entry is written too and
        // overwrites whatever its slot held before.
        EncodeBcdDigits(image, s, entries[i].Mmsid, true);
        WriteImageText(image, s + kIdNameOffset, entries[i].TagName, kIdNameSize);
    }
}

// CallSign is counted from 1 while the image slots are counted from 0, hence i - 1; element 0 is
// not written. A slot holds two fields of kCallSignField bytes, Mid first and Display directly
// behind it.
void EncodeAtisCallSigns(RadioData& d) {
    for (int i = 1; i <= kAtisCallSigns; ++i) {
        int s = kCallSignArea + kCallSignSize * (i - 1);
        WriteImageTextRight(d.image, s, d.setup.Atis.CallSign[i].Mid, kCallSignField);
        WriteImageTextRight(d.image, s + kCallSignField, d.setup.Atis.CallSign[i].Display, kCallSignField);
    }
}

// A DCS position of the record as the code number 1-104 of the tone byte, the inverted codes 105-208
// without their offset; kept to the byte's width.
int DcsCodeByte(int dcs) {
    // 104 stays 104, 105 becomes 1 and 208 becomes 104. The byte alone can't tell 1 from 105, so
    // EncodeTones records the inversion in separate bits.
    return (dcs > 104 ? dcs - 104 : dcs) & 0xFF;
}
}  // namespace

void EncodeEnableBitmap(Image& image, std::span<const ChannelRec> table, int start, int nBytes) {
    EncodeBitmap(image, table, start, nBytes, [](const ChannelRec& r) { return r.Enable; });
}

// The enable bitmap for models with oneRecordTwoLists: a channel's bit is set only if its own list
// is usable as well, UsableGroup[3] for an LMR record and ExpGroup for the others. The Enable flag
// in the record stays as it is, so switching the group back on restores the channel at the next
// encoding.
void EncodeExpEnableBitmap(Image& image, std::span<const ChannelRec> table, int start, int nBytes,
                           const RadioSetupRec& setup) {
    EncodeBitmap(image, table, start, nBytes, [&setup](const ChannelRec& r) {
        return r.Enable && (r.LmrExp ? setup.UsableGroup[3].Usable : setup.ExpGroup.Usable);
    });
}

void EncodeScanBitmap(Image& image, std::span<const ChannelRec> table, int start, int nBytes) {
    EncodeBitmap(image, table, start, nBytes, [](const ChannelRec& r) { return r.ScanMemory; });
}

void EncodeChTags(Image& image, std::span<ChannelRec> table, int start, int count) {
    int n = ItemsInImage(start, Reach(table, count), kNameSize);
    for (int k = 0; k < n; ++k) {
        table[k].ChTag = ToUpperAscii(table[k].ChTag);
        WriteImageText(image, start + kNameSize * k, table[k].ChTag, kNameSize);
    }
}

void EncodeMarineFlags(Image& image, std::span<const ChannelRec> table, int start, int count) {
    int n = ItemsInImage(start, Reach(table, count), kMarineFlagSize);
    for (int k = 0; k < n; ++k) image[start + kMarineFlagSize * k] = EncodeMarineChFlags(table[k]);
}

// Packs the tones of both sides into four bytes, or writes nothing if the four don't fit. Bytes 0
// and 1 hold the CTCSS numbers and the DCS markers, bytes 2 and 3 the DCS codes for RX and TX. All
// four are replaced whole, so no earlier bits survive in them.
void EncodeTones(Image& image, const ChannelRec& rec, int start) {
    if (ItemsInImage(start, 1, 4) == 0) return;
    uint8_t b0 = 0, b1 = 0;
    auto rxCtcss = static_cast<unsigned>(rec.RxCTCSS);
    // Marks an inverted TX code, whose offset DcsCodeByte removes: TxDCS 107 sets this bit and
    // stores 3 in the last byte.
    SetBit(b0, BoolToBit(rec.TxDCS > 104), 7);
    // One two-bit field serves both RX markers, so RxComp (2) takes precedence over an inverted RX
    // code (1).
    SetBitField(b0, 2, 5, rec.RxComp ? 2 : rec.RxDCS > 104 ? 1 : 0);
    // The six-bit RX CTCSS number is split across two bytes: its upper four bits go here, its
    // lower two into the top of b1. For 13 (binary 001101) that is 3 here and 1 there.
    SetBitField(b0, 4, 3, static_cast<int>((rxCtcss >> 2) & 0x0F));
    SetBitField(b1, 2, 7, static_cast<int>(rxCtcss & 0x03));
    SetBitField(b1, 6, 5, rec.TxCTCSS & 0x3F);
    image[start] = b0;
    image[start + 1] = b1;
    image[start + 2] = static_cast<uint8_t>(DcsCodeByte(rec.RxDCS));
    image[start + 3] = static_cast<uint8_t>(DcsCodeByte(rec.TxDCS));
}

// Writes one record: flags at byte 0, display text at 1-4, RX frequency from 5, TX frequency from
// 8 and the kind byte at 15. The tones must come last because their position depends on the model
// and may overlap the TX frequency. A record that doesn't fit in the image is skipped whole.
void EncodeExpRecord(Image& image, const ChannelRec& rec, int start, int model,
                     std::chrono::year_month_day today) {
    if (ItemsInImage(start, 1, kExpRecordSize) == 0) return;
    image[start] = EncodeExpChFlags(rec, model, today);

    uint8_t kind = 0;
    SetBit(kind, BoolToBit(rec.LmrExp), 7);
    // The group bits are inverted: 0 means the channel belongs to the group, with Group[0] on bit
    // 3 and Group[2] on bit 1. An EXP record in Group[0] only gives 0x06; an LMR record has all
    // three bits set whatever its groups, giving 0x8E.
    for (int k = 0; k <= 2; ++k) SetBit(kind, BoolToBit(rec.LmrExp || !rec.Group[k]), 3 - k);
    image[start + 15] = kind;

    // Each half is brought to two characters before joining, so the right half starts at byte 3
    // even when the left one is short: "5" and "12" give "5 12".
    WriteImageText(image, start + 1, PadRight(rec.CHDisplayL, 2) + PadRight(rec.CHDisplayR, 2), 4);
    WriteBcdFreq(image, start + 5, rec.Rxfreq);
    WriteBcdFreq(image, start + 8, rec.Txfreq);
    // Tone bytes at byte 10 begin on the last byte of the TX frequency and so overwrite it.
    if (const int at = CapabilitiesOf(model).expToneBytesAt) EncodeTones(image, rec, start + at);
}

void EncodeExpRecords(Image& image, std::span<const ChannelRec> table, int start, int count, int model,
                      std::chrono::year_month_day today) {
    int n = ItemsInImage(start, Reach(table, count), kExpRecordSize);
    for (int k = 0; k < n; ++k) EncodeExpRecord(image, table[k], start + kExpRecordSize * k, model, today);
}

void EncodeUsableGroups(RadioData& d) {
    EncodeFields(d.image, UsableGroupFields(d.setup), 0);
    // Bit 0 is shared by the LMR and EXP groups: it is set as soon as one of them is usable.
    // SetBit changes this bit alone and leaves the rest of the flag byte as the fields above wrote
    // it.
    bool joined = d.setup.UsableGroup[3].Usable || d.setup.ExpGroup.Usable;
    SetBit(d.image[kGroupFlags], BoolToBit(joined), 0);
}

void EncodeCommonSetup(RadioData& d, int model) {
    EncodeFields(d.image, CommonSetupFields(d.setup), model);
}

void EncodeDscSetup(RadioData& d, int model) {
    EncodeFields(d.image, DscFields(d.setup), model);
}

void EncodeAtis(RadioData& d, int model) {
    const AtisSetupRec& atis = d.setup.Atis;
    // Without an ATIS code, ATIS is off on every group.
    for (int k = 0; k <= 3; ++k) {
        // Groups 0-3 go to bits 7-4. The AtisUsable choices in the record are not changed, so they
        // take effect again once a code is entered.
        SetBit(d.image[kAtisFlags], BoolToBit(!atis.AtisCode.empty() && atis.AtisUsable[k]), 7 - k);
    }
    EncodeFields(d.image, AtisFields(d.setup), model);
    if (CapabilitiesOf(model).atisCallSigns) EncodeAtisCallSigns(d);
}

void EncodeUsaTable(RadioData& d, int model) {
    EncodeMarineTable(d, d.chUsa, kUsaEnable, kUsaScan, kUsaNames, kUsaFlags, model);
}

void EncodeIntlTable(RadioData& d, int model) {
    EncodeMarineTable(d, d.chInt, kIntlEnable, kIntlScan, kIntlNames, kIntlFlags, model);
}

void EncodeCanadaTable(RadioData& d, int model) {
    EncodeMarineTable(d, d.chCan, kCanEnable, kCanScan, kCanNames, kCanFlags, model);
}

// Unlike the marine tables, the weather channels get no flag bytes; only the two bitmaps and,
// where the model has them, the names are written.
void EncodeWxTable(RadioData& d, int model) {
    EncodeEnableBitmap(d.image, d.chWx, kWxEnable, kWxBitmapBytes);
    EncodeScanBitmap(d.image, d.chWx, kWxScan, kWxBitmapBytes);
    if (CapabilitiesOf(model).channelNames) EncodeChTags(d.image, d.chWx, kWxNames, kWxChannels);
}

void EncodeMemoryId(RadioData& d) {
    EncodeDirectory(d.image, d.MemoryIds(), kMemoryIdArea);
}

void EncodeGroupId(RadioData& d) {
    EncodeDirectory(d.image, d.GroupIds(), kGroupIdArea);
}

// The span refers to the records inside the data set, so the upper-casing of the names changes d
// itself. Only the enable bitmap depends on the group settings; the scan bitmap, names and records
// are written for unusable groups too.
void EncodeExpTable(RadioData& d, int model, std::chrono::year_month_day today) {
    std::span<ChannelRec> table = d.ExpTable();
    if (CapabilitiesOf(model).oneRecordTwoLists) {
        EncodeExpEnableBitmap(d.image, table, kExpEnable, kExpBitmapBytes, d.setup);
    } else {
        EncodeEnableBitmap(d.image, table, kExpEnable, kExpBitmapBytes);
    }
    EncodeScanBitmap(d.image, table, kExpScan, kExpBitmapBytes);
    if (CapabilitiesOf(model).channelNames) EncodeChTags(d.image, table, kExpNames, kExpChannels);
    EncodeExpRecords(d.image, table, kExpRecords, kExpChannels, model, today);
}

// Encodes the settings without the channel tables and directories, so it can run alone after a
// change of settings. The order of the calls matters where their bytes overlap.
void EncodeImageCommon(RadioData& d, int model) {
    EncodeUsableGroups(d);
    EncodeCommonSetup(d, model);
    EncodeDscSetup(d, model);  // after the groups: the User MMSI covers the group backup bytes
    EncodeAtis(d, model);
}

// Updates d.image in place without erasing it first, so areas that the model's capabilities leave
// out keep their content. The date is passed in, so the clock is read only by the overload without
// arguments.
void EncodeImage(RadioData& d, int model, std::chrono::year_month_day today) {
    // Must run before the encoding, because it changes the data set that the steps below read.
    if (CapabilitiesOf(model).clearEmptyGroups) ClearEmptyGroups(d);
    EncodeImageCommon(d, model);
    EncodeUsaTable(d, model);
    EncodeIntlTable(d, model);
    EncodeCanadaTable(d, model);
    EncodeWxTable(d, model);
    if (CapabilitiesOf(model).directories) {
        EncodeMemoryId(d);
        EncodeGroupId(d);
    }
    EncodeExpTable(d, model, today);
}

void EncodeImage() {
    EncodeImage(gData, gModelType, TheClock().Today());
}
