// The DSC Setup page's controls at their places (twips, inside their tab page) and the handlers each one
// runs.
#include "pages/fields/Hints.h"
#include "pages/setup/DscPage.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

// A size for the page until the window gives it its own; the tab pages sit below the tab strip. They are
// as wide as the page of the narrowest window, so no control lies beyond the page's right edge.
constexpr int kPageWidth = 5760;
// Place gives this size to pictDSC, the parent of the three tab pages.
constexpr Twips kDesignPage{0, 0, kPageWidth, 5295};
// Starts below the 420 high tab strip and ends at 5280, just inside the page's 5295. ShowDscPanel
// repeats the top of 480 when it places the first tab page.
constexpr Twips kTabPage{0, 480, kPageWidth, 4800};
constexpr int kComboWidth = 855;
// The beep lists hold only "Off" and "On": narrower, so that both columns fit side by side.
constexpr int kBeepComboWidth = 780;
// Must stay below kRowStep, or lists in neighbouring rows would overlap; at present 45 twips
// remain between them.
constexpr int kComboHeight = 315;
constexpr int kRowStep = 360;
// Separator lines run from the left margin to the right one.
constexpr int kLineLeft = 120;
// With the present sizes this is 5760 - 240 = 5520.
constexpr int kLineWidth = kPageWidth - 2 * kLineLeft;

// The first two titles belong to Basic Setup and the other three to Advanced Setup; the
// constructor picks the parent page by that split.
constexpr const char* kLabel10[5] = {"Available DSC CH Group", "DSC Beep Output", "ALL Ships Call",
                                     "Individual Call", "Group Call"};
// Position is the Label15 index that the rest of the page relies on: 0 to 2 are the channel
// groups, 3 the MMSI, 4 to 7 the position rows, 8 to 15 the beep outputs, and 16 to 27 the call
// categories in fours. The constructor puts everything from 16 on the second tab, so an entry
// inserted in the middle would shift captions to other rows and perhaps to another page.
constexpr const char* kLabel15[28] = {"USA",
                                      "INTL",
                                      "Canada",
                                      "UserMMSI",
                                      "Distress Cancel Call",
                                      "Standby Mode",
                                      "POS Request",
                                      "POS Send",
                                      "Received Group",
                                      "Received Indivisual",
                                      "Received All Ships",
                                      "Send Distress Alert",
                                      "POS Send",
                                      "Received POS Send",
                                      "Received POS Request",
                                      "Received Geografic",
                                      "Routine",
                                      "Safety",
                                      "Urgency",
                                      "Distress",
                                      "Distress",
                                      "Urgency",
                                      "Safety",
                                      "Routine",
                                      "Distress",
                                      "Urgency",
                                      "Safety",
                                      "Routine"};
constexpr const char* kLabel27[3] = {"Individual ACK Menu", "Individual ACK Message Menu",
                                     "POS Request ACK Menu"};

// Row r (Distress to Routine) of a call group: its caption label.
int AllShipsLabel(int r) {
    // These four captions are stored in reverse, Routine first, so Distress in row 0 is
    // Label15[19] and Routine in row 3 is Label15[16].
    return 19 - r;
}
// Stored in display order, from Label15[20] for Distress to Label15[23] for Routine.
int IndividualLabel(int r) {
    return 20 + r;
}
// Also in display order, following the Individual captions, from Label15[24] to Label15[27].
int GroupLabel(int r) {
    return 24 + r;
}

}  // namespace

