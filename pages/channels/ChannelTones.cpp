// The tone and bandwidth handlers, and the channel page's check before a command.
#include "model/State.h"
#include "model/TextChars.h"
#include "pages/channels/ChannelPage.h"
#include "platform/Platform.h"

namespace pages {

void ChannelPage::cmbCTCSS_Click(int index) {
    if (gBusy || !PageEnabled() || index < 0 || index > 1) return;
    ChannelRec* rec = CurrentExpRecord();
    // Without a selected item (a stored tone the list does not hold) the record keeps its value.
    if (rec && cmbCTCSS[index].ListIndex() >= 0) {
        int16_t& tone = index == 0 ? rec->TxCTCSS : rec->RxCTCSS;
        tone = static_cast<int16_t>(cmbCTCSS[index].SelectedData());
        if (tone != 0) {
            // A tone and a code exclude each other in one direction.
            (index == 0 ? rec->TxDCS : rec->RxDCS) = 0;
            cmbDCS[index].SetListIndex(0);
        }
    }
    host_.MarkDataChanged();
}

void ChannelPage::cmbDCS_Click(int index) {
    if (gBusy || !PageEnabled() || index < 0 || index > 1) return;
    if (ChannelRec* rec = CurrentExpRecord()) {
        int16_t& code = index == 0 ? rec->TxDCS : rec->RxDCS;
        if (cmbDCS[index].ListIndex() >= 0) code = static_cast<int16_t>(cmbDCS[index].SelectedData());
        // The record's code decides, also where the page has no tone lists to show it (a record from an
        // image or a file may hold a code and a tone).
        if (code != 0) {
            (index == 0 ? rec->TxCTCSS : rec->RxCTCSS) = 0;
            cmbCTCSS[index].SetListIndex(0);
        }
        if (index == 1) {
            // COMP only means something for a receive code; the stored RxComp is kept either way.
            const bool usable = rec->RxDCS != 0 && cmbDCS[1].Enabled();
            chkComp.SetEnabled(usable);
            lblComp.SetEnabled(usable);
        }
    }
    host_.MarkDataChanged();
}

void ChannelPage::chkComp_Click() {
    if (gBusy || !PageEnabled()) return;
    if (ChannelRec* rec = CurrentExpRecord()) rec->RxComp = chkComp.Ticked();
    host_.MarkDataChanged();
}

void ChannelPage::optCWide_Click(int index) {
    // A disabled option is chosen only by the narrowband lock, which stores nothing.
    if (gBusy || !PageEnabled() || index < 0 || index > 1 || !optCWide[index].Enabled()) return;
    if (ChannelRec* rec = CurrentRecord()) rec->Narrow = index != 0;
    host_.MarkDataChanged();
}

bool ChannelPage::ValidateChannelPage() {
    if (!PageEnabled()) return true;
    bool cancel = false;
    const Control* focused = host_.Focus().Focused();
    if (focused == &txtCRF) {
        txtCRF.onValidate(cancel);
    } else if (focused == &txtCTF) {
        txtCTF.onValidate(cancel);
    }
    // An LMR/EXP channel that is on needs a receive frequency and a whole display number; a blank one that
    // only shows as in use is not asked for data it never had.
    if (chkCEnable.Ticked() && !txtCRF.Locked() && CurrentRecordIsOn() &&
        (txtCRF.Text().find("---") != std::string::npos || CountChars(txtCN[0].Text()) < 2)) {
        ThePrompter().Show("Data Error!!\r\nPlease input correct data.", gAppTitle, MsgIcon::Exclamation,
                           MsgButtons::Ok);
        cancel = true;
    }
    return !cancel;
}

}  // namespace pages
