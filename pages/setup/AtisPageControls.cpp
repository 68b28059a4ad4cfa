// The ATIS Setup page's controls at their places (twips, inside their tab page) and the handlers each one
// runs.
#include <string>

#include "pages/fields/Hints.h"
#include "pages/setup/AtisPage.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

// As wide as the page of the narrowest window.
constexpr int kPageWidth = 5760;
constexpr Twips kDesignPage{0, 0, kPageWidth, 5295};
// The bottom edge is 480 + 4800 = 5280, just inside the page's 5295. ShowAtisPanel later moves the
// common tab page up to 240.
constexpr Twips kTabPage{0, 480, kPageWidth, 4800};
// Shared by the channel and killer boxes. The last caption is only a start value: InitAtisGroups
// sets it to "LMR" or "EXP" by model.
constexpr const char* kGroupCaptions[4] = {"USA", "INTL", "CANADA", "EXP"};
constexpr int kCallSignRows = 10;  // per column
constexpr int kColumnStep = 3000;
constexpr int kRowStep = 390;

// Gives 120 for the first column and 3120 for the second, whose Display boxes end at 3120 + 1620 +
// 795 = 5535, within the page width.
int ColumnLeft(int column) {
    return 120 + kColumnStep * column;
}

}  // namespace

// Members are built in the order the class declares them, so a frame must be declared before the
// controls that take its address as parent: pictATIS before its tab pages, pictATISKiller before
// its label and boxes. These addresses, and the handlers that capture this, are why the page
// cannot be copied.
AtisPage::AtisPage(PageHost& host)
    : pictATIS(nullptr, "pictATIS"),
      pictATISChild(
          MakeControlArray<Frame, 2>([this](int i) { return Frame(&pictATIS, "pictATISChild", i); })),
      lblATISChGroup(&pictATISChild[0], "lblATISChGroup", "Usable ATIS CH Group"),
      chkATISChGroup(MakeControlArray<CheckBox, 4>(
          [this](int i) { return CheckBox(&pictATISChild[0], "chkATISChGroup", kGroupCaptions[i], i); })),
      lblATIScode(&pictATISChild[0], "lblATIScode", "ATIS Code"),
      txtATIScode(&pictATISChild[0], "txtATIScode"),
      pictATISKiller(&pictATISChild[0], "pictATISKiller"),
      lblATISKiller(&pictATISKiller, "lblATISKiller", "Usable ATIS Killer CH Group"),
      chkATISKiller(MakeControlArray<CheckBox, 4>(
          [this](int i) { return CheckBox(&pictATISKiller, "chkATISKiller", kGroupCaptions[i], i); })),
      lblATISMidTitle(MakeControlArray<Label, 2>(
          [this](int i) { return Label(&pictATISChild[1], "lblATISMidTitle", "MID", i); })),
      lblATISDispTitle(MakeControlArray<Label, 2>(
          [this](int i) { return Label(&pictATISChild[1], "lblATISDispTitle", "Display", i); })),
      lblATISNo(MakeControlArray<Label, kAtisCallSigns>(
          [this](int i) { return Label(&pictATISChild[1], "lblATISNo", "", i); })),
      txtATISMid(MakeControlArray<TextBox, kAtisCallSigns>(
          [this](int i) { return TextBox(&pictATISChild[1], "txtATISMid", i); })),
      txtATISDisp(MakeControlArray<TextBox, kAtisCallSigns>(
          [this](int i) { return TextBox(&pictATISChild[1], "txtATISDisp", i); })),
      host_(host) {
    tbsATIS.tabs = {"Common", "CallSign"};
    tbsATIS.geometry = {0, 0, kPageWidth, 420};
    tbsATIS.visible = false;
    Place();
    SizeATISCallSign();
    WireHandlers();
}

