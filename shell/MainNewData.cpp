// New data (start-up, File New, a change of destination), the deferred File New and the title bar.
#include "model/NewData.h"
#include "pages/PageSet.h"
#include "platform/Platform.h"
#include "shell/MainWindow.h"
#include "shell/ShellRules.h"

namespace {

constexpr int kFileNewDelayMs = 100;
constexpr int kPauseMs = 500;

}  // namespace

void MainWindow::InitNewData(bool rebuildDestinations) {
    gBusy = true;
    BuildNewData(gData, gModelType, gBandExpCodes, TheClock().Today());
    pages_->expansion.ShowExpandCode();
    pages_->InitControls();
    InitPanelBorders();
    DisableAllPanels();
    if (rebuildDestinations) {
        // The tree is built right after the destination is applied, so the destination's own refresh of
        // the tree would only be thrown away.
        deferTreeRefresh_ = true;
        BuildDestinationMenu();
        deferTreeRefresh_ = false;
    }
    BuildTree();
    SelectTreeNode("General");
    // The General page is shown also when "General" was the node shown before, for which the selection
    // alone shows nothing.
    if (!IsPanelEnabled(pictGeneral)) ShowNodePanel(FindNode("General"));
    mSelectedNodeIndex = -1;
    SetStatusText(1, QString());
    gCurrentFile.clear();
    UpdateCaption();
    UpdateGroupNodeText();
    gBusy = false;
}

void MainWindow::UpdateCaption() {
    setWindowTitle(QString::fromStdString(BuildCaption(gProductCode, gAppTitle, gCurrentFile)));
}

void MainWindow::mnuFileNew_Click() {
    if (!ValidateActiveControl()) return;
    Timer1.start(kFileNewDelayMs);
}

void MainWindow::Timer1_Timer() {
    Timer1.stop();
    Timer1.setInterval(0);
    SetHourglass(true);
    setEnabled(false);
    SelectTreeNode("General");
    TheClock().SleepMs(kPauseMs);
    InitNewData(true);
    mDataChanged = false;
    setEnabled(true);
    SetHourglass(false);
}
