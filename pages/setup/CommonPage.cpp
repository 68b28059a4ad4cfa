/*
 * Carries the radio-wide settings between gSetup.Common and the page's drop-down lists, mostly as
 * plain list positions. InitCommonPanel has to fill the lists before LoadCommonPanel can select
 * anything in them. A load raises loading_, so the click handlers it sets off store nothing; a
 * user's pick passes Storing, goes into the record and is reported through Stored. ShowCommonPanel
 * loads first, then brings the panel forward and fits rows and groups to gModelType.
 */
#include "pages/setup/CommonPage.h"

#include <string>

#include "model/Lists.h"
#include "model/ModelCapabilities.h"
#include "model/State.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

// The order of the items matters, because the records keep positions: "2Sec" is item 2 of its list
// and is stored as ResumeTime 2. Inserting or moving an item would change the meaning of stored
// data.
void FillCombo(ComboBox& combo, std::initializer_list<const char*> items) {
    combo.Clear();
    for (const char* text : items) combo.AddItem(text, 0);
}

// Which rows each model shows, and where its two groups lie.
struct CommonLayout {
    bool txGroup, scanGroup, dualWatch, rotaryBeep;
    int nmeaTop, weatherTop;
};

CommonLayout LayoutForModel(int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    // Without the full layout the upper rows are hidden and both groups move up, the first to 120.
    // The rotary beep row then stays hidden too, whatever the model's own flag for it says.
    if (!caps.commonPageFullLayout) return {false, false, false, false, 120, 2100};
    return {true, true, true, caps.rotaryBeepOnCommonPage, 2460, 3720};
}

// Restores the page's load flag on every way out.
class LoadScope {
  public:
    // Keeps the earlier value instead of assuming false, so an inner scope that ends leaves the
    // flag raised for the outer one. A copy would restore the flag a second time, hence the
    // deleted copy operations.
    explicit LoadScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~LoadScope() { flag_ = saved_; }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

  private:
    bool& flag_;
    bool saved_;
};

}  // namespace

void CommonPage::InitCommonPanel() {
    FillCombo(cmbCommonTXPo, {"Lo Po Only", "Lo Po on Changing CH", "Last TX Po"});
    FillCombo(cmbCommonScan, {"Off", "On"});
    FillCombo(cmbCommonResume, {"Off", "1Sec", "2Sec", "3Sec"});
    FillCombo(cmbCommonPTTSCAN, {"Off", "On"});
    FillCombo(cmbCommonDual, {"Off", "On"});
    cmbCommonOffset.Clear();
    // OffsetTime is a position in this list, so the order BuildTimeOffsetList returns is part of
    // the data's meaning.
    for (const std::string& text : BuildTimeOffsetList()) cmbCommonOffset.AddItem(text, 0);
    FillCombo(cmbCommonMag, {"True", "Mag"});
    FillCombo(cmbCommonWeater, {"Off", "On"});
    FillCombo(cmbCommonRotary, {"Off", "On"});
}

void CommonPage::ShowCommonPanel() {
    LoadCommonPanel();
    host_.DisableAllPanels();
    host_.BringToFront(Panel::Common);
    host_.SetPanelEnabled(Panel::Common, true);

    const CommonLayout layout = LayoutForModel(gModelType);
    // Visibility follows the model alone. Whether the scan rows are greyed is a separate state,
    // set by ShowScanDependentRows during the load above.
    for (Control* c : std::initializer_list<Control*>{&Label31(16), &Label31(31), &cmbCommonTXPo}) {
        c->SetVisible(layout.txGroup);
    }
    for (Control* c : std::initializer_list<Control*>{
             &Label31(17), &Label31(18), &cmbCommonScan, &linScan[0], &linScan[1], &linScan[2],
             &lblCommonResume, &lblCommonPTTSCAN, &cmbCommonResume, &cmbCommonPTTSCAN}) {
        c->SetVisible(layout.scanGroup);
    }
    Label31(20).SetVisible(layout.dualWatch);
    cmbCommonDual.SetVisible(layout.dualWatch);
    lblCommonRotary.SetVisible(layout.rotaryBeep);
    cmbCommonRotary.SetVisible(layout.rotaryBeep);
    pictCommonNMEA.SetTop(layout.nmeaTop);
    pictCommonWeater.SetTop(layout.weatherTop);
}

