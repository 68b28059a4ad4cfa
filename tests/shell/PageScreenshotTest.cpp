// Every page of the main window as the user sees it, on every model, in the narrowest window: grabbed and
// saved under the build folder, and checked for being drawn, for no control lying outside its panel, cut
// off by its frames or on top of another, and for no caption wider than its control.
#include <QDir>
#include <QTest>

#include "PageLayoutCheck.h"
#include "ShellTestSupport.h"
#include "platform/qt/Fonts.h"
#include "tests/model/ExpectedModels.h"

class PageScreenshotTest : public QObject {
    Q_OBJECT

    using Show = std::function<void(MainWindow&)>;
    using PanelOf = QFrame* MainWindow::*;
    struct Shot {
        const char* name;
        Show show;
        PanelOf panel;
    };

    static Show Node(const char* key) {
        return [key](MainWindow& w) { w.SelectTreeNode(key); };
    }
    static Show Setup(const char* key) {
        return [key](MainWindow& w) { w.Pages().ShowSetupPanel(key); };
    }

    // Every list the tree can show, so every channel page and grid has a node; a used entry in each
    // directory, so the entry pages show their fields filled in.
    static void FillEveryList() {
        for (UsableGroupRec& group : gSetup.UsableGroup) group.Usable = true;
        gSetup.ExpGroup.Usable = true;
        gChWx[0].ChTag = "WEATHER 1";
        ShellHarness::CompleteExpChannels();
        gMemoryId[1] = {true, "HARBOUR", "2345678910"};
        gGroupId[1] = {true, "FLEET", "0123456780"};
    }

    static std::vector<Shot> Shots() {
        return {
            {"marine", Node("PU 32"), &MainWindow::pictC},
            {"lmr", Node("L 1"), &MainWindow::pictC},
            {"exp", Node("E 1"), &MainWindow::pictC},
            {"weather", Node("PW"), &MainWindow::pictD},
            {"grid-usa", Node("PU"), &MainWindow::pictB},
            {"grid-lmr", Node("LMRChannel"), &MainWindow::pictB},
            {"grid-exp", Node("ExpChannel"), &MainWindow::pictB},
            {"usable", Node("Usable"), &MainWindow::pictUsable},
            {"common", Node("Common"), &MainWindow::pictCommon},
            {"atis", Setup("ATIS"), &MainWindow::pictATIS},
            {"id-list-sm", [](MainWindow& w) { w.Pages().idPages.ShowIdList("SM"); }, &MainWindow::pictE},
            {"id-list-sg", [](MainWindow& w) { w.Pages().idPages.ShowIdList("SG"); }, &MainWindow::pictE},
            {"id-entry-sm", [](MainWindow& w) { w.Pages().idPages.ShowMemoryIdEntry("SM 1"); },
             &MainWindow::pictG},
            {"id-entry-sg", [](MainWindow& w) { w.Pages().idPages.ShowGroupIdEntry("SG 1"); },
             &MainWindow::pictG},
        };
    }

  private slots:
    void initTestCase() {
        if (const QString missing = MissingDesignFonts(); !missing.isEmpty()) QFAIL(qPrintable(missing));
        UseDesignDefaultFont();
    }

    void everyPage_data() {
        QTest::addColumn<int>("model");
        for (int model = 0; model < kModelCount; ++model) QTest::addRow("model%d", model) << model;
    }

    void everyPage() {
        QFETCH(int, model);
        ShellHarness h;
        MainWindow& w = h.Start(model);
        QCOMPARE(gModelType, model);
        FillEveryList();
        w.RefreshTree();
        const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
        QVERIFY(QDir().mkpath(folder));

        QStringList faults;
        auto shoot = [&](const QString& name, QWidget* panel, const std::vector<QWidget*>& behind) {
            QApplication::processEvents();
            const QImage image = panel->grab().toImage();
            QVERIFY(image.save(QString("%1/page-model%2-%3.png").arg(folder).arg(model).arg(name)));
            if (PanelColours(image, image.rect()) <= 3) faults << name + ": the page is empty";
            for (const std::string& f : PageLayoutFaults(panel, behind))
                faults << name + ": " + QString::fromStdString(f);
        };
        // Each page is shown before it is looked at: its widgets may be made only then.
        for (const Shot& shot : Shots()) {
            shot.show(w);
            QFrame* panel = w.*shot.panel;
            QVERIFY2(EnabledPanel(w) == panel, shot.name);
            shoot(shot.name, panel, {});
        }

        // Each tab page of the DSC page in front in turn, chosen on its tab strip (one tab page alone
        // where the strip is hidden).
        w.Pages().ShowSetupPanel("DSC");
        QCOMPARE(EnabledPanel(w), static_cast<QWidget*>(w.pictDSC));
        std::array<pages::Frame, 3>& tabs = w.Pages().dsc.pictDSCChild;
        QCOMPARE(w.tbsDSC->isVisible(), !expected_models::Expected(model).dscOneTab);
        const int tabCount = w.tbsDSC->isVisible() ? w.tbsDSC->count() : 1;
        for (int i = 0; i < tabCount; ++i) {
            if (w.tbsDSC->isVisible())
                QTest::mouseClick(w.tbsDSC, Qt::LeftButton, {}, w.tbsDSC->tabRect(i).center());
            QVERIFY(tabs[i].Enabled() && !tabs[(i + 1) % 3].Enabled());
            std::vector<QWidget*> behind;
            for (int j = 0; j < 3; ++j) {
                if (j != i) behind.push_back(w.WidgetOf(tabs[j]));
            }
            shoot(QString("dsc-tab%1").arg(i), w.pictDSC, behind);
        }

        // The band-expansion frame is never shown; should it be, its controls fit it all the same.
        QVERIFY(w.expandFrame->isHidden());
        for (const std::string& f : PageLayoutFaults(w.expandFrame))
            faults << "expandFrame: " + QString::fromStdString(f);

        for (const QString& f : faults) qWarning("model %d: %s", model, qPrintable(f));
        QVERIFY2(faults.isEmpty(), "faults listed above");
    }
};

QTEST_MAIN(PageScreenshotTest)
#include "PageScreenshotTest.moc"
