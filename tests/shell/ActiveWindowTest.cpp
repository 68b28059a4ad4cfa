// After a box or dialog of the program closes, the window it came up over is the active one again, so
// the next key on the keyboard reaches it without a click: a box over the main window, a file dialog, the
// About box, a transfer whose "Complete!!" box closes its dialog, and a box over the transfer dialog that
// stays open. Every box and dialog is the real one in its own modal loop.
#include <QFileDialog>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "BoxCloser.h"
#include "TransferTestSupport.h"
#include "model/Codec.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtPrompter.h"

namespace {

constexpr int kModel = 1;  // 8 KB: the quicker full transfer

// Closes every dialog but the boxes and the transfer dialog with Esc, a moment after it is shown.
class DialogCloser : public QObject {
  public:
    DialogCloser() { qApp->installEventFilter(this); }
    ~DialogCloser() override { qApp->removeEventFilter(this); }
    DialogCloser(const DialogCloser&) = delete;
    DialogCloser& operator=(const DialogCloser&) = delete;
    QStringList titles;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show || qobject_cast<QMessageBox*>(dialog) ||
            qobject_cast<TransferWindow*>(dialog))
            return false;
        titles << dialog->windowTitle();
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(50, this, [guard] {
            if (guard && guard->isVisible()) QTest::keyClick(guard, Qt::Key_Escape);
        });
        return false;
    }
};

// Notes the window each key press reaches.
class KeyWatch : public QObject {
  public:
    KeyWatch() { qApp->installEventFilter(this); }
    ~KeyWatch() override { qApp->removeEventFilter(this); }
    KeyWatch(const KeyWatch&) = delete;
    KeyWatch& operator=(const KeyWatch&) = delete;
    QWidget* reached = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && !reached) {
            if (auto* w = qobject_cast<QWidget*>(watched)) reached = w->window();
        }
        return false;
    }
};

// The window system's pending work done: the window it has made active.
QWidget* ActiveWhenSettled() {
    for (int i = 0; i < 5; ++i) QTest::qWait(10);
    return QApplication::activeWindow();
}

// A key pressed on the keyboard: it goes to the window the system made active, or nowhere. Gives the
// window it reached.
QWidget* PressOnKeyboard(Qt::Key key) {
    KeyWatch watch;
    if (QWindow* target = QGuiApplication::focusWindow()) QTest::keyClick(target, key);
    QApplication::processEvents();
    return watch.reached;
}

// A radio that answers a read with the settings of the window's model, or of another model.
std::vector<uint8_t> RadioImage(int model, bool wrongModel) {
    RadioData radio = gData;
    EncodeImage(radio, model,
                std::chrono::year_month_day{std::chrono::year(2012), std::chrono::May, std::chrono::day(7)});
    std::vector<uint8_t> img = ImageBytes(radio);
    Identify(img, model, gImage[0xA8]);
    if (wrongModel) {
        int32_t a1 = 0, a2 = 0;
        GetModelCodeAddrs(model, a1, a2);
        for (int32_t a : {a1, a2}) img[size_t(a)] ^= 0x01;
    }
    return img;
}

}  // namespace

class ActiveWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void keysReachTheWindowAfterAModalOne_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");  // the text of the box that comes up, if one does
        QTest::newRow("message box") << "box" << "VRW data has changed.\nDo you want to save changes?";
        QTest::newRow("file dialog") << "file" << "";
        QTest::newRow("About box") << "about" << "";
        QTest::newRow("transfer dialog after Complete!!") << "transfer" << "Complete!!";
        QTest::newRow("box over the transfer dialog") << "over transfer" << "ModelType Error !!";
    }

    void keysReachTheWindowAfterAModalOne() {
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        TransferShell h;
        MainWindow& w = h.Start(kModel);
        QtPrompter prompter;
        QtFileDialogs dialogs;
        InstallPrompter(&prompter);
        InstallFileDialogs(&dialogs);
        BoxCloser boxes;
        DialogCloser closer;
        w.tvTreeView->setFocus();
        QTRY_COMPARE(QApplication::activeWindow(), &w);

        if (kind == "box") {
            // Exit with unsaved edits asks; Esc cancels and the window stays.
            w.mDataChanged = true;
            w.mnuFileExit->trigger();
            QVERIFY(w.isVisible());
            QCOMPARE(boxes.texts, QStringList{shown});
        } else if (kind == "file") {
            w.mnuFileOpen->trigger();
            QCOMPARE(closer.titles.size(), 1);
        } else if (kind == "about") {
            w.mnuHelpAbout->trigger();
            QCOMPARE(closer.titles.size(), 1);
        } else {
            const bool over = kind == "over transfer";
            std::string error;
            QVERIFY2(h.StartRadio(kModel, RadioImage(kModel, over), {}, error), error.c_str());
            bool dialogActive = false, keyReachedDialog = false;
            const DialogRun run = RunTransferCommand([&] { w.mnuTransferRead->trigger(); }, {},
                                                     [&](TransferWindow& dialog) {
                                                         dialogActive = ActiveWhenSettled() == &dialog;
                                                         // Esc is the dialog's Cancel.
                                                         keyReachedDialog =
                                                             PressOnKeyboard(Qt::Key_Escape) == &dialog;
                                                         if (dialog.isVisible()) dialog.reject();
                                                     });
            QVERIFY(!run.timedOut);
            QCOMPARE(boxes.texts, QStringList{shown});
            QCOMPARE(run.closedByItself, !over);
            if (over) {
                QVERIFY(dialogActive);
                QVERIFY(keyReachedDialog);
            }
            QCOMPARE(h.emulator.Stop(), 0);
        }

        QCOMPARE(ActiveWhenSettled(), &w);
        // F1 on the keyboard reaches the main window and opens the help.
        const size_t topics = h.help.topics.size();
        QCOMPARE(PressOnKeyboard(Qt::Key_F1), &w);
        QCOMPARE(h.help.topics.size(), topics + 1);
        InstallFileDialogs(&h.dialogs);
        InstallPrompter(&h.prompter);
    }
};

QTEST_MAIN(ActiveWindowTest)
#include "ActiveWindowTest.moc"
