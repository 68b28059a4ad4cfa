// The Available CH Group page (pictUsable): one row per channel group (USA, INTL, CANADA and the LMR/EXP
// group) with its usable box, TX TOT, priority channel, status icon and status name. Every change is
// stored at once into gSetup. The controls and their handlers live here without a window; the Qt panel
// mirrors them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pages/PageHost.h"
#include "pages/fields/Controls.h"

namespace pages {

inline constexpr int kUsableRows = 4;
inline constexpr int kUsableRowHeight = 1320;
inline constexpr int kUsableHelpContext = 2001;
inline constexpr const char* kStatusNameHint = "max 4 charactors.";

// The status name check: the trimmed text is stored right-aligned in length characters (an empty one as
// ""). It accepts every text.
bool PadStatusName(bool silent, int length, TextBox& box, std::string& value);
// The keys a status name takes: digits, letters, "-", "+", "(", ")", ".", "*", "/", blank and Backspace;
// 0 for any other.
int FilterStatusNameKey(int key);

class UsablePage {
  public:
    explicit UsablePage(PageHost& host);
    UsablePage(const UsablePage&) = delete;
    UsablePage& operator=(const UsablePage&) = delete;

    // The page's root: its children go into the window's pictUsable panel. Its own enabled state is the
    // host's Usable panel. Its size is the window's to set; SizePictUsable follows it.
    Frame pictUsable;
    std::array<Frame, kUsableRows> pictUsableChild;  // the rows, stacked by SizePictUsable

    // In row i (pictUsableChild[i]).
    std::array<CheckBox, kUsableRows> chkUsable;  // "USA", "INTL", "CANADA", "LMR CH" / "EXP CH"
    CheckBox chkUsableEXP;                        // row 3 only (index 3): the EXP half of group 3
    std::array<Label, kUsableRows> lblUsableTot;
    std::array<ComboBox, kUsableRows> cmbUsableTot;
    std::array<Label, kUsableRows> lblUsablePri;  // row 3's stays hidden
    std::array<ComboBox, kUsableRows> cmbUsablePri;
    std::array<Label, kUsableRows> lblUsableSts;
    std::array<ComboBox, kUsableRows> cmbUsableSts;
    std::array<Line, kUsableRows> linUsable;
    std::array<Label, kUsableRows> lblUsable;
    std::array<TextBox, kUsableRows> txtUsable;  // the status name, shown greyed

    // The focusable controls row by row.
    std::vector<Control*> TabOrder();

    // What the window does once at start-up: the status names hidden and greyed.
    void HideStartupControls();
    // The rows one under the other, each as wide as the page.
    void SizePictUsable();

    // Every new data set (the box handlers then store nothing): boxes ticked, lists filled without a
    // selection, status names emptied and hidden, the LMR/EXP row's caption and box by model.
    void InitUsablePanel();
    // Loads the page from the records and shows it with the rows the model has.
    void ShowUsablePanel();
    void LoadUsablePanel();
    void FillPriorityChannelCombos();

    void chkUsable_Click(int index);
    void chkUsableEXP_Click();
    // A row's controls follow its boxes; a marine group made usable with no channel enabled in the image
    // gets its first channel.
    void chkUsable_Click_Proc(int index);
    void cmbUsableTot_Click(int index);
    void cmbUsablePri_Click(int index);
    void cmbUsableSts_Click(int index);
    void txtUsable_KeyPress(int index, int& key);
    // The status name box of a row: checked and stored as it is left (every name passes).
    void BindStatusNameBox(int index);

    // The page's part of the check before every command: the focused status name box. True when the
    // command may go on.
    bool ValidateUsablePage();

  private:
    void Place();
    void WireHandlers();
    bool PageEnabled() const { return host_.IsPanelEnabled(Panel::Usable); }
    // Step one of the row procedure alone: the row's lists and labels follow its boxes.
    void EnableRow(int index);
    // Plan slot 0 of a marine group enabled when the group's enable bitmap in the image is empty.
    void GiveFirstChannel(int index);

    PageHost& host_;
};

}  // namespace pages
