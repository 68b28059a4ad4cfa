// The main window of new data as the user sees it: grabbed and saved under the build folder, and checked
// for being drawn at all and for nothing being cut off, in the program's own fonts whatever else the machine
// has.
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QStatusBar>
#include <QTest>
#include <set>

#include "ShellTestSupport.h"
#include "platform/qt/Fonts.h"

class ScreenshotTest : public QObject {
    Q_OBJECT

    static QRect InWindow(MainWindow& w, QWidget* child) {
        return QRect(child->mapTo(&w, QPoint(0, 0)), child->size());
    }

    static int DistinctColours(const QImage& image, const QRect& area) {
        std::set<QRgb> colours;
        for (int y = area.top(); y <= area.bottom(); y += 2) {
            for (int x = area.left(); x <= area.right(); x += 2) colours.insert(image.pixel(x, y));
        }
        return static_cast<int>(colours.size());
    }

  private slots:
    void initTestCase() {
        if (const QString missing = MissingDesignFonts(); !missing.isEmpty()) QFAIL(qPrintable(missing));
        UseDesignDefaultFont();  // as the program does at start-up
    }

    void mainWindowOfNewData() {
        ShellHarness h;
        MainWindow& w = h.Start();
        const QImage image = w.grab().toImage();
        const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(image.save(folder + "/main-window.png"));

        QCOMPARE(image.size(), w.size() * w.devicePixelRatio());
        const QRect window = w.rect();
        QVERIFY(DistinctColours(image, window) > 20);
        // The tree, the page area with its frame and the status bar lie inside the window.
        for (QWidget* part : {static_cast<QWidget*>(w.tvTreeView), static_cast<QWidget*>(w.pictData),
                              static_cast<QWidget*>(w.statusBar()), static_cast<QWidget*>(w.tbToolBar)}) {
            const QRect r = InWindow(w, part);
            QVERIFY2(window.contains(r), qPrintable(part->objectName()));
            QVERIFY2(r.width() > 50 && r.height() > 20, qPrintable(part->objectName()));
        }
        for (QWidget* line : w.linData)
            QVERIFY2(window.contains(InWindow(w, line)), qPrintable(line->objectName()));
        // Tree and page area do not run into the status bar or each other.
        QVERIFY(InWindow(w, w.linData[1]).bottom() < InWindow(w, w.statusBar()).top());
        QVERIFY(InWindow(w, w.tvTreeView).right() < InWindow(w, w.pictData).left());
        const QFontInfo treeFace(w.tvTreeView->font());
        QCOMPARE(treeFace.family(), QString(kDesignSansFamily));
        QVERIFY(treeFace.bold());
        // The tree shows its nodes, the General page its logo.
        QVERIFY(DistinctColours(image, InWindow(w, w.tvTreeView)) > 2);
        QVERIFY(DistinctColours(image, InWindow(w, w.pictLogo)) > 10);
        QVERIFY(InWindow(w, w.pictData).contains(InWindow(w, w.pictLogo)));

        // The same window with the channel groups opened, the tree's text at a glance.
        w.FindNode("Program")->setExpanded(true);
        w.FindNode("PU")->setExpanded(true);
        QApplication::processEvents();
        QVERIFY(w.grab().save(folder + "/main-window-tree.png"));
    }
};

QTEST_MAIN(ScreenshotTest)
#include "ScreenshotTest.moc"
