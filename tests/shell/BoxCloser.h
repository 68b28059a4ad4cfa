// Real message boxes in their own modal loops, answered as a user would: each box that comes up is counted
// and closed with its OK button (Escape when it has none) a moment after it is shown.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

class BoxCloser : public QObject {
  public:
    BoxCloser() { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;

    int shown = 0;
    QStringList texts, titles;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show) return false;
        ++shown;
        texts << box->text();
        titles << box->windowTitle();
        QPointer<QMessageBox> guard(box);
        QTimer::singleShot(50, this, [guard] {
            if (!guard || !guard->isVisible()) return;
            if (QAbstractButton* ok = guard->button(QMessageBox::Ok)) {
                QTest::mouseClick(ok, Qt::LeftButton);
            } else {
                QTest::keyClick(guard, Qt::Key_Escape);
            }
        });
        return false;
    }
};
