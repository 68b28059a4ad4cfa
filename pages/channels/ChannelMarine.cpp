// The marine channel display: number and frequencies from the channel plan, locked; the record's own
// settings editable as its flags and plan slot allow.
#include <cstdio>
#include <string_view>

#include "model/Format.h"
#include "model/State.h"
#include "pages/channels/ChannelPage.h"

namespace pages {

namespace {

// The leading number of a plan label ("16" of "16A"); 0 when it starts with no digit.
int LeadingChannelNumber(std::string_view text) {
    size_t i = text.find_first_not_of(' ');
    int n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 100000; ++i)
        n = n * 10 + (text[i] - '0');
    return n;
}

std::string ZeroPadded(int number, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", digits, number);
    return buf;
}

// The slots of channel 16 and channel 70, which never use the scrambler.
constexpr int kSlotChannel16 = 32;
constexpr int kSlotChannel70 = 140;

}  // namespace

void ChannelPage::DispP_CH(ChannelRec& rec) {
    SizeControlspictC(false);
    ShowChannelGroupChecks(false);
    // A slot from a damaged image or file has no plan entry: nothing can be shown, and no page may stay
    // editable for this record.
    if (rec.Position < 0 || rec.Position >= kMarineSlots) {
        host_.DisableAllPanels();
        return;
    }
    const ChannelPlanRec& plan = gChannelPlan[rec.Position];
    {
        ScopedBusy busy;

        const std::string& label = plan.Label;
        const size_t a = label.find_first_of("Aa");
        const int number = LeadingChannelNumber(std::string_view(label).substr(0, a));
        txtCN[1].SetText(a == std::string::npos ? ToRadioCase("") : ToRadioCase(label.substr(a)));
        const int digits = number < 100 ? 2 : 3;
        txtCN[0].SetMaxLength(digits);
        txtCN[0].SetText(ToRadioCase(ZeroPadded(number, digits)));
        txtCN[0].SetHelpContext(0);
        txtCN[1].SetHelpContext(0);

        txtCRF.SetText(FormatFreq3(rec.Duplex ? plan.RxFreqDup : plan.RxFreq));
        txtCRF.SetHelpContext(0);
        txtCTF.SetText(FormatFreq3If(plan.TxFreq, rec.RxOnly));
        txtCTF.SetHelpContext(0);

        chkCEnable.SetValue(rec.Enable ? 1 : 0);
        chkCEnable.SetHelpContext(1028);

        chkCTXEnable.SetValue(rec.TxEnable && !rec.RxOnly ? 1 : 0);
        chkCTXOnly.SetValue(rec.LowPower ? 1 : 0);
        chkCTXPower.SetValue(rec.PowUp ? 1 : 0);
        chkCDup.SetValue(rec.Duplex ? 1 : 0);
        chkCDup.SetEnabled(rec.DuplexAllowed);
        chkCScan.SetValue(rec.ScanMemory ? 1 : 0);
        cmbScramble.SetListIndex(rec.ScrambleAllowed ? ScramblePosition(rec.Scramble) : 0);
        txtCTag.SetText(rec.ChTag);
        optCWide[rec.Narrow ? 1 : 0].SetValue(true);
        for (CheckBox& box : chkCGroup) box.SetValue(0);
    }

    host_.DisableAllPanels();
    host_.BringToFront(Panel::C);
    host_.SetPanelEnabled(Panel::C, true);

    {
        // CH Enable's processing applies the record's state to the page and stores nothing of it.
        const bool saved = inDisplayFinalStep_;
        inDisplayFinalStep_ = true;
        chkCEnable_Click();
        inDisplayFinalStep_ = saved;
    }

    if (!rec.ScrambleAllowed || rec.Position == kSlotChannel16 || rec.Position == kSlotChannel70) {
        cmbScramble.SetEnabled(false);
        lblCScramble.SetEnabled(false);
    }
    if (rec.RxOnly) chkCTXEnable.SetEnabled(false);
}

}  // namespace pages
