// The channel page's controls at their design places (twips, inside their containers) and the handlers
// each one runs.
#include "pages/channels/ChannelPage.h"
#include "pages/fields/Hints.h"

namespace pages {

namespace {

// The geometry parameter has a fixed type, so callers can pass a plain brace list: left, top,
// width and height in twips, relative to the control's container.
template <class C>
C& Place(C& c, Twips g) {
    c.SetGeometry(g);
    return c;
}

}  // namespace

// Members are constructed in the order the header declares them, whatever the order of this list.
// Each control receives its container's address, so a frame must stay declared before the controls
// inside it. host_ comes last and is not yet set while the controls are built. The body then sets
// places, limits and help topics, and connects the handlers at the very end, so that none of this
// setup can run one.
ChannelPage::ChannelPage(PageHost& host)
    : pictC(nullptr, "pictC"),
      chkCEnable(&pictC, "chkCEnable", "CH Enable"),
      chkCGroup{{{&pictC, "chkCGroup", "[USA]", 0},
                 {&pictC, "chkCGroup", "[INTL]", 1},
                 {&pictC, "chkCGroup", "[CAN]", 2}}},
      lblCPosition(&pictC, "lblCPosition", "CH Display"),
      txtCN{{{&pictC, "txtCN", 0}, {&pictC, "txtCN", 1}}},
      lblCRF(&pictC, "lblCRF", "Rx Frequency"),
      txtCRF(&pictC, "txtCRF"),
      lblCUnit{{{&pictC, "lblCUnit", "MHz", 0}, {&pictC, "lblCUnit", "MHz", 1}}},
      lblCTF(&pictC, "lblCTF", "Tx Frequency"),
      txtCTF(&pictC, "txtCTF"),
      pictCC(&pictC, "pictCC"),
      pictCCC2(&pictCC, "pictCCC2"),
      chkCTXEnable(&pictCCC2, "chkCTXEnable", "Tx Enable"),
      linCTXOnly(&pictCCC2, "linCTXOnly", kWindowText),
      pictCCC1(&pictCC, "pictCCC1"),
      chkCTXOnly(&pictCCC1, "chkCTXOnly", "Low Power Only"),
      chkCTXPower(&pictCCC1, "chkCTXPower", "Power Up"),
      linCTXPower(&pictCCC1, "linCTXPower", kWindowText),
      pictCCC3(&pictCC, "pictCCC3"),
      chkCDup(&pictCCC3, "chkCDup", "Duplex"),
      pictCCC4(&pictCC, "pictCCC4"),
      optCWide{{{&pictCCC4, "optCWide", "Wide", 0}, {&pictCCC4, "optCWide", "Narrow", 1}}},
      lblTone{{{&pictCCC4, "lblTone", "TX Tone", 0}, {&pictCCC4, "lblTone", "RX Tone", 1}}},
      linTone{{{&pictCCC4, "linTone", kWindowText, 0}, {&pictCCC4, "linTone", kWindowText, 1}}},
      lblCTCSS{{{&pictCCC4, "lblCTCSS", "CTCSS", 0}, {&pictCCC4, "lblCTCSS", "CTCSS", 1}}},
      cmbCTCSS{{{&pictCCC4, "cmbCTCSS", 0}, {&pictCCC4, "cmbCTCSS", 1}}},
      lblDCS{{{&pictCCC4, "lblDCS", "DCS", 0}, {&pictCCC4, "lblDCS", "DCS", 1}}},
      cmbDCS{{{&pictCCC4, "cmbDCS", 0}, {&pictCCC4, "cmbDCS", 1}}},
      lblComp(&pictCCC4, "lblComp", "COMP"),
      chkComp(&pictCCC4, "chkComp", ""),
      pictCCC5(&pictCC, "pictCCC5"),
      chkCScan(&pictCCC5, "chkCScan", "Scan Memory"),
      pictCCC5Child(&pictCCC5, "pictCCC5Child"),
      lblCScramble(&pictCCC5Child, "lblCScramble", "Scrambler"),
      cmbScramble(&pictCCC5Child, "cmbScramble"),
      lblCTag(&pictCCC5, "lblCTag", "CH Name"),
      txtCTag(&pictCCC5, "txtCTag"),
      host_(host) {
    Place(chkCEnable, {360, 240, 1395, 255});
    // The boxes stand 1440 twips apart, at 360, 1800 and 3240. The first lies exactly on CH
    // Enable; ShowChannelGroupChecks decides which of them is seen.
    for (int k = 0; k < 3; ++k) Place(chkCGroup[k], {360 + 1440 * k, 240, 1395, 255});
    Place(lblCPosition, {300, 660, 1020, 240});
    Place(txtCN[0], {360, 960, 495, 360});
    Place(txtCN[1], {960, 960, 495, 360});
    // This limit is only the starting value: the marine display sets it to 2 for numbers below 100
    // and to 3 for the others.
    txtCN[0].SetMaxLength(3);
    txtCN[1].SetMaxLength(2);
    txtCN[0].centred = txtCN[1].centred = true;
    Place(lblCRF, {2100, 660, 1350, 255});
    Place(txtCRF, {2100, 960, 1035, 360});
    txtCRF.SetMaxLength(8);
    Place(lblCUnit[0], {3180, 1080, 480, 225});
    Place(lblCTF, {3720, 660, 1350, 255});
    Place(txtCTF, {3720, 960, 1035, 360});
    txtCTF.SetMaxLength(8);
    Place(lblCUnit[1], {4800, 1080, 480, 225});
    // Everything below is placed inside this frame or its children, so the offsets add up:
    // pictCCC2 at 180, 180 appears at 540, 1740 on pictC.
    Place(pictCC, {360, 1560, 5655, 3195});

    Place(pictCCC2, {180, 180, 1635, 435});
    Place(chkCTXEnable, {0, 0, 1335, 255});
    Place(linCTXOnly, {1335, 120, 300, 15});
    // SizeControlspictC moves this frame for the editable arrangement and writes the same 1860
    // back for the marine one, so a new left edge has to be changed in both places.
    Place(pictCCC1, {1860, 180, 3735, 435});
    Place(chkCTXOnly, {0, 0, 1935, 255});
    // Narrower than the design's, so that it ends inside the option area of the narrowest window.
    Place(chkCTXPower, {2340, 0, 1215, 255});
    // The line starts where Low Power Only ends, at 1935, and its 405 twips reach 2340, the left
    // edge of Power Up. Moving either box means resizing the line.
    Place(linCTXPower, {1935, 120, 405, 15});
    Place(pictCCC3, {180, 600, 4155, 435});
    Place(chkCDup, {0, 0, 1395, 255});

    // At these places the block overlaps the Duplex frame, which covers 600 to 1035.
    // SizeControlspictC never shows both, and moves this block up to the Duplex frame's top when
    // it is used.
    Place(pictCCC4, {240, 720, 5415, 1515});
    Place(optCWide[0], {0, 0, 1095, 255});
    Place(optCWide[1], {1260, 0, 1095, 255});
    // Row 0 is TX and row 1 is RX, 660 twips lower, so the CTCSS lists stand at 420 and 1080. Each
    // joining line runs from 1140 to 2160, the left edge of its list.
    for (int d = 0; d < 2; ++d) {
        const int row = 660 * d;
        Place(lblTone[d], {240, 480 + row, 900, 255});
        Place(linTone[d], {1140, 600 + row, 1020, 15});
        Place(lblCTCSS[d], {2340, 180 + row, 720, 225});
        Place(cmbCTCSS[d], {2160, 420 + row, 1050, 315});
        Place(lblDCS[d], {3480, 180 + row, 600, 225});
        Place(cmbDCS[d], {3420, 420 + row, 1050, 315});
        // Both options hold the same pair, themselves included. These are addresses of members,
        // which stay valid because the page can't be copied.
        optCWide[d].group = {&optCWide[0], &optCWide[1]};
    }
    Place(lblComp, {4620, 840, 600, 225});
    Place(chkComp, {4800, 1140, 255, 255});

    // The top given here lasts only until SizeControlspictC runs: it works out this frame's top
    // anew, and the order of Scan Memory and the scrambler row inside it.
    Place(pictCCC5, {180, 1800, 5235, 1215});
    Place(chkCScan, {0, 0, 1935, 255});
    Place(pictCCC5Child, {0, 300, 3195, 375});
    Place(lblCScramble, {240, 60, 960, 255});
    Place(cmbScramble, {1200, 0, 990, 315});
    Place(lblCTag, {240, 780, 900, 255});
    Place(txtCTag, {1200, 780, 3375, 360});
    txtCTag.SetMaxLength(12);

    // The help topics of the controls whose topic no display changes.
    for (CheckBox& box : chkCGroup) box.SetHelpContext(1028);
    chkCTXEnable.SetHelpContext(1029);
    chkCDup.SetHelpContext(1030);
    chkCTXOnly.SetHelpContext(1031);
    chkCTXPower.SetHelpContext(1032);
    chkCScan.SetHelpContext(1033);
    txtCTag.SetHelpContext(1034);
    cmbScramble.SetHelpContext(1064);
    // The tone topics go by direction, not by kind of tone: index 0 is TX and index 1 is RX, whose
    // topic COMP shares.
    cmbCTCSS[0].SetHelpContext(71);
    cmbDCS[0].SetHelpContext(71);
    cmbCTCSS[1].SetHelpContext(56);
    cmbDCS[1].SetHelpContext(56);
    chkComp.SetHelpContext(56);
    for (OptionButton& opt : optCWide) opt.SetHelpContext(80);

    WireHandlers();
}

void ChannelPage::WireHandlers() {
    // The handlers capture this and live in the page's own controls, so the page must keep its
    // address. Loop indexes are captured by value, since the loop variable is gone when a handler
    // runs. Values set by code raise these handlers too, which is why the displays and
    // InitChannelPanel guard their writes with ScopedBusy.
    chkCEnable.onClick = [this] { chkCEnable_Click(); };
    for (int k = 0; k < 3; ++k) chkCGroup[k].onClick = [this, k] { chkCGroup_Click(k); };
    for (int i = 0; i < 2; ++i) {
        txtCN[i].onKeyPress = [this, i](int& key) { txtCN_KeyPress(i, key); };
        txtCN[i].onChange = [this, i] { txtCN_Change(i); };
        txtCN[i].onGotFocus = [this, i] { txtCN_GotFocus(i); };
    }
    for (TextBox* box : {&txtCRF, &txtCTF}) {
        // The key is passed by reference, so a refused one is dropped by setting it to 0 before
        // the box uses it.
        box->onKeyPress = [](int& key) { key = FilterFreqKey(key); };
    }
    // The flag selects the record's frequency the box stores into: false for receive, true for
    // transmit. Swapping the two would store each text into the other field.
    BindFrequencyBox(txtCRF, false);
    BindFrequencyBox(txtCTF, true);
    txtCTag.onKeyPress = [this](int& key) { txtCTag_KeyPress(key); };
    txtCTag.onChange = [this] { txtCTag_Change(); };
    txtCTag.onGotFocus = [this] { txtCTag_GotFocus(); };

    chkCDup.onClick = [this] { chkCDup_Click(); };
    chkCScan.onClick = [this] { chkCScan_Click(); };
    chkCTXEnable.onClick = [this] { chkCTXEnable_Click(); };
    chkCTXOnly.onClick = [this] { chkCTXOnly_Click(); };
    chkCTXPower.onClick = [this] { chkCTXPower_Click(); };
    cmbScramble.onClick = [this] { cmbScramble_Click(); };
    // For the tone lists d means TX or RX, but for the options it means Wide or Narrow; they share
    // the loop only because each array has two elements.
    for (int d = 0; d < 2; ++d) {
        cmbCTCSS[d].onClick = [this, d] { cmbCTCSS_Click(d); };
        cmbDCS[d].onClick = [this, d] { cmbDCS_Click(d); };
        optCWide[d].onClick = [this, d] { optCWide_Click(d); };
    }
    chkComp.onClick = [this] { chkComp_Click(); };

    // The focus hints of the boxes, lists and options.
    auto hint = [this](const char* text) { return [this, text] { host_.SetStatusText(1, text); }; };
    // Assigning onGotFocus replaces the handler a control had, so the number and name boxes, which
    // have their own, must stay out of these lists. Each closure keeps only the pointer to its
    // text, so the text must live as long as the page.
    for (CheckBox* box : {&chkCEnable, &chkCGroup[0], &chkCGroup[1], &chkCGroup[2], &chkCDup, &chkCScan,
                          &chkCTXEnable, &chkCTXOnly, &chkCTXPower, &chkComp}) {
        box->onGotFocus = hint(kCheckHint);
    }
    for (ComboBox* combo : {&cmbScramble, &cmbCTCSS[0], &cmbCTCSS[1], &cmbDCS[0], &cmbDCS[1]}) {
        combo->onGotFocus = hint(kComboHint);
    }
    for (OptionButton& opt : optCWide) opt.onGotFocus = hint(kArrowsHint);
}

}  // namespace pages
