// The DSC Setup page (pictDSC): three tab pages of DSC options, the user MMSI and the count of User MMSI
// settings with its Clear command. Every choice is stored at once into gSetup.Dsc. The controls and their
// handlers live here without a window; the window owns the tab strip widget and mirrors tbsDSC.
// The settings tree builds no node for this page (the README's "What it does not do"), so it is never shown
// in this program. It is still set up with every new data set like the other pages; that set-up fills its
// lists and empties its boxes but leaves the records alone, so what a read brings in is kept.
#pragma once

#include <array>

#include "pages/PageHost.h"
#include "pages/fields/Controls.h"
#include "pages/setup/SetupControls.h"

namespace pages {

inline constexpr const char* kUserMmsiHint = "Numeric Only. Indispensable 9 figures.";
inline constexpr const char* kClearHint = "A Click Inicializes the number of User MMSI setting permission";

class DscPage {
  public:
    explicit DscPage(PageHost& host);
    DscPage(const DscPage&) = delete;
    DscPage& operator=(const DscPage&) = delete;

    // The page's root: its children go into the window's pictDSC panel. Its own enabled state is the
    // host's DSC panel; the tab pages keep an enabled state of their own.
    Frame pictDSC;
    TabStrip tbsDSC;  // "Basic Setup", "Advanced Setup", "Display Setup"
    std::array<Frame, 3> pictDSCChild;

    // Group titles, row captions and the display tab's captions, by the indexes they are known by.
    std::array<Label, 5> Label10;
    std::array<Label, 28> Label15;
    std::array<Label, 3> Label27;
    std::array<Line, 4> Line9;

    // Tab 1, Basic Setup.
    std::array<ComboBox, 3> cmbUsableDsc;  // USA, INTL, Canada
    TextBox txtUserMMSI;
    TextBox txtFCount;
    CommandButton cmdFClear;
    std::array<ComboBox, 4> cmbUsableDscPosRequest;
    std::array<ComboBox, 4> cmbUsableDscPosRequestTX;  // rows 0 and 1 hidden
    std::array<ComboBox, 8> cmbUsableDscBeepOut;       // display rows; row 7 hidden
    // The Label15 index of each beep-output row's caption.
    static constexpr std::array<int, 8> kBeepOutLabel = {11, 10, 9, 8, 15, 14, 13, 12};

    // Tab 2, Advanced Setup: rows Distress, Urgency, Safety, Routine.
    std::array<ComboBox, 4> cmbUsableDscAllShipsCall;
    std::array<ComboBox, 4> cmbUsableDscAllShipsCallTX;
    std::array<ComboBox, 4> cmbUsableDscGroupCall;
    std::array<ComboBox, 4> cmbUsableDscGroupCallTX;
    std::array<ComboBox, 4> cmbUsableDscIndividualCall;
    std::array<ComboBox, 4> cmbUsableDscIndividualCallTX;

    // Tab 3, Display Setup.
    std::array<ComboBox, 3> cmbDscDisplay;

    // Every new data set: the lists filled without a selection and the user MMSI emptied.
    void InitDscPanel();
    void InitDscBasicCombos();
    void InitDscCallCombos();
    void InitDscDisplayCombos();
    // Loads the page from gSetup.Dsc and the image and shows it with the first tab.
    void ShowDscPanel();
    void LoadDscPanel();

    // The tab strip and its tab pages shown or hidden together (hidden whenever the panels are disabled).
    void ShowDscTab(bool visible);
    // Tab tabIndex (0 the first) chosen: its page in front and the only enabled one.
    void tbsDSC_Click(int tabIndex);

    void cmbUsableDsc_Click(int index);
    void cmbUsableDscPosRequest_Click(int index);
    void cmbUsableDscPosRequestTX_Click(int index);
    void cmbUsableDscBeepOut_Click(int index);
    void cmbUsableDscAllShipsCall_Click(int index);
    void cmbUsableDscAllShipsCallTX_Click(int index);
    void cmbUsableDscGroupCall_Click(int index);
    void cmbUsableDscGroupCallTX_Click(int index);
    void cmbUsableDscIndividualCall_Click(int index);
    void cmbUsableDscIndividualCallTX_Click(int index);
    void cmbDscDisplay_Click(int index);

    void txtUserMMSI_KeyPress(int& key);

    // Clear: the focused field checked, then the transfer dialog in its clear mode; the count shown again.
    void cmdFClear_Click();
    void cmdFClear_GotFocus();

    // The page's part of the check before every command: the user MMSI box while the first tab is shown.
    // True when the command may go on.
    bool ValidateDscPage();

  private:
    void Place();
    void WireHandlers();
    // The user MMSI box: a validated box storing into gSetup.Dsc.UserMmsi.
    void BindUserMmsiBox();
    // A model without the position request and beep rows: the position requests and three of the beep
    // rows greyed.
    void EnableModelRows();
    void ShowUserMmsiCount();

    PageHost& host_;
};

}  // namespace pages
