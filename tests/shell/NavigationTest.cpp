// Navigation: the page a node shows, the validation before a change of node, the tree's own current item,
// the grid drill-down and wheel, the splitter drag and the channel page's arrangements.
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ShellTestSupport.h"
#include "pages/fields/Hints.h"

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

    // Every list offered, every channel on: each grid as long as it gets.
    static void EveryListFull(MainWindow& w) {
        for (UsableGroupRec& group : gSetup.UsableGroup) group.Usable = true;
        gSetup.ExpGroup.Usable = true;
        ShellHarness::CompleteExpChannels();
        for (std::vector<ChannelRec>* table : {&gChUsa, &gChInt, &gChCan}) {
            for (ChannelRec& rec : *table) rec.Enable = true;
        }
        w.RefreshTree();
    }

    // The row of the channel list whose first column shows text; -1 when none does.
    static int RowOf(MainWindow& w, const std::string& text) {
        const pages::ListGrid& grid = w.Pages().MSFlexGrid1;
        for (int r = 1; r < grid.Rows(); ++r) {
            if (grid.TextMatrix(r, 0) == text) return r;
        }
        return -1;
    }

    // A double click on the row's channel, in the row header. Row is the grid's row.
    static void DoubleClickRow(MainWindow& w, int row) {
        QWidget* channels = w.MSFlexGrid1->verticalHeader()->viewport();
        const QPoint at = RowHeaderCell(w.MSFlexGrid1, row - 1);
        QTest::mouseClick(channels, Qt::LeftButton, {}, at);
        QTest::mouseDClick(channels, Qt::LeftButton, {}, at);
    }

    static void Wheel(QWidget* area, QPoint angle) {
        const QPointF pos(10, 10);
        QWheelEvent e(pos, area->mapToGlobal(pos.toPoint()), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &e);
    }
    static void Wheel(QAbstractItemView* grid, QPoint angle) { Wheel(grid->viewport(), angle); }

    // The global rectangle of a widget, or of a part of it given in its own coordinates.
    static QRect Global(const QWidget* w, const QRect& r) { return {w->mapToGlobal(r.topLeft()), r.size()}; }
    static QRect Global(const QWidget* w) { return Global(w, w->rect()); }

  private slots:
    void eachNodeShowsItsPage() {
        ShellHarness h;
        MainWindow& w = h.Start();
        gSetup.UsableGroup[3].Usable = true;
        gSetup.ExpGroup.Usable = true;
        ShellHarness::CompleteExpChannels();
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
            QCOMPARE(w.StatusText(1), QString(pages::kArrowsHint));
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

    // The node shown is selected again only for the check before the change: the tree stays where the
    // user scrolled it.
    void aClickLeavesTheTreeScrolledWhereItWas() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("Common");
        QTreeWidgetItem* node = w.FindNode("PU 60");
        QVERIFY(node);
        node->parent()->setExpanded(true);
        w.tvTreeView->scrollToItem(node, QAbstractItemView::PositionAtCenter);
        QApplication::processEvents();
        const int scrolled = w.tvTreeView->verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        QTest::mouseClick(w.tvTreeView->viewport(), Qt::LeftButton, {},
                          w.tvTreeView->visualItemRect(node).center());
        QCOMPARE(EnabledPanel(w), w.pictC);
        QCOMPARE(w.SelectedNode(), node);
        QCOMPARE(w.tvTreeView->verticalScrollBar()->value(), scrolled);
    }

    void theNodeShownIsNotValidatedAgain() {
        ShellHarness h;
        MainWindow& w = h.Start();
        h.RefusedFrequency();
        w.SelectTreeNode("L 1");
        QCOMPARE(h.DataErrors(), 0);
        QVERIFY(w.mFieldEdited);
        h.MendFrequency();
        w.SelectTreeNode("Common");
        QCOMPARE(h.DataErrors(), 0);
        QCOMPARE(gChExp[1].Rxfreq, 150.0);
        QVERIFY(!w.mFieldEdited);
        // The stored field is not checked again by the next change of node.
        w.SelectTreeNode("Program");
        QCOMPARE(EnabledPanel(w), w.pictGrey);
        QCOMPARE(h.DataErrors(), 0);
    }

    void aRefusedFieldKeepsThePageAndTheNode() {
        ShellHarness h;
        MainWindow& w = h.Start();
        const double otherFreq = gChExp[2].Rxfreq;
        pages::FieldEdit* box = h.RefusedFrequency();
        const int shown = w.mSelectedNodeIndex;
        QVERIFY(box->hasFocus());
        // The click moves the focus to the tree before the tree's handler runs; the field is checked once
        // and gets the focus back.
        ClickNode(w, "L 2");
        QCOMPARE(h.DataErrors(), 1);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 1"));
        QCOMPARE(EnabledPanel(w), w.pictC);
        QCOMPARE(w.mSelectedNodeIndex, shown);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->text(), QString("1"));
        // Mended: the change goes ahead.
        h.MendFrequency();
        ClickNode(w, "L 2");
        QCOMPARE(h.DataErrors(), 1);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 2"));
        // Stored into the channel it was typed for, not the one chosen.
        QCOMPARE(gChExp[1].Rxfreq, 150.0);
        QCOMPARE(gChExp[2].Rxfreq, otherFreq);
    }

    void refusedAfterNewDataLeavesTheSelectionOnTheNewNode() {
        ShellHarness h;
        MainWindow& w = h.Start(0);
        QCOMPARE(w.mSelectedNodeIndex, -1);
        // A page no node leads to, shown by its procedure, with a user MMSI typed that its check refuses.
        w.Pages().ShowSetupPanel("DSC");
        auto* mmsi = h.Widget<pages::FieldEdit>(w.Pages().dsc.txtUserMMSI);
        QTest::mouseClick(mmsi, Qt::LeftButton);
        QTest::keyClicks(mmsi, "12345");
        QVERIFY(w.mFieldEdited);
        w.SelectTreeNode("Program");
        QCOMPARE(h.DataErrors(), 1);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("Program"));
        QCOMPARE(EnabledPanel(w), w.pictDSC);
        QCOMPARE(w.mSelectedNodeIndex, -1);
    }

    void theTreesOwnCurrentItemIsNoChoice() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("Common");
        // The bare build, as new data start with it, selects no node; the focus gives the tree a current
        // item of its own.
        w.BuildTree();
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
        // Built again from there, the tree takes back the node of the page on view.
        w.RefreshTree();
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("Common"));
        QCOMPARE(MainWindow::NodeKey(w.tvTreeView->currentItem()), std::string("Common"));
        QCOMPARE(EnabledPanel(w), w.pictCommon);
    }

    // A rebuild keeps the node of the same key under its new index, or "General" when the key is gone,
    // and shows its page again.
    void aRebuildKeepsTheNodeOrFallsBackToGeneral() {
        ShellHarness h;
        MainWindow& w = h.Start();
        gSetup.UsableGroup[3].Usable = true;
        ShellHarness::CompleteExpChannels();
        w.RefreshTree();
        w.SelectTreeNode("L 7");
        const int before = w.mSelectedNodeIndex;
        gSetup.UsableGroup[0].Usable = !gSetup.UsableGroup[0].Usable;
        gChExp[7].CHDisplayL = "42";
        w.mDataChanged = true;
        w.RefreshTree();
        QTreeWidgetItem* kept = w.FindNode("L 7");
        QCOMPARE(w.SelectedNode(), kept);
        QCOMPARE(w.tvTreeView->currentItem(), kept);
        QVERIFY(w.mSelectedNodeIndex != before);
        QCOMPARE(w.mSelectedNodeIndex, MainWindow::NodeIndex(kept));
        QCOMPARE(EnabledPanel(w), w.pictC);
        QCOMPARE(h.Pages().channel.txtCN[0].Text(), std::string("42"));  // shown again from the record
        QVERIFY(w.mDataChanged);
        // Its branch is open to show it.
        QVERIFY(kept->parent()->isExpanded());
        gSetup.UsableGroup[3].Usable = false;
        w.RefreshTree();
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("General"));
        QCOMPARE(w.tvTreeView->currentItem(), w.FindNode("General"));
        QCOMPARE(w.mSelectedNodeIndex, 1);
        QCOMPARE(EnabledPanel(w), w.pictGeneral);
    }

    // A branch closed over the selected node chooses the node closed, as any change of node does; one that
    // hides nothing selected changes nothing.
    void collapsingOverTheSelectedNodeChoosesTheCollapsedNode() {
        ShellHarness h;
        MainWindow& w = h.Start();
        ClickTreeNode(w, "PU 32");
        QCOMPARE(EnabledPanel(w), w.pictC);
        ClickExpandSign(w, "PU");
        QVERIFY(!w.FindNode("PU")->isExpanded());
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("PU"));
        QCOMPARE(w.tvTreeView->currentItem(), w.FindNode("PU"));
        QCOMPARE(w.mSelectedNodeIndex, MainWindow::NodeIndex(w.FindNode("PU")));
        QCOMPARE(EnabledPanel(w), w.pictB);
        // The keys go on from the node chosen.
        QTest::keyClick(w.tvTreeView, Qt::Key_Down);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()),
                 MainWindow::NodeKey(w.FindNode("PU")->parent()->child(1)));
        QTest::keyClick(w.tvTreeView, Qt::Key_Up);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("PU"));
        // General opened and closed again: the selection is not under it.
        ClickExpandSign(w, "General");
        QVERIFY(w.FindNode("General")->isExpanded());
        ClickExpandSign(w, "General");
        QVERIFY(!w.FindNode("General")->isExpanded());
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("PU"));
        QCOMPARE(EnabledPanel(w), w.pictB);
        // The root over it.
        ClickExpandSign(w, "Program");
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("Program"));
        QCOMPARE(EnabledPanel(w), w.pictGrey);
        QCOMPARE(h.DataErrors(), 0);
    }

    void gridDrillDown() {
        ShellHarness h;
        MainWindow& w = h.Start();
        gSetup.UsableGroup[3].Usable = true;
        gChUsa[32].Enable = gChUsa[33].Enable = true;  // 16 and 16A
        w.RefreshTree();
        w.SelectTreeNode("PU");
        DoubleClickRow(w, RowOf(w, "16A"));
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("PU 33"));
        QCOMPARE(EnabledPanel(w), w.pictC);
        QCOMPARE(h.Pages().channel.txtCN[0].Text(), std::string("16"));
        // Without a current row (no label to look up) it leads to the group node itself.
        w.SelectTreeNode("PU");
        w.MSFlexGrid1->setCurrentIndex(QModelIndex());
        w.MSFlexGrid1_DblClick();
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("PU"));
        // Enter in the LMR list opens the row's channel; the list opens at channel 1.
        w.SelectTreeNode("LMRChannel");
        QCOMPARE(w.MSFlexGrid1->model()->rowCount(), 40);
        w.MSFlexGrid1->setFocus();
        QTest::keyClick(w.MSFlexGrid1, Qt::Key_Down);
        QTest::keyClick(w.MSFlexGrid1, Qt::Key_Down);  // channel 3
        QTest::keyClick(w.MSFlexGrid1, Qt::Key_Return);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 3"));
        QCOMPARE(EnabledPanel(w), w.pictC);
        // The weather page has no grid rows to follow.
        w.SelectTreeNode("PW");
        QCOMPARE(EnabledPanel(w), w.pictD);
        w.MSFlexGrid1_DblClick();
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("PW"));
    }

    // However far a list is scrolled, its titles stay above its rows, and a double click (on a cell or on
    // the channel in the row header) or Enter on its last row opens that row's channel; for every list the
    // grid shows.
    void titlesInSightAndTheLastRowOpensItsChannel() {
        ShellHarness h;
        MainWindow& w = h.Start();
        EveryListFull(w);
        const auto lastMarine = [](const char* prefix, const std::vector<ChannelRec>& table) {
            return std::string(prefix) + " " + std::to_string(table.back().Position);
        };
        const std::pair<const char*, std::string> cases[] = {{"PU", lastMarine("PU", gChUsa)},
                                                             {"PI", lastMarine("PI", gChInt)},
                                                             {"PC", lastMarine("PC", gChCan)},
                                                             {"LMRChannel", "L 40"},
                                                             {"ExpChannel", "E 40"}};
        for (const auto& [list, lastKey] : cases) {
            QVERIFY2(w.FindNode(lastKey) != nullptr, lastKey.c_str());
            for (const QByteArray how : {"double click", "double click on the channel", "Enter"}) {
                const QByteArray what = QByteArray(list) + " " + how;
                w.SelectTreeNode(list);
                QCOMPARE(EnabledPanel(w), w.pictB);
                QTableView* grid = w.MSFlexGrid1;
                grid->scrollToBottom();
                QApplication::processEvents();
                QVERIFY2(grid->verticalScrollBar()->value() > 0, what);

                // The titles: the header, shown above the rows inside the grid, with the title texts.
                const pages::ListGrid& cells = w.Pages().MSFlexGrid1;
                QHeaderView* titles = grid->horizontalHeader();
                QVERIFY2(titles->isVisible(), what);
                QVERIFY2(grid->rect().contains(titles->geometry()), what);
                QVERIFY2(titles->geometry().bottom() < grid->viewport()->geometry().top(), what);
                QCOMPARE(titles->count(), cells.Cols());
                for (int c = 0; c < cells.Cols(); ++c) {
                    QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(),
                             QString::fromStdString(cells.TextMatrix(0, c)));
                }
                // The rows are the list's entries alone.
                QCOMPARE(grid->model()->rowCount(), cells.Rows() - 1);

                const int last = grid->model()->rowCount() - 1;
                QWidget* area = grid->viewport();
                QPoint at = grid->visualRect(grid->model()->index(last, 1)).center();
                if (how.endsWith("channel")) {
                    area = grid->verticalHeader()->viewport();
                    at = RowHeaderCell(grid, last);
                }
                QVERIFY2(area->rect().contains(at), what);
                QTest::mouseClick(area, Qt::LeftButton, {}, at);
                QCOMPARE(grid->currentIndex().row(), last);
                if (how == "Enter") {
                    QTest::keyClick(grid, Qt::Key_Return);
                } else {
                    QTest::mouseDClick(area, Qt::LeftButton, {}, at);
                }
                QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), lastKey);
                QCOMPARE(EnabledPanel(w), w.pictC);
            }
        }
    }

    // The LMR list is wider than the grid of the window at its first size: scrolled sideways, by the
    // scroll bar or by the keys, its channel column stays at the grid's left under its title "CH", and the
    // keys move among the other columns with the current cell in sight.
    void theChannelColumnStaysInSightScrolledSideways() {
        ShellHarness h;
        MainWindow& w = h.Start();
        gSetup.UsableGroup[3].Usable = true;
        w.RefreshTree();
        ClickTreeNode(w, "LMRChannel");
        QCOMPARE(EnabledPanel(w), w.pictB);
        QApplication::processEvents();
        QCOMPARE(w.frameGeometry().size(), QSize(InitialWidthPx(w.FixedNodesWidth()), kInitialHeightPx));
        QTableView* grid = w.MSFlexGrid1;
        QScrollBar* sideways = grid->horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        QHeaderView* channels = grid->verticalHeader();
        auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(corner);
        const auto channelColumnInSight = [&](const char* what) {
            const QRect cells = Global(grid->viewport());
            const QRect column = Global(channels);
            QVERIFY2(channels->isVisible(), what);
            QVERIFY2(Global(grid).contains(column), what);
            QCOMPARE(column.right() + 1, cells.left());
            QCOMPARE(column.width(), 53);  // 800 twips
            // Every row in sight shows its channel number there.
            for (int r = grid->rowAt(0); r <= grid->rowAt(grid->viewport()->height() - 1); ++r) {
                const QRect cell =
                    Global(channels->viewport(), QRect(0, channels->sectionViewportPosition(r),
                                                       channels->width(), channels->sectionSize(r)));
                QVERIFY2(column.contains(cell.topLeft()), what);
                QCOMPARE(cell.top(),
                         Global(grid->viewport(), grid->visualRect(grid->model()->index(r, 1))).top());
                QCOMPARE(grid->model()->headerData(r, Qt::Vertical).toString(), QString::number(r + 1));
            }
            // The title above it, at the title row's height.
            QVERIFY2(corner->isVisible(), what);
            QCOMPARE(corner->text(), QString("CH"));
            const QRect title = Global(corner);
            QCOMPARE(title.left(), column.left());
            QCOMPARE(title.width(), column.width());
            QCOMPARE(title.bottom() + 1, column.top());
            QCOMPARE(title.top(), Global(grid->horizontalHeader()).top());
            QCOMPARE(title.height(), grid->horizontalHeader()->height());
        };
        // The scroll bar at its right end: the last column is in sight, and so is the channel column.
        sideways->setValue(sideways->maximum());
        QApplication::processEvents();
        QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(0, 13))));
        channelColumnInSight("scroll bar");

        // The keys, from the list's first cell: Right to the last column and Left back, one column at a time;
        // at either end the current cell stays.
        ClickTreeNode(w, "PU");
        ClickTreeNode(w, "LMRChannel");
        grid->setFocus();
        QCOMPARE(grid->currentIndex().column(), 1);
        const auto press = [grid](Qt::Key key, int column) {
            QTest::keyClick(grid, key);
            QCOMPARE(grid->currentIndex().column(), column);
            QCOMPARE(grid->currentIndex().row(), 0);
            QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
        };
        for (int c = 2; c <= 13; ++c) press(Qt::Key_Right, c);
        press(Qt::Key_Right, 13);
        QCOMPARE(sideways->value(), sideways->maximum());
        channelColumnInSight("keys");
        for (int c = 12; c >= 1; --c) press(Qt::Key_Left, c);
        press(Qt::Key_Left, 1);
        QCOMPARE(sideways->value(), 0);

        // A click on a channel chooses its row and gives the grid the focus and its hint.
        w.tvTreeView->setFocus();
        QTest::mouseClick(channels->viewport(), Qt::LeftButton, {}, RowHeaderCell(grid, 4));
        QCOMPARE(grid->currentIndex().row(), 4);
        QVERIFY(grid->selectionModel()->isRowSelected(4, QModelIndex()));
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(w.StatusText(1), QString(pages::kGridHint));
    }

    // Wherever the list before was scrolled to, a list opens at its first row and first scrolled column,
    // its first row current.
    void eachListOpensAtItsStart() {
        ShellHarness h;
        MainWindow& w = h.Start();
        EveryListFull(w);
        QTableView* grid = w.MSFlexGrid1;
        const char* lists[] = {"LMRChannel", "PU", "ExpChannel", "PI", "PC", "LMRChannel", "PU"};
        for (const char* list : lists) {
            ClickTreeNode(w, list);
            QCOMPARE(EnabledPanel(w), w.pictB);
            QApplication::processEvents();
            QCOMPARE(grid->verticalScrollBar()->value(), 0);
            QCOMPARE(grid->horizontalScrollBar()->value(), 0);
            QCOMPARE(grid->rowAt(0), 0);
            QCOMPARE(grid->columnAt(0), 1);
            QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
            QVERIFY(grid->selectionModel()->isRowSelected(0, QModelIndex()));
            // Scrolled down and to the right, with a cell there current, for the next list.
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
            QApplication::processEvents();
            QVERIFY2(grid->verticalScrollBar()->value() > 0, list);
            QVERIFY2(grid->horizontalScrollBar()->value() > 0, list);
        }
    }

    void gridHint() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("PU");
        w.MSFlexGrid1->setFocus();
        QCOMPARE(w.StatusText(1), QString(pages::kGridHint));
    }

    void wheelScrollsOneRow() {
        ShellHarness h;
        MainWindow& w = h.Start();
        for (ChannelRec& rec : gChUsa) rec.Enable = true;
        w.SelectTreeNode("PU");
        QApplication::processEvents();  // the view lays out the new rows
        QVERIFY(w.MSFlexGrid1->model()->rowCount() > 200);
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
        // Over the channel column beside the cells alike.
        Wheel(w.MSFlexGrid1->verticalHeader()->viewport(), QPoint(0, -240));
        QCOMPARE(bar->value(), 50);
        Wheel(w.MSFlexGrid1->verticalHeader()->viewport(), QPoint(0, 120));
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
        pages::ChannelPage& p = h.Pages().channel;
        gSetup.UsableGroup[3].Usable = true;
        w.RefreshTree();
        w.SelectTreeNode("L 1");
        auto* cn0 = h.Widget<QLineEdit>(p.txtCN[0]);
        auto* cn1 = h.Widget<QLineEdit>(p.txtCN[1]);
        auto* rf = h.Widget<QLineEdit>(p.txtCRF);
        auto* tf = h.Widget<QLineEdit>(p.txtCTF);
        QVERIFY(!cn0->isReadOnly() && !cn1->isReadOnly() && !rf->isReadOnly());
        QVERIFY(h.Widget(p.pictCCC2)->isHidden() && h.Widget(p.pictCCC3)->isHidden());
        QVERIFY(!h.Widget(p.pictCCC4)->isHidden());
        QCOMPARE(h.Widget(p.pictCCC1)->x(), TwipsToPixels(180));
        QCOMPARE(h.Widget(p.pictCCC5)->y(), TwipsToPixels(2115));
        QCOMPARE(h.Widget(p.chkCScan)->y(), TwipsToPixels(375));
        QCOMPARE(rf->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
        // A USA channel after an EXP channel brings the fixed arrangement back.
        w.SelectTreeNode("PU 32");
        QVERIFY(cn0->isReadOnly() && cn1->isReadOnly() && tf->isReadOnly());
        QVERIFY(!h.Widget(p.pictCCC2)->isHidden() && !h.Widget(p.pictCCC3)->isHidden());
        QVERIFY(h.Widget(p.pictCCC4)->isHidden());
        QCOMPARE(h.Widget(p.pictCCC1)->x(), TwipsToPixels(1860));
        QCOMPARE(h.Widget(p.chkCScan)->y(), 0);
        QCOMPARE(h.Widget(p.pictCCC5Child)->y(), TwipsToPixels(335));
        QCOMPARE(h.Widget(p.pictCCC5)->y(), TwipsToPixels(1035));
        QCOMPARE(tf->palette().color(QPalette::Base), QPalette().color(QPalette::Button));
        // The option area and its frame lines inside the channel page.
        QWidget* cc = h.Widget(p.pictCC);
        QCOMPARE(cc->parentWidget(), w.pictC);
        QCOMPARE(cc->geometry().topLeft(), QPoint(TwipsToPixels(100), TwipsToPixels(1450)));
        QCOMPARE(cc->height(), TwipsToPixels(3350));
        QCOMPARE(cc->width(), w.pictC->width() - TwipsToPixels(200));
        const pages::Twips g = p.pictCC.Geometry();
        QCOMPARE(w.linC[0]->y(), TwipsToPixels(g.top - 20));
        QCOMPARE(w.linC[1]->y(), TwipsToPixels(g.top + g.height + 10));
        QCOMPARE(w.linC[2]->x(), TwipsToPixels(g.left - 20));
        QCOMPARE(w.linC[3]->x(), TwipsToPixels(g.left + g.width + 10));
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
        QVERIFY(h.Widget(h.Pages().channel.pictCCC4)->isHidden());
        QCOMPARE(h.Widget(h.Pages().channel.pictCCC5)->y(), TwipsToPixels(600));
    }
};

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
