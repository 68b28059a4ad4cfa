// The keyboard focus between the page controls and the settings tree, in the real main window with real
// message boxes: a field left for the tree is checked and stored as for any other control, a click on
// another node checks it once, the control left loses the focus (the weather page's marker goes), and
// coming back to it is a focus move of its own (its hint, its text selected).
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "BoxCloser.h"
#include "ShellTestSupport.h"
#include "pages/fields/Hints.h"
#include "platform/qt/QtPrompter.h"

class TreeFocusTest : public QObject {
    Q_OBJECT

    // The window active again after a box closed, as the window system makes it.
    static void Reactivate(MainWindow& w) {
        QTest::qWait(100);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    static void TypeOver(QLineEdit* box, const QString& text) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // A point of the tree where no node is.
    static QPoint EmptyTreeSpace(MainWindow& w) {
        const QPoint p(10, w.tvTreeView->viewport()->height() - 4);
        return w.tvTreeView->indexAt(p).isValid() ? QPoint() : p;
    }

    // The ATIS page, which no node leads to, shown over the Common page, with a code of three digits typed:
    // its check refuses it.
    static QLineEdit* RefusedAtisCode(ShellHarness& h) {
        h.window->SelectTreeNode("Common");
        h.Pages().ShowSetupPanel("ATIS");
        auto* code = h.Widget<QLineEdit>(h.Pages().atis.txtATIScode);
        QTest::mouseClick(code, Qt::LeftButton);
        TypeOver(code, "123");
        return code;
    }

  private slots:
    // Tab from the last control of the page into the tree: the Validate runs as for any other control.
    void tabIntoTheTreeChecksAndStoresTheField() {
        QtPrompter prompter;
        ShellHarness h;
        MainWindow& w = h.Start(5);
        InstallPrompter(&prompter);
        BoxCloser boxes;
        const std::string stored = gSetup.Atis.AtisCode;
        QLineEdit* code = RefusedAtisCode(h);
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(boxes.texts.last(), QString("Data Error!!"));
        QCOMPARE(boxes.titles.last(), QString("ATISNo"));
        Reactivate(w);
        QCOMPARE(QApplication::focusWidget(), code);
        QCOMPARE(code->text(), QString("123"));
        QCOMPARE(gSetup.Atis.AtisCode, stored);
        QCOMPARE(boxes.shown, 1);

        // Mended: stored as the focus goes, before any command.
        TypeOver(code, "1234567890");
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.tvTreeView);
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(gSetup.Atis.AtisCode, std::string("1234567890"));
        QVERIFY(!w.mFieldEdited);
        QCOMPARE(w.StatusText(1), QString(pages::kArrowsHint));
        // The field was left: a command has nothing more to check.
        QVERIFY(w.ValidateActiveControl());
        QCOMPARE(boxes.shown, 1);

        // Shift+Tab back into the box: its GotFocus.
        QTest::keyClick(w.tvTreeView, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), code);
        QCOMPARE(w.StatusText(1), QString("Numeric Only. Indispensable 10 figures."));
        QCOMPARE(code->selectedText(), QString("1234567890"));
    }

    // A click on another node checks the field in the node click, once; a click on the node shown or where
    // no node is leaves the field as any other move to the tree does.
    void aClickInTheTreeChecksTheFieldOnce() {
        QtPrompter prompter;
        ShellHarness h;
        MainWindow& w = h.Start(5);
        InstallPrompter(&prompter);
        BoxCloser boxes;
        // Where no node is: refused, then stored.
        QLineEdit* code = RefusedAtisCode(h);
        const QPoint empty = EmptyTreeSpace(w);
        QVERIFY(!empty.isNull());
        QTest::mouseClick(w.tvTreeView->viewport(), Qt::LeftButton, {}, empty);
        QTest::qWait(100);
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(boxes.titles.last(), QString("ATISNo"));
        Reactivate(w);
        QCOMPARE(QApplication::focusWidget(), code);
        TypeOver(code, "0987654321");
        QTest::mouseClick(w.tvTreeView->viewport(), Qt::LeftButton, {}, empty);
        QTest::qWait(20);
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(gSetup.Atis.AtisCode, std::string("0987654321"));
        QCOMPARE(EnabledPanel(w), w.pictATIS);
        boxes.shown = 0;

        // Another node, then the node shown: one box each, the page and the node stay.
        const double before = gChExp[1].Rxfreq;
        QLineEdit* rx = h.RefusedFrequency();
        for (const char* key : {"L 2", "L 1"}) {
            ClickTreeNode(w, key);
            QTest::qWait(100);  // what the press leaves to the event loop has run
            QCOMPARE(boxes.shown, 1);
            QCOMPARE(boxes.titles.last(), QString("Rx frequency"));
            Reactivate(w);
            QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 1"));
            QCOMPARE(EnabledPanel(w), w.pictC);
            QCOMPARE(QApplication::focusWidget(), rx);
            QCOMPARE(rx->text(), QString("1"));
            QCOMPARE(gChExp[1].Rxfreq, before);
            boxes.shown = 0;
        }
        // Mended and left by a click on the node shown: stored at once.
        h.MendFrequency();
        ClickTreeNode(w, "L 1");
        QTest::qWait(20);
        QCOMPARE(boxes.shown, 0);
        QCOMPARE(gChExp[1].Rxfreq, 150.0);
        QCOMPARE(rx->text(), QString("150.0000"));
        QVERIFY(!w.mFieldEdited);
        QCOMPARE(QApplication::focusWidget(), w.tvTreeView);
        // A click back into the box is a focus move of its own.
        QTest::mouseClick(rx, Qt::LeftButton);
        QCOMPARE(w.StatusText(1), QString("Rx frequency"));
    }

    // A change of node from a refused page shows one box per try, whichever key or click tries it; the
    // node, its page and the tree's current item stay. The page is an LMR channel that is on without a
    // receive frequency: it is refused whatever has the focus, so the tree keeps it.
    void eachTryOfARefusedChangeShowsOneBox() {
        QtPrompter prompter;
        ShellHarness h;
        MainWindow& w = h.Start(5);
        InstallPrompter(&prompter);
        BoxCloser boxes;
        gSetup.UsableGroup[3].Usable = true;
        ShellHarness::CompleteExpChannels();
        gChExp[5].Enable = gChExp[5].LmrExp = true;
        gChExp[5].Rxfreq = 0;
        w.RefreshTree();
        ClickTreeNode(w, "L 5");
        QCOMPARE(EnabledPanel(w), w.pictC);
        QCOMPARE(h.Widget<QLineEdit>(h.Pages().channel.txtCRF)->text(), QString("---.----"));
        QVERIFY(w.tvTreeView->hasFocus());
        QTreeWidgetItem* shown = w.FindNode("L 5");
        const int index = w.mSelectedNodeIndex;

        auto tries = std::vector<std::pair<const char*, std::function<void()>>>{
            {"Down", [&] { QTest::keyClick(w.tvTreeView, Qt::Key_Down); }},
            {"Up", [&] { QTest::keyClick(w.tvTreeView, Qt::Key_Up); }},
            {"Page Down", [&] { QTest::keyClick(w.tvTreeView, Qt::Key_PageDown); }},
            {"Home", [&] { QTest::keyClick(w.tvTreeView, Qt::Key_Home); }},
            {"click", [&] { ClickTreeNode(w, "L 9"); }},
            {"Down again", [&] { QTest::keyClick(w.tvTreeView, Qt::Key_Down); }},
        };
        int expected = 0;
        for (const auto& [name, press] : tries) {
            press();
            QTest::qWait(100);  // what the press leaves to the event loop has run
            QVERIFY2(boxes.shown == ++expected, name);
            QCOMPARE(boxes.texts.last().replace("\r\n", "\n"),
                     QString("Data Error!!\nPlease input correct data."));
            Reactivate(w);
            QCOMPARE(w.SelectedNode(), shown);
            QCOMPARE(w.tvTreeView->currentItem(), shown);
            QCOMPARE(w.mSelectedNodeIndex, index);
            QCOMPARE(EnabledPanel(w), w.pictC);
            QCOMPARE(QApplication::focusWidget(), w.tvTreeView);
        }
        // Mended: the next key goes ahead without a box.
        QLineEdit* rx = h.Widget<QLineEdit>(h.Pages().channel.txtCRF);
        QTest::mouseClick(rx, Qt::LeftButton);
        TypeOver(rx, "150.0000");
        ClickTreeNode(w, "L 5");
        QTest::qWait(20);
        QCOMPARE(gChExp[5].Rxfreq, 150.0);
        QTest::keyClick(w.tvTreeView, Qt::Key_Down);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 6"));
        QCOMPARE(boxes.shown, expected);
    }

    // A branch closed over the node of a refused page: the change of node to the closed node is refused
    // with one box, and the branch opens again on the node shown.
    void aCollapseOverARefusedPageIsUndone() {
        QtPrompter prompter;
        ShellHarness h;
        MainWindow& w = h.Start(5);
        InstallPrompter(&prompter);
        BoxCloser boxes;
        const double before = gChExp[1].Rxfreq;
        QLineEdit* rx = h.RefusedFrequency();
        ClickExpandSign(w, "LMRChannel");
        QTest::qWait(100);
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(boxes.titles.last(), QString("Rx frequency"));
        Reactivate(w);
        QVERIFY(w.FindNode("LMRChannel")->isExpanded());
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 1"));
        QCOMPARE(w.tvTreeView->currentItem(), w.FindNode("L 1"));
        QCOMPARE(EnabledPanel(w), w.pictC);
        QCOMPARE(QApplication::focusWidget(), rx);
        QCOMPARE(rx->text(), QString("1"));
        QCOMPARE(gChExp[1].Rxfreq, before);
        // Mended, the branch closes on its root, which is then shown.
        h.MendFrequency();
        ClickExpandSign(w, "LMRChannel");
        QTest::qWait(20);
        QCOMPARE(boxes.shown, 1);
        QVERIFY(!w.FindNode("LMRChannel")->isExpanded());
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("LMRChannel"));
        QCOMPARE(EnabledPanel(w), w.pictB);
        QCOMPARE(gChExp[1].Rxfreq, 150.0);
    }

    // The enable box with the focus shows ">"; the focus gone to the tree, by the keyboard or by a click on
    // another node, takes it away, and the page shown again has no marker.
    void theWeatherMarkerGoesWithTheFocus() {
        ShellHarness h;
        MainWindow& w = h.Start(5);
        pages::WeatherPage& p = h.Pages().weather;
        ClickTreeNode(w, "PW");
        auto* first = h.Widget<QCheckBox>(p.chkDEnable[0]);
        QTest::keyClick(w.tvTreeView, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(first->text(), QString(">"));
        QCOMPARE(w.StatusText(1), QString(pages::kWxEnableHint));
        QTest::keyClick(first, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.tvTreeView);
        QCOMPARE(first->text(), QString(" "));
        // Back again with Tab: the marker and the hint again.
        QTest::keyClick(w.tvTreeView, Qt::Key_Tab);
        QCOMPARE(first->text(), QString(">"));
        QCOMPARE(w.StatusText(1), QString(pages::kWxEnableHint));
        ClickTreeNode(w, "Common");
        QCOMPARE(EnabledPanel(w), w.pictCommon);
        QCOMPARE(first->text(), QString(" "));
        ClickTreeNode(w, "PW");
        QCOMPARE(EnabledPanel(w), w.pictD);
        for (const pages::CheckBox& box : p.chkDEnable) QVERIFY(box.Caption() != ">");
    }
};

QTEST_MAIN(TreeFocusTest)
#include "TreeFocusTest.moc"
