// Page benchmark: the time from a click on a node of the settings tree to the first frame painted of the
// page it shows, in the real main window on a full data set of model 5 (every group usable, every channel
// on). Each run first shows the General page with the node in sight and lets it settle, then clicks the
// node and processes events until the page's panel has had a paint event; the time ends when that round
// of event processing returns, so it holds the page procedure, the layout and the whole frame drawn (the
// panel with its children, and the tree's own repaint). The time to the last frame painted while the page
// settles is given as well.
//
// Each channel list grid is compared with a bare QTableWidget measured in the same run: a panel of the same
// size in a window of its own, hidden between runs, holding a table of the grid's size; a run gives it the
// grid's row and column counts, its column widths and row height and every cell's text, set item by item,
// then shows the panel and waits for its paint the same way. The channel and weather pages are compared
// with one frame at 60 Hz.
//
//   pages_bench [runs]     (default 21; offscreen platform unless KM_BENCH_PLATFORM names another)
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/ReportBenchSupport.h"
#include "model/Models.h"
#include "model/State.h"
#include "pages/PageSet.h"
#include "platform/Platform.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtUiYield.h"
#include "platform/testing/FakePrompter.h"
#include "shell/MainWindow.h"

namespace {

constexpr double kFrameMs = 16.0;
constexpr double kGridRatioTarget = 1.5;

double NowMs(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Counts the paint events a widget gets itself (not its children's).
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* w) : widget_(w) { w->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) ++paints;
        return false;
    }

  private:
    QWidget* widget_;
};

// Processes events until the watched widget has been painted; false after 5 s without a paint.
bool ProcessUntilPainted(PaintWatch& watch) {
    QElapsedTimer limit;
    limit.start();
    while (watch.paints == 0) {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (limit.elapsed() > 5000) return false;
    }
    return true;
}

// Lets every pending event, timer and frame run, waiting for them without spinning.
void Settle() {
    bool over = false;
    QTimer::singleShot(30, [&over] { over = true; });
    while (!over) QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// After the first frame: lets the events run for a while and gives the time on clock at which the round
// of processing that held the watched widget's last paint returned (the frame that left it complete).
double SettleToLastFrame(PaintWatch& watch, const QElapsedTimer& clock, double firstFrameMs) {
    double last = firstFrameMs;
    bool over = false;
    QTimer::singleShot(30, [&over] { over = true; });
    while (!over) {
        const int before = watch.paints;
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (watch.paints != before) last = NowMs(clock);
    }
    return last;
}

// The load averages of the machine, which the figures depend on.
std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The page panel in front: the one of the data area drawn last.
QWidget* FrontPanel(MainWindow& w) {
    const std::vector<QWidget*> panels = w.PagePanels();
    QWidget* front = nullptr;
    for (QObject* child : w.pictData->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && std::find(panels.begin(), panels.end(), widget) != panels.end()) front = widget;
    }
    return front;
}

// One run's times: to the first frame of the panel, and to the frame after which it was painted no more.
struct Timing {
    double firstMs = 0, lastMs = 0;
    int laterPaints = 0;
};

// What a grid showed: its titles, cells and sizes, for the bare table.
struct GridShape {
    int rows = 0, cols = 0;
    QStringList titles;          // the header
    std::vector<QString> texts;  // row by row
    std::vector<int> widths;
    int rowHeight = 0;
    QSize viewSize, panelSize;
};

GridShape CaptureGrid(const QTableView& view, const QWidget& panel) {
    GridShape g;
    const QAbstractItemModel* m = view.model();
    g.rows = m->rowCount();
    g.cols = m->columnCount();
    for (int c = 0; c < g.cols; ++c) g.titles.push_back(m->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c) g.texts.push_back(m->data(m->index(r, c)).toString());
    for (int c = 0; c < g.cols; ++c) g.widths.push_back(view.horizontalHeader()->sectionSize(c));
    g.rowHeight = g.rows > 0 ? view.verticalHeader()->sectionSize(0) : 0;
    g.viewSize = view.size();
    g.panelSize = panel.size();
    return g;
}

// The bare table in a panel of its own window.
class BareTable {
  public:
    explicit BareTable(QSize windowSize) {
        window_.resize(windowSize);
        window_.show();
        panel_ = new QFrame(&window_);
        panel_->setAutoFillBackground(true);
        panel_->hide();
        table_ = new QTableWidget(panel_);
        table_->verticalHeader()->hide();
        Settle();
    }

