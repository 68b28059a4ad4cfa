// The Qt implementations of the platform interfaces the shell installs: message boxes, file dialogs and
// help.
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "platform/Platform.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtHelpService.h"
#include "platform/qt/QtPrompter.h"
#include "platform/testing/FakePrompter.h"

class QtPlatformTest : public QObject {
    Q_OBJECT

    // Does what a user does with the box that comes up next: presses a button or Esc.
    static void AnswerBoxSoon(std::function<void(QMessageBox*)> act) {
        // The action is copied into the timer because this method returns before the 30 ms are up.
        // Variables the action captures by reference must live until the box has closed.
        QTimer::singleShot(30, [act] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) act(box);
        });
    }

  private slots:
    void initTestCase() {
        if (const QString missing = MissingDesignFonts(); !missing.isEmpty()) QFAIL(qPrintable(missing));
        UseDesignDefaultFont();  // as the program does at start-up
    }

    void messageBoxes() {
        QtPrompter prompter;
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        AnswerBoxSoon([&](QMessageBox* box) {
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(prompter.Show("VRW data has changed.\r\nDo you want to save changes?", "Title",
                               MsgIcon::Exclamation, MsgButtons::YesNoCancel),
                 MsgResult::No);
        // The carriage return is dropped, so CR LF reaches the box as one line feed.
        QCOMPARE(text, QString("VRW data has changed.\nDo you want to save changes?"));
        QCOMPARE(title, QString("Title"));
        QCOMPARE(icon, QMessageBox::Warning);

        // Esc is Cancel where the box has one.
        for (MsgButtons buttons : {MsgButtons::OkCancel, MsgButtons::YesNoCancel, MsgButtons::RetryCancel}) {
            AnswerBoxSoon([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
            QCOMPARE(prompter.Show("q", "t", MsgIcon::Question, buttons), MsgResult::Cancel);
        }
        // With OK as the sole button, Qt lets Esc press it, so the result is Ok and not Cancel.
        AnswerBoxSoon([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(prompter.Show("done", "t", MsgIcon::Information, MsgButtons::Ok), MsgResult::Ok);
        AnswerBoxSoon([](QMessageBox* box) { box->button(QMessageBox::Retry)->click(); });
        QCOMPARE(prompter.Show("again?", "t", MsgIcon::Critical, MsgButtons::RetryCancel), MsgResult::Retry);
        AnswerBoxSoon([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QCOMPARE(prompter.Show("sure?", "t", MsgIcon::None, MsgButtons::YesNo), MsgResult::Yes);
    }

    // A short text under a long title: the box asks for a title and a close button only, and is wide
    // enough for a frame to show its whole title in a title bar font larger than the program's, beside the
    // icon and three buttons on either side of a centred title (a button about a title line high).
    void boxesAreWideEnoughForTheirTitles_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("program") << "Complete!!" << "Program to Radio";
        QTest::newRow("read") << "Communication Error!!" << "Read from Radio";
        QTest::newRow("rx frequency") << "Data Error!!" << "Rx frequency";
        QTest::newRow("tx frequency") << "Data Error!!" << "Tx frequency";
        QTest::newRow("program title") << "different model!!" << "PC Program for KV510 Series";
    }

    void boxesAreWideEnoughForTheirTitles() {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QtPrompter prompter;
        int width = 0;
        Qt::WindowFlags flags;
        AnswerBoxSoon([&](QMessageBox* box) {
            width = box->width();
            flags = box->windowFlags();
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(prompter.Show(text.toStdString(), title.toStdString(), MsgIcon::Exclamation, MsgButtons::Ok),
                 MsgResult::Ok);
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));  // else the platform adds buttons of its own
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

        QFont desktop = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        desktop.setBold(true);
        QCOMPARE(QApplication::font().pointSizeF(), kDefaultFontPointSize);
        for (const QFont& font : {desktop, DesignSansFont(kDefaultFontPointSize * 4 / 3, true)}) {
            const QFontMetrics fm(font);
            const int needed = fm.horizontalAdvance(title) + 2 * 4 * fm.height();
            QVERIFY2(width >= needed, qPrintable(QString("%1 px for %2 px in %3 %4 pt")
                                                     .arg(width)
                                                     .arg(needed)
                                                     .arg(font.family())
                                                     .arg(font.pointSizeF())));
        }
    }

    // A title longer than the screen is wide: the box stays on the screen, at least two thirds of it wide,
    // its text and buttons as they are.
    void boxesForLongTitlesStayOnTheScreen() {
        QtPrompter prompter;
        const QString title = QString("Program to Radio ").repeated(20);
        int width = 0, screen = 0;
        QString shownTitle, shownText;
        AnswerBoxSoon([&](QMessageBox* box) {
            width = box->width();
            screen = box->screen()->availableGeometry().width();
            shownTitle = box->windowTitle();
            shownText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(prompter.Show("Complete!!", title.toStdString(), MsgIcon::Information, MsgButtons::Ok),
                 MsgResult::Ok);
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownText, QString("Complete!!"));
        QVERIFY2(width >= screen * 2 / 3 && width <= screen,
                 qPrintable(QString("%1 px of %2").arg(width).arg(screen)));
    }

    void nameFilters() {
        // Four parts between the bars make two filters, text first and pattern second. The pattern
        // *.* turns into *, which also matches names without a dot.
        QCOMPARE(ToQtNameFilters("dat files(*.dat)|*.dat|All files(*.*)|*.*"),
                 (QStringList{"dat files(*.dat) (*.dat)", "All files(*.*) (*)"}));
        // Qt separates patterns with spaces, so the semicolon is replaced.
        QCOMPARE(ToQtNameFilters("text|*.txt;*.log"), (QStringList{"text (*.txt *.log)"}));
        // Empty input gives no filters, not one empty filter.
        QCOMPARE(ToQtNameFilters(""), QStringList{});
    }

    void openDialogTakesOnlyAnExistingFile() {
        QTemporaryDir dir;
        const std::string existing = (dir.path() + "/a.dat").toStdString();
        std::ofstream(existing) << "x";
        QtFileDialogs dialogs;
        // The 2 picks the second filter counting from one, as the check on the selected filter
        // below shows.
        FileDialogRequest r{"", dir.path().toStdString(), "dat files(*.dat)|*.dat|All files(*.*)|*.*", 2, ""};
        QString shownTitle;
        QStringList shownFilters;
        QString selectedFilter;
        auto answer = [&](const QString& name, bool accept) {
            // Name and accept are captured by value, since the timer outlives this call; the shown
            // values go to the test's own variables.
            QTimer::singleShot(50, [&, name, accept] {
                auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!d) return;
                shownTitle = d->windowTitle();
                shownFilters = d->nameFilters();
                selectedFilter = d->selectedNameFilter();
                if (!accept) {
                    d->reject();
                    return;
                }
                // The name typed into the name box, then Enter.
                if (auto* edit = d->findChild<QLineEdit*>("fileNameEdit")) edit->setText(name);
                // A name the dialog does not take leaves it open after its own message: then give up.
                QTimer::singleShot(50, d, [d] {
                    // Queued before accept, because a refused name opens a message box whose event
                    // loop holds accept up until this closes it.
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                        box->close();
                    // The short delay lets the message box's loop end before the dialog is
                    // rejected. With d as context, Qt drops the timer if the dialog is destroyed
                    // first.
                    QTimer::singleShot(20, d, [d] { d->reject(); });
                });
                // Called by name because accept is protected in QFileDialog.
                QMetaObject::invokeMethod(d, "accept");
            });
        };
        answer("a.dat", true);
        QCOMPARE(dialogs.AskOpenFile(r), existing);
        QVERIFY(!shownTitle.isEmpty());  // the system's own title
        QCOMPARE(shownFilters.size(), 2);
        QCOMPARE(selectedFilter, QString("All files(*.*)"));  // shown as the program's text
        answer("missing.dat", true);
        // A refused name ends like a cancelled dialog, with an empty path.
        QCOMPARE(dialogs.AskOpenFile(r), std::string());
        answer("a.dat", false);
        QCOMPARE(dialogs.AskOpenFile(r), std::string());
        // Saving accepts a name that does not exist yet, and no overwrite question comes up.
        answer("new.dat", true);
        QCOMPARE(dialogs.AskSaveFile(r), (dir.path() + "/new.dat").toStdString());
    }

    void helpOpensTheFileOrSaysThereIsNone() {
        FakePrompter prompter;
        InstallPrompter(&prompter);
        std::vector<std::filesystem::path> opened;
        bool viewerTakes = true;
        // Captures viewerTakes by reference, so changing it later changes what the same callback
        // returns.
        QtHelpService help([&](const std::filesystem::path& p) {
            opened.push_back(p);
            return viewerTakes;
        });
        help.SetBoxTitle("PC Program for KV510 Series");
        QTemporaryDir dir;
        const std::filesystem::path file = dir.path().toStdString() + "/KM704.CHM";
        help.SetHelpFile(file);
        help.ShowTopic(1054);  // no file yet
        QVERIFY(opened.empty());
        QCOMPARE(prompter.boxes.size(), size_t(1));
        QCOMPARE(prompter.boxes[0].text, std::string(kNoHelpText));
        QCOMPARE(prompter.boxes[0].title, std::string("PC Program for KV510 Series"));
        QCOMPARE(prompter.boxes[0].icon, MsgIcon::Information);
        // Created after SetHelpFile, so this also shows that the file is looked for when a topic
        // is asked for. The temporary stream closes at the end of the statement.
        std::ofstream(file) << "help";
        help.ShowTopic(1022);
        QCOMPARE(opened, std::vector<std::filesystem::path>{file});
        QCOMPARE(help.LastContextId(), 1022);
        // Still one box, the one from before the file existed: a successful opening adds none.
        QCOMPARE(prompter.boxes.size(), size_t(1));
        viewerTakes = false;  // no viewer for the file: as if there were no help
        help.ShowTopic(1);
        QCOMPARE(prompter.boxes.size(), size_t(2));
        // The installed pointer refers to a local object, so it is taken out before that object
        // goes.
        InstallPrompter(nullptr);
    }
};

QTEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