// Members are built in the order the class declares them, so pictDSC and pictDSCChild must stay
// declared ahead of the controls that take their addresses as parents. Each control's own index is
// its position in its array, which is also the index its handler receives.
DscPage::DscPage(PageHost& host)
    : pictDSC(nullptr, "pictDSC"),
      pictDSCChild(MakeControlArray<Frame, 3>([this](int i) { return Frame(&pictDSC, "pictDSCChild", i); })),
      Label10(MakeControlArray<Label, 5>(
          [this](int i) { return Label(&pictDSCChild[i < 2 ? 0 : 1], "Label10", kLabel10[i], i); })),
      Label15(MakeControlArray<Label, 28>(
          [this](int i) { return Label(&pictDSCChild[i < 16 ? 0 : 1], "Label15", kLabel15[i], i); })),
      Label27(MakeControlArray<Label, 3>(
          [this](int i) { return Label(&pictDSCChild[2], "Label27", kLabel27[i], i); })),
      Line9(MakeControlArray<Line, 4>(
          [this](int i) { return Line(&pictDSCChild[i < 3 ? 0 : 1], "Line9", kWindowText, i); })),
      cmbUsableDsc(MakeControlArray<ComboBox, 3>(
          [this](int i) { return ComboBox(&pictDSCChild[0], "cmbUsableDsc", i); })),
      txtUserMMSI(&pictDSCChild[0], "txtUserMMSI"),
      txtFCount(&pictDSCChild[0], "txtFCount"),
      cmdFClear(&pictDSCChild[0], "cmdFClear", "Clear"),
      cmbUsableDscPosRequest(MakeControlArray<ComboBox, 4>(
          [this](int i) { return ComboBox(&pictDSCChild[0], "cmbUsableDscPosRequest", i); })),
      cmbUsableDscPosRequestTX(MakeControlArray<ComboBox, 4>(
          [this](int i) { return ComboBox(&pictDSCChild[0], "cmbUsableDscPosRequestTX", i); })),
      cmbUsableDscBeepOut(MakeControlArray<ComboBox, 8>(
          [this](int i) { return ComboBox(&pictDSCChild[0], "cmbUsableDscBeepOut", i); })),
      cmbUsableDscAllShipsCall(MakeControlArray<ComboBox, 4>(
          [this](int i) { return ComboBox(&pictDSCChild[1], "cmbUsableDscAllShipsCall", i); })),
      cmbUsableDscAllShipsCallTX(MakeControlArray<ComboBox, 4>(
          [this](int i) { return ComboBox(&pictDSCChild[1], "cmbUsableDscAllShipsCallTX", i); })),
      cmbUsableDscGroupCall(MakeControlArray<ComboBox, 4>(
          [this](int i) { return ComboBox(&pictDSCChild[1], "cmbUsableDscGroupCall", i); })),
      cmbUsableDscGroupCallTX(MakeControlArray<ComboBox, 4>(
          [this](int i) { return ComboBox(&pictDSCChild[1], "cmbUsableDscGroupCallTX", i); })),
      cmbUsableDscIndividualCall(MakeControlArray<ComboBox, 4>(
          [this](int i) { return ComboBox(&pictDSCChild[1], "cmbUsableDscIndividualCall", i); })),
      cmbUsableDscIndividualCallTX(MakeControlArray<ComboBox, 4>(
          [this](int i) { return ComboBox(&pictDSCChild[1], "cmbUsableDscIndividualCallTX", i); })),
      cmbDscDisplay(MakeControlArray<ComboBox, 3>(
          [this](int i) { return ComboBox(&pictDSCChild[2], "cmbDscDisplay", i); })),
      host_(host) {
    // The order of the names matches pictDSCChild, since tbsDSC_Click uses one index for both.
    tbsDSC.tabs = {"Basic Setup", "Advanced Setup", "Display Setup"};
    tbsDSC.geometry = {0, 0, kPageWidth, 420};
    // Places everything before any handler is attached, so setting up the controls cannot store
    // anything through them.
    Place();
    WireHandlers();
}

