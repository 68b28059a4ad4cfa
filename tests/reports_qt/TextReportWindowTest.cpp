// The text report window on the offscreen platform: its controls, the wait text and the built report,
// its layout when resized, and File > Save As through the real file dialog and the real message box.
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "files/TextReportFile.h"
#include "tests/shell/FileDialogEnter.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "model/State.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtPrompter.h"
#include "platform/qt/Twips.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"
#include "reports/TextReport.h"
#include "reports/qt/TextReportWindow.h"
#include "tests/reports_qt/ReportWindowSupport.h"

namespace fs = std::filesystem;

namespace {

// Drives the real report window from inside its own modal loops and checks what it leaves behind.
// init rebuilds the global program state, the radio data and an empty folder, so window and
// expected text come from the same input. The first two tests build the window directly; the
// others queue a callback, then call ShowTextReportWindow, which gives control back once the
// callback has closed the window. Dialogs opened meanwhile are answered by an application-wide
// event filter. Results are noted in locals and checked after the loops have ended.
int Px(int twips) {
    return TwipsToPixels(twips);
}

// Binary mode keeps each CR LF as stored, which the byte comparison needs. A file that cannot be
// opened gives an empty string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The report ends its lines with CR LF, while the text box gives its plain text back with LF
// alone, so the two compare equal only after this change.
QString Shown(const std::string& text) {
    return QString::fromStdString(text).replace("\r\n", "\n");
}

// Runs a script on the first file dialog and the first message box that come up, once each is shown.
class DialogScript : public QObject {
  public:
    std::function<void(QFileDialog*)> onFileDialog;
    std::function<void(QMessageBox*)> onBox;
    // The counters rise on each show event, even with no callback set, so a test can also prove
    // that no box came up.
    int fileDialogs = 0;
    int boxes = 0;

    // A filter on the application sees the events of dialogs created deep inside the window's
    // code, to which the test has no pointer.
    DialogScript() { qApp->installEventFilter(this); }
    ~DialogScript() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* d = qobject_cast<QFileDialog*>(watched)) {
            ++fileDialogs;
            QPointer<QFileDialog> guard(d);
            // The show event arrives before the dialog's modal loop is running, so the callback
            // waits 50 ms and then runs inside that loop. With the dialog as context the timer
            // dies with it. The lambda also holds this, so the script must outlive the wait.
            QTimer::singleShot(50, d, [this, guard] {
                if (guard && onFileDialog) onFileDialog(guard);
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            ++boxes;
            QPointer<QMessageBox> guard(box);
            QTimer::singleShot(50, box, [this, guard] {
                if (guard && onBox) onBox(guard);
            });
        }
        // False passes the event on, so the dialog is shown as usual.
        return false;
    }
};

// Finds the name box by the object name Qt's own file dialog gives it. If there is none, the
// dialog is rejected, since otherwise its modal loop would never end and the test would hang.
void TypeNameAndEnter(QFileDialog* d, const QString& name) {
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    if (!edit) {
        d->reject();
        return;
    }
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, name);
    PressEnterUntilClosed(d, edit);
}

}  // namespace

// Qt Test runs all slots on one object, so these members carry over from test to test unless init
// renews them.
class TextReportWindowTest : public QObject {
    Q_OBJECT

    RadioData data;
    FakePrompter prompter;
    FakeClock clock;
    QtFileDialogs fileDialogs;
    std::unique_ptr<QTemporaryDir> dir;  // a fresh one for each test

    // Only the prompter varies: the fake one records boxes, the real one shows them. The file
    // dialogs and the save function are real in each test.
    TextReportWindowServices Services(Prompter& p) { return {fileDialogs, p, clock, SaveTextReportFile}; }
    fs::path Folder() const { return dir->path().toStdString(); }
    fs::path Path(const char* name) const { return Folder() / name; }

  private slots:
    void init() {
        ResetProgramState();
        InitChannelPlan();
        LoadWxPlan();
        data = RadioData{};
        using namespace std::chrono;
        // The fixed date keeps the data the same whatever day the test runs.
        BuildNewData(data, 5, BandExpansionCodes{}, year_month_day{year(2026), June, day(15)});
        // The literal is split because a hex escape takes every hex digit that follows: unsplit,
        // the C of COLE would be read as part of \x89.
        data.chUsa[32].ChTag =
            "\xC3\x89"
            "COLE";  // a name outside ASCII
        gModelName = "KV510";
        gAppTitle = "PC Program for KV510 Series";
        prompter.boxes.clear();
        // Assigning the new folder destroys the previous QTemporaryDir, which deletes its folder
        // from disk.
        dir = std::make_unique<QTemporaryDir>();
    }

