/*
 * Turns each page request into a ShowPanel call on the window; several requests share a panel, and
 * the record, child key and LMR flag passed along are not read here.
 */
#include "shell/PageProcedures.h"

#include "shell/MainWindow.h"

namespace {

std::string Upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

}  // namespace

void PageProcedures::ShowGeneralPanel() {
    w_.ShowPanel(w_.pictGeneral);
}

// A key that is neither of the two, compared in any letter case, leaves the panel in front as it
// is.
void PageProcedures::ShowSetupPanel(const std::string& key) {
    const std::string k = Upper(key);
    if (k == "USABLE") w_.ShowPanel(w_.pictUsable);
    if (k == "COMMON") w_.ShowPanel(w_.pictCommon);
}

void PageProcedures::ShowProgramRootPanel() {
    w_.ShowPanel(w_.pictGrey);
}

void PageProcedures::ShowChannelList(const std::string& key) {
    const std::string k = Upper(key);
    if (k == "PU" || k == "PI" || k == "PC") w_.ShowPanel(w_.pictB);
    if (k == "PW") w_.ShowPanel(w_.pictD);
}

void PageProcedures::ShowExpChannelList(bool) {
    w_.ShowPanel(w_.pictB);
}

// pictC also serves DispExpChannelChild, so each of the two sets its own layout before the panel
// is shown.
void PageProcedures::DispP_CH(ChannelRec&) {
    w_.SizeControlspictC(false);
    w_.ShowPanel(w_.pictC);
}

void PageProcedures::DispExpChannelChild(const std::string&, bool) {
    w_.SizeControlspictC(true);
    w_.ShowPanel(w_.pictC);
}
