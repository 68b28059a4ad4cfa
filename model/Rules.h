// Rules that keep an encoded image consistent, small image checks and record utilities.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/State.h"

// Usability in the image: a channel is usable when its group is usable and its enable bit is set.
// Groups: 0 USA, 1 INTL, 2 CANADA. Every test is false outside its own range.
bool IsChUsable(const Image& image, int idx, int group);
bool IsMarineChUsable(const Image& image, int slot, int group);
bool IsExpChUsable(const Image& image, int k);  // k 0-39; the usable bit of group 3
bool IsWxChUsable(const Image& image, int k);   // k 0-9; the enable bit alone

// Index of the first record with Enable set, counted from the start of the table; -1 when none.
int FindFirstEnabledCh(std::span<const ChannelRec> table);
// The first enabled marine slot of the group's table, else the channel index of the first enabled
// LMR/EXP record, else -1; -1 for a group outside 0-2.
int FindFirstEnabledChAnyGroup(const RadioData& d, int group);
// Weather index 0-9 of the first enabled weather record, or -1.
int FindFirstEnabledWx(const RadioData& d);
// idx when usable in the group, otherwise the first enabled channel; -1 for a group outside 0-2.
int ValidateChIndex(const RadioData& d, int idx, int group);
int ValidateWxIndex(const RadioData& d, int idx);

// The whole preparation of an encoded image before it is written to the radio or exported: the last
// channel and group, the candidate lists, the priority channels (where the model's row corrects them,
// carried back into the records) and the ATIS mode bits.
void FixLastChannel(RadioData& d, int model);
void FixLastChannel();  // gData, gModelType
// The last channel group moves to the next usable group in cyclic order when its own is not usable.
void FixLastChGroup(Image& image);
// Every candidate-list entry that is not usable in its group becomes FF FF.
void ValidatePriorityLists(Image& image);
void FixPriorityCh(RadioData& d);
// The ATIS mode of each group from its ATIS bit and the presence of call signs; nothing on a model without
// ATIS mode bits.
void UpdateAtisModeBits(Image& image, int model);

// Channel 16 (32), channel 09 (18), then the words of the candidate list at start that name a channel.
std::vector<int> ReadPriorityChList(const Image& image, int start);
// -1 for no channel; idx when the group is not usable or idx is usable; otherwise the first usable
// entry of list, or -1.
int FindUsablePriorityCh(const Image& image, int idx, int group, const std::vector<int>& list);

// Every group whose table has no enabled channel becomes not usable; the encoder asks for it first on the
// models that switch empty groups off.
void ClearEmptyGroups(RadioData& d);
bool IsGroupTableEmpty(const RadioData& d, int g);

// The file's length equals the image size of the model; false for an index that is not a model index or
// no file.
bool IsHexFileLenOk(const std::filesystem::path& path, int model);
bool IsHexFileLenOk(const std::filesystem::path& path);  // gModelType
// Low 8 bits of the sum of count bytes from start (one byte at least); bytes outside the span are not read.
uint8_t CalcChecksum8(std::span<const uint8_t> bytes, int start, int count);
// The destination bit set when v is 1, else clear; the second destination bit clear (imageaddr).
void SetDestinationBits(Image& image, int v);
// enabled when band expansion is not disabled (imageaddr::kBandExpansionOffBit clear); code the four
// digits of imageaddr::kExpandCode, a nibble above 9 giving "0".
void DecodeExpandCode(const Image& image, bool& enabled, std::string& code);
// The reverse: the band-expansion bit set when not enabled; the first four characters of code read as a
// number (as far as they form one; none reads as 0), rounded, as four BCD digits into the code's two bytes.
// A number the four digits cannot hold (below 0) stores 0000.
void EncodeExpandCode(Image& image, bool enabled, const std::string& code);

// Copies the marine part of a channel record (Position to RxOnly).
void CopyChRec(ChannelRec& dst, const ChannelRec& src);
// An LMR record is in use when enabled, an EXP record when it belongs to at least one group.
bool IsExpRecInUse(const ChannelRec& rec);

void SetGroupFlags(ChannelRec& rec, const std::array<bool, 3>& flags);
void SetGroupFlagsDefault(ChannelRec& rec);  // CANADA only
void ClearGroupFlags(ChannelRec& rec);
