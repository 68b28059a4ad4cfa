// What the text report window tests share: a wait for the modal report window with its report built.
#pragma once

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>

#include "reports/TextReportDialog.h"
#include "reports/qt/TextReportWindow.h"

// Once the report window is up and its report built, runs action on it (from the window's own loop).
inline void WhenReportShown(std::function<void(TextReportWindow&)> action) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto* w = qobject_cast<TextReportWindow*>(QApplication::activeModalWidget());
        if (!w || !w->isEnabled() || w->txtPrn->toPlainText() == kTextReportWaitText) return;
        poll->stop();
        poll->deleteLater();
        action(*w);
    });
    poll->start();
}
