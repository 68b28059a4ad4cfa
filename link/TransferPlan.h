// Which parts of the memory image travel: the blocks the read takes from the radio, and the single bytes
// and blocks the write sends, leaving out the areas of channel groups that are not usable.
#pragma once

#include <vector>

#include "model/Records.h"

constexpr int kFirstTransferRow = 0x0040;

// A 16-byte block at a multiple of 16 from 0x0040 that the read takes (0x0040-0x34FF, 0x3FB0-0x3FFF).
bool IsReadPlanBlock(int address);
// The block addresses of the read for an image whose last index is imageLast, in order.
std::vector<int> BuildReadPlan(int imageLast);

struct WriteItem {
    int address = 0;
    int length = 0;  // 1 or 16

    bool operator==(const WriteItem&) const = default;
};

// The writes of the 16-byte row at rowAddress, in order; none for a row outside the plan.
std::vector<WriteItem> WritePlanRow(int rowAddress, const RadioSetupRec& setup);
// Every write for an image whose last index is imageLast, row by row.
std::vector<WriteItem> BuildWritePlan(const RadioSetupRec& setup, int imageLast);
