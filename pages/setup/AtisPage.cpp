// The ATIS Setup page's loading and showing, the group boxes, the validated ATIS code and the call signs.
#include "pages/setup/AtisPage.h"

#include <optional>
#include <utility>

#include "model/ModelCapabilities.h"
#include "model/State.h"
#include "pages/fields/ValidatedTextBox.h"
#include "pages/setup/FieldChecks.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

// Must agree with the SetMaxLength(10) that Place gives the code box: with a smaller limit there,
// a full code could not be typed.
constexpr int kAtisCodeLength = 10;

}  // namespace

int FilterAtisDisplayKey(int key) {
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
    return letter ? key : FilterDigitKey(key);
}

// Only an empty text gives an empty result. A text that starts with anything but digits and
// blanks, such as "abc", collects no digits and is padded to "000".
std::string FormatAtisMid(const std::string& text) {
    if (text.empty()) return {};
    // The digits the text starts with (blanks between them do not count), as a number.
    std::string digits;
    // A blank is skipped but any other non-digit ends the number, so "1 2x9" collects "12" and
    // ends up as "012".
    for (char c : text) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') break;
        digits += c;
    }
    // Old zeros go before new ones are added, so "0012" becomes "12" and then "012". For "0000"
    // the search finds nothing, the erase empties the string and the padding gives "000".
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

void AtisPage::InitAtisPanel() {
    InitAtisGroups();
}

void AtisPage::InitAtisGroups() {
    // Clearing the boxes must not clear the new data's groups.
    ScopedBusy busy;
    for (CheckBox& box : chkATISChGroup) box.SetValue(0);
    txtATIScode.SetText("");
    if (CapabilitiesOf(gModelType).atisKillerBoxesCleared) {
        for (CheckBox& box : chkATISKiller) box.SetValue(0);
    }
    const char* caption = CapabilitiesOf(gModelType).landMobileIsLmr ? "LMR" : "EXP";
    chkATISChGroup[3].SetCaption(caption);
    chkATISKiller[3].SetCaption(caption);
}

void AtisPage::ShowAtisPanel() {
    ScopedBusy busy;
    LoadAtisPanel();
    host_.DisableAllPanels();
    HideAtisTab();
    // Leaves the common tab page as the only enabled one. The tick handlers and ValidateAtisPage
    // test that state, so it must be set before the user can edit.
    tbsATIS_Click(0);
    pictATIS.ZOrderFront();
    host_.BringToFront(Panel::ATIS);
    host_.SetPanelEnabled(Panel::ATIS, true);
    tbsATIS.visible = false;
    pictATISChild[0].SetTop(240);
    pictATISChild[1].SetVisible(false);
    if (CapabilitiesOf(gModelType).atisKiller) pictATISKiller.SetVisible(false);
}

// The code is loaded first because its box decides how the channel groups are shown. This load can
// also write: without a code it clears AtisUsable in the record, not just the ticks. The killer
// groups do not depend on the code.
void AtisPage::LoadAtisPanel() {
    AtisSetupRec& atis = gSetup.Atis;
    txtATIScode.SetText(atis.AtisCode);
    const bool hasCode = !txtATIScode.Text().empty();
    for (int i = 0; i < static_cast<int>(chkATISChGroup.size()); ++i) {
        // A data set without an ATIS code has no ATIS groups.
        if (!hasCode) atis.AtisUsable[i] = false;
        chkATISChGroup[i].SetValue(hasCode && atis.AtisUsable[i] ? 1 : 0);
    }
    for (int i = 0; i < static_cast<int>(chkATISKiller.size()); ++i) {
        chkATISKiller[i].SetValue(atis.AtisKillerUsable[i] ? 1 : 0);
    }
    // The call sign records count from 1 and the boxes from 0: box 0 shows CallSign[1]. The change
    // handlers add the 1 back.
    for (int i = 1; i <= kAtisCallSigns; ++i) {
        txtATISMid[i - 1].SetText(atis.CallSign[i].Mid);
        txtATISDisp[i - 1].SetText(atis.CallSign[i].Display);
    }
}

