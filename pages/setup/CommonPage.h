// The Common Setup page (pictCommon): the radio-wide settings of gSetup.Common, each a drop-down list
// whose pick is stored at once. Showing the page stores nothing. The controls and their handlers live
// here without a window; the Qt panel mirrors them.
#pragma once

#include <array>
#include <vector>

#include "pages/PageHost.h"
#include "pages/fields/Controls.h"

namespace pages {

class CommonPage {
  public:
    explicit CommonPage(PageHost& host);
    CommonPage(const CommonPage&) = delete;
    CommonPage& operator=(const CommonPage&) = delete;

    // The page's root: its children go into the window's pictCommon panel. Its own enabled state is the
    // host's Common panel. Its size is the window's to set; SizePictCommon follows it.
    Frame pictCommon;
    Frame pictCommonChild;   // fills pictCommon
    Frame pictCommonNMEA;    // in pictCommonChild, kept hidden
    Frame pictCommonWeater;  // in pictCommonChild

    // The captions of the rows and group titles, by the index the window gives them (16-18, 20-25, 31).
    Label& Label31(int n);

    // In pictCommonChild.
    ComboBox cmbCommonTXPo;
    ComboBox cmbCommonScan;
    Label lblCommonResume;
    ComboBox cmbCommonResume;
    Label lblCommonPTTSCAN;
    ComboBox cmbCommonPTTSCAN;
    std::array<Line, 3> linScan;  // the bracket from SCAN to its two dependent rows
    ComboBox cmbCommonDual;
    // In pictCommonNMEA.
    ComboBox cmbCommonOffset;
    ComboBox cmbCommonMag;
    // In pictCommonWeater.
    ComboBox cmbCommonWeater;
    Label lblCommonRotary;
    ComboBox cmbCommonRotary;

    // The focusable controls in page order.
    std::vector<Control*> TabOrder();

    // What the window does once at start-up: the rotary beep row hidden.
    void HideStartupControls();
    // The inner panel fills the page; the NMEA group is hidden and the weather group takes its place.
    void SizePictCommon();

    // Every new data set: the lists refilled, without a selection.
    void InitCommonPanel();
    // Loads the page from the records and shows it with the rows the model has.
    void ShowCommonPanel();
    // Every list shows its field's value; a value with no item shows no selection (a weather value other
    // than 0 and 3 shows "Off"). Nothing is stored.
    void LoadCommonPanel();

    void cmbCommonTXPo_Click();
    void cmbCommonScan_Click();
    void cmbCommonResume_Click();
    void cmbCommonPTTSCAN_Click();
    void cmbCommonDual_Click();
    void cmbCommonOffset_Click();
    void cmbCommonMag_Click();
    void cmbCommonWeater_Click();
    void cmbCommonRotary_Click();

  private:
    void Place();
    void WireHandlers();
    // The Resume Time and PTT SCAN Clear rows follow the SCAN pick.
    void ShowScanDependentRows();
    // A pick of the user is stored; a selection the load makes is not.
    bool Storing(const ComboBox& combo) const { return !loading_ && combo.ListIndex() >= 0; }
    void Stored() { host_.MarkDataChanged(); }

    std::array<Label, 10> label31_;
    PageHost& host_;
    bool loading_ = false;
};

}  // namespace pages
