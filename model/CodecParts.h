// The steps of the image decoder and encoder: one area of the image, or one channel table between the
// image and its records. A table is walked from its first element and only as far as it reaches.
#pragma once

#include <chrono>
#include <span>

#include "model/State.h"

// Decoding: records from the image.
void DecodeUsableGroups(RadioData& d);
void DecodeCommonSetup(RadioData& d, int model);
void DecodeDscSetup(RadioData& d, int model);
void DecodeAtis(RadioData& d, int model);
void DecodeUsaTable(RadioData& d, int model);
void DecodeIntlTable(RadioData& d, int model);
void DecodeCanadaTable(RadioData& d, int model);
void DecodeWxTable(RadioData& d, int model);
void DecodeMemoryId(RadioData& d);
void DecodeGroupId(RadioData& d);

void DecodeEnableBitmap(const Image& image, std::span<ChannelRec> table, int start, int nBytes);
void DecodeScanBitmap(const Image& image, std::span<ChannelRec> table, int start, int nBytes);
void DecodeChTags(const Image& image, std::span<ChannelRec> table, int start, int count);
void DecodeMarineFlags(const Image& image, std::span<ChannelRec> table, int start, int count);
// Also splits the joined usable bit of group 3 into the LMR and the EXP group by the kinds of enabled
// records.
void DecodeExpRecords(RadioData& d, std::span<ChannelRec> table, int start, int count, int model);
void DecodeExpRecord(const Image& image, ChannelRec& rec, int start, int model);
void DecodeTones(const Image& image, ChannelRec& rec, int start);

// Encoding: the image from the records.
void EncodeUsableGroups(RadioData& d);
void EncodeCommonSetup(RadioData& d, int model);
void EncodeDscSetup(RadioData& d, int model);
void EncodeAtis(RadioData& d, int model);
void EncodeUsaTable(RadioData& d, int model);
void EncodeIntlTable(RadioData& d, int model);
void EncodeCanadaTable(RadioData& d, int model);
void EncodeWxTable(RadioData& d, int model);
void EncodeMemoryId(RadioData& d);
void EncodeGroupId(RadioData& d);
void EncodeExpTable(RadioData& d, int model, std::chrono::year_month_day today);

void EncodeEnableBitmap(Image& image, std::span<const ChannelRec> table, int start, int nBytes);
// One record in two lists: an LMR record's bit also needs the LMR group usable, an EXP record's the EXP
// group.
void EncodeExpEnableBitmap(Image& image, std::span<const ChannelRec> table, int start, int nBytes,
                           const RadioSetupRec& setup);
void EncodeScanBitmap(Image& image, std::span<const ChannelRec> table, int start, int nBytes);
// The names become upper case in the records too.
void EncodeChTags(Image& image, std::span<ChannelRec> table, int start, int count);
void EncodeMarineFlags(Image& image, std::span<const ChannelRec> table, int start, int count);
void EncodeExpRecords(Image& image, std::span<const ChannelRec> table, int start, int count, int model,
                      std::chrono::year_month_day today);
void EncodeExpRecord(Image& image, const ChannelRec& rec, int start, int model,
                     std::chrono::year_month_day today);
void EncodeTones(Image& image, const ChannelRec& rec, int start);
