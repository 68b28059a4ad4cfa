/*
 * Shows and edits an enable flag and a four-character password that are kept encoded in gImage.
 * ShowExpandCode decodes them into the controls, and StoreExpandCode writes both back together,
 * whichever control was edited. Leaving the list stores at once, while the password is first
 * padded by its validation. ApplyStartupVisibility is separate from the constructor and has to be
 * called to apply the mode flags.
 */
#include "pages/setup/ExpansionFrame.h"

#include <string>

#include "model/Rules.h"
#include "model/State.h"
#include "pages/fields/Hints.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kBackspace = 8;

}  // namespace

ExpansionFrame::ExpansionFrame(PageHost& host, HelpService& help)
    : expandFrame(nullptr, "expandFrame"),
      Label2{{{&expandFrame, "Label2", "Band Expansion", 0}, {&expandFrame, "Label2", "Password", 1}}},
      expandCombo(&expandFrame, "expandCombo"),
      expandPassText(&expandFrame, "expandPassText"),
      Command1(&expandFrame, "Command1", "Command1"),
      pictExpand(nullptr, "pictExpand"),
      host_(host),
      help_(help) {
    expandFrame.SetGeometry({0, 0, 4695, 1215});
    Label2[0].SetGeometry({120, 300, 1560, 225});
    expandCombo.SetGeometry({1800, 240, 1215, 315});
    Label2[1].SetGeometry({120, 720, 1560, 225});
    expandPassText.SetGeometry({1800, 660, 1215, 315});
    expandPassText.SetMaxLength(4);
    Command1.SetGeometry({3240, 660, 1215, 345});
    pictExpand.SetGeometry({0, 0, 4695, 1215});
    // Enable is item 0, so unlike an Off and On list, index 0 here means True.
    expandCombo.AddItem("Enable", 0);
    expandCombo.AddItem("Disable", 0);

    expandCombo.onGotFocus = [this] { expandCombo_GotFocus(); };
    // A list has no check of its own before the focus leaves; it stores as the focus leaves it.
    expandCombo.onLostFocus = [this] { expandCombo_Validate(); };
    expandPassText.onGotFocus = [this] { expandPassText_GotFocus(); };
    expandPassText.onKeyDown = [this](int& keyCode) { expandPassText_KeyDown(keyCode); };
    expandPassText.onKeyPress = [this](int& key) { expandPassText_KeyPress(key); };
    expandPassText.onValidate = [this](bool& cancel) { expandPassText_Validate(cancel); };
    Command1.onClick = [this] { Command1_Click(); };
}

// The frame and pictExpand depend on the expansion mode, but the button has its own condition, the
// debug mode.
void ExpansionFrame::ApplyStartupVisibility() {
    expandFrame.SetVisible(gExpansionMode);
    pictExpand.SetVisible(gExpansionMode);
    Command1.SetVisible(gDebugMode);
}

void ExpansionFrame::ShowExpandCode() {
    bool enabled = false;
    std::string code;
    DecodeExpandCode(gImage, enabled, code);
    expandCombo.SetListIndex(enabled ? 0 : 1);
    expandPassText.SetText(code.substr(0, 4));
}

void ExpansionFrame::StoreExpandCode() {
    const bool enabled = expandCombo.ListIndex() == 0;
    // The zeros in front guarantee at least four characters, so the cut cannot start before the
    // text; an empty box gives 0000.
    const std::string padded = "0000" + expandPassText.Text();
    EncodeExpandCode(gImage, enabled, padded.substr(padded.size() - 4));
}

void ExpansionFrame::expandCombo_GotFocus() {
    host_.SetStatusText(1, kComboHint);
}

void ExpansionFrame::expandCombo_Validate() {
    StoreExpandCode();
}

void ExpansionFrame::expandPassText_GotFocus() {
    if (!expandPassText.Text().empty()) expandPassText.SelectAll();
}

void ExpansionFrame::expandPassText_KeyDown(int& keyCode) {
    if (keyCode == kTab) {
        // Clears the key so that Tab is not handled again after the focus has been moved here.
        keyCode = 0;
        expandCombo.SetFocus();
    } else if (keyCode == kEnter) {
        PadCode();
    }
}

void ExpansionFrame::expandPassText_KeyPress(int& key) {
    if ((key >= '0' && key <= '9') || key == '.' || key == kBackspace) return;
    if (key == kEnter || key == '+') {
        PadCode();
    } else if (key == kTab) {
        expandCombo.SetFocus();
    }
    // Keys that are not accepted as text are swallowed, including Enter and plus, which only
    // trigger the padding.
    key = 0;
}

void ExpansionFrame::expandPassText_Validate(bool&) {
    // Padding comes first so that the stored code is the one the box shows.
    PadCode();
    StoreExpandCode();
}

void ExpansionFrame::Command1_Click() {
    help_.ShowTopic(kExpandHelpContext);
}

// Fills up on the right and cuts to four, so 12 becomes 1200 and a full code is unchanged. The
// caret then goes to the end with nothing selected.
void ExpansionFrame::PadCode() {
    const std::string text = expandPassText.Text() + "0000";
    expandPassText.SetText(text.substr(0, 4));
    expandPassText.selStart = 4;
    expandPassText.selLength = 0;
}

}  // namespace pages
