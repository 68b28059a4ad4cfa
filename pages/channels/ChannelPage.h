// The channel page (pictC): one marine channel of the USA, INTL or CANADA table, or one of the 40 LMR/EXP
// channels, shown from its record and edited in place. The controls and their handlers live here without a
// window; the Qt panel mirrors them (pages/fields/qt).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Records.h"
#include "pages/PageHost.h"
#include "pages/fields/Controls.h"

namespace pages {

// The background of a lockable box (a joining line's colour is GetEnableColor).
Colour GetEditBackColor(bool editable);
// The scrambler list position of a Scramble value: 0 "Off" when bit 2 is clear, else code + 1.
int ScrambleListIndex(int code);
// The scrambler entry the page shows for a stored Scramble value: its ScrambleListIndex, or none (-1) for
// a value with bits beyond the switch and the code, so that nothing wrong is shown or stored over it.
int ScramblePosition(int code);
// The DCS list ("Off", 104 codes) becomes "Off", the codes with "N", then the codes again with "I".
void AddDcsPolarityVariants(std::vector<std::string>& list);
// The combo holds list in order, each item's data its position.
void FillComboFromList(ComboBox& combo, const std::vector<std::string>& list);
// Key filters: the key to use, 0 to drop it. Display numbers: digits, Backspace and the letters a
// seven-segment display draws (A b C d E F G H I J L n o P q r S t U y), "M" and "K" only in box 0.
int FilterChannelKey(int index, int key);
// Frequencies: digits, "." and Backspace.
int FilterFreqKey(int key);
// Channel names: digits, capitals, "-", "/", ",", blank, "_", "." and Backspace; small letters become
// capitals.
int FilterNameKey(int key);

class ChannelPage {
  public:
    explicit ChannelPage(PageHost& host);
    ChannelPage(const ChannelPage&) = delete;
    ChannelPage& operator=(const ChannelPage&) = delete;

    // The page's root: its children go into the window's pictC panel. Its own enabled state is the
    // host's panel C.
    Frame pictC;

    // On pictC.
    CheckBox chkCEnable;
    std::array<CheckBox, 3> chkCGroup;  // "[USA]", "[INTL]", "[CAN]"
    Label lblCPosition;
    std::array<TextBox, 2> txtCN;
    Label lblCRF;
    TextBox txtCRF;
    std::array<Label, 2> lblCUnit;
    Label lblCTF;
    TextBox txtCTF;
    Frame pictCC;

    // Frames inside pictCC and their controls.
    Frame pictCCC2;  // Tx Enable
    CheckBox chkCTXEnable;
    Line linCTXOnly;
    Frame pictCCC1;  // Low Power Only, Power Up
    CheckBox chkCTXOnly;
    CheckBox chkCTXPower;
    Line linCTXPower;
    Frame pictCCC3;  // Duplex
    CheckBox chkCDup;
    Frame pictCCC4;                        // the tone block
    std::array<OptionButton, 2> optCWide;  // "Wide", "Narrow"
    std::array<Label, 2> lblTone;          // "TX Tone", "RX Tone"
    std::array<Line, 2> linTone;
    std::array<Label, 2> lblCTCSS;
    std::array<ComboBox, 2> cmbCTCSS;  // 0 TX, 1 RX
    std::array<Label, 2> lblDCS;
    std::array<ComboBox, 2> cmbDCS;
    Label lblComp;
    CheckBox chkComp;
    Frame pictCCC5;  // scan, scrambler, name
    CheckBox chkCScan;
    Frame pictCCC5Child;  // the scrambler row
    Label lblCScramble;
    ComboBox cmbScramble;
    Label lblCTag;
    TextBox txtCTag;

    // Every new data set: the page cleared, its lists filled, the per-model visibility set.
    void InitChannelPanel();
    void EnableChannelControls(bool enabled);
    void ShowChannelGroupChecks(bool show);
    // The fixed (marine) or editable (LMR/EXP) arrangement of the page.
    void SizeControlspictC(bool editable);

    // The record the page edits, named by the selected node's key; nullptr when the key names none.
    ChannelRec* CurrentRecord() const;

    // The displays.
    void DispP_CH(ChannelRec& rec);
    void DispExpChannelChild(const std::string& key, bool isLmr);
    void LockWideNarrow();

    // The enable rule.
    void chkCEnable_Click();
    void chkCGroup_Click(int index);
    void SetChannelEnable(bool enabled, const std::array<bool, 3>& groupFlags);

    // Display number, frequencies and name.
    void txtCN_KeyPress(int index, int& key);
    void txtCN_Change(int index);
    void txtCN_GotFocus(int index);
    void txtCTag_KeyPress(int& key);
    void txtCTag_Change();
    void txtCTag_GotFocus();
    // The text of box as a frequency of the current model: stored into freq and shown again when
    // accepted; a refused text is kept in the box when silent, else the stored value is shown again.
    bool CheckFreqText(bool silent, TextBox& box, double& freq);

    // Power, duplex, scan and scrambler.
    void chkCDup_Click();
    void chkCScan_Click();
    void chkCTXEnable_Click();
    void chkCTXOnly_Click();
    void chkCTXPower_Click();
    void cmbScramble_Click();

    // Tones and bandwidth.
    void cmbCTCSS_Click(int index);
    void cmbDCS_Click(int index);
    void chkComp_Click();
    void optCWide_Click(int index);

    // The channel page's part of the check before every command: the focused frequency box, then an
    // LMR/EXP channel that is on without a receive frequency or with a short display number (one that is
    // only shown in use through its groups can be looked at and left). True when the command may go on.
    bool ValidateChannelPage();

  private:
    void WireHandlers();
    bool PageEnabled() const { return host_.IsPanelEnabled(Panel::C); }
    // The LMR/EXP record of the selected key, nullptr for a marine key or none.
    ChannelRec* CurrentExpRecord() const;
    // The greying of EnableChannelControls without the power chain.
    void EnableChannelFields(bool enabled);
    // Whether the current record is on as the data keep it: a marine channel by its flag, an LMR/EXP
    // channel by its flag and only while the list it belongs to is usable.
    bool CurrentRecordIsOn() const;
    // Whether the current record is the last channel of its table that is on (a clear is then refused).
    bool IsLastEnabledChannel() const;
    // A refused clear: box (and CH Enable) ticked again. For a record that is on, the page is shown again
    // from the unchanged record and true returned; false when the handler must go on as for a ticked box.
    bool RefuseClear(CheckBox& box);
    // The RX or TX frequency box: a validated box storing into the LMR/EXP record's frequency.
    void BindFrequencyBox(TextBox& box, bool isTx);
    void NarrowbandFollowUp();

    PageHost& host_;
    // Set while CH Enable's processing runs as the last step of a display: it then stores nothing.
    bool inDisplayFinalStep_ = false;
};

}  // namespace pages
