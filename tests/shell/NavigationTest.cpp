// Navigation: the page a node shows, the validation before a change of node, the tree's own current item,
// the grid drill-down and wheel, the splitter drag and the channel page's arrangements.
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ShellTestSupport.h"

class NavigationTest : public QObject {
    Q_OBJECT

    static QPoint NodeCenter(MainWindow& w, const std::string& key) {
        QTreeWidgetItem* node = w.FindNode(key);
        w.tvTreeView->scrollToItem(node);
        return w.tvTreeView->visualItemRect(node).center();
    }

    static void ClickNode(MainWindow& w, const std::string& key) {
        QTest::mouseClick(w.tvTreeView->viewport(), Qt::LeftButton, {}, NodeCenter(w, key));
    }

    static void FillGrid(QTableWidget* grid, int rows, const std::vector<std::string>& column0 = {}) {
        grid->setRowCount(rows);
        grid->setColumnCount(2);
        for (int r = 0; r < rows; ++r) {
            const std::string text = r < static_cast<int>(column0.size()) ? column0[r] : std::to_string(r);
            grid->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(text)));
        }
    }

    static void Wheel(QAbstractItemView* grid, QPoint angle) {
        const QPointF pos(10, 10);
        QWheelEvent e(pos, grid->viewport()->mapToGlobal(pos.toPoint()), QPoint(), angle, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &e);
    }

  private slots:
    void eachNodeShowsItsPage() {
        ShellHarness h;
        MainWindow& w = h.Start();
        gSetup.UsableGroup[3].Usable = true;
        gSetup.ExpGroup.Usable = true;
        w.RefreshTree();
        const std::pair<const char*, QWidget*> cases[] = {
            {"Usable", w.pictUsable}, {"Common", w.pictCommon}, {"Program", w.pictGrey},   {"PU", w.pictB},
            {"PW", w.pictD},          {"PI 32", w.pictC},       {"LMRChannel", w.pictB},   {"L 3", w.pictC},
            {"ExpChannel", w.pictB},  {"E 40", w.pictC},        {"General", w.pictGeneral}};
        for (const auto& [key, panel] : cases) {
            w.mDataChanged = true;  // a page fill does not count as an edit, nor does it clear one
            w.SetStatusText(1, "x");
            w.SelectTreeNode(key);
            QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string(key));
            QCOMPARE(EnabledPanel(w), panel);
            QCOMPARE(FrontPanel(w), panel);
            QCOMPARE(w.mSelectedNodeIndex, MainWindow::NodeIndex(w.FindNode(key)));
            QCOMPARE(w.StatusText(1), QString(kTreeHint));
            QVERIFY(w.mDataChanged);
        }
        QCOMPARE(w.GetSelectedExpChannelNo(), -1);
        w.SelectTreeNode("L 12");
        QCOMPARE(w.GetSelectedExpChannelNo(), 12);
        // A key that is not in the tree changes nothing.
        const int before = w.mSelectedNodeIndex;
        w.SelectTreeNode("PX 1");
        QCOMPARE(w.mSelectedNodeIndex, before);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 12"));
    }

    void aMinimisedWindowKeepsItsPage() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("General");
        w.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        w.SelectTreeNode("Common");
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("Common"));
        QCOMPARE(w.mSelectedNodeIndex, 3);
        QCOMPARE(EnabledPanel(w), w.pictGeneral);
        w.setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        w.SelectTreeNode("Usable");
        QCOMPARE(EnabledPanel(w), w.pictUsable);
    }

    void mouseAndArrowKeysActivateNodes() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.FindNode("General")->setExpanded(true);
        ClickNode(w, "Common");
        QCOMPARE(EnabledPanel(w), w.pictCommon);
        QCOMPARE(w.mSelectedNodeIndex, 3);
        w.tvTreeView->setFocus();
        QTest::keyClick(w.tvTreeView, Qt::Key_Up);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("Usable"));
        QCOMPARE(EnabledPanel(w), w.pictUsable);
        QCOMPARE(w.mSelectedNodeIndex, 2);
    }

    void theNodeShownIsNotValidatedAgain() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("Usable");
        QLineEdit* field = h.AddCheckedField(w.pictUsable, true);
        field->setFocus();
        w.SelectTreeNode("Usable");
        QCOMPARE(h.fieldChecks, 0);
        w.SelectTreeNode("Common");
        QCOMPARE(h.fieldChecks, 1);
        // The accepted field lost the focus: the next change of node does not check it again.
        w.SelectTreeNode("Program");
        QCOMPARE(h.fieldChecks, 1);
    }

    void aRefusedFieldKeepsThePageAndTheNode() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.FindNode("General")->setExpanded(true);
        ClickNode(w, "Usable");
        QCOMPARE(EnabledPanel(w), w.pictUsable);
        QLineEdit* field = h.AddCheckedField(w.pictUsable, false);
        field->setFocus();
        QVERIFY(field->hasFocus());
        // The click moves the focus to the tree before the tree's handler runs; the field is checked once.
        ClickNode(w, "Common");
        QCOMPARE(h.fieldChecks, 1);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("Usable"));
        QCOMPARE(EnabledPanel(w), w.pictUsable);
        QCOMPARE(w.mSelectedNodeIndex, 2);
        QVERIFY(field->hasFocus());
        // Accepted now: the change goes ahead.
        h.fieldAccepts = true;
        ClickNode(w, "Common");
        QCOMPARE(h.fieldChecks, 2);
        QCOMPARE(EnabledPanel(w), w.pictCommon);
    }

    void refusedAfterNewDataLeavesTheSelectionOnTheNewNode() {
        ShellHarness h;
        MainWindow& w = h.Start();
        QCOMPARE(w.mSelectedNodeIndex, -1);
        QLineEdit* field = h.AddCheckedField(w.pictGeneral, false);
        field->setFocus();
        w.tvTreeView->setFocus();
        QTest::keyClick(w.tvTreeView, Qt::Key_Down);
        QCOMPARE(h.fieldChecks, 1);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("Program"));
        QCOMPARE(EnabledPanel(w), w.pictGeneral);
        QCOMPARE(w.mSelectedNodeIndex, -1);
    }

    void theTreesOwnCurrentItemIsNoChoice() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("Common");
        // After a rebuild no node is selected; the focus gives the tree a current item of its own.
        w.RefreshTree();
        QCOMPARE(w.SelectedNode(), nullptr);
        w.pictB->setFocus();
        w.MSFlexGrid1->setFocus();
        w.tvTreeView->clearFocus();
        w.tvTreeView->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(w.tvTreeView->currentItem() != nullptr);
        QCOMPARE(EnabledPanel(w), w.pictCommon);
        QCOMPARE(w.mSelectedNodeIndex, 3);
        QCOMPARE(w.SelectedNode(), nullptr);
    }

    void gridDrillDown() {
        ShellHarness h;
        MainWindow& w = h.Start();
        gSetup.UsableGroup[3].Usable = true;
        w.RefreshTree();
        w.SelectTreeNode("PU");
        FillGrid(w.MSFlexGrid1, 5, {"CH", "06", "16", "16A", "zz"});
        w.MSFlexGrid1->setCurrentCell(3, 0);
        emit w.MSFlexGrid1->cellDoubleClicked(3, 0);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("PU 33"));
        QCOMPARE(EnabledPanel(w), w.pictC);
        // A label that matches no slot leads to the group node itself.
        w.SelectTreeNode("PU");
        w.MSFlexGrid1->setCurrentCell(4, 0);
        w.MSFlexGrid1_DblClick();
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("PU"));
        // Enter in the LMR list opens the row's channel.
        w.SelectTreeNode("LMRChannel");
        FillGrid(w.MSFlexGrid1, 41);
        w.MSFlexGrid1->setCurrentCell(3, 0);
        w.MSFlexGrid1->setFocus();
        QTest::keyClick(w.MSFlexGrid1, Qt::Key_Return);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 3"));
        QCOMPARE(EnabledPanel(w), w.pictC);
        // The weather list has no target.
        w.SelectTreeNode("PW");
        w.MSFlexGrid1_DblClick();
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("PW"));
    }

    void gridHint() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("PU");
        w.MSFlexGrid1->setFocus();
        QCOMPARE(w.StatusText(1), QString(kGridHint));
    }

    void wheelScrollsOneRow() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("PU");
        FillGrid(w.MSFlexGrid1, 200);
        QScrollBar* bar = w.MSFlexGrid1->verticalScrollBar();
        bar->setValue(50);
        const std::pair<int, int> steps[] = {{120, 49}, {-120, 50}, {240, 49}, {30, 48}, {-480, 49}};
        for (const auto& [delta, value] : steps) {
            Wheel(w.MSFlexGrid1, QPoint(0, delta));
            QCOMPARE(bar->value(), value);
        }
        // No vertical rotation, no scroll.
        Wheel(w.MSFlexGrid1, QPoint(120, 0));
        QCOMPARE(bar->value(), 49);
        // Unhooked, the grid scrolls by its own rule again; hooking a hooked slot changes nothing.
        w.Wheel().HookGridWheel(w.MSFlexGrid2, 0);
        QCOMPARE(w.Wheel().HookedGrid(0), w.MSFlexGrid1);
        w.Wheel().UnhookGridWheel(2);
        w.Wheel().UnhookGridWheel(0);
        QCOMPARE(w.Wheel().HookedGrid(0), nullptr);
        Wheel(w.MSFlexGrid1, QPoint(0, -120));
        QVERIFY(bar->value() > 50);
    }

    void splitterDragLaysOutEveryPage() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.resize(900, 560);
        QApplication::processEvents();
        const double outer = PixelsToTwips(w.frameGeometry().width());
        QWidget* handle = reinterpret_cast<QWidget*>(w.imgSplitter);
        const QRect treeBefore = w.tvTreeView->geometry();
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(2, 20));
        QVERIFY(w.mSplitterMoving);
        QVERIFY(w.picSplitter->isVisible());
        QCOMPARE(w.picSplitter->width(), TwipsToPixels(75));
        // Dragged far to the right: the bar stops at W - 2500; nothing else moves until the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(800, 20), handle->mapToGlobal(QPointF(800, 20)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QCOMPARE(w.picSplitter->x(), TwipsToPixels(outer - 2500));
        QCOMPARE(w.tvTreeView->geometry(), treeBefore);
        QMouseEvent left(QEvent::MouseMove, QPointF(-800, 20), handle->mapToGlobal(QPointF(-800, 20)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &left);
        QCOMPARE(w.picSplitter->x(), TwipsToPixels(2500));
        QMouseEvent back(QEvent::MouseMove, QPointF(100, 20), handle->mapToGlobal(QPointF(100, 20)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &back);
        const int bar = w.picSplitter->x();
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(100, 20));
        QVERIFY(!w.mSplitterMoving);
        QVERIFY(!w.picSplitter->isVisible());
        QCOMPARE(w.tvTreeView->width(), bar);
        QCOMPARE(w.pictData->x(), bar + TwipsToPixels(130));
        // Every page follows the new page area, the General page and its logo included.
        for (QWidget* p : w.PagePanels()) QCOMPARE(p->width(), w.pictData->width() - TwipsToPixels(200));
        QVERIFY(std::abs(w.pictLogo->x() - (w.pictGeneral->width() - w.pictLogo->width()) / 2) <= 1);
        // The next resize puts the split back at 30 % of the width.
        w.resize(920, 560);
        QApplication::processEvents();
        QCOMPARE(w.tvTreeView->width(), TwipsToPixels(0.3 * PixelsToTwips(w.frameGeometry().width())));
    }

    void channelPageArrangements() {
        ShellHarness h;
        MainWindow& w = h.Start();
        gSetup.UsableGroup[3].Usable = true;
        w.RefreshTree();
        w.SelectTreeNode("L 1");
        QVERIFY(!w.txtCN[0]->isReadOnly() && !w.txtCN[1]->isReadOnly() && !w.txtCRF->isReadOnly());
        QVERIFY(w.pictCCC2->isHidden() && w.pictCCC3->isHidden() && !w.pictCCC4->isHidden());
        QCOMPARE(w.pictCCC1->x(), TwipsToPixels(180));
        QCOMPARE(w.pictCCC5->y(), TwipsToPixels(2115));
        QCOMPARE(w.chkCScan->y(), TwipsToPixels(375));
        QCOMPARE(w.txtCRF->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
        // A USA channel after an EXP channel brings the fixed arrangement back.
        w.SelectTreeNode("PU 32");
        QVERIFY(w.txtCN[0]->isReadOnly() && w.txtCN[1]->isReadOnly() && w.txtCTF->isReadOnly());
        QVERIFY(!w.pictCCC2->isHidden() && !w.pictCCC3->isHidden() && w.pictCCC4->isHidden());
        QCOMPARE(w.pictCCC1->x(), TwipsToPixels(1860));
        QCOMPARE(w.chkCScan->y(), 0);
        QCOMPARE(w.pictCCC5Child->y(), TwipsToPixels(335));
        QCOMPARE(w.pictCCC5->y(), TwipsToPixels(1035));
        QCOMPARE(w.txtCTF->palette().color(QPalette::Base), QPalette().color(QPalette::Button));
        // The option area and its frame lines inside the channel page.
        QCOMPARE(w.pictCC->geometry().topLeft(), QPoint(TwipsToPixels(100), TwipsToPixels(1450)));
        QCOMPARE(w.linC[0]->y(), TwipsToPixels(PixelsToTwips(w.pictCC->y()) - 20));
        QCOMPARE(w.linC[3]->x(), TwipsToPixels(PixelsToTwips(w.pictCC->x() + w.pictCC->width()) + 10));
    }

    void enterReachesNoControlAsACharacter() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("Common");
        auto* list = new QComboBox(w.pictCommon);
        list->setEditable(true);
        list->addItem("Off");
        list->show();
        list->setFocus();
        QTest::keyClicks(list, "On");
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(list->count(), 1);  // Enter would have added the typed text as an item
        QCOMPARE(list->currentText(), QString("OffOn"));
    }

    void channelPageOfAModelWithoutTones() {
        ShellHarness h;
        MainWindow& w = h.Start(0);
        gSetup.UsableGroup[3].Usable = true;
        w.RefreshTree();
        w.SelectTreeNode("L 1");
        QVERIFY(w.pictCCC4->isHidden());
        QCOMPARE(w.pictCCC5->y(), TwipsToPixels(600));
    }
};

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
