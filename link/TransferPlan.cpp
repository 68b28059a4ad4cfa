#include "link/TransferPlan.h"

#include <array>

#include "link/Framing.h"
#include "model/ImageFields.h"

namespace {

using namespace imageaddr;

constexpr int kReadLowLast = 0x34F0;
constexpr int kReadHighFirst = 0x3FB0;
constexpr int kBlockRowsFirst = kUsaEnable;  // the bitmaps, the User MMSI and the ATIS settings
constexpr int kBlockRowsLast = 0x01F0;
constexpr int kGroupRowsFirst = kUsaFlags;
constexpr int kGroupRowsLast = 0x3080;

struct Area {
    int first;
    int last;  // last byte
};

// The area of count items of the given size from first.
constexpr Area Items(int first, int count, int itemSize) {
    return {first, first + count * itemSize - 1};
}

// The two areas of each group that are left out while the group is not usable (group 3 with the EXP
// group: both must be unusable): the marine flags or LMR/EXP records, and the names.
constexpr std::array<std::array<Area, 2>, 4> kGroupAreas{{
    {{Items(kUsaFlags, kMarineSlots, kMarineFlagSize), Items(kUsaNames, kMarineSlots, kNameSize)}},
    {{Items(kIntlFlags, kMarineSlots, kMarineFlagSize), Items(kIntlNames, kMarineSlots, kNameSize)}},
    {{Items(kCanFlags, kMarineSlots, kMarineFlagSize), Items(kCanNames, kMarineSlots, kNameSize)}},
    {{Items(kExpRecords, kExpChannels, kExpRecordSize), Items(kExpNames, kExpChannels, kNameSize)}},
}};

// Group 3 shares its areas with the EXP group, so they are sent as soon as either one is usable.
bool GroupLeftOut(const RadioSetupRec& setup, int g) {
    if (g == 3) return !setup.UsableGroup[3].Usable && !setup.ExpGroup.Usable;
    return !setup.UsableGroup[static_cast<size_t>(g)].Usable;
}

// Testing the row's first address is enough, because every area starts at a multiple of 16 and
// ends just before one. Rows in no area, such as 0x04E0, are sent whatever the setup says.
bool RowLeftOut(int row, const RadioSetupRec& setup) {
    for (int g = 0; g < 4; ++g) {
        if (!GroupLeftOut(setup, g)) continue;
        for (const Area& a : kGroupAreas[static_cast<size_t>(g)]) {
            if (row >= a.first && row <= a.last) return true;
        }
    }
    return false;
}

void Singles(std::vector<WriteItem>& out, int first, int last) {
    for (int a = first; a <= last; ++a) out.push_back({a, 1});
}

}  // namespace

bool IsReadPlanBlock(int address) {
    if (address < kFirstTransferRow || address % kBlockSize != 0) return false;
    return address <= kReadLowLast || address >= kReadHighFirst;
}

std::vector<int> BuildReadPlan(int imageLast) {
    std::vector<int> plan;
    for (int a = kFirstTransferRow; a <= imageLast; a += kBlockSize) {
        if (IsReadPlanBlock(a)) plan.push_back(a);
    }
    return plan;
}

std::vector<WriteItem> WritePlanRow(int row, const RadioSetupRec& setup) {
    std::vector<WriteItem> out;
    switch (row) {
        case 0x0040:
            Singles(out, 0x42, 0x49);
            Singles(out, 0x4B, 0x4F);
            return out;
        case 0x0050:
            Singles(out, 0x50, 0x5B);
            Singles(out, 0x5D, 0x5F);
            return out;
        case 0x0060:
        case 0x0070:
        case 0x0080:
        case 0x0090:
            out.push_back({row, kBlockSize});
            return out;
        case 0x00A0:
            // The DSC area and the destination byte after it; not the band-expansion code.
            Singles(out, kDscArea, kDestination);
            out.push_back({0xAD, 1});
            return out;
        default:
            break;
    }
    if (row % kBlockSize != 0) return out;
    if (row >= kBlockRowsFirst && row <= kBlockRowsLast) {
        out.push_back({row, kBlockSize});
    } else if (row >= kGroupRowsFirst && row <= kGroupRowsLast && !RowLeftOut(row, setup)) {
        out.push_back({row, kBlockSize});
    }
    return out;
}

std::vector<WriteItem> BuildWritePlan(const RadioSetupRec& setup, int imageLast) {
    std::vector<WriteItem> plan;
    for (int row = kFirstTransferRow; row <= imageLast; row += kBlockSize) {
        std::vector<WriteItem> items = WritePlanRow(row, setup);
        plan.insert(plan.end(), items.begin(), items.end());
    }
    return plan;
}
