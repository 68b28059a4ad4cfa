// What the end-to-end run of the setup pages uses: real message boxes and file dialogs answered as a
// user answers them, the page widgets driven by mouse and keys with the records each edit should make,
// and records and images compared.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/shell/FileDialogEnter.h"
#include "model/Codec.h"
#include "model/Rules.h"
#include "model/State.h"
#include "shell/MainWindow.h"

// Watches the top-level windows for a message box and answers each one with the next button of its
// script (OK when the script is empty), as a user clicks it; every box is recorded.
class BoxAnswers : public QObject {
  public:
    struct Seen {
        QString title, text;
    };

    BoxAnswers() {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start();
    }

    void Answer(QMessageBox::StandardButton b) { script_.push_back(b); }
    std::vector<Seen> seen;
    int unanswerable = 0;  // boxes without the scripted button (closed with Escape)

    int Count(const QString& text) const {
        int n = 0;
        for (const Seen& s : seen) n += s.text == text ? 1 : 0;
        return n;
    }

  private:
    void Look() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || box == last_) continue;
            last_ = box;
            seen.push_back({box->windowTitle(), box->text()});
            QMessageBox::StandardButton want = QMessageBox::Ok;
            if (!script_.empty()) {
                want = script_.front();
                script_.pop_front();
            }
            if (QAbstractButton* button = box->button(want)) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                ++unanswerable;
                QTest::keyClick(box, Qt::Key_Escape);
            }
            return;
        }
    }

    QTimer timer_;
    QPointer<QMessageBox> last_;
    std::deque<QMessageBox::StandardButton> script_;
};

// Answers every file dialog that comes up: the path typed into its name box and Enter pressed.
class FileDialogAnswer : public QObject {
  public:
    explicit FileDialogAnswer(QString path) : path_(std::move(path)) { qApp->installEventFilter(this); }
    ~FileDialogAnswer() override { qApp->removeEventFilter(this); }
    int shown = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show) return false;
        ++shown;
        QPointer<QFileDialog> guard(dialog);
        QTimer::singleShot(50, dialog, [guard, path = path_] {
            if (!guard) return;
            auto* edit = guard->findChild<QLineEdit*>("fileNameEdit");
            if (!edit) {
                guard->reject();
                return;
            }
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, path);
            PressEnterUntilClosed(guard, edit);
        });
        return false;
    }

  private:
    QString path_;
};

// The window active again after a box or dialog closed, as the window system makes it (the offscreen
// platform leaves no window active).
inline bool Reactivate(QWidget* window) {
    QTest::qWait(20);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// A click into a widget near its left edge, where check boxes have their box.
inline void ClickOn(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// Item `item` of a list chosen as a user does with the keyboard in its open popup: a click opens it, the
// arrow keys move to the item and Enter takes it. False when the list cannot be used.
inline bool PickItem(QComboBox* combo, int item) {
    if (!combo || !combo->isVisible() || !combo->isEnabled() || item < 0 || item >= combo->count())
        return false;
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000)) return false;
    int at = view->currentIndex().row();
    for (; at < item; ++at) QTest::keyClick(view, Qt::Key_Down);
    for (; at > item; --at) QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    return QTest::qWaitFor([view] { return !view->isVisible(); }, 2000) && combo->currentIndex() == item;
}

// Text typed into a box after a click into it and Ctrl+A; Tab pressed afterwards when tabAway.
inline void TypeInto(QWidget* box, const QString& text, bool tabAway) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    if (tabAway) QTest::keyClick(box, Qt::Key_Tab);
}

// The addresses 0 .. imageLast at which two images differ.
inline std::vector<int> Differences(const Image& a, const Image& b, int imageLast) {
    std::vector<int> out;
    for (int i = 0; i <= imageLast; ++i) {
        if (a[static_cast<size_t>(i)] != b[static_cast<size_t>(i)]) out.push_back(i);
    }
    return out;
}

inline QString Hex(const std::vector<int>& addresses) {
    QStringList parts;
    for (int a : addresses) parts << QString::number(a, 16);
    return parts.join(' ');
}