// Labels are as wide as their captions need in Liberation Sans 9 pt bold; every row fits the page of the
// narrowest window.
void DscPage::Place() {
    pictDSC.SetGeometry(kDesignPage);
    // All three pages get the same rectangle, so which one is seen depends on tbsDSC_Click
    // bringing it to the front.
    for (Frame& child : pictDSCChild) child.SetGeometry(kTabPage);
    auto combo = [](ComboBox& c, int left, int top, int width = kComboWidth) {
        c.SetGeometry({left, top, width, kComboHeight});
    };
    // Takes the top of the row, not of the label: the text is set 60 lower so that a 225 high
    // caption sits near the middle of a 315 high list.
    auto caption = [](Label& l, int left, int rowTop, int width) {
        l.SetGeometry({left, rowTop + 60, width, 225});
    };
    auto line = [](Line& l, int top) { l.SetGeometry({kLineLeft, top, kLineWidth, 15}); };

    // Basic Setup: the DSC groups side by side, the user MMSI, the position requests, the beep outputs.
    Label10[0].SetGeometry({120, 60, 2400, 255});
    // Three columns 1800 apart. The last has its caption at 3840 and its list from 4560 to 5415,
    // inside the page width of 5760.
    for (int k = 0; k < 3; ++k) {
        caption(Label15[k], 240 + 1800 * k, 360, 720);
        combo(cmbUsableDsc[k], 960 + 1800 * k, 360);
    }
    line(Line9[0], 780);
    caption(Label15[3], 240, 900, 1020);
    txtUserMMSI.SetGeometry({1320, 900, 1215, kComboHeight});
    // Matches kUserMmsiLength, the length used when the number is shown and checked.
    txtUserMMSI.SetMaxLength(9);
    txtFCount.SetGeometry({2640, 900, 615, kComboHeight});
    txtFCount.SetBackColour(kButtonFace);
    // The user cannot type here; ShowUserMmsiCount fills the box from the image.
    txtFCount.SetLocked(true);
    txtFCount.centred = true;
    cmdFClear.SetGeometry({3360, 885, 1200, 345});
    line(Line9[1], 1320);
    // Rows start at 1440, 1800, 2160 and 2520. The last list ends at 2835, just above the
    // separator at 2900.
    for (int r = 0; r < 4; ++r) {
        const int top = 1440 + kRowStep * r;
        caption(Label15[4 + r], 240, top, 1860);
        combo(cmbUsableDscPosRequest[r], 2160, top);
        combo(cmbUsableDscPosRequestTX[r], 3120, top);
    }
    // Hidden but still filled, loaded and wired, so the loops over the four rows need no
    // exceptions.
    cmbUsableDscPosRequestTX[0].SetVisible(false);
    cmbUsableDscPosRequestTX[1].SetVisible(false);
    line(Line9[2], 2900);
    Label10[1].SetGeometry({120, 3000, 1740, 255});
    // Rows 0 to 3 go down the left column and 4 to 7 down the right. Row 5 gives column 1 and top
    // 3300 + 360 = 3660, with the caption Label15[14], Received POS Request.
    for (int row = 0; row < 8; ++row) {
        const int column = row / 4;
        const int top = 3300 + kRowStep * (row % 4);
        // In the right column the caption ends at 4830 and the list runs from 4860 to 5640, which
        // leaves little room before the page edge at 5760.
        caption(Label15[DscPage::kBeepOutLabel[row]], column == 0 ? 180 : 2820, top,
                column == 0 ? 1710 : 2010);
        combo(cmbUsableDscBeepOut[row], column == 0 ? 1920 : 4860, top, kBeepComboWidth);
    }
    // The last row's caption is Label15[12], so it is looked up by row like the others, and
    // caption and list disappear together.
    Label15[DscPage::kBeepOutLabel[7]].SetVisible(false);
    cmbUsableDscBeepOut[7].SetVisible(false);

    // Advanced Setup: All Ships and Individual on the left, Group on the right; each row its category
    // and TX choice.
    auto callGroup = [&](Label& title, int left, int top, std::array<ComboBox, 4>& calls,
                         std::array<ComboBox, 4>& tx, int (*label)(int)) {
        // The positions inside a group are offsets from left and top, and label turns a row into
        // its caption's index, which hides the reversed order of the All Ships captions. With left
        // 2940 the two lists start at 3840 and 4740, and the second ends at 5595.
        title.SetGeometry({left, top, 1500, 255});
        for (int r = 0; r < 4; ++r) {
            const int rowTop = top + 300 + kRowStep * r;
            caption(Label15[label(r)], left + 120, rowTop, 780);
            combo(calls[r], left + 900, rowTop);
            combo(tx[r], left + 1800, rowTop);
        }
    };
    // Label10 is not in layout order: title 4, Group Call, goes on the right, and title 3,
    // Individual Call, goes below the line. The last row of the upper groups ends at 1755, clear
    // of that line at 1860.
    callGroup(Label10[2], 120, 60, cmbUsableDscAllShipsCall, cmbUsableDscAllShipsCallTX, AllShipsLabel);
    callGroup(Label10[4], 2940, 60, cmbUsableDscGroupCall, cmbUsableDscGroupCallTX, GroupLabel);
    line(Line9[3], 1860);
    callGroup(Label10[3], 120, 1980, cmbUsableDscIndividualCall, cmbUsableDscIndividualCallTX,
              IndividualLabel);

    // Display Setup.
    for (int k = 0; k < 3; ++k) {
        caption(Label27[k], 240, 240 + kRowStep * k, 2760);
        combo(cmbDscDisplay[k], 3120, 240 + kRowStep * k);
    }
}