    void opensWithTheWaitTextThenShowsTheReport() {
        TextReportWindow w(Services(prompter), data, 5, gChannelPlan);
        QCOMPARE(w.windowTitle(), QString("Print to File"));
        QVERIFY(w.isModal());
        QCOMPARE(w.txtPrn->toPlainText(), QString("Now, making text image. Please wait..."));

        // The read-only fixed-pitch box, the OK button and the window's own menu.
        QVERIFY(w.txtPrn->isReadOnly());
        QVERIFY(w.txtPrn->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(w.txtPrn->lineWrapMode(), QPlainTextEdit::NoWrap);
        // QFontInfo tells the font really used, so a substituted family fails here.
        QCOMPARE(QFontInfo(w.txtPrn->font()).family(), QString("Liberation Mono"));
        QVERIFY(w.txtPrn->font().bold());
        QCOMPARE(w.txtPrn->font().pointSizeF(), 8.25);
        QCOMPARE(w.cmdOK->text(), QString("OK"));
        QCOMPARE(QFontInfo(w.cmdOK->font()).family(), QString("Liberation Sans"));
        QVERIFY(w.cmdOK->font().bold());
        QCOMPARE(w.menuBar->actions().size(), 1);
        QMenu* file = w.menuBar->actions().first()->menu();
        QCOMPARE(w.menuBar->actions().first()->text(), QString("&File"));
        QCOMPARE(file->actions().size(), 2);
        QCOMPARE(file->actions()[0]->text(), QString("&Save As..."));
        QCOMPARE(file->actions()[1]->text(), QString("&Exit"));

        w.show();
        // The report is built only once the event loop runs after show, so this polls instead of
        // comparing once.
        QTRY_COMPARE(w.txtPrn->toPlainText(), Shown(BuildTextReport(data, 5, gChannelPlan)));
        QVERIFY(w.isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // init does not renew the clock. Slots run in order of declaration, so this check comes
        // before another test has used it.
        QCOMPARE(clock.sleptMs, int64_t(500));
        QVERIFY(!w.Timer1.isActive());
        QVERIFY(prompter.boxes.empty());

        // Esc does not close the window; OK does.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    void layoutFollowsTheWindowSize() {
        TextReportWindow w(Services(prompter), data, 5, gChannelPlan);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int menu = w.menuBar->height();
        // 558 x 409 pixels outside, with the frame, caption and menu of the design.
        QCOMPARE(w.width() + 2 * 4, 558);
        // The real menu height depends on style and font, so it is taken out and the design's 19
        // put in. That leaves 363 pixels below the menu: 363 + 19 + 19 + 8 = 409.
        QCOMPARE(w.height() - menu + 19 + 19 + 2 * 4, 409);
        const int W = 558 * kTwipsPerPixel, H = 409 * kTwipsPerPixel;
        // At 15 twips a pixel W is 8370, so the box is 8070 twips or 538 pixels wide.
        const QRect text(Px(100), menu, Px(W - 300), Px(H - 1300));
        QCOMPARE(w.txtPrn->geometry(), text);
        QCOMPARE(w.cmdOK->pos(), QPoint(Px((W - 1215) / 2), menu + Px(H - 1240)));
        QVERIFY(w.cmdOK->geometry().bottom() < w.height());

        // Too small for the text box: it keeps its place; enlarged again, everything is as before.
        const QSize initial = w.size();
        w.resize(40, menu + 10);
        QApplication::processEvents();
        QCOMPARE(w.txtPrn->geometry(), text);
        w.resize(initial);
        QApplication::processEvents();
        QCOMPARE(w.txtPrn->geometry(), text);
        QCOMPARE(w.cmdOK->pos(), QPoint(Px((W - 1215) / 2), menu + Px(H - 1240)));
        w.resize(initial + QSize(150, 90));
        QApplication::processEvents();
        // The growth goes wholly to the text box: 150 pixels are 2250 twips, and 8370 + 2250 - 300
        // = 10320 twips, or 688 pixels, 150 more than before.
        QCOMPARE(w.txtPrn->size(), QSize(Px(W + 150 * 15 - 300), Px(H + 90 * 15 - 1300)));
    }

    void saveAsThroughTheRealFileDialog() {
        const fs::path path = Path("boat report.txt");
        DialogScript script;
        bool saveMode = false;
        QString filter;
        // Only notes values: a failed QCOMPARE in here would return from the lambda alone and the
        // test would run on.
        script.onFileDialog = [&](QFileDialog* d) {
            saveMode = d->acceptMode() == QFileDialog::AcceptSave;
            filter = d->selectedNameFilter();
            TypeNameAndEnter(d, QString::fromStdString(path.string()));
        };
        QString shown;
        // Must be set up before ShowTextReportWindow, which blocks until the click on OK closes
        // the window.
        WhenReportShown([&](TextReportWindow& w) {
            shown = w.txtPrn->toPlainText();
            w.mnuFileSave->trigger();  // the file dialog's own modal loop runs inside
            QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        });
        ShowTextReportWindow(nullptr, Services(prompter), data, 5, gChannelPlan);

        QCOMPARE(script.fileDialogs, 1);
        QVERIFY(saveMode);
        QVERIFY2(filter.startsWith("Text files(*.txt)"), qPrintable(filter));
        QVERIFY(prompter.boxes.empty());
        const std::string bytes = ReadBytes(path);
        std::string expected = BuildTextReport(data, 5, gChannelPlan) + "\r\n";
        // The file holds one byte a character: the two UTF-8 bytes C3 89 become C9. Were the name
        // absent from the report, find would give npos and replace would throw.
        expected.replace(expected.find("\xC3\x89"), 2, "\xC9");
        QCOMPARE(bytes, expected);
        QVERIFY(bytes.starts_with("\r\n\r\n#####"));
        QCOMPARE(Shown(BuildTextReport(data, 5, gChannelPlan)), shown);
        QVERIFY(!gErrorFlag);
    }

    void cancelInTheFileDialogWritesNothing() {
        DialogScript script;
        script.onFileDialog = [](QFileDialog* d) { d->reject(); };
        bool stayed = false;
        WhenReportShown([&](TextReportWindow& w) {
            w.mnuFileSave->trigger();
            // Noted between the cancelled save and Exit, the only moment that shows the cancel
            // left the window open.
            stayed = w.isVisible();
            w.mnuFileExit->trigger();
        });
        ShowTextReportWindow(nullptr, Services(prompter), data, 5, gChannelPlan);
        QCOMPARE(script.fileDialogs, 1);
        QCOMPARE(script.boxes, 0);
        QVERIFY(stayed);
        QVERIFY(prompter.boxes.empty());
        QVERIFY(fs::is_empty(Folder()));
        QVERIFY(gAbortFlag);
    }

    void aFailedSaveShowsTheRealMessageBoxAndTheWindowStays() {
        QtPrompter realPrompter;
        // The folder is never created, so opening the file for writing must fail.
        const fs::path path = Path("missing folder/report.txt");
        DialogScript script;
        script.onFileDialog = [&](QFileDialog* d) {
            TypeNameAndEnter(d, QString::fromStdString(path.string()));
        };
        QString boxText, boxTitle;
        QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
        script.onBox = [&](QMessageBox* box) {
            boxText = box->text();
            boxTitle = box->windowTitle();
            boxIcon = box->icon();
            // Ends the box's modal loop; until then the trigger call below cannot return.
            box->button(QMessageBox::Ok)->click();
        };
        bool stayed = false;
        WhenReportShown([&](TextReportWindow& w) {
            w.mnuFileSave->trigger();
            stayed = w.isVisible() && w.isEnabled() && w.txtPrn->toPlainText() != kTextReportWaitText;
            w.close();
        });
        ShowTextReportWindow(nullptr, Services(realPrompter), data, 5, gChannelPlan);
        QCOMPARE(script.boxes, 1);
        QCOMPARE(boxText, QString("No such file or directory"));
        // The model name, a space and the application title, both set in init.
        QCOMPARE(boxTitle, QString("KV510 PC Program for KV510 Series"));
        QCOMPARE(boxIcon, QMessageBox::Warning);
        QVERIFY(stayed);
        QVERIFY(gErrorFlag);
        // A failed save must not create the folder either.
        QVERIFY(!fs::exists(Path("missing folder")));
    }
};

QTEST_MAIN(TextReportWindowTest)
#include "TextReportWindowTest.moc"
