// The settings tree built again keeps its node: after File > Open through the real file dialog the node
// of the same key, or "General" when the file has no such node, is selected and current, its page shows
// the loaded values and stores what is typed into it, and the tree has the keyboard focus there. The
// boxes of the Available CH Group page that add or drop a list keep the page's node and the focus in the
// box clicked.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "SetupEditSupport.h"
#include "ShellTestSupport.h"
#include "files/SettingFileWriter.h"
#include "model/Models.h"
#include "platform/qt/QtFileDialogs.h"

namespace fs = std::filesystem;

class TreeRebuildTest : public QObject {
    Q_OBJECT

    // The node selected, current and shown: its page is the page on view.
    static void VerifyNodeOnView(MainWindow& w, const std::string& key, QWidget* page) {
        QTreeWidgetItem* node = w.FindNode(key);
        QVERIFY2(node, key.c_str());
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), key);
        QCOMPARE(w.tvTreeView->currentItem(), node);
        QCOMPARE(w.mSelectedNodeIndex, MainWindow::NodeIndex(node));
        QCOMPARE(EnabledPanel(w), page);
        QCOMPARE(FrontPanel(w), page);
    }

    static void Open(MainWindow& w, const fs::path& file) {
        {
            FileDialogAnswer answer(QString::fromStdString(file.string()));
            w.mnuFileOpen->trigger();
            QCOMPARE(answer.shown, 1);
        }
        QVERIFY(Reactivate(&w));
        QCOMPARE(gCurrentFile, file.string());
    }

  private slots:
    // For each case: the node shown before the Open, what the file changes, the node kept, an edit typed
    // into the page on view right after the Open and the record that must hold it, and the node that Down
    // then leads to.
    void openKeepsTheNodeAndShowsTheLoadedValues() {
        struct Case {
            const char* shown;
            std::function<void(RadioData&)> file;
            const char* kept;
            QWidget* (*page)(MainWindow&);
            std::function<void(ShellHarness&)> verifyLoaded;  // the page shows the file's values
            std::function<void(ShellHarness&)> edit;          // typed into the page; checked in the records
            const char* next;
        };
        auto channelPage = [](MainWindow& w) -> QWidget* { return w.pictC; };
        auto generalPage = [](MainWindow& w) -> QWidget* { return w.pictGeneral; };
        const Case cases[] = {
            // INTL dropped: the CANADA channel's node moves up by the INTL branch.
            {"PC 10", [](RadioData& d) { d.setup.UsableGroup[1].Usable = false; }, "PC 10", channelPage,
             [](ShellHarness& h) {
                 QCOMPARE(h.Widget<QLineEdit>(h.Pages().channel.txtCTag)->text(), QString("LOADED"));
             },
             [](ShellHarness& h) {
                 const std::vector<ChannelRec> usa = gChUsa;
                 TypeInto(h.Widget(h.Pages().channel.txtCTag), "Dock 9", true);
                 QCOMPARE(gChCan[10].ChTag, std::string("DOCK 9"));  // names take capitals
                 QVERIFY(gChUsa == usa);
             },
             "PC 11"},
            // USA dropped: the LMR channel's node moves up by the USA branch.
            {"L 3", [](RadioData& d) { d.setup.UsableGroup[0].Usable = false; }, "L 3", channelPage,
             [](ShellHarness& h) {
                 QCOMPARE(h.Widget<QLineEdit>(h.Pages().channel.txtCN[0])->text(), QString("77"));
             },
             [](ShellHarness& h) {
                 const ChannelRec second = gChExp[2];
                 TypeInto(h.Widget(h.Pages().channel.txtCN[0]), "12", true);
                 QCOMPARE(gChExp[3].CHDisplayL, std::string("12"));
                 QVERIFY(gChExp[2] == second);
             },
             "L 4"},
            // INTL dropped while one of its channels is shown: the node is gone.
            {"PI 5", [](RadioData& d) { d.setup.UsableGroup[1].Usable = false; }, "General", generalPage,
             nullptr, nullptr, "Program"},
        };
        for (const Case& c : cases) {
            QtFileDialogs dialogs;  // outlives the window
            ShellHarness h;
            InstallFileDialogs(&dialogs);
            MainWindow& w = h.Start(5);
            for (UsableGroupRec& g : gSetup.UsableGroup) g.Usable = true;
            ShellHarness::CompleteExpChannels();
            w.RefreshTree();
            RadioData d = gData;
            c.file(d);
            d.chCan[10].Enable = true;
            d.chCan[10].ChTag = "LOADED";
            d.chExp[3].Enable = d.chExp[3].LmrExp = true;
            d.chExp[3].CHDisplayL = "77";
            const fs::path file = h.Folder() / "boat.dat";
            std::ofstream(file, std::ios::binary) << BuildSettingFileText(d, 5, GetModelName(d.image, 5));

            ClickTreeNode(w, c.shown);
            QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string(c.shown));
            w.mDataChanged = true;
            Open(w, file);
            if (QTest::currentTestFailed()) return;
            VerifyNodeOnView(w, c.kept, c.page(w));
            if (QTest::currentTestFailed()) return;
            QTRY_VERIFY(w.tvTreeView->hasFocus());
            QVERIFY(w.mDataChanged);  // Open leaves the flag as it was
            if (c.verifyLoaded) c.verifyLoaded(h);
            if (c.edit) {
                c.edit(h);
                if (QTest::currentTestFailed()) return;
                // Saved, the file holds the edit.
                w.mnuFileSave->trigger();
                QCOMPARE(ReadBytes(file), BuildSettingFileText(gData, 5, gModelName));
            }
            QVERIFY(h.prompter.boxes.empty());

            // Opened again: the node is kept again, with the focus; Down goes on from it.
            Open(w, file);
            if (QTest::currentTestFailed()) return;
            VerifyNodeOnView(w, c.kept, c.page(w));
            QTRY_VERIFY(w.tvTreeView->hasFocus());
            QTest::keyClick(w.tvTreeView, Qt::Key_Down);
            QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string(c.next));
            QCOMPARE(w.mSelectedNodeIndex, MainWindow::NodeIndex(w.FindNode(c.next)));
        }
    }

    // A usable box that adds or drops a list builds the tree again under the page that holds the box: its
    // node stays selected and current, and the focus stays in the box, so the keyboard goes on there.
    void usableBoxesKeepTheirNodeAndTheFocus() {
        ShellHarness h;
        MainWindow& w = h.Start(5);
        pages::UsablePage& p = h.Pages().usable;
        ClickTreeNode(w, "Usable");
        VerifyNodeOnView(w, "Usable", w.pictUsable);
        auto* usa = h.Widget<QCheckBox>(p.chkUsable[0]);
        auto* exp = h.Widget<QCheckBox>(p.chkUsableEXP);
        QVERIFY(usa->isChecked());
        w.mDataChanged = false;

        ClickOn(usa);
        QVERIFY(!gSetup.UsableGroup[0].Usable);
        QCOMPARE(w.FindNode("PU"), nullptr);
        VerifyNodeOnView(w, "Usable", w.pictUsable);
        QVERIFY(usa->hasFocus());
        QVERIFY(w.mDataChanged);
        // Space in the box that kept the focus: the list comes back.
        QTest::keyClick(usa, Qt::Key_Space);
        QVERIFY(gSetup.UsableGroup[0].Usable);
        QVERIFY(w.FindNode("PU 0") != nullptr);
        VerifyNodeOnView(w, "Usable", w.pictUsable);
        QVERIFY(usa->hasFocus());
        // The EXP list likewise.
        const bool expBefore = exp->isChecked();
        ClickOn(exp);
        QCOMPARE(w.FindNode("E 1") != nullptr, !expBefore);
        VerifyNodeOnView(w, "Usable", w.pictUsable);
        QVERIFY(exp->hasFocus());

        // The node kept is the tree's: a click on it takes the focus there, Down leads to the node after it.
        ClickTreeNode(w, "Usable");
        QVERIFY(w.tvTreeView->hasFocus());
        QTest::keyClick(w.tvTreeView, Qt::Key_Down);
        VerifyNodeOnView(w, "Common", w.pictCommon);
        QVERIFY(h.prompter.boxes.empty());
    }
};

QTEST_MAIN(TreeRebuildTest)
#include "TreeRebuildTest.moc"