    // One run: the table filled and its panel shown, to its first and its last frame; false on no paint.
    bool Run(const GridShape& g, Timing& out) {
        panel_->hide();
        table_->setRowCount(0);
        table_->setColumnCount(0);
        panel_->resize(g.panelSize);
        table_->resize(g.viewSize);
        Settle();
        PaintWatch watch(panel_);
        QElapsedTimer clock;
        clock.start();
        table_->setColumnCount(g.cols);
        table_->setRowCount(g.rows);
        table_->setHorizontalHeaderLabels(g.titles);
        for (int c = 0; c < g.cols; ++c) table_->setColumnWidth(c, g.widths[static_cast<size_t>(c)]);
        table_->verticalHeader()->setDefaultSectionSize(g.rowHeight);
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.cols; ++c)
                table_->setItem(r, c, new QTableWidgetItem(g.texts[static_cast<size_t>(r * g.cols + c)]));
        panel_->show();
        if (!ProcessUntilPainted(watch)) return false;
        out.firstMs = NowMs(clock);
        const int paints = watch.paints;
        out.lastMs = SettleToLastFrame(watch, clock, out.firstMs);
        out.laterPaints = watch.paints - paints;
        return true;
    }

  private:
    QWidget window_;
    QFrame* panel_ = nullptr;
    QTableWidget* table_ = nullptr;
};

struct PageCase {
    std::string name;
    std::string key;
    bool grid = false;
    QWidget* panel = nullptr;  // found by the warm-up run
    GridShape shape;
    std::vector<double> logicMs, firstMs, lastMs, bareFirstMs, bareLastMs;
    int laterPaints = 0, bareLaterPaints = 0;  // paints of the panel after its first frame, over all runs
};

// The node of key scrolled into sight, its branch open; nullptr when the tree has no such node.
QTreeWidgetItem* BringNodeIntoView(MainWindow& w, const std::string& key) {
    QTreeWidgetItem* node = w.FindNode(key);
    if (!node) return nullptr;
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent()) p->setExpanded(true);
    w.tvTreeView->scrollToItem(node);
    return node;
}

void ClickNode(MainWindow& w, QTreeWidgetItem* node) {
    QTest::mouseClick(w.tvTreeView->viewport(), Qt::LeftButton, {},
                      w.tvTreeView->visualItemRect(node).center());
}

// One run of a page: from the General page, a click on the page's node, to its first frame.
bool RunPage(MainWindow& w, PageCase& p, bool warmUp) {
    w.SelectTreeNode("General");
    QTreeWidgetItem* node = BringNodeIntoView(w, p.key);
    Settle();
    if (!node || FrontPanel(w) != w.pictGeneral) return false;
    if (warmUp) {
        ClickNode(w, node);
        Settle();
        p.panel = FrontPanel(w);
        return p.panel && p.panel != w.pictGeneral && w.IsPanelEnabled(p.panel);
    }
    PaintWatch watch(p.panel);
    QElapsedTimer clock;
    clock.start();
    ClickNode(w, node);
    const double logic = NowMs(clock);
    if (!ProcessUntilPainted(watch)) return false;
    const double frame = NowMs(clock);
    const int first = watch.paints;
    const double last = SettleToLastFrame(watch, clock, frame);
    p.laterPaints += watch.paints - first;
    if (FrontPanel(w) != p.panel) return false;
    p.logicMs.push_back(logic);
    p.firstMs.push_back(frame);
    p.lastMs.push_back(last);
    return true;
}

// The first record of a marine table that fits, as its node key; "" when none does.
template <class Fit>
std::string MarineKey(const char* prefix, const std::vector<ChannelRec>& table, Fit fit) {
    for (size_t i = 0; i < table.size(); ++i)
        if (fit(table[i])) return std::string(prefix) + " " + std::to_string(i);
    return {};
}