// Labels and boxes are as wide as their captions need in Liberation Sans 9 pt bold.
void AtisPage::Place() {
    pictATIS.SetGeometry(kDesignPage);
    for (Frame& child : pictATISChild) child.SetGeometry(kTabPage);
    lblATISChGroup.SetGeometry({120, 120, 2100, 225});
    // Four boxes just fit: the last starts at 240 + 1320 * 3 = 4200 and ends at 5415.
    for (int k = 0; k < 4; ++k) chkATISChGroup[k].SetGeometry({240 + 1320 * k, 420, 1215, 255});
    lblATIScode.SetGeometry({120, 900, 1020, 225});
    txtATIScode.SetGeometry({1200, 840, 1455, 315});
    txtATIScode.SetMaxLength(10);
    // Positions inside this frame count from its own corner, so the killer boxes at 420 lie 1860
    // below the top of the tab page. Hiding the frame takes its label and boxes with it.
    pictATISKiller.SetGeometry({0, 1440, kPageWidth, 900});
    lblATISKiller.SetGeometry({120, 120, 2640, 225});
    for (int k = 0; k < 4; ++k) chkATISKiller[k].SetGeometry({240 + 1320 * k, 420, 1215, 255});
    // The offsets 720 and 1620 and the width 795 are those of the boxes in SizeATISCallSign;
    // change them together or the titles no longer stand over their columns.
    for (int c = 0; c < 2; ++c) {
        lblATISMidTitle[c].SetGeometry({ColumnLeft(c) + 720, 60, 795, 225});
        lblATISDispTitle[c].SetGeometry({ColumnLeft(c) + 1620, 60, 795, 225});
        lblATISMidTitle[c].centred = lblATISDispTitle[c].centred = true;
    }
}

// Fills the first column downwards before the second. For i = 13 the column is 1 and the row 3, so
// the left edge is 3120, the top is 360 + 390 * 3 = 1530 and the caption is "No.14".
void AtisPage::SizeATISCallSign() {
    for (int i = 0; i < kAtisCallSigns; ++i) {
        const int left = ColumnLeft(i / kCallSignRows);
        const int top = 360 + kRowStep * (i % kCallSignRows);
        // The 45 centres a label 225 high beside a box 315 high.
        lblATISNo[i].SetGeometry({left, top + 45, 600, 225});
        lblATISNo[i].SetCaption("No." + std::to_string(i + 1));
        txtATISMid[i].SetGeometry({left + 720, top, 795, 315});
        txtATISDisp[i].SetGeometry({left + 1620, top, 795, 315});
    }
}

// Each handler captures i by value, because it runs long after the loop has ended; a reference
// would dangle. The index passed on counts from 0, as the control arrays do.
void AtisPage::WireHandlers() {
    auto checkHint = [this] { host_.SetStatusText(1, kCheckHint); };
    for (int i = 0; i < 4; ++i) {
        chkATISChGroup[i].onClick = [this, i] { chkATISChGroup_Click(i); };
        chkATISKiller[i].onClick = [this, i] { chkATISKiller_Click(i); };
        chkATISChGroup[i].onGotFocus = checkHint;
        chkATISKiller[i].onGotFocus = checkHint;
    }
    txtATIScode.onKeyPress = [this](int& key) { txtATIScode_KeyPress(key); };
    // The code box gets its key filter above and its hint, change and check rules from this call.
    BindAtisCodeBox();
    for (int i = 0; i < kAtisCallSigns; ++i) {
        txtATISMid[i].onChange = [this, i] { txtATISMid_Change(i); };
        txtATISMid[i].onGotFocus = [this, i] { txtATISMid_GotFocus(i); };
        txtATISMid[i].onKeyPress = [this, i](int& key) { txtATISMid_KeyPress(i, key); };
        txtATISMid[i].onLostFocus = [this, i] { txtATISMid_LostFocus(i); };
        txtATISDisp[i].onChange = [this, i] { txtATISDisp_Change(i); };
        txtATISDisp[i].onGotFocus = [this, i] { txtATISDisp_GotFocus(i); };
        txtATISDisp[i].onKeyPress = [this, i](int& key) { txtATISDisp_KeyPress(i, key); };
    }
}

}  // namespace pages
