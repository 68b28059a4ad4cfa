#include "platform/qt/DialogParent.h"

#include <QApplication>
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
