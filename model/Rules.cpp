#include "model/Rules.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/ModelCapabilities.h"
#include "model/Models.h"

using namespace imageaddr;

namespace {
// The marine plan puts channel k in slot 2k, so channel 16 is slot 32 and channel 09 is slot 18.
constexpr int kChannel16 = 32;
constexpr int kChannel09 = 18;
constexpr int kEmptyWord = 0xFFFF;

// The flags run downwards from bit 3: group 0 is bit 3, group 3 is bit 0. The range test comes
// first so that no other bit number is asked for.
bool IsGroupUsable(const Image& image, int group) {
    return group >= 0 && group <= 3 && GetBit(image[kGroupFlags], 3 - group) == 1;
}

// The records of a marine group's table that lie inside the plan: a slot is a channel index only there.
std::span<const ChannelRec> PlanSlotsOf(const RadioData& d, int group) {
    const std::vector<ChannelRec>* table = d.MarineTable(group);
    if (!table) return {};
    return std::span<const ChannelRec>(*table).first(std::min<size_t>(table->size(), kMarineSlots));
}

std::span<const ChannelRec> WxTable(const RadioData& d) {
    return std::span<const ChannelRec>(d.chWx).first(std::min<size_t>(d.chWx.size(), kWxChannels));
}
}  // namespace

// Each group has its own block of enable bits, eight slots to a byte: slot 10 of group 1 is byte
// 1, position 2 of the second block.
bool IsMarineChUsable(const Image& image, int slot, int group) {
    if (slot < 0 || slot >= kMarineSlots || group < 0 || group > 2) return false;
    return IsGroupUsable(image, group) &&
           GetImageBitMsb(image, kUsaEnable + kMarineEnableStride * group + slot / 8, slot % 8);
}

bool IsExpChUsable(const Image& image, int k) {
    if (k < 0 || k >= kExpChannels) return false;
    return IsGroupUsable(image, 3) && GetImageBitMsb(image, kExpEnable + k / 8, k % 8);
}

bool IsWxChUsable(const Image& image, int k) {
    if (k < 0 || k >= kWxChannels) return false;
    return GetImageBitMsb(image, kWxEnable + k / 8, k % 8);
}

// The ranges are tested in ascending order, each upper bound relying on the tests above it. A
// marine index is passed on unshifted as the slot; the other two become offsets from 0, and for
// them group plays no part.
bool IsChUsable(const Image& image, int idx, int group) {
    if (idx < chidx::kMarineFirst) return false;
    if (idx <= chidx::kMarineLast) return IsMarineChUsable(image, idx, group);
    if (idx <= chidx::kExpLast) return IsExpChUsable(image, idx - chidx::kExpFirst);
    if (idx <= chidx::kWxLast) return IsWxChUsable(image, idx - chidx::kWxFirst);
    return false;
}