void AtisPage::HideAtisTab() {
    tbsATIS.visible = false;
}

void AtisPage::tbsATIS_Click(int tabIndex) {
    // An index outside the two tab pages leaves the selection and the enabled states as they were.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(pictATISChild.size())) return;
    tbsATIS.selected = tabIndex;
    pictATISChild[tabIndex].ZOrderFront();
    for (int j = 0; j < static_cast<int>(pictATISChild.size()); ++j) {
        pictATISChild[j].SetEnabled(j == tabIndex);
    }
}

void AtisPage::chkATISChGroup_Click(int index) {
    if (gBusy) return;
    if (pictATISChild[0].Enabled()) gSetup.Atis.AtisUsable[index] = chkATISChGroup[index].Ticked();
    host_.MarkDataChanged();
}

void AtisPage::chkATISKiller_Click(int index) {
    if (gBusy) return;
    if (pictATISChild[0].Enabled()) gSetup.Atis.AtisKillerUsable[index] = chkATISKiller[index].Ticked();
    host_.MarkDataChanged();
}

// The check gets both the box and gSetup.Atis.AtisCode, so this field has no change handler of its
// own on the page, unlike the call signs.
void AtisPage::BindAtisCodeBox() {
    ValidatedField field;
    field.hint = kAtisCodeHint;
    field.title = [] { return "ATISNo"; };
    // Only the user's edits count: the program fills the box while busy.
    field.changeCounts = [this] { return !gBusy && pictATISChild[0].Enabled(); };
    field.check = [this](bool silent) {
        return std::optional(CheckCodeText(silent, kAtisCodeLength, txtATIScode, gSetup.Atis.AtisCode));
    };
    BindValidatedTextBox(txtATIScode, PageFieldFlags(host_), std::move(field));
}

void AtisPage::txtATIScode_KeyPress(int& key) {
    key = FilterDigitKey(key);
}

// Stores the text as typed, without padding: after typing 7 the record holds "7" until
// txtATISMid_LostFocus turns it into "007".
void AtisPage::txtATISMid_Change(int index) {
    gSetup.Atis.CallSign[index + 1].Mid = txtATISMid[index].Text();
    host_.MarkDataChanged();
}

void AtisPage::txtATISMid_GotFocus(int index) {
    host_.SetStatusText(1, kAtisMidHint);
    txtATISMid[index].SelectAll();
}

void AtisPage::txtATISMid_KeyPress(int, int& key) {
    key = FilterDigitKey(key);
}

// Padding waits until the focus leaves, since it would get in the way of typing further digits.
// The record gets the padded text before the box does, so a change handler started by SetText
// stores the same value again.
void AtisPage::txtATISMid_LostFocus(int index) {
    const std::string mid = FormatAtisMid(txtATISMid[index].Text());
    gSetup.Atis.CallSign[index + 1].Mid = mid;
    txtATISMid[index].SetText(mid);
}

void AtisPage::txtATISDisp_Change(int index) {
    gSetup.Atis.CallSign[index + 1].Display = txtATISDisp[index].Text();
    host_.MarkDataChanged();
}

void AtisPage::txtATISDisp_GotFocus(int index) {
    host_.SetStatusText(1, kAtisDispHint);
    txtATISDisp[index].SelectAll();
}

void AtisPage::txtATISDisp_KeyPress(int, int& key) {
    key = FilterAtisDisplayKey(key);
}

// The check runs only while the code box has the focus on an enabled common tab page; otherwise
// the command goes on at once. A refusal comes back through cancel, which therefore has to start
// as false.
bool AtisPage::ValidateAtisPage() {
    if (!host_.IsPanelEnabled(Panel::ATIS) || !pictATISChild[0].Enabled()) return true;
    if (!host_.Focus().Has(txtATIScode)) return true;
    bool cancel = false;
    txtATIScode.onValidate(cancel);
    return !cancel;
}

}  // namespace pages
