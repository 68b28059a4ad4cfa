// The channel pages in the real main window, driven by mouse and key events in a real event loop: marine,
// LMR and weather channels edited through their widgets, typed text (over the text a click selects) and
// pasted text through the key filters, the list grids after the edits, and a refused frequency that keeps
// the focus and stops every command with one real "Data Error!!" box until it is mended.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "BoxCloser.h"
#include "ShellTestSupport.h"
#include "platform/qt/QtPrompter.h"
#include "tests/pages/channels/EnableMark.h"

namespace fs = std::filesystem;

class ChannelPagesTest : public QObject {
    Q_OBJECT

    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

    // The text of a cell of the channel list as the grid's view shows it; row is the grid's row (the
    // titles are the view's header, so view row row - 1).
    static QString Cell(MainWindow& w, int row, int col) {
        return w.MSFlexGrid1->model()->index(row - 1, col).data().toString();
    }

    // The window active again after a box closed, as the window system makes it.
    static void Reactivate(MainWindow& w) {
        QTest::qWait(100);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    // A type-over of the whole text of a box, as after a click that selects it.
    static void TypeOver(QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

  private slots:
    void marineChannelBoxes() {
        ShellHarness h;
        MainWindow& w = h.Start(5);
        pages::ChannelPage& p = h.Pages().channel;
        gChUsa[32].Enable = gChUsa[6].Enable = true;
        w.RefreshTree();
        ClickTreeNode(w, "PU 32");
        QCOMPARE(EnabledPanel(w), w.pictC);
        QCOMPARE(h.Widget<QLineEdit>(p.txtCN[0])->text(), QString("16"));
        QCOMPARE(h.Widget<QLineEdit>(p.txtCRF)->text(), QString("156.800"));
        // The display takes the focus from the tree.
        QCOMPARE(QApplication::focusWidget(), h.Widget(p.chkCEnable));
        QVERIFY(!w.mDataChanged);

        ChannelRec& rec = gChUsa[32];
        const bool scan = rec.ScanMemory;
        Click(h.Widget(p.chkCScan));
        QCOMPARE(rec.ScanMemory, !scan);
        QVERIFY(w.mDataChanged);
        QCOMPARE(w.StatusText(1), QString("[Space]:An effective and invalid change."));
        // Power Up can be ticked only below a ticked Low Power Only.
        auto* lowPower = h.Widget<QCheckBox>(p.chkCTXOnly);
        if (lowPower->isChecked()) Click(lowPower);
        QVERIFY(!rec.LowPower && !h.Widget(p.chkCTXPower)->isEnabled());
        Click(lowPower);
        QVERIFY(rec.LowPower && h.Widget(p.chkCTXPower)->isEnabled());
        Click(h.Widget(p.chkCTXPower));
        QCOMPARE(rec.PowUp, true);
        QTest::keyClick(h.Widget(p.chkCTXPower), Qt::Key_Space);
        QCOMPARE(rec.PowUp, false);

        // CH Enable off: the record, the greyed fields and the node's mark follow.
        Click(h.Widget(p.chkCEnable));
        QVERIFY(!rec.Enable);
        QVERIFY(!h.Widget(p.txtCTag)->isEnabled() && !h.Widget(p.chkCScan)->isEnabled());
        QCOMPARE(w.FindNode("PU 32")->text(0), QString("CH16"));
        Click(h.Widget(p.chkCEnable));
        QVERIFY(rec.Enable && h.Widget(p.chkCScan)->isEnabled());
        QCOMPARE(w.FindNode("PU 32")->text(0), QString::fromStdString("CH16" + kEnableMark));

        // The channel list shows the edits.
        ClickTreeNode(w, "PU");
        QCOMPARE(EnabledPanel(w), w.pictB);
        int row = 1;
        while (row <= w.MSFlexGrid1->model()->rowCount() && Cell(w, row, 0) != "16") ++row;
        QCOMPARE(Cell(w, row, 4), QString("LOW"));
        QCOMPARE(Cell(w, row, 7), QString(scan ? "---" : "MEM"));
    }

    void lmrChannelTypedAndPasted() {
        ShellHarness h;
        MainWindow& w = h.Start(5);
        pages::ChannelPage& p = h.Pages().channel;
        gSetup.UsableGroup[3].Usable = true;
        w.RefreshTree();
        ClickTreeNode(w, "L 1");
        QCOMPARE(EnabledPanel(w), w.pictC);
        if (!p.chkCEnable.Ticked()) Click(h.Widget(p.chkCEnable));
        ChannelRec& rec = gChExp[1];
        QVERIFY(rec.Enable);

        // The display number takes only the letters a display can draw.
        TypeOver(h.Widget<QLineEdit>(p.txtCN[0]), "1w2");
        QCOMPARE(rec.CHDisplayL, std::string("12"));
        // A frequency typed and left with Tab is stored and shown on the raster.
        auto* rx = h.Widget<QLineEdit>(p.txtCRF);
        TypeOver(rx, "151,5.5x");
        QCOMPARE(rx->text(), QString("1515.5"));  // no comma, no letter
        QTest::keyClick(rx, Qt::Key_Backspace);
        QTest::keyClick(rx, Qt::Key_Backspace);
        QTest::keyClick(rx, Qt::Key_Backspace);
        QTest::keyClicks(rx, ".5");
        QCOMPARE(rx->text(), QString("151.5"));
        QTest::keyClick(rx, Qt::Key_Tab);
        QCOMPARE(rec.Rxfreq, 151.5);
        QCOMPARE(rx->text(), QString("151.5000"));
        QVERIFY(!rx->hasFocus());
        QVERIFY(!w.mFieldEdited);

        // Pasted text passes the name filter as typed keys do: capitals, no sign it refuses, no line end.
        auto* name = h.Widget<QLineEdit>(p.txtCTag);
        TypeOver(name, "");
        QTest::keyClick(name, Qt::Key_Delete);
        QGuiApplication::clipboard()->setText("harbour #1\r\nx");
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QString("HARBOUR 1X"));
        QCOMPARE(rec.ChTag, std::string("HARBOUR 1X"));

        // A tone chosen from its list.
        auto* txTone = h.Widget<QComboBox>(p.cmbCTCSS[0]);
        QVERIFY(txTone->isEnabled());
        txTone->setFocus(Qt::TabFocusReason);
        QTest::keyClick(txTone, Qt::Key_Home);
        QTest::keyClick(txTone, Qt::Key_Down);
        QTest::keyClick(txTone, Qt::Key_Down);
        QCOMPARE(rec.TxCTCSS, 2);
        QCOMPARE(txTone->currentText(), QString("69.3Hz"));

        // The LMR list shows every edit in the record's row.
        ClickTreeNode(w, "LMRChannel");
        QCOMPARE(EnabledPanel(w), w.pictB);
        QCOMPARE(Cell(w, 1, 1), QString::fromStdString(kEnableMark));
        QCOMPARE(Cell(w, 1, 2), QString("12 "));
        QCOMPARE(Cell(w, 1, 3), QString("151.5000"));
        QCOMPARE(Cell(w, 1, 9), QString("HARBOUR 1X"));
        // And back to the channel from its row.
        const QPoint first = w.MSFlexGrid1->visualRect(w.MSFlexGrid1->model()->index(0, 1)).center();
        QTest::mouseClick(w.MSFlexGrid1->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(w.MSFlexGrid1->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 1"));
        QCOMPARE(h.Widget<QLineEdit>(p.txtCTag)->text(), QString("HARBOUR 1X"));
    }

    // A click into a box of the page selects its whole text, so the digits typed replace a full
    // frequency or display number instead of being dropped; a click into the box that has the focus
    // places the caret, and typing inserts there.
    void aClickSelectsTheTextSoTypingReplacesIt() {
        ShellHarness h;
        MainWindow& w = h.Start(5);
        pages::ChannelPage& p = h.Pages().channel;
        gSetup.UsableGroup[3].Usable = true;
        ChannelRec& rec = gChExp[1];
        rec.Enable = rec.LmrExp = true;
        rec.CHDisplayL = "01";
        rec.Rxfreq = rec.Txfreq = 150;
        rec.ChTag = "PIER";
        w.RefreshTree();
        ClickTreeNode(w, "L 1");
        QCOMPARE(EnabledPanel(w), w.pictC);
        QVERIFY(p.chkCEnable.Ticked());
        // Each box is clicked while another has the focus (Tab goes on to the box after it).
        struct Case {
            pages::TextBox* box;
            QString shown, typed, left;  // before, typed after the click, after Tab
        } cases[] = {
            {&p.txtCTF, "150.0000", "152.25", "152.2500"},
            {&p.txtCN[0], "01", "23", "23"},
            {&p.txtCRF, "150.0000", "151.5", "151.5000"},
            {&p.txtCTag, "PIER", "ab", "AB"},
        };
        for (const Case& c : cases) {
            auto* edit = h.Widget<QLineEdit>(*c.box);
            QCOMPARE(edit->text(), c.shown);
            QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(edit->selectedText(), c.shown);
            QTest::keyClicks(edit, c.typed);
            QTest::keyClick(edit, Qt::Key_Tab);
            QCOMPARE(edit->text(), c.left);
        }
        QCOMPARE(rec.CHDisplayL, std::string("23"));
        QCOMPARE(rec.Rxfreq, 151.5);
        QCOMPARE(rec.Txfreq, 152.25);
        QCOMPARE(rec.ChTag, std::string("AB"));

        auto* name = h.Widget<QLineEdit>(p.txtCTag);
        QTest::mouseClick(name, Qt::LeftButton);
        QVERIFY(name->hasFocus() && name->hasSelectedText());
        QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(2, name->height() / 2));
        QVERIFY(!name->hasSelectedText());
        QTest::keyClicks(name, "c");
        QCOMPARE(name->text(), QString("CAB"));
        QCOMPARE(rec.ChTag, std::string("CAB"));
    }

    void aRefusedFrequencyStopsEveryCommandUntilMended() {
        QtPrompter prompter;
        ShellHarness h;
        MainWindow& w = h.Start(5);
        InstallPrompter(&prompter);
        BoxCloser boxes;
        std::vector<int> transfers;
        w.SetTransferRunner([&](QWidget*, int mode) { transfers.push_back(mode); });
        gSetup.UsableGroup[3].Usable = true;
        const double before = gChExp[1].Rxfreq;
        pages::FieldEdit* rx = h.RefusedFrequency();
        QVERIFY(rx->hasFocus());

        // Tab: the box, and the focus stays.
        QTest::keyClick(rx, Qt::Key_Tab);
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(boxes.texts.last(), QString("Data Error!!"));
        QCOMPARE(boxes.titles.last(), QString("Rx frequency"));
        Reactivate(w);
        QCOMPARE(QApplication::focusWidget(), rx);
        QCOMPARE(rx->text(), QString("1"));
        // File > Save from the menu bar: one box, nothing saved.
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QMenu* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(file == w.mnuFile);
        QTest::keyClick(file, Qt::Key_S);
        QCOMPARE(boxes.shown, 2);
        Reactivate(w);
        QVERIFY(h.dialogs.saved.empty());
        // Program to Radio from the toolbar: one box, no transfer.
        auto* program = qobject_cast<QToolButton*>(w.tbToolBar->widgetForAction(w.ToolbarButton("Program2")));
        QTest::mouseClick(program, Qt::LeftButton);
        QCOMPARE(boxes.shown, 3);
        Reactivate(w);
        QVERIFY(transfers.empty());
        // Another channel from the tree: one box, the page and the node stay.
        ClickTreeNode(w, "L 2");
        QCOMPARE(boxes.shown, 4);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 1"));
        QCOMPARE(EnabledPanel(w), w.pictC);
        Reactivate(w);
        QCOMPARE(QApplication::focusWidget(), rx);
        QCOMPARE(gChExp[1].Rxfreq, before);  // nothing of the refused text reached the record

        // Mended, every command goes on, without a box.
        boxes.shown = 0;
        h.MendFrequency();
        const fs::path saved = h.Folder() / "mended.dat";
        h.dialogs.saveAnswers.push_back(saved.string());
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
        QCOMPARE(boxes.shown, 0);
        QVERIFY(fs::exists(saved));
        QCOMPARE(gChExp[1].Rxfreq, 150.0);
        QTest::mouseClick(program, Qt::LeftButton);
        QCOMPARE(transfers, std::vector<int>{1});
        ClickTreeNode(w, "L 2");
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 2"));
        QCOMPARE(boxes.shown, 0);
    }

    void anIncompleteLmrChannelIsRefusedUntilSwitchedOff() {
        QtPrompter prompter;
        ShellHarness h;
        MainWindow& w = h.Start(5);
        InstallPrompter(&prompter);
        BoxCloser boxes;
        pages::ChannelPage& p = h.Pages().channel;
        gSetup.UsableGroup[3].Usable = true;
        gChExp[2].Rxfreq = 0;                        // no receive frequency: "---.----"
        gChExp[1].Enable = gChExp[1].LmrExp = true;  // L 2 is not the last channel on
        w.RefreshTree();
        ClickTreeNode(w, "L 2");
        if (!p.chkCEnable.Ticked()) Click(h.Widget(p.chkCEnable));
        ClickTreeNode(w, "Common");
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(boxes.texts.last().replace("\r\n", "\n"),
                 QString("Data Error!!\nPlease input correct data."));
        QCOMPARE(boxes.titles.last(), QString::fromStdString(gAppTitle));
        QCOMPARE(EnabledPanel(w), w.pictC);
        Reactivate(w);
        // Switched off, the channel needs no frequency.
        Click(h.Widget(p.chkCEnable));
        QVERIFY(!gChExp[2].Enable);
        ClickTreeNode(w, "Common");
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(EnabledPanel(w), w.pictCommon);
    }

    // The blank LMR channels of model index 4's new data show CH Enable ticked but are off: looked at, they
    // can be left for another channel, another list or a command without a box. Switched on, the channel
    // must be filled in before it is left.
    void aBlankLmrChannelThatIsOffCanBeLookedAtAndLeft() {
        QtPrompter prompter;
        ShellHarness h;
        MainWindow& w = h.Start(4);
        InstallPrompter(&prompter);
        BoxCloser boxes;
        std::vector<int> transfers;
        w.SetTransferRunner([&](QWidget*, int mode) { transfers.push_back(mode); });
        pages::ChannelPage& p = h.Pages().channel;
        ClickTreeNode(w, "Usable");
        Click(h.Widget(h.Pages().usable.chkUsable[3]));
        QVERIFY(gSetup.UsableGroup[3].Usable);
        w.mDataChanged = false;

        ClickTreeNode(w, "L 1");
        auto* enable = h.Widget<QCheckBox>(p.chkCEnable);
        QVERIFY(enable->isChecked() && !gChExp[1].Enable);
        QCOMPARE(h.Widget<QLineEdit>(p.txtCRF)->text(), QString("---.----"));
        ClickTreeNode(w, "L 2");
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 2"));
        ClickTreeNode(w, "PU");
        QCOMPARE(EnabledPanel(w), w.pictB);
        ClickTreeNode(w, "L 3");
        auto* program = qobject_cast<QToolButton*>(w.tbToolBar->widgetForAction(w.ToolbarButton("Program2")));
        QTest::mouseClick(program, Qt::LeftButton);
        QCOMPARE(transfers, std::vector<int>{1});
        QCOMPARE(boxes.shown, 0);
        QVERIFY(!w.mDataChanged);

        // The first click on the ticked box switches the last channel on (a clear is refused); leaving it
        // blank is refused now, until it is filled in.
        Click(enable);
        QVERIFY(enable->isChecked() && gChExp[3].Enable);
        QCOMPARE(w.FindNode("L 3")->text(0), QString::fromStdString("LMR3" + kEnableMark));
        ClickTreeNode(w, "L 4");
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(boxes.texts.last().replace("\r\n", "\n"),
                 QString("Data Error!!\nPlease input correct data."));
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 3"));
        Reactivate(w);
        const std::pair<pages::TextBox*, QString> typed[] = {{&p.txtCN[0], "12"}, {&p.txtCRF, "150.5000"}};
        for (const auto& [box, text] : typed) {
            auto* edit = h.Widget<QLineEdit>(*box);
            TypeOver(edit, text);
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        ClickTreeNode(w, "L 4");
        QCOMPARE(boxes.shown, 1);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 4"));
    }

    // Model index 4's new data hold the LMR/EXP channels as EXP records in every group and off; on an LMR
    // page they show CH Enable ticked. A click on it switches the channel on, and the edits survive Save
    // and Open.
    void anLmrChannelOfNewDataIsSwitchedOnByItsTickedBox() {
        ShellHarness h;
        MainWindow& w = h.Start(4);
        pages::ChannelPage& p = h.Pages().channel;
        ClickTreeNode(w, "Usable");
        QCOMPARE(EnabledPanel(w), w.pictUsable);
        auto* lmr = h.Widget<QCheckBox>(h.Pages().usable.chkUsable[3]);
        QCOMPARE(lmr->text(), QString("LMR CH"));
        QVERIFY(!lmr->isChecked());
        Click(lmr);
        QVERIFY(gSetup.UsableGroup[3].Usable);

        ClickTreeNode(w, "L 1");
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("L 1"));
        ChannelRec& rec = gChExp[1];
        QVERIFY(!rec.Enable && !rec.LmrExp);
        auto* enable = h.Widget<QCheckBox>(p.chkCEnable);
        QVERIFY(enable->isChecked());
        QCOMPARE(w.FindNode("L 1")->text(0), QString("LMR1"));
        const std::pair<pages::TextBox*, QString> typed[] = {
            {&p.txtCN[0], "12"}, {&p.txtCRF, "150.5000"}, {&p.txtCTF, "151.2500"}};
        for (const auto& [box, text] : typed) {
            auto* edit = h.Widget<QLineEdit>(*box);
            TypeOver(edit, text);
            QTest::keyClick(edit, Qt::Key_Tab);
        }
        QCOMPARE(rec.Rxfreq, 150.5);
        w.mDataChanged = false;

        Click(enable);
        QVERIFY(enable->isChecked());
        QVERIFY(rec.Enable && rec.LmrExp);
        QCOMPARE(rec.Group, (std::array<bool, 3>{}));
        QCOMPARE(w.FindNode("L 1")->text(0), QString::fromStdString("LMR1" + kEnableMark));
        QVERIFY(w.mDataChanged);
        QVERIFY(h.Widget(p.txtCRF)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), enable);

        // Saved, new data, opened again: the channel is on in a usable LMR list with its edits.
        const fs::path saved = h.Folder() / "lmr.dat";
        h.dialogs.saveAnswers.push_back(saved.string());
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
        QVERIFY(fs::exists(saved));
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
        QTRY_VERIFY(!w.Timer1.isActive() && !gChExp[1].Enable);
        h.dialogs.openAnswers.push_back(saved.string());
        QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_O);
        QVERIFY(gSetup.UsableGroup[3].Usable);
        QVERIFY(gChExp[1].Enable && gChExp[1].LmrExp);
        QCOMPARE(gChExp[1].Rxfreq, 150.5);
        QCOMPARE(gChExp[1].Txfreq, 151.25);
        QCOMPARE(w.FindNode("L 1")->text(0), QString::fromStdString("LMR1" + kEnableMark));
    }