int FindFirstEnabledCh(std::span<const ChannelRec> table) {
    auto it = std::find_if(table.begin(), table.end(), [](const ChannelRec& r) { return r.Enable; });
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

int FindFirstEnabledChAnyGroup(const RadioData& d, int group) {
    if (group < 0 || group > 2) return chidx::kNone;
    int slot = FindFirstEnabledCh(PlanSlotsOf(d, group));
    if (slot >= 0) return slot;
    int k = FindFirstEnabledCh(d.ExpTable());
    return k >= 0 ? chidx::kExpFirst + k : chidx::kNone;
}

int FindFirstEnabledWx(const RadioData& d) {
    return FindFirstEnabledCh(WxTable(d));
}

int ValidateChIndex(const RadioData& d, int idx, int group) {
    if (group < 0 || group > 2) return chidx::kNone;
    if (IsChUsable(d.image, idx, group)) return idx;
    return FindFirstEnabledChAnyGroup(d, group);
}

int ValidateWxIndex(const RadioData& d, int idx) {
    if (IsWxChUsable(d.image, idx)) return idx;
    return FindFirstEnabledWx(d);
}

// From group 1 the order tried is 2, then 0. A stored value above 2 stays as it is, and so does
// the group when none of the three is usable.
void FixLastChGroup(Image& image) {
    int g = image[kLastChGroup];
    if (g > 2 || IsGroupUsable(image, g)) return;
    for (int step = 1; step <= 2; ++step) {
        int next = (g + step) % 3;
        if (IsGroupUsable(image, next)) {
            image[kLastChGroup] = static_cast<uint8_t>(next);
            return;
        }
    }
}

// Entries are blanked in place and later ones do not move up, so a list can have gaps;
// ReadPriorityChList has to skip them.
void ValidatePriorityLists(Image& image) {
    for (int g = 0; g <= 2; ++g) {
        for (int j = 0; j < kPriorityListWords; ++j) {
            int at = kPriorityLists + kPriorityListBytes * g + 2 * j;
            if (!IsChUsable(image, GetWordLE(image, at), g)) SetWordLE(image, at, kEmptyWord);
        }
    }
}

// The two fixed channels come first and so win over the stored candidates. When the list would run
// past the image, they are the whole result.
std::vector<int> ReadPriorityChList(const Image& image, int start) {
    std::vector<int> list{kChannel16, kChannel09};
    if (start < 0 || start + 2 * kPriorityListWords > kImageSize) return list;
    for (int j = 0; j < kPriorityListWords; ++j) {
        int v = GetWordLE(image, start + 2 * j);
        if (v < chidx::kEnd) list.push_back(v);
    }
    return list;
}

int FindUsablePriorityCh(const Image& image, int idx, int group, const std::vector<int>& list) {
    if (idx < 0 || idx >= chidx::kEnd) return chidx::kNone;
    // With the group switched off there is nothing to choose from, so the present channel is kept
    // instead of being lost.
    if (group < 0 || group > 2 || !IsGroupUsable(image, group)) return idx;
    if (IsChUsable(image, idx, group)) return idx;
    for (int e : list) {
        if (IsChUsable(image, e, group)) return e;
    }
    return chidx::kNone;
}

// The reference changes the record and the same value then goes into the image, which keeps the
// two equal. The lists hold little-endian words, the priority channels big-endian ones.
void FixPriorityCh(RadioData& d) {
    for (int g = 0; g <= 2; ++g) {
        int32_t& priority = d.setup.UsableGroup[g].PriorityCH;
        priority = FindUsablePriorityCh(d.image, priority, g,
                                        ReadPriorityChList(d.image, kPriorityLists + kPriorityListBytes * g));
        SetWordBE(d.image, kPriorityCh + 2 * g, priority);
    }
}

// The mode is 0 when the group's ATIS bit is clear, 1 when it is set without call signs, and 2
// when it is set with them. One call sign serves for all groups: a byte other than FF among the
// first three of an entry is enough.
void UpdateAtisModeBits(Image& image, int model) {
    if (!CapabilitiesOf(model).atisModeBits) return;
    bool callSigns = false;
    for (int i = 0; i < kAtisCallSigns && !callSigns; ++i) {
        for (int j = 0; j <= 2; ++j) {
            if (image[kCallSignArea + kCallSignSize * i + j] != 0xFF) callSigns = true;
        }
    }
    for (int k = 0; k <= 3; ++k) {
        // Group k has flag bit 7 - k and a two-bit mode field at 7 - 2k: group 0 uses flag 7 and
        // field position 7, group 3 uses flag 4 and position 1.
        int mode = GetBit(image[kAtisFlags], 7 - k) == 0 ? 0 : (callSigns ? 2 : 1);
        SetBitField(image[kAtisMode], 2, 7 - 2 * k, mode);
    }
}

void FixLastChannel(RadioData& d, int model) {
    Image& image = d.image;
    switch (image[kLastMode]) {
        case 0: {
            FixLastChGroup(image);
            // The channel comes from the decoded setup, but the group is read from the image again
            // because the line above may have moved it. A negative result leaves both stored words
            // untouched.
            int v = ValidateChIndex(d, d.setup.Common.LastDisplayCH, image[kLastChGroup]);
            if (v >= 0) {
                SetWordBE(image, kLastDisplayCh, v);
                SetWordBE(image, kMarineLmrCh, v);
            }
            break;
        }
        case 1: {
            int v = ValidateWxIndex(d, image[kLastWx]);
            if (v >= 0) {
                image[kLastWx] = static_cast<uint8_t>(v);
                // The weather index itself, not its channel index.
                SetWordBE(image, kLastDisplayCh, v);
            }
            break;
        }
        default:
            break;
    }
    ValidatePriorityLists(image);
    if (CapabilitiesOf(model).priorityChannelsFixedOnWrite) FixPriorityCh(d);
    UpdateAtisModeBits(image, model);
}

void FixLastChannel() {
    FixLastChannel(gData, gModelType);
}

bool IsHexFileLenOk(const std::filesystem::path& path, int model) {
    if (!IsValidModel(model)) return false;
    std::error_code ec;
    // The error_code form reports a missing or unreadable file through ec instead of throwing, and
    // the caller then gets false.
    auto size = std::filesystem::file_size(path, ec);
    return !ec && size == static_cast<uintmax_t>(GetModelImageSize(model));
}

bool IsHexFileLenOk(const std::filesystem::path& path) {
    return IsHexFileLenOk(path, gModelType);
}

uint8_t CalcChecksum8(std::span<const uint8_t> bytes, int start, int count) {
    unsigned sum = 0;
    // The end is worked out from the unclipped start, so bytes before the span still use up count:
    // start -2 with count 5 sums bytes 0 to 2.
    int last = start + std::max(count, 1) - 1;
    for (int i = std::max(start, 0); i <= last && i < static_cast<int>(bytes.size()); ++i) sum += bytes[i];
    return static_cast<uint8_t>(sum & 0xFF);
}

void SetDestinationBits(Image& image, int v) {
    SetBit(image, v == 1 ? 1 : 0, kDestinationBit);
    SetBit(image, 0, kSecondDestinationBit);
}

void DecodeExpandCode(const Image& image, bool& enabled, std::string& code) {
    enabled = GetBit(image, kBandExpansionOffBit) == 0;
    code.clear();
    for (int i = 0; i < 2; ++i) {
        for (int nibble : {image[kExpandCode + i] >> 4, image[kExpandCode + i] & 0x0F}) {
            code += static_cast<char>('0' + (nibble > 9 ? 0 : nibble));
        }
    }
}

namespace {

// The number at the start of text as the code box's texts read: blanks skipped, an optional sign, digits
// with at most one decimal point; 0 when no digit comes first.
double LeadingCodeNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double value = 0.0, scale = 0.0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && scale == 0.0) {
            scale = 1.0;
        } else if (c >= '0' && c <= '9') {
            if (scale == 0.0) {
                value = value * 10 + (c - '0');
            } else {
                // Once the point is seen, scale is the weight of the latest decimal: for "1.25" it
                // goes 0.1, then 0.01. While it is 0, digits still belong to the whole part.
                scale /= 10;
                value += (c - '0') * scale;
            }
        } else if (c != ' ') {
            break;
        }
    }
    return negative ? -value : value;
}

}  // namespace

