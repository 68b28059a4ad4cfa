// Every page of the main window as the user sees it, on a 16 KB model and the 8 KB model: grabbed and
// saved under the build folder, and checked for being drawn, for no control lying outside its panel or
// cut off by its frames, and for no caption wider than its control.
#include <QDir>
#include <QTest>

#include "PageLayoutCheck.h"
#include "ShellTestSupport.h"
#include "platform/qt/Fonts.h"

class PageScreenshotTest : public QObject {
    Q_OBJECT

    struct Shot {
        const char* name;
        std::function<void(MainWindow&)> show;
        QWidget* MainWindow::*panel;
    };

    static std::function<void(MainWindow&)> Node(const char* key) {
        return [key](MainWindow& w) { w.SelectTreeNode(key); };
    }
    static std::function<void(MainWindow&)> Setup(const char* key) {
        return [key](MainWindow& w) { w.Pages().ShowSetupPanel(key); };
    }

    static void ShootEveryPage(int model) {
        ShellHarness h;
        MainWindow& w = h.Start(model);
        gSetup.UsableGroup[3].Usable = true;
        gSetup.ExpGroup.Usable = model == 5 || model == 0;
        gChWx[0].ChTag = "WEATHER 1";
        ShellHarness::CompleteExpChannels();
        w.RefreshTree();
        const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
        QVERIFY(QDir().mkpath(folder));
        using P = QFrame* MainWindow::*;
        const std::vector<std::tuple<const char*, std::function<void(MainWindow&)>, P>> shots = {
            {"marine", Node("PU 32"), &MainWindow::pictC},
            {"lmr", Node("L 1"), &MainWindow::pictC},
            {"weather", Node("PW"), &MainWindow::pictD},
            {"grid-usa", Node("PU"), &MainWindow::pictB},
            {"grid-lmr", Node("LMRChannel"), &MainWindow::pictB},
            {"usable", Node("Usable"), &MainWindow::pictUsable},
            {"common", Node("Common"), &MainWindow::pictCommon},
            {"atis", Setup("ATIS"), &MainWindow::pictATIS},
            {"id-list", [](MainWindow& w) { w.Pages().ShowIdList("SM"); }, &MainWindow::pictE},
            {"id-entry", [](MainWindow& w) { w.Pages().ShowMemoryIdEntry("SM 1"); }, &MainWindow::pictG},
        };
        std::vector<std::tuple<const char*, std::function<void(MainWindow&)>, P>> all = shots;
        if (gSetup.ExpGroup.Usable) {
            all.emplace_back("exp", Node("E 1"), &MainWindow::pictC);
            all.emplace_back("grid-exp", Node("ExpChannel"), &MainWindow::pictB);
        }
        QStringList faults;
        auto shoot = [&](const QString& name, QWidget* panel, const std::vector<QWidget*>& behind) {
            QApplication::processEvents();
            const QImage image = panel->grab().toImage();
            QVERIFY(image.save(QString("%1/page-model%2-%3.png").arg(folder).arg(model).arg(name)));
            if (PanelColours(image, image.rect()) <= 3) faults << name + ": the page is empty";
            for (const std::string& f : PageLayoutFaults(panel, behind))
                faults << name + ": " + QString::fromStdString(f);
        };
        for (const auto& [name, show, panelOf] : all) {
            show(w);
            QFrame* panel = w.*panelOf;
            QCOMPARE(EnabledPanel(w), static_cast<QWidget*>(panel));
            shoot(name, panel, {});
        }
        for (const QString& f : faults) qWarning("model %d: %s", model, qPrintable(f));
        QVERIFY2(faults.isEmpty(), "faults listed above");

        // Each tab page of the DSC page in front in turn, chosen on its tab strip (one tab page alone
        // where the strip is hidden).
        faults.clear();
        w.Pages().ShowSetupPanel("DSC");
        std::array<pages::Frame, 3>& tabs = w.Pages().dsc.pictDSCChild;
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
        for (const QString& f : faults) qWarning("model %d: %s", model, qPrintable(f));
        QEXPECT_FAIL("", "the DSC page is laid out for a page wider than that of the narrowest window",
                     Continue);
        QVERIFY2(faults.isEmpty(), "DSC page faults listed above");
    }

  private slots:
    void initTestCase() {
        if (const QString missing = MissingDesignFonts(); !missing.isEmpty()) QFAIL(qPrintable(missing));
        UseDesignDefaultFont();
    }
    void everyPageOfModel5() { ShootEveryPage(5); }
    void everyPageOfModel0() { ShootEveryPage(0); }
    void everyPageOfModel1() { ShootEveryPage(1); }
    void everyPageOfModel3() { ShootEveryPage(3); }
};

QTEST_MAIN(PageScreenshotTest)
#include "PageScreenshotTest.moc"
