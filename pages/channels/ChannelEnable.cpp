// The enable rule: CH Enable on marine and LMR pages, the group boxes on EXP pages. The last channel of a
// table that is on cannot be switched off; every accepted change is stored, shown and marked in the tree.
#include <string>
#include <string_view>

#include "model/Format.h"
#include "model/ModelCapabilities.h"
#include "model/Rules.h"
#include "model/State.h"
#include "pages/channels/ChannelPage.h"
#include "pages/channels/TreeNodes.h"

namespace pages {

namespace {

enum class KeyKind { None, Marine, Lmr, Exp };

KeyKind KindOfKey(std::string_view key) {
    const TreeKey k(key);
    if (k.IsMarine()) return KeyKind::Marine;
    if (k.List() == KeyList::Lmr) return KeyKind::Lmr;
    if (k.List() == KeyList::Exp) return KeyKind::Exp;
    return KeyKind::None;
}

}  // namespace

bool ChannelPage::CurrentRecordIsOn() const {
    const ChannelRec* rec = CurrentRecord();
    if (!rec) return false;
    if (KindOfKey(host_.SelectedKey()) == KeyKind::Marine) return rec->Enable;
    // A record of a list that is not usable is saved and sent as off.
    return rec->Enable && (rec->LmrExp ? gSetup.UsableGroup[3].Usable : gSetup.ExpGroup.Usable);
}

bool ChannelPage::IsLastEnabledChannel() const {
    const std::string key = host_.SelectedKey();
    const ChannelRec* rec = CurrentRecord();
    if (!rec) return true;
    switch (KindOfKey(key)) {
        case KeyKind::Marine: {
            for (const ChannelRec& other : *gData.MarineTable(TreeKey(key).GroupIndex())) {
                if (&other != rec && other.Enable) return false;
            }
            return true;
        }
        case KeyKind::Lmr:
        case KeyKind::Exp: {
            const bool isLmr = KindOfKey(key) == KeyKind::Lmr;
            const bool lmrUsable = gSetup.UsableGroup[3].Usable;
            const bool expUsable = gSetup.ExpGroup.Usable;
            for (int i = 1; i <= kExpChannels; ++i) {
                const ChannelRec& other = gChExp[i];
                const bool onInUsableList = other.Enable && (other.LmrExp ? lmrUsable : expUsable);
                // The record itself keeps a channel on only from the other list.
                if (onInUsableList && (&other != rec || other.LmrExp != isLmr)) return false;
            }
            return true;
        }
        case KeyKind::None:
            break;
    }
    return true;
}

bool ChannelPage::RefuseClear(CheckBox& box) {
    {
        ScopedBusy busy;
        box.SetValue(1);
        chkCEnable.SetValue(1);
    }
    // From the tree, as a display's last step, or without a record, the ticked path only lets the page
    // follow the box.
    const std::string key = host_.SelectedKey();
    const KeyKind kind = KindOfKey(key);
    ChannelRec* rec = CurrentRecord();
    if (host_.TreeHasFocus() || inDisplayFinalStep_ || !rec) return false;
    // A record that is off but shown ticked (its table has no channel on, or an EXP record shows as in use
    // on its LMR page through its groups) is switched on by the ticked path, so that the page and the data
    // agree.
    if (!CurrentRecordIsOn()) return false;
    // A record that is on keeps its state, its list and its groups; the page is shown again from it.
    if (kind == KeyKind::Marine) {
        DispP_CH(*rec);
    } else {
        DispExpChannelChild(key, kind == KeyKind::Lmr);
    }
    return true;
}

void ChannelPage::chkCEnable_Click() {
    if (gBusy) return;
    std::array<bool, 3> groupFlags{};
    if (!chkCEnable.Ticked()) {
        // Switching off keeps the record's groups.
        if (const ChannelRec* exp = CurrentExpRecord()) groupFlags = exp->Group;
        if (IsLastEnabledChannel()) {
            if (RefuseClear(chkCEnable)) {
                chkCEnable.SetFocus();
                host_.MarkDataChanged();
                return;
            }
            // Ticked again: switching on through CH Enable leaves every group.
            groupFlags = {};
        }
    }
    SetChannelEnable(chkCEnable.Ticked(), groupFlags);
    chkCEnable.SetFocus();
    host_.MarkDataChanged();
}

void ChannelPage::chkCGroup_Click(int index) {
    if (gBusy || index < 0 || index > 2) return;
    std::array<bool, 3> groupFlags{};
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        groupFlags[k] = chkCGroup[k].Ticked();
        any = any || groupFlags[k];
    }
    if (!any && IsLastEnabledChannel()) {
        if (RefuseClear(chkCGroup[index])) {
            chkCGroup[index].SetFocus();
            host_.MarkDataChanged();
            return;
        }
        // Ticked again: the record is on in the group of this box alone.
        groupFlags[index] = any = true;
    }
    {
        ScopedBusy busy;
        chkCEnable.SetValue(any ? 1 : 0);
    }
    SetChannelEnable(any, groupFlags);
    chkCGroup[index].SetFocus();
    host_.MarkDataChanged();
}

void ChannelPage::SetChannelEnable(bool enabled, const std::array<bool, 3>& groupFlags) {
    EnableChannelFields(enabled);
    chkCTXEnable_Click();
    // From the tree, or as a display's last step, the page only follows the record.
    if (host_.TreeHasFocus() || inDisplayFinalStep_) return;

    const std::string key = host_.SelectedKey();
    ChannelRec* rec = CurrentRecord();
    if (!rec) return;
    const bool on = chkCEnable.Ticked();
    switch (KindOfKey(key)) {
        case KeyKind::Marine:
            rec->Enable = on;
            ClearGroupFlags(*rec);
            DispP_CH(*rec);
            host_.MarkChannelNode(key, rec->Enable);
            break;
        case KeyKind::Lmr: {
            const int n = static_cast<int>(rec - &gChExp[0]);
            rec->Enable = on;
            if (rec->Enable) rec->LmrExp = true;
            const bool shownHere = CapabilitiesOf(gModelType).oneRecordTwoLists ? rec->LmrExp : rec->Enable;
            SetGroupFlags(*rec, groupFlags);
            DispExpChannelChild(key, true);
            host_.MarkChannelNode(key, rec->Enable && shownHere);
            if (gSetup.ExpGroup.Usable)
                host_.MarkChannelNode(TreeKey::Of(KeyList::Exp, n), rec->Enable && !shownHere);
            break;
        }
        case KeyKind::Exp: {
            const int n = static_cast<int>(rec - &gChExp[0]);
            rec->Enable = on;
            if (rec->Enable) rec->LmrExp = false;
            SetGroupFlags(*rec, groupFlags);
            const bool shownHere = CapabilitiesOf(gModelType).oneRecordTwoLists ? !rec->LmrExp : rec->Enable;
            DispExpChannelChild(key, false);
            host_.MarkChannelNode(key, rec->Enable && shownHere);
            if (gSetup.UsableGroup[3].Usable)
                host_.MarkChannelNode(TreeKey::Of(KeyList::Lmr, n), rec->Enable && !shownHere);
            break;
        }
        case KeyKind::None:
            break;
    }
}

}  // namespace pages
