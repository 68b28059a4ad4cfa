// The LMR/EXP channel display and the Wide/Narrow lock.
#include <string_view>

#include "model/Format.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/ModelCapabilities.h"
#include "model/Narrowband.h"
#include "model/Rules.h"
#include "model/State.h"
#include "model/TextChars.h"
#include "pages/channels/ChannelPage.h"
#include "pages/channels/TreeNodes.h"
#include "platform/Platform.h"

namespace pages {

namespace {

// The list position of a stored value whose list holds the value at its own position; none (-1) for a
// value the list does not hold, so that nothing wrong is shown and nothing is stored over it.
int PositionOfValue(const ComboBox& combo, int value) {
    const auto& items = combo.Items();
    if (value < 0 || value >= static_cast<int>(items.size())) return -1;
    return items[value].itemData == value ? value : -1;
}

}  // namespace

void ChannelPage::DispExpChannelChild(const std::string& key, bool isLmr) {
    ShowChannelGroupChecks(!isLmr);
    SizeControlspictC(true);

    const int n = TreeKey(key).Entry();
    if (n < 1 || n > kExpChannels) return;
    ChannelRec& rec = gChExp[n];
    {
        ScopedBusy busy;

        txtCN[0].SetMaxLength(2);
        txtCN[0].SetText(ToRadioCase(FirstChars(rec.CHDisplayL, 2)));
        txtCN[1].SetText(ToRadioCase(LastChars(rec.CHDisplayR, 2)));
        txtCN[0].SetHelpContext(2501);
        txtCN[1].SetHelpContext(2501);
        // The page shows the frequencies on the raster, and the records then hold what is shown.
        if (rec.Rxfreq > 0) rec.Rxfreq = RoundFreqStep(rec.Rxfreq);
        if (rec.Txfreq > 0) rec.Txfreq = RoundFreqStep(rec.Txfreq);
        txtCRF.SetText(FormatFreq4(rec.Rxfreq));
        txtCRF.SetHelpContext(2502);
        txtCTF.SetText(FormatFreq4(rec.Txfreq));
        txtCTF.SetHelpContext(2503);

        // A record of one of the two lists shows as unused in the other.
        const bool otherList = CapabilitiesOf(gModelType).oneRecordTwoLists && isLmr != rec.LmrExp;
        chkCEnable.SetValue(!otherList && IsExpRecInUse(rec) ? 1 : 0);
        for (int k = 0; k < 3; ++k) chkCGroup[k].SetValue(!otherList && rec.Group[k] ? 1 : 0);

        chkCEnable.SetHelpContext(2500);
        chkCTXEnable.SetValue(rec.TxEnable ? 1 : 0);
        chkCTXOnly.SetValue(rec.LowPower ? 1 : 0);
        chkCTXPower.SetValue(rec.PowUp ? 1 : 0);
        chkCScan.SetValue(rec.ScanMemory ? 1 : 0);
        cmbScramble.SetListIndex(ScramblePosition(rec.Scramble));
        txtCTag.SetText(rec.ChTag);

        if (CapabilitiesOf(gModelType).landMobileTones) {
            optCWide[rec.Narrow ? 1 : 0].SetValue(true);
            cmbCTCSS[0].SetListIndex(PositionOfValue(cmbCTCSS[0], rec.TxCTCSS));
            cmbCTCSS[1].SetListIndex(PositionOfValue(cmbCTCSS[1], rec.RxCTCSS));
            cmbDCS[0].SetListIndex(PositionOfValue(cmbDCS[0], rec.TxDCS));
            cmbDCS[1].SetListIndex(PositionOfValue(cmbDCS[1], rec.RxDCS));
            chkComp.SetValue(rec.RxComp ? 1 : 0);
        }
    }

    host_.DisableAllPanels();
    host_.BringToFront(Panel::C);
    host_.SetPanelEnabled(Panel::C, true);

    EnableChannelControls(chkCEnable.Ticked());
    if (GetBit(gImage, imageaddr::kDestinationBit) == 0) {
        cmbScramble.SetEnabled(false);
        lblCScramble.SetEnabled(false);
    }
    if (GetNarrowRuleState(rec, gModelType, TheClock().Today()) == NarrowRuleState::Required) {
        LockWideNarrow();
    }
    // The COMP box follows the receive code just shown.
    cmbDCS_Click(1);
}

void ChannelPage::LockWideNarrow() {
    optCWide[0].SetEnabled(false);
    optCWide[1].SetEnabled(false);
    optCWide[0].SetValue(false);
    optCWide[1].SetValue(true);
}

}  // namespace pages
