// The DSC Setup page's lists, its loading and showing, the storing handlers, the user MMSI box and Clear.
#include "pages/setup/DscPage.h"

#include <optional>
#include <string>
#include <utility>

#include "model/ImageFields.h"
#include "model/Lists.h"
#include "model/ModelCapabilities.h"
#include "model/State.h"
#include "pages/fields/ValidatedTextBox.h"
#include "pages/setup/FieldChecks.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

constexpr int kUserMmsiLength = 9;

// Off must stay item 0 and On item 1, because ShowFlag and Chosen translate between flags and
// these positions.
void FillOffOn(ComboBox& c) {
    c.Clear();
    c.AddItem("Off", 0);
    c.AddItem("On", 0);
}

// Follows the same rule as the Off and On lists: Low stands for False and Hi for True.
void FillLowHi(ComboBox& c) {
    c.Clear();
    c.AddItem("Low", 0);
    c.AddItem("Hi", 0);
}

// The array size is deduced, so the same helper serves the groups of three, four and eight lists.
template <size_t N>
void FillAll(std::array<ComboBox, N>& combos, void (*fill)(ComboBox&)) {
    for (ComboBox& c : combos) fill(c);
}

// A Boolean shown as item 0 (False) or item 1 (True).
void ShowFlag(ComboBox& c, bool flag) {
    c.SetListIndex(flag ? 1 : 0);
}

// The reverse of ShowFlag. Any index other than 0 counts as True, so it suits only lists whose
// first item means False.
bool Chosen(const ComboBox& c) {
    return c.ListIndex() != 0;
}

}  // namespace

void DscPage::InitDscPanel() {
    InitDscBasicCombos();
    InitDscCallCombos();
    InitDscDisplayCombos();
}

void DscPage::InitDscBasicCombos() {
    FillAll(cmbUsableDsc, FillOffOn);
    txtUserMMSI.SetText("");
    FillAll(cmbUsableDscPosRequest, FillOffOn);
    FillAll(cmbUsableDscPosRequestTX, FillLowHi);
    FillAll(cmbUsableDscBeepOut, FillOffOn);
}

void DscPage::InitDscCallCombos() {
    FillAll(cmbUsableDscAllShipsCall, FillOffOn);
    FillAll(cmbUsableDscAllShipsCallTX, FillLowHi);
    FillAll(cmbUsableDscGroupCall, FillOffOn);
    FillAll(cmbUsableDscGroupCallTX, FillLowHi);
    FillAll(cmbUsableDscIndividualCall, FillOffOn);
    FillAll(cmbUsableDscIndividualCallTX, FillLowHi);
}

void DscPage::InitDscDisplayCombos() {
    FillAll(cmbDscDisplay, FillOffOn);
}

// Loads the values first, then brings the page up. The later steps override parts of the earlier
// ones, so their order matters.
void DscPage::ShowDscPanel() {
    // Marks the filling of the controls as the program's own work, so that the MMSI box does not
    // take it for a user's edit.
    ScopedBusy busy;
    LoadDscPanel();
    // Disabling the panels also hides the tab strip and its pages, so ShowDscTab has to come after
    // it, and the DSC panel is enabled again further down.
    host_.DisableAllPanels();
    ShowDscTab(true);
    tbsDSC_Click(0);
    // A radio with one DSC tab: its page moves up into the place of the hidden tab strip.
    const bool single = CapabilitiesOf(gModelType).dscSingleTab;
    // Has to follow ShowDscTab(true), which would make the strip visible again. The 480 below is
    // the top of kTabPage in the page's layout, so the two must agree.
    tbsDSC.visible = !single;
    pictDSCChild[0].SetTop(single ? 240 : 480);
    pictDSC.ZOrderFront();
    host_.BringToFront(Panel::DSC);
    host_.SetPanelEnabled(Panel::DSC, true);
    EnableModelRows();
}

