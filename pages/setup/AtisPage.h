// The ATIS Setup page (pictATIS): the channel groups that may use ATIS, the ten-digit ATIS code, the ATIS
// killer groups and the 20 call signs. Every edit is stored at once into gSetup.Atis. The controls and
// their handlers live here without a window; the window owns the tab strip widget and mirrors tbsATIS.
// The settings tree builds no node for this page (the README's "What it does not do"), so it is never shown
// in this program. It is still set up with every new data set like the other pages; that set-up empties
// its boxes and sets their captions but leaves the records alone, so what a read brings in is kept.
#pragma once

#include <array>
#include <string>

#include "model/Records.h"
#include "pages/PageHost.h"
#include "pages/fields/Controls.h"
#include "pages/setup/SetupControls.h"

namespace pages {

inline constexpr const char* kAtisCodeHint = "Numeric Only. Indispensable 10 figures.";
inline constexpr const char* kAtisMidHint = "Numeric Only. Indispensable 3 figures.";
inline constexpr const char* kAtisDispHint = "Indispensable 3 figures.";

// Digits and Backspace (MID); digits, letters and Backspace (Display). 0 for any other key.
int FilterAtisDisplayKey(int key);
// A MID as the radio keeps it: the number the text starts with, at least three digits with leading
// zeros ("7" gives "007", "1234" stays); an empty text stays empty.
std::string FormatAtisMid(const std::string& text);

class AtisPage {
  public:
    explicit AtisPage(PageHost& host);
    AtisPage(const AtisPage&) = delete;
    AtisPage& operator=(const AtisPage&) = delete;

    // The page's root: its children go into the window's pictATIS panel. Its own enabled state is the
    // host's ATIS panel; the tab pages keep an enabled state of their own.
    Frame pictATIS;
    TabStrip tbsATIS;  // "Common", "CallSign"; always hidden
    std::array<Frame, 2> pictATISChild;

    // Tab page 0, the common settings.
    Label lblATISChGroup;
    std::array<CheckBox, 4> chkATISChGroup;  // USA, INTL, CANADA, EXP (LMR)
    Label lblATIScode;
    TextBox txtATIScode;
    Frame pictATISKiller;  // hidden with every new data set by the window
    Label lblATISKiller;
    std::array<CheckBox, 4> chkATISKiller;

    // Tab page 1, the call signs: two columns of ten rows under their titles.
    std::array<Label, 2> lblATISMidTitle;
    std::array<Label, 2> lblATISDispTitle;
    std::array<Label, kAtisCallSigns> lblATISNo;
    std::array<TextBox, kAtisCallSigns> txtATISMid;  // call sign i + 1
    std::array<TextBox, kAtisCallSigns> txtATISDisp;

    // The 20 call-sign rows in two columns of ten, captioned "No.1" to "No.20".
    void SizeATISCallSign();

    // Every new data set: the group boxes and the code cleared (the records are not touched), the
    // killer boxes too where the model's row asks, the captions of box 3 by the model's word for the list.
    void InitAtisPanel();
    void InitAtisGroups();
    // Loads the page from gSetup.Atis and shows its common tab page.
    void ShowAtisPanel();
    void LoadAtisPanel();

    void HideAtisTab();
    // Tab tabIndex (0 the first) chosen: its page in front and the only enabled one.
    void tbsATIS_Click(int tabIndex);

    void chkATISChGroup_Click(int index);
    void chkATISKiller_Click(int index);

    void txtATIScode_KeyPress(int& key);

    void txtATISMid_Change(int index);
    void txtATISMid_GotFocus(int index);
    void txtATISMid_KeyPress(int index, int& key);
    void txtATISMid_LostFocus(int index);
    void txtATISDisp_Change(int index);
    void txtATISDisp_GotFocus(int index);
    void txtATISDisp_KeyPress(int index, int& key);

    // The page's part of the check before every command: the ATIS code box while the common tab page is
    // shown. True when the command may go on.
    bool ValidateAtisPage();

  private:
    void Place();
    void WireHandlers();
    // The ATIS code box: a validated box storing into gSetup.Atis.AtisCode.
    void BindAtisCodeBox();

    PageHost& host_;
};

}  // namespace pages
