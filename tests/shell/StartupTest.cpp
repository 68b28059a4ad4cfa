// Start-up: the load procedure's order and what the window shows of new data, the serial port list and the
// pages behind the General page made after the first frame, the tree of every model, help contexts and F1,
// the toolbar's look and the window's size rules.
#include <QFontInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include "ShellTestSupport.h"
#include "files/Destinations.h"
#include "model/Models.h"
#include "model/Plans.h"
#include "platform/qt/Fonts.h"
#include "shell/HelpContexts.h"
#include "shell/LayoutRules.h"
#include "shell/TreeRules.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/EnableMark.h"

using expected_models::Expected;

class StartupTest : public QObject {
    Q_OBJECT

  private slots:
    void loadShowsNewDataInItsOrder() {
        ShellHarness h;
        MainWindow& w = h.Start();
        QCOMPARE(w.windowTitle(), QString("KM704  PC Program for KV510 Series"));
        QCOMPARE(gProductCode, std::string("KM704"));
        QCOMPARE(gAppTitle, std::string("PC Program for KV510 Series"));
        QCOMPARE(gModelType, 5);
        QCOMPARE(gRetryCount, 1);
        QVERIFY(w.isEnabled());
        QVERIFY(!w.Hourglass());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(w.StatusText(3), QString("KV510"));
        QVERIFY(!w.mDataChanged);
        QCOMPARE(w.mSelectedNodeIndex, -1);

        // Toolbar: New, Open, Save, separator, Print, separator, Program (8), Read (9).
        const bool visible[12] = {true, true, true, false, false, true, true, true, false, true, true, false};
        for (int i = 0; i < 12; ++i) QCOMPARE(w.tbButtons[i]->isVisible(), visible[i]);
        QCOMPARE(w.tbButtons[9]->data().toString(), QString("Program2"));
        QCOMPARE(w.tbButtons[10]->data().toString(), QString("Read"));
        QCOMPARE(w.tbButtons[1]->toolTip(), QString("Open..."));

        // Menu bar in its order, the Model item ticked for model 5.
        QStringList tops;
        for (QAction* a : w.menuBar()->actions()) tops << a->text();
        QCOMPARE(tops, (QStringList{"&File", "&Edit", "&Transfer", "&Destination", "&Options", "&Help"}));
        QCOMPARE(w.mnuEditModel1->text(), QString("&KV510 Series"));
        QVERIFY(w.mnuEditModel1->isChecked());
        QCOMPARE(w.mnuOptions->actions().first()->menu(), w.mnuOptionsSerialPort);

        // The destinations of an empty folder, the stored default applied.
        QCOMPARE(w.mnuDestinationChild[0]->text(), QString("KV490-usa"));
        QCOMPARE(w.mnuDestinationChild[1]->text(), QString("KV510-usa"));
        QVERIFY(w.mnuDestinationChild[1]->isChecked());
        QVERIFY(!w.mnuDestinationChild[0]->isChecked());
        for (int i = 2; i < 11; ++i) QVERIFY(!w.mnuDestinationChild[i]->isVisible());
        QVERIFY((gImage[0xA8] & 0x30) == 0x20);

        // The General page in front and the only one enabled; its logo shown.
        QCOMPARE(EnabledPanel(w), w.pictGeneral);
        QCOMPARE(FrontPanel(w), w.pictGeneral);
        QVERIFY(w.pictLogo->isVisible());
        QVERIFY(!w.pictLogo->pixmap().isNull());
        QVERIFY(w.tbsATIS->isHidden());
        QVERIFY(w.tbsDSC->isHidden());
        QVERIFY(w.WidgetOf(w.Pages().common.pictCommonNMEA)->isHidden());
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("General"));
        QVERIFY(w.Wheel().HookedGrid(0) == w.MSFlexGrid1);
        QVERIFY(w.Wheel().HookedGrid(1) == w.MSFlexGrid2);
        // Load clears the flags that pages could have set while filling.
        QVERIFY(!gBusy);
    }

    // The serial port list, slow to make, comes after the first frame; the stored port is read at load.
    void serialPortListAfterTheFirstFrame() {
        auto listed = [](MainWindow& w) {
            QMenu* menu = w.mnuOptionsSerialPort;
            auto* none = menu->findChild<QAction*>("mnuOptionsSerialPortNone");
            bool anyPort = false;
            for (QAction* a : menu->actions()) anyPort |= a != none && a->isVisible();
            return none && none->isVisible() != anyPort;  // "(not exist)" alone, or the ports alone
        };
        for (bool openOptionsFirst : {false, true}) {
            ShellHarness h;
            h.store.Write("ComPath", "ComNum", "7");
            h.window = std::make_unique<MainWindow>(MainWindow::Services{h.store, h.ui, h.Folder()});
            MainWindow& w = *h.window;
            w.FormLoad();
            QCOMPARE(gComPortNo, 7);
            QCOMPARE(gRetryCount, 1);
            QVERIFY(!listed(w));
            if (openOptionsFirst) {
                // The Options menu opened before any frame: the list is made for it.
                w.mnuOptions->popup(QPoint(0, 0));
                QVERIFY(listed(w));
                w.mnuOptions->hide();
            } else {
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                QTRY_VERIFY(listed(w));
            }
            QCOMPARE(gComPortNo, 7);
            QCOMPARE(h.store.Read("ComPath", "ComNum", "?"), std::string("7"));  // nothing written back
        }
    }

    // The first frame shows the General page only; the other pages get their widgets after it, showing
    // what their controls hold, behind the General page.
    void pagesBehindTheFirstFrameMadeAfterIt() {
        ShellHarness h;
        h.window = std::make_unique<MainWindow>(MainWindow::Services{h.store, h.ui, h.Folder()});
        MainWindow& w = *h.window;
        w.FormLoad();
        QVERIFY(!w.pictD->findChild<QWidget*>("txtDTagName_4"));
        QVERIFY(!w.pictCommon->findChild<QWidget*>("cmbCommonTXPo"));
        w.show();
        QTRY_VERIFY(w.pictD->findChild<QWidget*>("txtDTagName_4") &&
                    w.pictCommon->findChild<QWidget*>("cmbCommonTXPo"));
        auto* name = w.pictD->findChild<QLineEdit*>("txtDTagName_4");
        QCOMPARE(name->text(), QString::fromStdString(w.Pages().weather.txtDTagName[4].Text()));
        QCOMPARE(HelpContextId(name), 1034);  // given at load, before the widget was made
        QCOMPARE(EnabledPanel(w), w.pictGeneral);
        QCOMPARE(FrontPanel(w), w.pictGeneral);
        QVERIFY(!w.mDataChanged);
    }

    // The toolbar's background, drawn in strips, is what the application's style draws in one go.
    void toolbarLooksAsTheStyleDrawsIt() {
        ShellHarness h;
        MainWindow& w = h.Start();
        QToolBar* bar = w.tbToolBar;
        QVERIFY(bar->width() > 300);
        const QImage strips = bar->grab().toImage();
        bar->setStyle(QApplication::style());
        QCOMPARE(bar->grab().toImage(), strips);
    }

    void treeOfNewDataOfEveryModel_data() {
        QTest::addColumn<int>("model");
        for (int m = 0; m < kModelCount; ++m) QTest::newRow(std::to_string(m).c_str()) << m;
    }

    void treeOfNewDataOfEveryModel() {
        QFETCH(int, model);
        ShellHarness h;
        MainWindow& w = h.Start(model);
        QCOMPARE(gModelType, model);
        QCOMPARE(w.mnuEditModel1->isChecked(), Expected(model).modelMenuTicked);
        QCOMPARE(w.StatusText(3), QString::fromStdString(GetModelName(gImage, model)));

        // The window's tree is the build of the records: keys, texts, parents, indexes.
        TreeBuild expected = BuildTreeNodes(gData, model, gChannelPlan);
        std::vector<std::string> texts;
        for (const auto& n : expected.nodes) texts.push_back(n.text);
        UpdateGroupNodeTexts(texts, expected.groupNodeIndex, gSetup, model);
        QCOMPARE(w.NodeCount(), static_cast<int>(expected.nodes.size()));
        QCOMPARE(w.mGroupNodeIndex, expected.groupNodeIndex);
        for (int i = 1; i <= w.NodeCount(); ++i) {
            QTreeWidgetItem* node = w.NodeAt(i);
            QCOMPARE(MainWindow::NodeIndex(node), i);
            QCOMPARE(MainWindow::NodeKey(node), expected.nodes[i - 1].key);
            QCOMPARE(node->text(0).toStdString(), texts[i - 1]);
            QCOMPARE(MainWindow::NodeKey(node->parent()), expected.nodes[i - 1].parentKey);
        }
        // What the records say about the groups shows in the tree.
        for (int g = 0; g < 3; ++g) {
            const char* keys[] = {"PU", "PI", "PC"};
            QCOMPARE(w.FindNode(keys[g]) != nullptr, gSetup.UsableGroup[g].Usable);
        }
        QCOMPARE(w.FindNode("LMRChannel") != nullptr, gSetup.UsableGroup[3].Usable);
        QCOMPARE(w.FindNode("ExpChannel") != nullptr, gSetup.ExpGroup.Usable);
        QVERIFY(w.FindNode("General") && w.FindNode("Usable") && w.FindNode("Common") && w.FindNode("PW"));
        if (QTreeWidgetItem* pu = w.FindNode("PU 32")) {
            QCOMPARE(pu->text(0).startsWith("CH16"), true);
            QCOMPARE(pu->text(0).endsWith(QString::fromStdString(kEnableMark)), gChUsa[32].Enable);
        }
        if (QTreeWidgetItem* lmr = w.FindNode("LMRChannel")) {
            QCOMPARE(lmr->text(0), QString(Expected(model).lmrWord ? "LMR Channel" : "EXP Channel"));
            QCOMPARE(lmr->childCount(), 40);
        }
        QCOMPARE(EnabledPanel(w), w.pictGeneral);
        QCOMPARE(w.windowTitle(), QString("KM704  PC Program for KV510 Series"));
    }

    void helpContextsAndF1() {
        ShellHarness h;
        MainWindow& w = h.Start();
        QCOMPARE(HelpContextId(w.tvTreeView), 1054);
        QCOMPARE(HelpContextId(w.MSFlexGrid1), 1022);
        pages::PageSet& p = w.Pages();
        QCOMPARE(HelpContextId(w.WidgetOf(p.channel.chkCScan)), 1033);
        QCOMPARE(HelpContextId(w.WidgetOf(p.channel.txtCRF)), 0);
        // Elements of control arrays are found by their array's name, on every page.
        QCOMPARE(HelpContextId(w.WidgetOf(p.channel.chkCGroup[2])), 1028);
        QCOMPARE(HelpContextId(w.WidgetOf(p.weather.chkDEnable[9])), 1028);
        QCOMPARE(HelpContextId(w.WidgetOf(p.weather.chkDScan[0])), 1033);
        QCOMPARE(HelpContextId(w.WidgetOf(p.weather.txtDTagName[4])), 1034);
        QCOMPARE(p.weather.txtDTagName[4].HelpContext(), 1034);  // the control's own, kept by its widget
        QCOMPARE(HelpContextId(w.WidgetOf(p.usable.cmbUsableTot[1])), 2001);
        QCOMPARE(HelpContextId(w.WidgetOf(p.common.cmbCommonTXPo)), 2103);
        QCOMPARE(HelpContextId(w.WidgetOf(p.channel.cmbDCS[1])), 56);
        QCOMPARE(h.help.HelpFile(), h.Folder() / "KM704.CHM");
        QCOMPARE(h.help.BoxTitle(), gAppTitle);

        w.tvTreeView->setFocus();
        QTest::keyClick(w.tvTreeView, Qt::Key_F1);
        QCOMPARE(h.help.topics, std::vector<int>{1054});
        w.MSFlexGrid1->setFocus();  // a control of a disabled page cannot take the focus
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(h.help.topics.size(), size_t(2));
        // F1 is the window's: the tree does not see it as a key to move the selection.
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("General"));
        // F1 on page controls: a usable-group list, the Common page's TX power list, a weather name box.
        w.SelectTreeNode("Usable");
        QWidget* tot = w.WidgetOf(p.usable.cmbUsableTot[0]);
        QTest::mouseClick(tot, Qt::LeftButton);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QCOMPARE(QApplication::focusWidget(), tot);
        QTest::keyClick(tot, Qt::Key_F1);
        w.SelectTreeNode("Common");
        QWidget* txpo = w.WidgetOf(p.common.cmbCommonTXPo);
        txpo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(txpo, Qt::Key_F1);
        w.SelectTreeNode("PW");
        QWidget* name = w.WidgetOf(p.weather.txtDTagName[0]);
        if (!p.weather.chkDEnable[0].Ticked())  // the row's name box usable
            QTest::mouseClick(w.WidgetOf(p.weather.chkDEnable[0]), Qt::LeftButton);
        QTest::mouseClick(name, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClick(name, Qt::Key_F1);
        QCOMPARE(h.help.topics, (std::vector<int>{1054, 1054, 2001, 2103, 1034}));
    }

    void helpFileFoundIgnoringCaseInTheProgramFolder() {
        ShellHarness h;
        { std::ofstream(h.Folder() / "km704.chm") << "x"; }
        h.Start();
        QCOMPARE(h.help.HelpFile(), h.Folder() / "km704.chm");
    }

    void windowSizeRules() {
        ShellHarness h;
        MainWindow& w = h.Start();
        // As wide as the tree's fixed nodes need beside the page area of the first size.
        QCOMPARE(w.frameGeometry().width(), InitialWidthPx(w.FixedNodesWidth()));
        QVERIFY(w.frameGeometry().width() >= kInitialWidthPx);
        QCOMPARE(w.frameGeometry().height(), kInitialHeightPx);
        // The split follows 30 % of the width at every resize.
        w.resize(1000, 600);
        QApplication::processEvents();
        const double outer = PixelsToTwips(w.frameGeometry().width());
        QCOMPARE(w.tvTreeView->width(), TwipsToPixels(0.3 * outer));
        QCOMPARE(w.pictData->x(), TwipsToPixels(0.3 * outer + 130));
        QCOMPARE(w.pictData->width(), TwipsToPixels(outer - 0.3 * outer - 400));
        // Smaller than the least size: it springs back.
        w.resize(300, 200);
        QApplication::processEvents();
        QVERIFY(w.frameGeometry().width() >= TwipsToPixels(kMinWindowWidth));
        QVERIFY(w.frameGeometry().height() >= TwipsToPixels(kMinWindowHeight));
        // 30 % of the width, or what the fixed nodes need as far as the page area allows.
        QCOMPARE(w.tvTreeView->width(),
                 TwipsToPixels(ClampSplit(0.3 * kMinWindowWidth, kMinWindowWidth, w.FixedNodesWidth())));
        // Every page panel has the same rectangle inside the page area.
        for (QWidget* p : w.PagePanels()) QCOMPARE(p->geometry(), w.pictGeneral->geometry());
        QCOMPARE(w.pictGeneral->x(), TwipsToPixels(100));
        QCOMPARE(w.pictGeneral->width(), w.pictData->width() - TwipsToPixels(200));
        QCOMPARE(w.MSFlexGrid1->geometry(), QRect(QPoint(0, 0), w.pictB->size()));
        QCOMPARE(w.MSFlexGrid2->geometry(), QRect(QPoint(0, 0), w.pictE->size()));
        // The logo centred across, at 80 % of the centred offset from the top.
        QCOMPARE(w.pictLogo->x(), (w.pictGeneral->width() - w.pictLogo->width()) / 2);
        QVERIFY(std::abs(w.pictLogo->y() - (w.pictGeneral->height() - w.pictLogo->height()) * 2 / 5) <= 1);
    }

    // In the program's own font the nodes of fixed text are whole at the first size, also beside the
    // vertical scroll bar of an opened channel list, and the page area is as wide as at the Part's size.
    void fixedNodesWholeAtTheFirstSize() {
        struct FontBack {
            QFont font = QApplication::font();
            ~FontBack() { QApplication::setFont(font); }
        } back;
        UseDesignDefaultFont();
        ShellHarness h;
        MainWindow& w = h.Start();
        QTreeWidget* tree = w.tvTreeView;
        QCOMPARE(QFontInfo(tree->font()).family(), QString(kDesignSansFamily));
        w.FindNode("General")->setExpanded(true);
        QApplication::processEvents();
        // The column takes the width of the widest node shown: here the fixed ones.
        const int fixedNodes = tree->header()->sectionSize(0);
        for (const char* key : {"General", "Usable", "Common", "Program"}) {
            QTreeWidgetItem* node = w.FindNode(key);
            QVERIFY2(node && !tree->visualItemRect(node).isEmpty(), key);
            QVERIFY2(tree->visualItemRect(node).right() < tree->viewport()->width(), key);
        }
        QVERIFY(!tree->horizontalScrollBar()->isVisible());
        QVERIFY(w.frameGeometry().width() > kInitialWidthPx);  // Liberation Sans needs more than 30 %
        QCOMPARE(w.pictData->width(), TwipsToPixels(kMinWindowWidth - 0.3 * kMinWindowWidth - 400));

        w.FindNode("Program")->setExpanded(true);
        w.FindNode("PU")->setExpanded(true);
        QApplication::processEvents();
        QVERIFY(tree->verticalScrollBar()->isVisible());
        QVERIFY2(
            fixedNodes <= tree->viewport()->width(),
            qPrintable(QString("%1 px of text in %2 px").arg(fixedNodes).arg(tree->viewport()->width())));
    }

    void usableRowsAndCommonPanelAtEveryDataInit() {
        ShellHarness h;
        MainWindow& w = h.Start();
        pages::PageSet& p = w.Pages();
        for (int i = 0; i < 4; ++i) {
            QWidget* row = w.WidgetOf(p.usable.pictUsableChild[i]);
            QCOMPARE(row->parentWidget(), w.pictUsable);
            QCOMPARE(row->y(), TwipsToPixels(1320.0 * i));
            QCOMPARE(row->height(), TwipsToPixels(1320));
            QCOMPARE(row->width(), w.pictUsable->width());
        }
        QWidget* child = w.WidgetOf(p.common.pictCommonChild);
        QCOMPARE(child->parentWidget(), w.pictCommon);
        QCOMPARE(child->size(), w.pictCommon->size());
        QCOMPARE(w.WidgetOf(p.common.pictCommonWeater)->y(), w.WidgetOf(p.common.pictCommonNMEA)->y());
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
