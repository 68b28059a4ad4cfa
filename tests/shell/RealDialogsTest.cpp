// The main window with the real Qt boxes and file dialogs in their own modal loops: the service-mode keys
// open one dialog each, as a keyboard presses and releases them, and every box and dialog comes up over
// the main window, also while the window is disabled.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "ShellTestSupport.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtPrompter.h"

namespace fs = std::filesystem;

namespace {

// Counts the file dialogs that come up and hands each one to a script once it is shown.
class DialogWatch : public QObject {
  public:
    explicit DialogWatch(std::function<void(QFileDialog*, int)> script) : script_(std::move(script)) {
        qApp->installEventFilter(this);
    }
    ~DialogWatch() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            const int n = ++count;
            QPointer<QFileDialog> guard(dialog);
            QTimer::singleShot(50, dialog, [this, guard, n] {
                if (guard) script_(guard, n);
            });
        }
        return false;
    }

  private:
    std::function<void(QFileDialog*, int)> script_;
};

QWidget* KeyTarget(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

// A box or dialog is over the main window when it is centred on it, not on the screen.
bool OverMainWindow(QWidget* shown, MainWindow& w) {
    const QPoint d = shown->frameGeometry().center() - w.frameGeometry().center();
    return d.manhattanLength() <= 30;
}

}  // namespace

class RealDialogsTest : public QObject {
    Q_OBJECT

    // Presses key with Ctrl held on the focused tree and lets a real file dialog run: the key is released
    // once the dialog is up, the name typed and Enter pressed; any further dialog is cancelled. Gives the
    // number of dialogs that came up.
    static int PressWithRealDialog(MainWindow& w, Qt::Key key, const QString& name) {
        DialogWatch watch([key, name](QFileDialog* d, int n) {
            if (n > 1) {
                d->reject();
                return;
            }
            QTest::simulateEvent(KeyTarget(d), false, key, Qt::ControlModifier, QString(), false);
            auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
            if (!edit) {
                d->reject();
                return;
            }
            edit->setFocus();
            QTest::keyClicks(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        w.tvTreeView->setFocus();
        QTest::simulateEvent(w.tvTreeView, true, key, Qt::ControlModifier, QString(), false);
        QApplication::processEvents();
        return watch.count;
    }

  private slots:
    void serviceKeysOpenOneDialogEach() {
        QtFileDialogs dialogs;  // outlives the window
        ShellHarness h;
        InstallFileDialogs(&dialogs);
        gDebugMode = true;
        MainWindow& w = h.Start();
        gImage[0x3FF2] = 2;  // as an image read from a radio carries it

        // Ctrl is held down over all the presses, as one may do on a keyboard.
        w.tvTreeView->setFocus();
        QTest::keyPress(w.tvTreeView, Qt::Key_Control);
        const fs::path hex = h.Folder() / "export.hex";
        QCOMPARE(PressWithRealDialog(w, Qt::Key_F3, "export.hex"), 1);
        QCOMPARE(ReadBytes(hex).size(), size_t(16384));
        QVERIFY(w.isEnabled());
        // The same key again, now that it was released: a dialog again.
        QCOMPARE(PressWithRealDialog(w, Qt::Key_F3, "again.hex"), 1);
        QVERIFY(fs::exists(h.Folder() / "again.hex"));

        gChUsa[32].ChTag = "CHANGED";
        w.mDataChanged = true;
        QCOMPARE(PressWithRealDialog(w, Qt::Key_F2, "export.hex"), 1);
        QCOMPARE(gCurrentFile, QDir::toNativeSeparators(QString::fromStdString(hex.string())).toStdString());
        QVERIFY(!w.mDataChanged);
        QVERIFY(gChUsa[32].ChTag != "CHANGED");
        QTest::keyRelease(w.tvTreeView, Qt::Key_Control);
    }

    void boxesAndDialogsComeUpOverTheMainWindow() {
        QtPrompter prompter;
        QtFileDialogs dialogs;
        ShellHarness h;
        InstallPrompter(&prompter);
        InstallFileDialogs(&dialogs);
        MainWindow& w = h.Start();
        // Away from the middle of the screen, where a window without a place would come up.
        w.move(0, 0);
        QApplication::processEvents();

        for (bool disabled : {false, true}) {
            w.setEnabled(!disabled);
            bool boxOver = false, boxTakesInput = false;
            QTimer::singleShot(50, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                boxOver = OverMainWindow(box, w);
                boxTakesInput = box->isEnabled();
                QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
            });
            QCOMPARE(ThePrompter().Show("q", "t", MsgIcon::Question, MsgButtons::OkCancel),
                     MsgResult::Cancel);
            QVERIFY2(boxOver, disabled ? "disabled window" : "enabled window");
            QVERIFY(boxTakesInput);

            bool dialogOver = false, dialogTakesInput = false;
            QTimer::singleShot(50, [&] {
                auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!d) return;
                dialogOver = OverMainWindow(d, w);
                dialogTakesInput = d->isEnabled();
                d->reject();
            });
            FileDialogRequest r{"", h.Folder(), "hex files(*.hex)|*.hex", 1, ""};
            QCOMPARE(TheFileDialogs().AskSaveFile(r), std::string());
            QVERIFY2(dialogOver, disabled ? "disabled window" : "enabled window");
            QVERIFY(dialogTakesInput);
        }
        w.setEnabled(true);

        // Over a modal window of the program, the box comes up over that window.
        QDialog front(&w);
        front.setModal(true);
        front.show();
        QWidget* parent = nullptr;
        QTimer::singleShot(50, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                parent = box->parentWidget();
                box->button(QMessageBox::Ok)->click();
            }
        });
        ThePrompter().Show("done", "t", MsgIcon::Information, MsgButtons::Ok);
        QCOMPARE(parent, &front);
    }
};

QTEST_MAIN(RealDialogsTest)
#include "RealDialogsTest.moc"