void DscPage::LoadDscPanel() {
    const DscSetupRec& dsc = gSetup.Dsc;
    for (int i = 0; i < 3; ++i) ShowFlag(cmbUsableDsc[i], dsc.DscChGroup[i]);
    // The box shows the MMSI's nine digits: the stored form changes only when the user edits them.
    txtUserMMSI.SetText(MmsiBoxText(dsc.UserMmsi, kUserMmsiLength));
    for (int i = 0; i < 4; ++i) {
        ShowFlag(cmbUsableDscPosRequest[i], dsc.PosRequest[i]);
        ShowFlag(cmbUsableDscPosRequestTX[i], dsc.PosRequestTX[i]);
    }
    // Display row i and its stored flag can have different positions. The click handler uses the
    // same MapBeepOutIndex, so that a row is saved where it was loaded from.
    for (int i = 0; i < 8; ++i) ShowFlag(cmbUsableDscBeepOut[i], dsc.BeepOut[MapBeepOutIndex(i)]);
    for (int i = 0; i < 4; ++i) {
        ShowFlag(cmbUsableDscAllShipsCall[i], dsc.AllShipsCall[i]);
        ShowFlag(cmbUsableDscAllShipsCallTX[i], dsc.AllShipsCallTX[i]);
    }
    ShowUserMmsiCount();
    for (int i = 0; i < 4; ++i) {
        ShowFlag(cmbUsableDscGroupCall[i], dsc.GroupCall[i]);
        ShowFlag(cmbUsableDscGroupCallTX[i], dsc.GroupCallTX[i]);
        ShowFlag(cmbUsableDscIndividualCall[i], dsc.IndividualCall[i]);
        ShowFlag(cmbUsableDscIndividualCallTX[i], dsc.IndividualCallTX[i]);
    }
    for (int i = 0; i < 3; ++i) ShowFlag(cmbDscDisplay[i], dsc.AckMenu[i]);
}

// Sets the state both ways, so a change to a model that has these rows makes them usable again.
void DscPage::EnableModelRows() {
    const bool on = CapabilitiesOf(gModelType).dscPositionAndBeepRows;
    // The captions of the position request rows are Label15[4] to Label15[7], in row order.
    for (int r = 0; r < 4; ++r) {
        Label15[4 + r].SetEnabled(on);
        cmbUsableDscPosRequest[r].SetEnabled(on);
        cmbUsableDscPosRequestTX[r].SetEnabled(on);
    }
    // These are display rows, so each caption is found through kBeepOutLabel: row 4 belongs to
    // Label15[15], Received Geografic.
    for (int row : {0, 1, 4}) {
        Label15[kBeepOutLabel[row]].SetEnabled(on);
        cmbUsableDscBeepOut[row].SetEnabled(on);
    }
}

void DscPage::ShowDscTab(bool visible) {
    tbsDSC.visible = visible;
    for (Frame& child : pictDSCChild) child.SetVisible(visible);
}

void DscPage::tbsDSC_Click(int tabIndex) {
    // An index outside the tab pages is ignored, leaving the selected tab as it was.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(pictDSCChild.size())) return;
    tbsDSC.selected = tabIndex;
    pictDSCChild[tabIndex].ZOrderFront();
    // The tab pages share one area, so the covered ones are disabled. BindUserMmsiBox and
    // ValidateDscPage also read the first page's enabled state to tell whether the MMSI box is in
    // use.
    for (int j = 0; j < static_cast<int>(pictDSCChild.size()); ++j) pictDSCChild[j].SetEnabled(j == tabIndex);
}

// Like the other indexed handlers, it does not check the index, which must lie within its array of
// lists.
void DscPage::cmbUsableDsc_Click(int index) {
    gSetup.Dsc.DscChGroup[index] = Chosen(cmbUsableDsc[index]);
    host_.MarkDataChanged();
}

// Switching a request off greys its TX list but leaves PosRequestTX alone, so the earlier Low or
// Hi choice is still there when the request is switched on again. The three call groups on the
// second tab work the same way.
void DscPage::cmbUsableDscPosRequest_Click(int index) {
    const bool on = Chosen(cmbUsableDscPosRequest[index]);
    gSetup.Dsc.PosRequest[index] = on;
    cmbUsableDscPosRequestTX[index].SetEnabled(on);
    host_.MarkDataChanged();
}

void DscPage::cmbUsableDscPosRequestTX_Click(int index) {
    gSetup.Dsc.PosRequestTX[index] = Chosen(cmbUsableDscPosRequestTX[index]);
    host_.MarkDataChanged();
}

void DscPage::cmbUsableDscBeepOut_Click(int index) {
    gSetup.Dsc.BeepOut[MapBeepOutIndex(index)] = Chosen(cmbUsableDscBeepOut[index]);
    host_.MarkDataChanged();
}

