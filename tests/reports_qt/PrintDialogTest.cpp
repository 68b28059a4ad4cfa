// The print command through Qt's own printer dialog and message box on the offscreen platform: cancel,
// a dialog that leaves no printer, a printer that cannot start the document, and the wait pointer.
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/Platform.h"
#include "platform/qt/QtPrompter.h"
#include "reports/qt/PrintReportQt.h"
#include "tests/reports_qt/PrintPdfSupport.h"

using namespace print_pdf;

namespace {

// Acts on the printer dialog and on message boxes once each is up, and notes the pointer then.
class DialogScript : public QObject {
  public:
    // Called from a zero timer after the dialog has come up, not from inside the Show event. Left
    // empty, a dialog is only counted and nobody answers it.
    std::function<void(QPrintDialog*)> onPrintDialog;
    int printDialogs = 0;
    int boxes = 0;
    QString boxText, boxTitle;
    // Stays false until a box shows, so a test that checks it also fails when no box came up.
    bool pointerNormalAtBox = false;

    // The filter sits on the application object, so it also sees dialogs and boxes that the code
    // under test creates itself and never hands out.
    DialogScript() { qApp->installEventFilter(this); }
    ~DialogScript() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        if (auto* dialog = qobject_cast<QPrintDialog*>(o)) {
            ++printDialogs;
            QPointer<QPrintDialog> p(dialog);
            // The zero timer lets the Show event finish first, so the dialog is answered from its
            // event loop. QPointer turns null if the dialog is deleted meanwhile, and `this` as
            // context drops the call once the script is gone.
            QTimer::singleShot(0, this, [this, p] {
                if (p && onPrintDialog) onPrintDialog(p);
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(o)) {
            ++boxes;
            // Text and title are copied now, because the box may no longer exist when the test
            // compares them.
            boxText = box->text();
            boxTitle = box->windowTitle();
            // overrideCursor() is null only when no override is in force, so true means the wait
            // pointer was taken off before the box appeared.
            pointerNormalAtBox = QApplication::overrideCursor() == nullptr;
            QPointer<QMessageBox> p(box);
            QTimer::singleShot(0, this, [p] {
                if (p) p->accept();
            });
        }
        // False passes the event on to its receiver; the script only watches.
        return false;
    }
};

}  // namespace

class PrintDialogTest : public QObject {
    Q_OBJECT

    RadioData data_;
    std::string name_ = "KV510";
    QtPrompter prompter_;

    PrintSource Source() const { return {data_, 5, name_, gChannelPlan, gTitleColPrint}; }

  private slots:
    void initTestCase() {
        // No printer of this machine may be reached: the system's print service is a socket that does
        // not exist.
        static QTemporaryDir noCups;
        // Has to be set before the first printer lookup, since the CUPS client library takes its
        // server from this variable.
        qputenv("CUPS_SERVER", (noCups.path() + "/no-cupsd.sock").toUtf8());
        ResetForPrint();
        // The message box title is compared with this text later on.
        gAppTitle = "PC Program for KV510 Series";
        data_ = NewData(5);
    }
    void cleanupTestCase() { ResetProgramState(); }

    void cancelInThePrinterDialogPrintsNothingAndSaysNothing() {
        DialogScript script;
        bool optionsOk = false;
        script.onPrintDialog = [&](QPrintDialog* d) {
            // The options can be read only while the dialog is up. The result is kept for a check
            // after the run, because a QVERIFY in here would return from the lambda alone.
            optionsOk = !d->testOption(QAbstractPrintDialog::PrintToFile) &&
                        !d->testOption(QAbstractPrintDialog::PrintSelection) &&
                        !d->testOption(QAbstractPrintDialog::PrintPageRange);
            d->reject();
        };
        QWidget parent;
        const RadioData before = data_;
        QCOMPARE(RunPrintReport(&parent, prompter_, Source()), PrintOutcome::Cancelled);
        QCOMPARE(script.printDialogs, 1);
        QVERIFY(optionsOk);
        QCOMPARE(script.boxes, 0);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(data_ == before);
    }

    void aDialogThatLeavesNoPrinterEndsWithTheMessage() {
        DialogScript script;
        script.onPrintDialog = [](QPrintDialog* d) { d->accept(); };
        QWidget parent;
        QCOMPARE(RunPrintReport(&parent, prompter_, Source()), PrintOutcome::Failed);
        QCOMPARE(script.printDialogs, 1);
        QCOMPARE(script.boxes, 1);
        QCOMPARE(script.boxText, QString("Print Error!!"));
        QCOMPARE(script.boxTitle, QString("PC Program for KV510 Series"));
        QVERIFY(script.pointerNormalAtBox);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void aPrinterThatCannotStartTheDocumentEndsWithTheMessage() {
        DialogScript script;
        QTemporaryDir dir;
        // The folder is never created, so the PDF file cannot be opened for writing.
        const QString path = dir.filePath("missing-folder/report.pdf");
        QCOMPARE(RenderPrintReportPdf(path, prompter_, Source()), PrintOutcome::Failed);
        QCOMPARE(script.boxes, 1);
        QCOMPARE(script.boxText, QString("Print Error!!"));
        QVERIFY(script.pointerNormalAtBox);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(!QFile::exists(path));
    }

    void theWaitPointerIsOneAndIsGoneWithTheTarget() {
        QPrinter printer;
        {
            QtPrintTarget target(nullptr, printer, false);
            target.SetWaitCursor(true);
            // Qt stacks override cursors, and each one needs its own restore. If the second call
            // pushed another, the single SetWaitCursor(false) below would leave one behind and the
            // null check would fail.
            target.SetWaitCursor(true);
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            target.SetWaitCursor(false);
            QVERIFY(QApplication::overrideCursor() == nullptr);
            // Left on deliberately: the end of the block destroys the target, whose destructor has
            // to restore the pointer. The printer is declared outside and outlives it.
            target.SetWaitCursor(true);
        }
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(PrintDialogTest)
#include "PrintDialogTest.moc"