void EncodeExpandCode(Image& image, bool enabled, const std::string& code) {
    SetBit(image, enabled ? 0 : 1, kBandExpansionOffBit);
    const double v = LeadingCodeNumber(code.substr(0, 4));
    // Four characters hold at most 9999; half a unit rounds up, as the four-digit text does.
    int n = static_cast<int>(std::floor(v + 0.5));
    n = std::clamp(n, 0, 9999);
    const int digits[4] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    image[kExpandCode] = static_cast<uint8_t>(digits[0] << 4 | digits[1]);
    image[kExpandCode + 1] = static_cast<uint8_t>(digits[2] << 4 | digits[3]);
}

// Group and LmrExp of dst keep their values, so a record stays of its own kind and in its own
// groups.
void CopyChRec(ChannelRec& dst, const ChannelRec& src) {
    dst.Position = src.Position;
    dst.Enable = src.Enable;
    dst.LowPower = src.LowPower;
    dst.TXPower = src.TXPower;
    dst.ClockShift = src.ClockShift;
    dst.PowUp = src.PowUp;
    dst.Duplex = src.Duplex;
    dst.DuplexAllowed = src.DuplexAllowed;
    dst.TxEnable = src.TxEnable;
    dst.DispayA = src.DispayA;
    dst.ScanMemory = src.ScanMemory;
    dst.ChTag = src.ChTag;
    dst.Scramble = src.Scramble;
    dst.RxOnly = src.RxOnly;
}

bool IsExpRecInUse(const ChannelRec& rec) {
    if (rec.LmrExp) return rec.Enable;
    return std::any_of(rec.Group.begin(), rec.Group.end(), [](bool g) { return g; });
}