std::vector<PageCase> Cases() {
    std::vector<PageCase> cases;
    auto add = [&](std::string name, std::string key, bool grid) {
        if (key.empty()) return;
        PageCase& p = cases.emplace_back();
        p.name = std::move(name);
        p.key = std::move(key);
        p.grid = grid;
    };
    add("USA list", "PU", true);
    add("INTL list", "PI", true);
    add("CANADA list", "PC", true);
    add("LMR list", "LMRChannel", true);
    add("EXP list", "ExpChannel", true);
    const struct {
        const char* prefix;
        const char* name;
        const std::vector<ChannelRec>* table;
    } tables[] = {{"PU", "USA", &gChUsa}, {"PI", "INTL", &gChInt}, {"PC", "CANADA", &gChCan}};
    for (const auto& t : tables) {
        const std::string n = t.name;
        add(n + " simplex",
            MarineKey(t.prefix, *t.table, [](const ChannelRec& r) { return !r.RxOnly && !r.DuplexAllowed; }),
            false);
        add(n + " duplex", MarineKey(t.prefix, *t.table, [](const ChannelRec& r) { return r.DuplexAllowed; }),
            false);
        add(n + " receive only", MarineKey(t.prefix, *t.table, [](const ChannelRec& r) { return r.RxOnly; }),
            false);
    }
    add("LMR channel", "L 11", false);
    add("EXP channel", "E 12", false);
    add("Weather", "PW", false);
    return cases;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // The settings of the run live in a folder of its own, never in the user's.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    qputenv("XDG_DATA_HOME", settings.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("KM_BENCH_PLATFORM", "offscreen").toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName("KM704");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    UseDesignDefaultFont();
    // A box would stop the run: every one is answered and counted instead.
    FakePrompter prompter;
    InstallPrompter(&prompter);

    QtSettingsStore store;
    store.Write("ModelPath", "ModelNum", std::to_string(kDefaultModel));
    QtUiYield ui;
    int rc = 0;
    {
        MainWindow window(MainWindow::Services{store, ui, settings.path().toStdString()},
                          &pages::MakePageSet);
        window.FormLoad();
        window.show();
        Settle();
        if (gModelType != kDefaultModel) {
            std::fprintf(stderr, "the window did not start on model %d (model %d)\n", kDefaultModel,
                         gModelType);
            return 1;
        }
        gData = FullDataSet(kDefaultModel);
        window.RefreshTree();
        window.SelectTreeNode("General");
        Settle();

        std::vector<PageCase> cases = Cases();
        for (PageCase& p : cases) {
            if (!RunPage(window, p, true)) {
                std::fprintf(stderr, "%s (%s): no page came to the front\n", p.name.c_str(), p.key.c_str());
                return 1;
            }
            if (p.grid) p.shape = CaptureGrid(*window.MSFlexGrid1, *p.panel);
        }
        BareTable bare(window.size());
        for (int i = 0; i < runs && rc == 0; ++i) {
            for (PageCase& p : cases) {
                if (!RunPage(window, p, false)) {
                    std::fprintf(stderr, "%s: the page did not show\n", p.name.c_str());
                    rc = 1;
                    break;
                }
                if (!p.grid) continue;
                Timing t;
                if (!bare.Run(p.shape, t)) {
                    std::fprintf(stderr, "%s: the bare table did not paint\n", p.name.c_str());
                    rc = 1;
                    break;
                }
                p.bareFirstMs.push_back(t.firstMs);
                p.bareLastMs.push_back(t.lastMs);
                p.bareLaterPaints += t.laterPaints;
            }
        }
        if (rc == 0) {
            std::printf("runs: %d (medians in ms; platform %s; model 5, full data set; load average %s)\n",
                        runs, qPrintable(QApplication::platformName()), LoadAverage().c_str());
            std::printf(
                "logic: the click's own handling, the page procedure in it; first: to the first frame of\n"
                "the page; last: to its last frame while it settled. bare1, bare-l: the same for a bare\n"
                "QTableWidget of the grid's cells; ratio1, ratio-l: the grid against it (target %.1f).\n"
                "The other pages against one frame of %.0f ms.\n\n",
                kGridRatioTarget, kFrameMs);
            std::printf("%-20s %-11s %7s %7s %7s %7s %7s %7s %7s\n", "page", "node", "logic", "first", "last",
                        "bare1", "bare-l", "ratio1", "ratio-l");
            for (PageCase& p : cases) {
                const double first = Median(p.firstMs), last = Median(p.lastMs), logic = Median(p.logicMs);
                if (p.grid) {
                    const double b1 = Median(p.bareFirstMs), bl = Median(p.bareLastMs);
                    std::printf("%-20s %-11s %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f  %dx%d cells\n",
                                p.name.c_str(), p.key.c_str(), logic, first, last, b1, bl, first / b1,
                                last / bl, p.shape.rows, p.shape.cols);
                } else {
                    std::printf("%-20s %-11s %7.2f %7.2f %7.2f %7s %7s %7.2f %7.2f  of %.0f ms\n",
                                p.name.c_str(), p.key.c_str(), logic, first, last, "", "", first / kFrameMs,
                                last / kFrameMs, kFrameMs);
                }
            }
            for (PageCase& p : cases) {
                if (p.laterPaints > 0 || p.bareLaterPaints > 0)
                    std::printf("%s: %d later paints of the page, %d of the bare table, in %d runs\n",
                                p.name.c_str(), p.laterPaints, p.bareLaterPaints, runs);
            }
            if (!prompter.boxes.empty())
                std::printf("boxes shown during the run: %zu, the first: %s\n", prompter.boxes.size(),
                            prompter.boxes.front().text.c_str());
        }
    }
    InstallPrompter(nullptr);
    return rc;
}