// The parts of the records in which two data sets differ, named for a failure message.
inline QString RecordDifferences(const RadioData& a, const RadioData& b) {
    QStringList out;
    auto tables = [&out](const char* name, const auto& x, const auto& y) {
        if (x.size() != y.size()) {
            out << QString("%1 size").arg(name);
            return;
        }
        for (size_t i = 0; i < x.size(); ++i) {
            if (!(x[i] == y[i])) out << QString("%1[%2]").arg(name).arg(i);
        }
    };
    tables("chUsa", a.chUsa, b.chUsa);
    tables("chInt", a.chInt, b.chInt);
    tables("chCan", a.chCan, b.chCan);
    tables("chWx", a.chWx, b.chWx);
    tables("chExp", a.chExp, b.chExp);
    tables("memoryId", a.memoryId, b.memoryId);
    tables("groupId", a.groupId, b.groupId);
    tables("UsableGroup", a.setup.UsableGroup, b.setup.UsableGroup);
    if (!(a.setup.ExpGroup == b.setup.ExpGroup)) out << "ExpGroup";
    const CommonSetupRec &c = a.setup.Common, &d = b.setup.Common;
    const std::pair<const char*, bool> common[] = {
        {"TxPoDisplay", c.TxPoDisplay == d.TxPoDisplay},
        {"LastTxPower", c.LastTxPower == d.LastTxPower},
        {"SQL", c.SQL == d.SQL},
        {"LastChGroup", c.LastChGroup == d.LastChGroup},
        {"LastDisplayCH", c.LastDisplayCH == d.LastDisplayCH},
        {"MarineLmrCH", c.MarineLmrCH == d.MarineLmrCH},
        {"Scan", c.Scan == d.Scan},
        {"ResumeTime", c.ResumeTime == d.ResumeTime},
        {"PttScanClear", c.PttScanClear == d.PttScanClear},
        {"DualWatch", c.DualWatch == d.DualWatch},
        {"OffsetTime", c.OffsetTime == d.OffsetTime},
        {"MagneticVariation", c.MagneticVariation == d.MagneticVariation},
        {"Weather", c.Weather == d.Weather},
        {"RotaryBeep", c.RotaryBeep == d.RotaryBeep}};
    for (const auto& [name, same] : common) {
        if (!same) out << QString("Common.%1").arg(name);
    }
    if (!(a.setup.Dsc == b.setup.Dsc)) out << "Dsc";
    if (!(a.setup.Atis == b.setup.Atis)) out << "Atis";
    return out.join(' ');
}

// The records of a data set without its image.
inline RadioData RecordsOf(const RadioData& d) {
    RadioData r = d;
    r.image = {};
    return r;
}

// The records and image a data set has once the program has prepared it for the radio.
inline RadioData Prepared(const RadioData& d, int model, std::chrono::year_month_day today) {
    RadioData p = d;
    EncodeImage(p, model, today);
    FixLastChannel(p, model);
    return p;
}

// One change made through a widget, as it should land in the records. Each sets its fields to the
// values the user chose, so that applying it to records that already hold it changes nothing.
struct Edit {
    QString what;
    std::function<void(RadioData&)> apply;
    std::function<void(RadioData&)> readBack;  // what a read of the radio gives back; empty: apply
    bool ownsBytes = true;                     // changes the image by itself
};

// Drives the page widgets of the main window and keeps the records the edits should have made.
class EditSession {
  public:
    EditSession(MainWindow& w, const RadioData& start) : expected(start), w_(w) {}

    RadioData expected;
    std::vector<Edit> edits;

    template <class W = QWidget>
    W* Widget(const pages::Control& c) const {
        return qobject_cast<W*>(w_.WidgetOf(c));
    }
    bool Usable(const pages::Control& c) const {
        QWidget* widget = Widget(c);
        return widget && widget->isVisible() && widget->isEnabled();
    }
    // An edit made: true when the records now hold what it should have made, and nothing else changed.
    bool Note(const QString& what, std::function<void(RadioData&)> apply,
              std::function<void(RadioData&)> readBack = {}) {
        apply(expected);
        edits.push_back({what, std::move(apply), std::move(readBack)});
        if (RecordsOf(gData) == RecordsOf(expected)) return true;
        qWarning("%s: %s", qPrintable(what), qPrintable(RecordDifferences(gData, expected)));
        return false;
    }

    // Item `to` of the list chosen; apply gets the item's index.
    bool Choose(const pages::ComboBox& c, int to, const QString& what,
                std::function<void(RadioData&, int)> apply) {
        if (!PickItem(Widget<QComboBox>(c), to)) return false;
        return Note(what, [apply = std::move(apply), to](RadioData& d) { apply(d, to); });
    }
    // The list's next item chosen.
    bool Next(const pages::ComboBox& c, const QString& what, std::function<void(RadioData&, int)> apply) {
        auto* combo = Widget<QComboBox>(c);
        if (!combo || combo->count() < 2) return false;
        return Choose(c, (combo->currentIndex() + 1) % combo->count(), what, std::move(apply));
    }
    // The other item of a two-item list that shows a flag as item 0 (False) or 1 (True).
    bool Flip(const pages::ComboBox& c, const QString& what, std::function<bool&(RadioData&)> field) {
        return Next(c, what, [field = std::move(field)](RadioData& d, int to) { field(d) = to == 1; });
    }
    // A list whose second list follows its first (the second greyed while the first is Off): both
    // changed, the second while it can be used.
    bool FlipPair(const pages::ComboBox& first, const pages::ComboBox& second, const QString& what,
                  std::function<bool&(RadioData&)> firstField, std::function<bool&(RadioData&)> secondField) {
        if (!Usable(second)) return Flip(first, what, firstField) && Flip(second, what + " TX", secondField);
        return Flip(second, what + " TX", secondField) && Flip(first, what, firstField);
    }
    bool Tick(const pages::CheckBox& c, const QString& what, std::function<void(RadioData&)> apply) {
        auto* box = Widget<QCheckBox>(c);
        if (!box || !Usable(c)) return false;
        const bool was = box->isChecked();
        ClickOn(box);
        if (box->isChecked() == was) return false;
        return Note(what, std::move(apply));
    }

  private:
    MainWindow& w_;
};
