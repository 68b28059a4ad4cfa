// The weather channel page (pictD): the ten weather channels on one page, one row each with its plan
// label, an enable box, a scan box and a name box. Every change is stored at once into the channel's
// record. The controls and their handlers live here without a window; the Qt panel mirrors them.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/Plans.h"
#include "model/Records.h"
#include "pages/PageHost.h"
#include "pages/fields/Controls.h"

namespace pages {

inline constexpr const char* kWxEnableHint = "Select[x]Enable/[]Disable.";

class WeatherPage {
  public:
    explicit WeatherPage(PageHost& host);
    WeatherPage(const WeatherPage&) = delete;
    WeatherPage& operator=(const WeatherPage&) = delete;

    // The page's root: its children go into the window's pictD panel. Its own enabled state is the host's
    // panel D.
    Frame pictD;
    Label lblDEnable;   // "Enable"
    Label lblDScan;     // "Scan"
    Label lblDTagName;  // "CH Name"
    std::array<Label, kWxChannels> lblWX;
    std::array<CheckBox, kWxChannels> chkDEnable;
    std::array<CheckBox, kWxChannels> chkDScan;
    std::array<TextBox, kWxChannels> txtDTagName;

    // The focusable controls row by row: enable box, scan box and name box of row 0, then row 1, ...
    std::vector<Control*> TabOrder();

    // Fills the rows from gChWx and shows the page.
    void ShowWxPanel();
    // Every new data set: the name column shown by model, the rows filled from gChWx.
    void InitWxPanel();
    // Row i from wx[i] and plan entry i + 1. Stores nothing into the records.
    void ShowWxChannels(std::span<const ChannelRec> wx, const WeatherPlan& plan);

    void chkDEnable_Click(int i);
    void chkDEnable_GotFocus(int i);
    void chkDEnable_LostFocus(int i);
    void chkDScan_Click(int i);
    void chkDScan_GotFocus(int i);
    void txtDTagName_Change(int i);
    void txtDTagName_GotFocus(int i);
    void txtDTagName_KeyPress(int i, int& key);

  private:
    void WireHandlers();
    // The scan and name boxes of a row are usable only while its channel is enabled.
    void EnableRow(int i);
    ChannelRec* Record(int i) const;

    PageHost& host_;
};

}  // namespace pages