// Each handler captures its own copy of i, so it keeps its row number after the loop has moved on.
void DscPage::WireHandlers() {
    for (int i = 0; i < 3; ++i) {
        cmbUsableDsc[i].onClick = [this, i] { cmbUsableDsc_Click(i); };
        cmbDscDisplay[i].onClick = [this, i] { cmbDscDisplay_Click(i); };
    }
    // The position request and call lists can share this loop because their arrays all have four
    // entries.
    for (int i = 0; i < 4; ++i) {
        cmbUsableDscPosRequest[i].onClick = [this, i] { cmbUsableDscPosRequest_Click(i); };
        cmbUsableDscPosRequestTX[i].onClick = [this, i] { cmbUsableDscPosRequestTX_Click(i); };
        cmbUsableDscAllShipsCall[i].onClick = [this, i] { cmbUsableDscAllShipsCall_Click(i); };
        cmbUsableDscAllShipsCallTX[i].onClick = [this, i] { cmbUsableDscAllShipsCallTX_Click(i); };
        cmbUsableDscGroupCall[i].onClick = [this, i] { cmbUsableDscGroupCall_Click(i); };
        cmbUsableDscGroupCallTX[i].onClick = [this, i] { cmbUsableDscGroupCallTX_Click(i); };
        cmbUsableDscIndividualCall[i].onClick = [this, i] { cmbUsableDscIndividualCall_Click(i); };
        cmbUsableDscIndividualCallTX[i].onClick = [this, i] { cmbUsableDscIndividualCallTX_Click(i); };
    }
    for (int i = 0; i < 8; ++i) cmbUsableDscBeepOut[i].onClick = [this, i] { cmbUsableDscBeepOut_Click(i); };

    // Filters the keys as they are typed; the check of the finished number is bound separately on
    // the next line.
    txtUserMMSI.onKeyPress = [this](int& key) { txtUserMMSI_KeyPress(key); };
    BindUserMmsiBox();
    cmdFClear.onClick = [this] { cmdFClear_Click(); };
    cmdFClear.onGotFocus = [this] { cmdFClear_GotFocus(); };

    auto comboHint = [this] { host_.SetStatusText(1, kComboHint); };
    // Takes any array size, as the groups hold three, four or eight lists. Each list gets its own
    // copy of comboHint, which holds only this, so it stays usable after the function returns.
    auto hintAll = [&](auto& combos) {
        for (ComboBox& c : combos) c.onGotFocus = comboHint;
    };
    hintAll(cmbUsableDsc);
    hintAll(cmbUsableDscPosRequest);
    hintAll(cmbUsableDscPosRequestTX);
    hintAll(cmbUsableDscBeepOut);
    hintAll(cmbUsableDscAllShipsCall);
    hintAll(cmbUsableDscAllShipsCallTX);
    hintAll(cmbUsableDscGroupCall);
    hintAll(cmbUsableDscGroupCallTX);
    hintAll(cmbUsableDscIndividualCall);
    hintAll(cmbUsableDscIndividualCallTX);
    hintAll(cmbDscDisplay);
}

}  // namespace pages
