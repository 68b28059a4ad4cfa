// The Destination menu of the main window: its items follow the destination list of files/Destinations.
#include "platform/Platform.h"
#include "shell/MainWindow.h"

void MainWindow::SyncDestinationMenu() {
    const std::vector<std::string>& entries = destinations_.Entries();
    for (int i = 0; i < static_cast<int>(mnuDestinationChild.size()); ++i) {
        QAction* item = mnuDestinationChild[i];
        const bool shown = i < static_cast<int>(entries.size()) && i < kMaxDestinations;
        item->setText(shown ? QString::fromStdString(entries[i]) : QString());
        item->setVisible(shown);
        item->setChecked(shown && i == destinations_.TickedIndex());
    }
}

void MainWindow::BuildDestinationMenu() {
    mnuDestination->setEnabled(false);
    destinations_.Build(gData, gModelType);
    mnuDestination->setEnabled(true);
    SyncDestinationMenu();
}

void MainWindow::SelectDestination(int index) {
    SetHourglass(true);
    setEnabled(false);
    destinations_.Select(gData, gModelType, index);
    SyncDestinationMenu();
    setEnabled(true);
    SetHourglass(false);
}

void MainWindow::mnuDestinationChild_Click(int index) {
    SyncDestinationMenu();  // the tick follows the destination applied, not the click
    // Choose asks first, then selects the General page with the window disabled, re-initialises the data
    // and applies the destination.
    if (!destinations_.Choose(gData, gModelType, index)) {
        SyncDestinationMenu();
        return;
    }
    SyncDestinationMenu();
    mDataChanged = false;
    setEnabled(true);
    SetHourglass(false);
    FormPaint();
    update();
    tvTreeView->setFocus(Qt::OtherFocusReason);
}
