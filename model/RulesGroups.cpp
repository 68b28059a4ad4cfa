/*
 * Tells which channel tables have no enabled record and switches their groups off in the decoded
 * setup, and sets the group membership of single records. It changes records only, so it has to
 * run before they are encoded into the image.
 */
#include <algorithm>
#include <span>

#include "model/Rules.h"

namespace {
bool NoneEnabled(std::span<const ChannelRec> table) {
    return std::none_of(table.begin(), table.end(), [](const ChannelRec& r) { return r.Enable; });
}
}  // namespace

// An unbuilt table counts as empty, whereas an unknown group does not.
bool IsGroupTableEmpty(const RadioData& d, int g) {
    switch (g) {
        case 0: return NoneEnabled(d.chUsa);
        case 1: return NoneEnabled(d.chInt);
        case 2: return NoneEnabled(d.chCan);
        case 3: return NoneEnabled(d.ExpTable());
        default: return false;
    }
}

void ClearEmptyGroups(RadioData& d) {
    for (int g = 0; g <= 3; ++g) {
        if (IsGroupTableEmpty(d, g)) d.setup.UsableGroup[g].Usable = false;
    }
    // The LMR/EXP group has a second flag of its own, which must follow UsableGroup[3].
    if (IsGroupTableEmpty(d, 3)) d.setup.ExpGroup.Usable = false;
}

void SetGroupFlags(ChannelRec& rec, const std::array<bool, 3>& flags) { rec.Group = flags; }
void SetGroupFlagsDefault(ChannelRec& rec) { rec.Group = {false, false, true}; }
void ClearGroupFlags(ChannelRec& rec) { rec.Group = {false, false, false}; }
