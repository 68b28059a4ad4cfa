// The band-expansion frame: whether band expansion is enabled and its four-digit code, both held in the
// memory image only. The frame is shown only in the expansion mode, which nothing enters; its refresh
// from the image still runs with every new data set and page switch. The controls live here without a
// window.
#pragma once

#include <array>

#include "pages/PageHost.h"
#include "pages/fields/Controls.h"
#include "pages/setup/SetupControls.h"
#include "platform/HelpService.h"

namespace pages {

// The help topic of the frame's help button.
inline constexpr int kExpandHelpContext = 1012;

class ExpansionFrame {
  public:
    ExpansionFrame(PageHost& host, HelpService& help);
    ExpansionFrame(const ExpansionFrame&) = delete;
    ExpansionFrame& operator=(const ExpansionFrame&) = delete;

    Frame expandFrame;
    std::array<Label, 2> Label2;  // "Band Expansion", "Password"
    ComboBox expandCombo;         // "Enable", "Disable"
    TextBox expandPassText;
    CommandButton Command1;
    // The picture box shown and hidden with the frame.
    Frame pictExpand;

    // At start-up: the frame and its picture shown only in the expansion mode, the help button only in
    // service mode.
    void ApplyStartupVisibility();

    // Image -> controls, and controls -> image.
    void ShowExpandCode();
    void StoreExpandCode();

    void expandCombo_GotFocus();
    void expandCombo_Validate();
    void expandPassText_GotFocus();
    // Key codes of the window: Tab (9) and Enter (13).
    void expandPassText_KeyDown(int& keyCode);
    void expandPassText_KeyPress(int& key);
    void expandPassText_Validate(bool& cancel);
    void Command1_Click();

  private:
    // The code filled up to four characters with trailing zeros, the caret at its end.
    void PadCode();

    PageHost& host_;
    HelpService& help_;
};

}  // namespace pages