    // A marine table with no channel on shows CH Enable ticked on each of its channels; a click on it
    // switches the channel on.
    void aMarineChannelOfATableWithNoneOnIsSwitchedOnByItsTickedBox() {
        ShellHarness h;
        MainWindow& w = h.Start(5);
        pages::ChannelPage& p = h.Pages().channel;
        for (ChannelRec& rec : gChUsa) rec.Enable = false;
        w.RefreshTree();
        ClickTreeNode(w, "PU 44");
        QCOMPARE(EnabledPanel(w), w.pictC);
        auto* enable = h.Widget<QCheckBox>(p.chkCEnable);
        QVERIFY(enable->isChecked() && h.Widget(p.chkCScan)->isEnabled());
        QVERIFY(!gChUsa[44].Enable);
        QCOMPARE(w.FindNode("PU 44")->text(0), QString("CH22"));
        QVERIFY(!w.mDataChanged);

        Click(enable);
        QVERIFY(enable->isChecked());
        QVERIFY(gChUsa[44].Enable);
        QCOMPARE(w.FindNode("PU 44")->text(0), QString::fromStdString("CH22" + kEnableMark));
        QVERIFY(w.mDataChanged);
        // Now on and the last one, it cannot be switched off.
        Click(enable);
        QVERIFY(enable->isChecked() && gChUsa[44].Enable);
        QCOMPARE(w.FindNode("PU 44")->text(0), QString::fromStdString("CH22" + kEnableMark));
    }