void DscPage::cmbUsableDscAllShipsCall_Click(int index) {
    const bool on = Chosen(cmbUsableDscAllShipsCall[index]);
    gSetup.Dsc.AllShipsCall[index] = on;
    cmbUsableDscAllShipsCallTX[index].SetEnabled(on);
    host_.MarkDataChanged();
}

void DscPage::cmbUsableDscAllShipsCallTX_Click(int index) {
    gSetup.Dsc.AllShipsCallTX[index] = Chosen(cmbUsableDscAllShipsCallTX[index]);
    host_.MarkDataChanged();
}

void DscPage::cmbUsableDscGroupCall_Click(int index) {
    const bool on = Chosen(cmbUsableDscGroupCall[index]);
    gSetup.Dsc.GroupCall[index] = on;
    cmbUsableDscGroupCallTX[index].SetEnabled(on);
    host_.MarkDataChanged();
}

void DscPage::cmbUsableDscGroupCallTX_Click(int index) {
    gSetup.Dsc.GroupCallTX[index] = Chosen(cmbUsableDscGroupCallTX[index]);
    host_.MarkDataChanged();
}

void DscPage::cmbUsableDscIndividualCall_Click(int index) {
    const bool on = Chosen(cmbUsableDscIndividualCall[index]);
    gSetup.Dsc.IndividualCall[index] = on;
    cmbUsableDscIndividualCallTX[index].SetEnabled(on);
    host_.MarkDataChanged();
}

void DscPage::cmbUsableDscIndividualCallTX_Click(int index) {
    gSetup.Dsc.IndividualCallTX[index] = Chosen(cmbUsableDscIndividualCallTX[index]);
    host_.MarkDataChanged();
}

void DscPage::cmbDscDisplay_Click(int index) {
    gSetup.Dsc.AckMenu[index] = Chosen(cmbDscDisplay[index]);
    host_.MarkDataChanged();
}

// Joins the hint, title, edit test and check into one field description and binds it to the box.
// The functions capture this, so they depend on the page staying alive.
void DscPage::BindUserMmsiBox() {
    ValidatedField field;
    field.hint = kUserMmsiHint;
    field.title = [] { return "User MMSI"; };
    // Only the user's edits count: the program fills the box while busy.
    field.changeCounts = [this] { return !gBusy && pictDSCChild[0].Enabled(); };
    // The check is handed the stored MMSI itself along with the box, and silent is passed on from
    // the caller.
    field.check = [this](bool silent) {
        return std::optional(CheckMMSIText(silent, kUserMmsiLength, txtUserMMSI, gSetup.Dsc.UserMmsi));
    };
    BindValidatedTextBox(txtUserMMSI, PageFieldFlags(host_), std::move(field));
}

void DscPage::txtUserMMSI_KeyPress(int& key) {
    key = FilterDigitKey(key);
}

// A focused field that fails its check stops the command before a transfer starts.
void DscPage::cmdFClear_Click() {
    if (!host_.ValidateActiveControl()) return;
    // Reset first, so that a result left by an earlier transfer cannot be taken for this one.
    gTransferDone = false;
    gTransferMode = 2;
    host_.RunTransfer(2);
    if (gTransferDone) {
        host_.ShowSelectedNode();
        host_.MarkDataChanged();
    }
    // Runs whether or not the transfer was completed, so the box shows what the image now holds.
    ShowUserMmsiCount();
}

void DscPage::cmdFClear_GotFocus() {
    host_.SetStatusText(1, kClearHint);
}

// Passes at once unless the DSC panel and its first tab are enabled and the focus is in the MMSI
// box. Then it calls the box's own validation directly, since a command may start without the
// focus leaving the box, and a cancel there blocks the command.
bool DscPage::ValidateDscPage() {
    if (!host_.IsPanelEnabled(Panel::DSC) || !pictDSCChild[0].Enabled()) return true;
    if (!host_.Focus().Has(txtUserMMSI)) return true;
    bool cancel = false;
    txtUserMMSI.onValidate(cancel);
    return !cancel;
}

// The count is read from the image, not from gSetup.
void DscPage::ShowUserMmsiCount() {
    txtFCount.SetText(std::to_string(gImage[imageaddr::kUserMmsiCount]));
}

}  // namespace pages
