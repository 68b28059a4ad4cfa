/*
 * Chooses the window that dialogs open over and reactivates it after a modal run, with gMainWindow
 * as the fallback when no modal window is visible.
 */
#include "platform/qt/DialogParent.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> gMainWindow;

}  // namespace

void SetDialogParent(QWidget* mainWindow) {
    gMainWindow = mainWindow;
}

QWidget* DialogParent() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) return modal;
    return gMainWindow && gMainWindow->isVisible() ? gMainWindow.data() : nullptr;
}

int RunModal(QDialog& dialog) {
    // Fetched before exec, since dialog may be gone afterwards; the QPointer becomes null if the
    // window is destroyed.
    QPointer<QWidget> over = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const int result = dialog.exec();
    if (over && over->isVisible()) {
        over->raise();
        over->activateWindow();
    }
    return result;
}