    void weatherChannels() {
        ShellHarness h;
        MainWindow& w = h.Start(5);
        pages::WeatherPage& p = h.Pages().weather;
        gChWx[3].Enable = false;
        ClickTreeNode(w, "PW");
        QCOMPARE(EnabledPanel(w), w.pictD);
        QCOMPARE(h.Widget<QLabel>(p.lblWX[0])->text(), QString("WX01[162.550MHz]"));
        ChannelRec& rec = gChWx[3];
        auto* enable = h.Widget<QCheckBox>(p.chkDEnable[3]);
        QVERIFY(!enable->isChecked() && !h.Widget(p.txtDTagName[3])->isEnabled());
        Click(enable);
        QVERIFY(rec.Enable);
        QVERIFY(h.Widget(p.chkDScan[3])->isEnabled() && h.Widget(p.txtDTagName[3])->isEnabled());
        QCOMPARE(w.StatusText(1), QString(pages::kWxEnableHint));
        QCOMPARE(enable->text(), QString(">"));  // the focus marker
        const bool scan = rec.ScanMemory;
        Click(h.Widget(p.chkDScan[3]));
        QCOMPARE(rec.ScanMemory, !scan);
        QCOMPARE(enable->text(), QString(" "));
        auto* name = h.Widget<QLineEdit>(p.txtDTagName[3]);
        TypeOver(name, "Noaa 4");
        QCOMPARE(rec.ChTag, std::string("Noaa 4"));
        // Off: the row's scan and name boxes are greyed.
        Click(enable);
        QVERIFY(!rec.Enable);
        QVERIFY(!h.Widget(p.chkDScan[3])->isEnabled() && !name->isEnabled());
        QVERIFY(w.mDataChanged);
        // Shown again from the records.
        ClickTreeNode(w, "Common");
        ClickTreeNode(w, "PW");
        QCOMPARE(name->text(), QString("Noaa 4"));
        QVERIFY(!enable->isChecked());
    }
};

QTEST_MAIN(ChannelPagesTest)
#include "ChannelPagesTest.moc"
