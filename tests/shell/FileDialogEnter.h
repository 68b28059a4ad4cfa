// Enter in a file dialog's name box until the dialog closes. The dialog's completion list can open over the
// name while it is typed and take the Enter; on a slow machine it opens late. The list is closed and Enter
// pressed again; after about ten seconds the dialog is rejected, so a test fails instead of leaving the modal
// loop running.
#pragma once

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

inline void PressEnterUntilClosed(QFileDialog* dialog, QLineEdit* edit) {
    QPointer<QFileDialog> guard(dialog);
    QPointer<QLineEdit> box(edit);
    auto* retry = new QTimer(dialog);
    int tries = 0;
    auto press = [guard, box, retry, tries]() mutable {
        if (!guard || !guard->isVisible() || !box) return;
        if (QCompleter* c = box->completer(); c && c->popup() && c->popup()->isVisible()) c->popup()->hide();
        if (++tries > 50) {
            retry->stop();
            guard->reject();
            return;
        }
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    };
    QObject::connect(retry, &QTimer::timeout, dialog, press);
    press();
    retry->start(200);
}
