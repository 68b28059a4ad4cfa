// Transmit power, duplex, scan memory and scrambler of the current channel: each box stores its field at
// once; Tx Enable, Low Power Only and Power Up form a chain in which each enables the next.
#include "model/Format.h"
#include "model/State.h"
#include "pages/channels/ChannelPage.h"

namespace pages {

namespace {

// The power codes of the flag byte.
constexpr uint8_t kTxPowerLow = 1;
constexpr uint8_t kTxPowerFull = 3;

}  // namespace

void ChannelPage::chkCDup_Click() {
    if (gBusy || !PageEnabled()) return;
    ChannelRec* rec = CurrentRecord();
    // Only marine channels have a plan slot, and with it a duplex receive frequency.
    if (rec && !CurrentExpRecord()) {
        rec->Duplex = chkCDup.Ticked();
        if (rec->Position >= 0 && rec->Position < kMarineSlots) {
            const ChannelPlanRec& plan = gChannelPlan[rec->Position];
            txtCRF.SetText(FormatFreq3(rec->Duplex ? plan.RxFreqDup : plan.RxFreq));
        }
    }
    host_.MarkDataChanged();
}

void ChannelPage::chkCScan_Click() {
    if (gBusy || !PageEnabled()) return;
    if (ChannelRec* rec = CurrentRecord()) rec->ScanMemory = chkCScan.Ticked();
    host_.MarkDataChanged();
}

void ChannelPage::chkCTXEnable_Click() {
    if (gBusy) return;
    chkCTXOnly.SetEnabled(chkCTXEnable.Enabled());
    linCTXOnly.SetColour(GetEnableColor(chkCTXOnly.Enabled()));
    chkCTXOnly_Click();
    host_.MarkDataChanged();
}

void ChannelPage::chkCTXOnly_Click() {
    if (gBusy) return;
    chkCTXPower.SetEnabled(chkCTXOnly.Value() == 1 && chkCTXOnly.Enabled());
    linCTXPower.SetColour(GetEnableColor(chkCTXPower.Enabled()));
    if (!PageEnabled()) return;
    if (ChannelRec* rec = CurrentRecord()) {
        rec->TxEnable = chkCTXEnable.Ticked();
        rec->LowPower = chkCTXOnly.Ticked();
        rec->TXPower = chkCTXOnly.Value() == 1 ? kTxPowerLow : kTxPowerFull;
    }
    host_.MarkDataChanged();
}

void ChannelPage::chkCTXPower_Click() {
    if (gBusy || !PageEnabled()) return;
    if (ChannelRec* rec = CurrentRecord()) rec->PowUp = chkCTXPower.Ticked();
    host_.MarkDataChanged();
}

void ChannelPage::cmbScramble_Click() {
    if (gBusy || !PageEnabled()) return;
    // No selection (a stored value the list does not hold) stores nothing over the record's value.
    if (cmbScramble.ListIndex() < 0) return;
    if (ChannelRec* rec = CurrentRecord()) rec->Scramble = static_cast<int16_t>(cmbScramble.SelectedData());
    host_.MarkDataChanged();
}

}  // namespace pages