void CommonPage::LoadCommonPanel() {
    // The handlers run as each list changes; they show what depends on the pick but store nothing, so a
    // value the lists cannot show (a weather value of 1 or 2) stays in the record.
    LoadScope loading(loading_);
    const CommonSetupRec& c = gSetup.Common;
    cmbCommonTXPo.SetListIndex(c.TxPoDisplay);
    cmbCommonScan.SetListIndex(c.Scan ? 1 : 0);
    cmbCommonResume.SetListIndex(c.ResumeTime);
    cmbCommonPTTSCAN.SetListIndex(c.PttScanClear ? 1 : 0);
    cmbCommonDual.SetListIndex(c.DualWatch ? 1 : 0);
    // Only 3 counts as "On"; 0, 1 and 2 all show "Off".
    cmbCommonWeater.SetListIndex(c.Weather == 3 ? 1 : 0);
    // These show the record too, rather than a pick made on earlier data.
    cmbCommonOffset.SetListIndex(c.OffsetTime);
    cmbCommonMag.SetListIndex(c.MagneticVariation);
    cmbCommonRotary.SetListIndex(c.RotaryBeep ? 1 : 0);
}

void CommonPage::cmbCommonTXPo_Click() {
    if (!Storing(cmbCommonTXPo)) return;
    gSetup.Common.TxPoDisplay = static_cast<int16_t>(cmbCommonTXPo.ListIndex());
    Stored();
}

// The dependent rows are updated outside the Storing test, so they also follow a selection made by
// the load. An early return, as in the other handlers, would leave them in the state of the
// previous data.
void CommonPage::cmbCommonScan_Click() {
    if (Storing(cmbCommonScan)) {
        gSetup.Common.Scan = cmbCommonScan.ListIndex() != 0;
        Stored();
    }
    ShowScanDependentRows();
}

void CommonPage::ShowScanDependentRows() {
    // Turning SCAN off keeps the stored resume time and PTT setting; only their rows are greyed.
    const bool on = cmbCommonScan.ListIndex() > 0;
    for (Line& line : linScan) line.SetColour(GetEnableColor(on));
    lblCommonResume.SetEnabled(on);
    cmbCommonResume.SetEnabled(on);
    lblCommonPTTSCAN.SetEnabled(on);
    cmbCommonPTTSCAN.SetEnabled(on);
}

// The position equals the number of seconds, with 0 for "Off".
void CommonPage::cmbCommonResume_Click() {
    if (!Storing(cmbCommonResume)) return;
    gSetup.Common.ResumeTime = static_cast<int16_t>(cmbCommonResume.ListIndex());
    Stored();
}

void CommonPage::cmbCommonPTTSCAN_Click() {
    if (!Storing(cmbCommonPTTSCAN)) return;
    gSetup.Common.PttScanClear = cmbCommonPTTSCAN.ListIndex() != 0;
    Stored();
}

void CommonPage::cmbCommonDual_Click() {
    if (!Storing(cmbCommonDual)) return;
    gSetup.Common.DualWatch = cmbCommonDual.ListIndex() != 0;
    Stored();
}

void CommonPage::cmbCommonOffset_Click() {
    if (!Storing(cmbCommonOffset)) return;
    gSetup.Common.OffsetTime = static_cast<int16_t>(cmbCommonOffset.ListIndex());
    Stored();
}

void CommonPage::cmbCommonMag_Click() {
    if (!Storing(cmbCommonMag)) return;
    gSetup.Common.MagneticVariation = static_cast<int16_t>(cmbCommonMag.ListIndex());
    Stored();
}

void CommonPage::cmbCommonWeater_Click() {
    if (!Storing(cmbCommonWeater)) return;
    // Storing has already ruled out -1, so any position but 0 means "On". A pick can write only 0
    // or 3, which replaces a 1 or 2 that a load had left alone.
    gSetup.Common.Weather = cmbCommonWeater.ListIndex() == 0 ? 0 : 3;
    Stored();
}

void CommonPage::cmbCommonRotary_Click() {
    if (!Storing(cmbCommonRotary)) return;
    gSetup.Common.RotaryBeep = cmbCommonRotary.ListIndex() != 0;
    Stored();
}

}  // namespace pages
