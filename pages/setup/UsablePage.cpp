#include "pages/setup/UsablePage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "model/ImageFields.h"
#include "model/ModelCapabilities.h"
#include "model/Rules.h"
#include "model/State.h"
#include "model/TextChars.h"
#include "pages/fields/ValidatedTextBox.h"
#include "pages/setup/PriorityChannels.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

bool ValidRow(int index) {
    return index >= 0 && index < kUsableRows;
}

}  // namespace

// Trims the text and stores it at the field's width, leaving the box as typed. With length 4, " AB
// " is stored as "  AB"; a text of blanks stores "". It returns true in either case, so a name
// never holds the user in the box.
bool PadStatusName(bool silent, int length, TextBox& box, std::string& value) {
    const std::string& text = box.Text();
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        value.clear();
        return true;
    }
    const std::string t = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Right-aligned in the field: blanks before a short name, the last characters of a long one.
    value = PadLeft(t, length);
    return true;
}

// The same idea as the directory name filter, except that a comma is dropped here.
int FilterStatusNameKey(int key) {
    if (key == 8 || key == ' ') return key;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) return key;
    switch (key) {
        case '-':
        case '+':
        case '(':
        case ')':
        case '.':
        case '*':
        case '/':
            return key;
        default:
            return 0;
    }
}

void UsablePage::InitUsablePanel() {
    // Keeps the check box handlers from writing these starting values into gSetup.
    ScopedBusy busy;
    for (CheckBox& box : chkUsable) box.SetValue(1);
    chkUsableEXP.SetValue(0);
    for (ComboBox& combo : cmbUsableTot) {
        combo.Clear();
        // Both items carry the data 0, so the handlers go by position: 0 is off and 1 is on. The
        // order of the two must stay as it is.
        combo.AddItem("Off", 0);
        combo.AddItem("On", 0);
    }
    FillPriorityChannelCombos();
    for (ComboBox& combo : cmbUsableSts) {
        combo.Clear();
        combo.AddItem("Off", 0);
        combo.AddItem("On", 0);
    }
    for (int i = 0; i < kUsableRows; ++i) {
        txtUsable[i].SetText("");
        linUsable[i].SetVisible(false);
        lblUsable[i].SetVisible(false);
        txtUsable[i].SetVisible(false);
    }
    const ModelCapabilities& caps = CapabilitiesOf(gModelType);
    chkUsable[3].SetCaption(caps.landMobileIsLmr ? "LMR CH" : "EXP CH");
    // Set both ways: a box left enabled by the previous model would store into a group this one lacks.
    chkUsable[3].SetEnabled(caps.lmrGroupSwitchable);
}

// Loads while the panels are disabled, so handlers that run meanwhile neither rebuild the tree nor
// store a status icon. The panel is enabled only when its values are in place, and the rows the
// model lacks are hidden last.
void UsablePage::ShowUsablePanel() {
    host_.DisableAllPanels();
    LoadUsablePanel();
    host_.BringToFront(Panel::Usable);
    host_.SetPanelEnabled(Panel::Usable, true);
    const ModelCapabilities& caps = CapabilitiesOf(gModelType);
    const bool icon = caps.statusIconRows;
    const bool name = caps.statusNameRows;
    for (int i = 0; i < kUsableRows; ++i) {
        lblUsableSts[i].SetVisible(icon);
        cmbUsableSts[i].SetVisible(icon);
        linUsable[i].SetVisible(name);
        lblUsable[i].SetVisible(name);
        txtUsable[i].SetVisible(name);
    }
    chkUsableEXP.SetVisible(caps.usableExpBox);
}

void UsablePage::LoadUsablePanel() {
    // The choices are rebuilt on each load because they depend on which channels are enabled now.
    FillPriorityChannelCombos();
    for (int i = 0; i < kUsableRows; ++i) chkUsable[i].SetValue(gSetup.UsableGroup[i].Usable ? 1 : 0);
    chkUsableEXP.SetValue(gSetup.ExpGroup.Usable ? 1 : 0);
    for (int i = 0; i < kUsableRows; ++i) cmbUsableTot[i].SetListIndex(gSetup.UsableGroup[i].TxTot ? 1 : 0);
    for (int i = 0; i < kUsableRows; ++i) {
        ComboBox& combo = cmbUsablePri[i];
        // A hidden combo is passed over, and its click handler ignores it too, so the stored
        // priority channel survives on a model that does not show it.
        if (!combo.Visible()) continue;
        int found = 0;
        for (int k = 0; k < combo.ListCount(); ++k) {
            if (combo.Items()[k].itemData == gSetup.UsableGroup[i].PriorityCH) {
                found = k;
                break;
            }
        }
        // A stored channel that is not offered shows "Off", which its handler stores.
        combo.SetListIndex(found);
    }
    for (int i = 0; i < kUsableRows; ++i)
        cmbUsableSts[i].SetListIndex(gSetup.UsableGroup[i].StatusIcon ? 1 : 0);
    if (CapabilitiesOf(gModelType).statusNames) {
        for (int i = 0; i < kUsableRows; ++i) txtUsable[i].SetText(gSetup.UsableGroup[i].StatusName);
    }
    for (int i = 0; i < kUsableRows; ++i) {
        if (gSetup.UsableGroup[i].Usable != chkUsable[i].Ticked()) chkUsable_Click(i);
    }
    // A row whose boxes kept their values through a new data set still follows them.
    for (int i = 0; i < kUsableRows; ++i) EnableRow(i);
}

void UsablePage::FillPriorityChannelCombos() {
    for (int i = 0; i < kUsableRows; ++i) FillPriorityCombo(cmbUsablePri[i], chkUsable[i].Caption());
}

