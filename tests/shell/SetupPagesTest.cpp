// The setup pages in the real main window, driven by mouse and key events in a real event loop: a channel
// group made usable and unusable adds and removes its tree branch, whose list and channel pages work at
// once; the lists of the Available CH Group and Common Setup pages store what is chosen; the DSC page's
// tab strip and its Clear button; the band-expansion frame's code box.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "ShellTestSupport.h"
#include "model/Rules.h"
#include "pages/fields/Hints.h"
#include "shell/HelpContexts.h"

class SetupPagesTest : public QObject {
    Q_OBJECT

    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

    // An item chosen from a list's popup with the mouse.
    static void Choose(QComboBox* combo, int item) {
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        QTest::qWait(QApplication::doubleClickInterval() +
                     50);  // a release at once belongs to the opening click
        const QModelIndex index = view->model()->index(item, 0);
        view->scrollTo(index);
        const QPoint at(view->viewport()->width() / 2, view->visualRect(index).center().y());
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!view->isVisible());
    }

  private slots:
    void aGroupMadeUsableGainsItsBranchAtOnce() {
        ShellHarness h;
        MainWindow& w = h.Start(5);
        pages::UsablePage& p = h.Pages().usable;
        gSetup.UsableGroup[1].Usable = false;
        w.RefreshTree();
        QCOMPARE(w.FindNode("PI"), nullptr);
        ClickTreeNode(w, "Usable");
        QCOMPARE(EnabledPanel(w), w.pictUsable);
        auto* intl = h.Widget<QCheckBox>(p.chkUsable[1]);
        QVERIFY(!intl->isChecked());
        QVERIFY(!h.Widget(p.cmbUsableTot[1])->isEnabled());

        Click(intl);
        QVERIFY(gSetup.UsableGroup[1].Usable);
        QVERIFY(h.Widget(p.cmbUsableTot[1])->isEnabled());
        QVERIFY(w.FindNode("PI") != nullptr);
        QCOMPARE(EnabledPanel(w), w.pictUsable);  // the page stays
        QVERIFY(w.mDataChanged);
        // The new branch: its list and its channels.
        ClickTreeNode(w, "PI");
        QCOMPARE(EnabledPanel(w), w.pictB);
        const int rows = w.MSFlexGrid1->model()->rowCount();
        int enabled = 0;
        for (const ChannelRec& rec : gChInt) enabled += rec.Enable ? 1 : 0;
        QCOMPARE(rows, enabled);
        QVERIFY(enabled >= 1);
        const std::string label = w.MSFlexGrid1->model()->index(0, 0).data().toString().toStdString();
        const std::string key = "PI" + pages::FindChannelNoByName(label);
        ClickTreeNode(w, key);
        QCOMPARE(EnabledPanel(w), w.pictC);
        ChannelRec& rec = gChInt[std::stoi(key.substr(3))];
        const bool scan = rec.ScanMemory;
        Click(h.Widget(h.Pages().channel.chkCScan));
        QCOMPARE(rec.ScanMemory, !scan);

        // Unusable again: the branch goes, the row greys.
        ClickTreeNode(w, "Usable");
        Click(intl);
        QVERIFY(!gSetup.UsableGroup[1].Usable);
        QCOMPARE(w.FindNode("PI"), nullptr);
        QVERIFY(!h.Widget(p.cmbUsableTot[1])->isEnabled());
        QCOMPARE(EnabledPanel(w), w.pictUsable);
        // The tree's other nodes still lead to their pages.
        ClickTreeNode(w, "PU");
        QCOMPARE(EnabledPanel(w), w.pictB);
    }

    void usableAndCommonListsStoreTheChoice() {
        ShellHarness h;
        MainWindow& w = h.Start(5);
        gSetup.UsableGroup[0].TxTot = false;
        ClickTreeNode(w, "Usable");
        auto* tot = h.Widget<QComboBox>(h.Pages().usable.cmbUsableTot[0]);
        QCOMPARE(tot->currentText(), QString("Off"));
        Choose(tot, 1);
        QVERIFY(gSetup.UsableGroup[0].TxTot);
        QCOMPARE(w.StatusText(1), QString("[Up]/[Down]:Change of a Selection item."));
        QTest::keyClick(tot, Qt::Key_Up);
        QVERIFY(!gSetup.UsableGroup[0].TxTot);

        pages::CommonPage& c = h.Pages().common;
        ClickTreeNode(w, "Common");
        QCOMPARE(EnabledPanel(w), w.pictCommon);
        auto* scan = h.Widget<QComboBox>(c.cmbCommonScan);
        const int other = scan->currentIndex() == 0 ? 1 : 0;
        Choose(scan, other);
        QCOMPARE(gSetup.Common.Scan, other != 0);
        QCOMPARE(h.Widget(c.cmbCommonResume)->isVisible(), c.cmbCommonResume.Visible());
        auto* txpo = h.Widget<QComboBox>(c.cmbCommonTXPo);
        Choose(txpo, txpo->count() - 1);
        QCOMPARE(gSetup.Common.TxPoDisplay, txpo->count() - 1);
        // Shown again from the records.
        ClickTreeNode(w, "Usable");
        ClickTreeNode(w, "Common");
        QCOMPARE(txpo->currentIndex(), txpo->count() - 1);
    }

    void dscTabsAndClear() {
        ShellHarness h;
        MainWindow& w = h.Start(0);
        std::vector<int> transfers;
        w.SetTransferRunner([&](QWidget*, int mode) { transfers.push_back(mode); });
        pages::DscPage& p = h.Pages().dsc;
        // No tree node leads here; the page procedure works when called.
        w.Pages().ShowSetupPanel("DSC");
        QCOMPARE(EnabledPanel(w), w.pictDSC);
        QVERIFY(w.tbsDSC->isVisible());
        QCOMPARE(w.tbsDSC->count(), 3);
        QCOMPARE(w.tbsDSC->tabText(1), QString("Advanced Setup"));
        QTest::mouseClick(w.tbsDSC, Qt::LeftButton, {}, w.tbsDSC->tabRect(1).center());
        QVERIFY(p.pictDSCChild[1].Enabled() && !p.pictDSCChild[0].Enabled());
        QVERIFY(h.Widget(p.pictDSCChild[1])->isEnabled() && !h.Widget(p.pictDSCChild[0])->isEnabled());
        QTest::mouseClick(w.tbsDSC, Qt::LeftButton, {}, w.tbsDSC->tabRect(0).center());
        QVERIFY(p.pictDSCChild[0].Enabled());

        auto* clear = h.Widget<QPushButton>(p.cmdFClear);
        QVERIFY(clear);
        QCOMPARE(clear->text(), QString("Clear"));
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(transfers, std::vector<int>{2});
        QCOMPARE(gTransferMode, 2);
        // Another page: the strip goes with the page.
        ClickTreeNode(w, "Common");
        QVERIFY(w.tbsDSC->isHidden());
        QVERIFY(!w.IsPanelEnabled(w.pictDSC));
    }

    // The band-expansion frame, shown as the load shows it in the expansion mode: Enter pressed in its
    // code box pads the code in place, Tab pads and stores it as the focus goes on to the list.
    void expansionCodeBoxPadsOnEnterAndTab() {
        ShellHarness h;
        gExpansionMode = true;
        MainWindow& w = h.Start(5);
        pages::ExpansionFrame& x = h.Pages().expansion;
        QVERIFY(w.expandFrame->isVisible());
        auto* code = h.Widget<pages::FieldEdit>(x.expandPassText);
        auto* list = h.Widget<QComboBox>(x.expandCombo);
        QVERIFY(code && code->isVisible() && list && list->isVisible());
        EncodeExpandCode(gImage, true, "9999");
        x.ShowExpandCode();
        const auto stored = [] {
            bool enabled = false;
            std::string c;
            DecodeExpandCode(gImage, enabled, c);
            return c;
        };

        QTest::mouseClick(code, Qt::LeftButton);
        QTest::keyClicks(code, "12");
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(code->text(), QString("1200"));
        QCOMPARE(code->cursorPosition(), 4);
        QCOMPARE(QApplication::focusWidget(), code);
        QCOMPARE(stored(), std::string("9999"));  // stored as the box is left

        QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(code, "34");
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(code->text(), QString("3400"));
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(stored(), std::string("3400"));
    }

    void directoryListWhenCalled() {
        ShellHarness h;
        MainWindow& w = h.Start(0);
        gMemoryId[1].Mmsid = "1234567890";  // entry 1
        gMemoryId[1].TagName = "HARBOUR";
        w.Pages().idPages.ShowIdList("SM");
        QCOMPARE(EnabledPanel(w), w.pictE);
        QApplication::processEvents();
        // The titles are the header, the rows the entries: entry 1 is the first row.
        QCOMPARE(w.MSFlexGrid2->model()->rowCount(), h.Pages().idPages.MSFlexGrid2.Rows() - 1);
        QCOMPARE(w.MSFlexGrid2->model()->index(0, 1).data().toString(), QString("HARBOUR"));
        QCOMPARE(HelpContextId(w.MSFlexGrid2), 2300);
        // Scrolled to its end, the list keeps its titles in sight above the rows.
        w.MSFlexGrid2->scrollToBottom();
        QVERIFY(w.MSFlexGrid2->verticalScrollBar()->value() > 0);
        QHeaderView* titles = w.MSFlexGrid2->horizontalHeader();
        QVERIFY(titles->isVisible());
        QVERIFY(w.MSFlexGrid2->rect().contains(titles->geometry()));
        QVERIFY(titles->geometry().bottom() < w.MSFlexGrid2->viewport()->geometry().top());
        const auto title = [&w](int c) { return w.MSFlexGrid2->model()->headerData(c, Qt::Horizontal); };
        QCOMPARE(titles->count(), 3);
        QCOMPARE(title(0).toString(), QString("No."));
        QCOMPARE(title(1).toString(), QString("STATION NAME"));
        QCOMPARE(title(2).toString(), QString("MMSI"));
        // The entry numbers are the fixed column, beside the scrolled columns.
        QVERIFY(w.MSFlexGrid2->isColumnHidden(0));
        QVERIFY(w.MSFlexGrid2->verticalHeader()->isVisible());
        QCOMPARE(w.MSFlexGrid2->verticalHeader()->width(), 53);  // 800 twips
        QCOMPARE(w.MSFlexGrid2->model()->headerData(39, Qt::Vertical).toString(), QString("40"));
        // The group list opens at its start, with its first entry current.
        w.Pages().idPages.ShowIdList("SG");
        QCOMPARE(HelpContextId(w.MSFlexGrid2), 2301);
        QCOMPARE(title(1).toString(), QString("GROUP NAME"));
        QCOMPARE(w.MSFlexGrid2->verticalScrollBar()->value(), 0);
        QCOMPARE(w.MSFlexGrid2->horizontalScrollBar()->value(), 0);
        QCOMPARE(w.MSFlexGrid2->currentIndex(), w.MSFlexGrid2->model()->index(0, 1));
        w.MSFlexGrid2->setFocus();
        QCOMPARE(w.StatusText(1), QString(pages::kGridHint));
    }
};

QTEST_MAIN(SetupPagesTest)
#include "SetupPagesTest.moc"