// Stores the tick first, then updates the row, and rebuilds the tree after that so it shows the
// new state. The tree is left alone while the page is disabled, as during loading.
void UsablePage::chkUsable_Click(int index) {
    if (gBusy || !ValidRow(index)) return;
    gSetup.UsableGroup[index].Usable = chkUsable[index].Ticked();
    chkUsable_Click_Proc(index);
    if (PageEnabled()) host_.RebuildTree();
    host_.MarkDataChanged();
}

void UsablePage::chkUsableEXP_Click() {
    if (gBusy) return;
    gSetup.ExpGroup.Usable = chkUsableEXP.Ticked();
    chkUsable_Click_Proc(3);
    if (chkUsableEXP.Ticked()) {
        // Ticking works out each EXP record's Enable flag again from its contents; unticking
        // leaves the flags as they are.
        for (ChannelRec& rec : gData.ExpTable()) rec.Enable = IsExpRecInUse(rec);
    }
    if (PageEnabled()) host_.RebuildTree();
    host_.MarkDataChanged();
}

// Row 3 answers to two boxes. With only the EXP box ticked, its time-out and priority controls are
// enabled but the status icon is not, since the icon follows the row's own box alone.
void UsablePage::EnableRow(int index) {
    const bool rowOn = index < 3 ? chkUsable[index].Ticked() : chkUsable[3].Ticked() || chkUsableEXP.Ticked();
    const bool iconOn = chkUsable[index].Ticked();
    cmbUsableTot[index].SetEnabled(rowOn);
    lblUsableTot[index].SetEnabled(rowOn);
    cmbUsablePri[index].SetEnabled(rowOn);
    lblUsablePri[index].SetEnabled(rowOn);
    cmbUsableSts[index].SetEnabled(iconOn);
    lblUsableSts[index].SetEnabled(iconOn);
}

void UsablePage::chkUsable_Click_Proc(int index) {
    if (gBusy || !ValidRow(index)) return;
    EnableRow(index);
    cmbUsableSts_Click(index);
    // Only marine rows have an enable bitmap to fill, hence index < 3.
    if (index < 3 && chkUsable[index].Ticked()) GiveFirstChannel(index);
}

void UsablePage::GiveFirstChannel(int index) {
    const int base = imageaddr::kUsaEnable + imageaddr::kMarineEnableStride * index;
    for (int k = 0; k < imageaddr::kMarineBitmapBytes; ++k) {
        if (gImage[base + k] != 0) return;
    }
    // Slot 0's bit stays set until the image is rebuilt from the records, so a second tick adds nothing.
    gImage[base] |= 0x80;
    std::vector<ChannelRec>* table = gData.MarineTable(index);
    if (table && !table->empty()) (*table)[0].Enable = true;
}

void UsablePage::cmbUsableTot_Click(int index) {
    // An index below 0 means nothing is selected, and the stored setting is then kept.
    if (!ValidRow(index) || cmbUsableTot[index].ListIndex() < 0) return;
    gSetup.UsableGroup[index].TxTot = cmbUsableTot[index].ListIndex() != 0;
    host_.MarkDataChanged();
}

void UsablePage::cmbUsablePri_Click(int index) {
    if (!ValidRow(index) || !cmbUsablePri[index].Visible()) return;
    if (cmbUsablePri[index].ListIndex() < 0) return;
    // Stores the item data, not the list position, because positions shift as channels are enabled
    // or disabled. "Off" stores chidx::kNone.
    gSetup.UsableGroup[index].PriorityCH = static_cast<int32_t>(cmbUsablePri[index].SelectedData());
    host_.MarkDataChanged();
}

void UsablePage::cmbUsableSts_Click(int index) {
    if (!ValidRow(index)) return;
    // This also runs from chkUsable_Click_Proc, possibly before loading has set the combo. Asking
    // for an enabled page keeps such an old selection out of the record.
    if (PageEnabled() && cmbUsableSts[index].ListIndex() >= 0) {
        gSetup.UsableGroup[index].StatusIcon = cmbUsableSts[index].ListIndex() != 0;
    }
    txtUsable[index].SetEnabled(false);
    lblUsable[index].SetEnabled(false);
    linUsable[index].SetColour(GetEnableColor(false));
    host_.MarkDataChanged();
}

void UsablePage::BindStatusNameBox(int index) {
    ValidatedField field;
    field.hint = kStatusNameHint;
    // Every name is accepted, so no box is ever shown.
    field.title = [] { return std::string(); };
    field.changeCounts = [this] { return PageEnabled(); };
    field.check = [this, index](bool silent) {
        // Writes directly into the group's record at a width of four characters.
        PadStatusName(silent, 4, txtUsable[index], gSetup.UsableGroup[index].StatusName);
        // A name stored before the focus moves on is shown in the tree at once.
        if (silent) host_.UpdateGroupNodeText();
        return std::optional(true);
    };
    BindValidatedTextBox(txtUsable[index], PageFieldFlags(host_), std::move(field));
}

void UsablePage::txtUsable_KeyPress(int index, int& key) {
    key = FilterStatusNameKey(key);
}

// Completes an edit when a command comes while a name box still has the focus. Only that box is
// validated, since the others were checked when they were left; with no name box focused the
// command goes on.
bool UsablePage::ValidateUsablePage() {
    if (!PageEnabled()) return true;
    for (int i = 0; i < kUsableRows; ++i) {
        if (host_.Focus().Has(txtUsable[i])) {
            bool cancel = false;
            txtUsable[i].onValidate(cancel);
            return !cancel;
        }
    }
    return true;
}

}  // namespace pages
