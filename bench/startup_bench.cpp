// Start-up benchmark: the time from starting the program to the first frame of its main window with new
// data, and the resident memory at that moment, each as a ratio to a bare Qt Widgets window measured in
// the same run. The bare window shows a menu bar and a label, so it too loads the fonts. Both run as child
// processes of this one, alternately, several times; the medians are compared.
//
//   startup_bench [runs]        (default 5; the children use the offscreen platform unless
//                                KM_BENCH_PLATFORM names another)
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "shell/LayoutRules.h"
#include "shell/MainWindow.h"
#include "shell/ShellApp.h"

namespace {

constexpr const char* kReady = "READY";

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

void ReportAndQuit() {
    std::printf("%s %ld\n", kReady, ResidentKiB());
    std::fflush(stdout);
    QCoreApplication::quit();
}

// Reports once the window has painted a frame and the events of that frame have run. A repaint is asked
// for, so a frame that came before the watch began is not waited for in vain.
class FirstFrameWatch : public QObject {
  public:
    explicit FirstFrameWatch(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
        window.update();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [] { ReportAndQuit(); });
        }
        return false;
    }

  private:
    bool painted_ = false;
};

int RunBareChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&File");
    window.setCentralWidget(new QLabel("PC Program"));
    window.resize(kInitialWidthPx, kInitialHeightPx);
    window.show();
    QTimer::singleShot(0, &window, [&window] { new FirstFrameWatch(window); });
    return QApplication::exec();
}

int RunShellChild(int argc, char** argv) {
    StartupOptions options;
    // The window may not close itself with a question: nothing was edited, so none comes.
    options.onShown = [](MainWindow& window) { new FirstFrameWatch(window); };
    return RunMain(argc, argv, options);
}

struct Sample {
    double ms = 0;
    double kib = 0;
};

bool RunChild(const QString& program, const QString& mode, const QProcessEnvironment& env, Sample& out) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(program, {mode});
    QByteArray seen;
    while (!seen.contains('\n')) {
        if (!child.waitForReadyRead(30000)) return false;
        seen += child.readAllStandardOutput();
    }
    out.ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const QList<QByteArray> words = seen.trimmed().split(' ');
    if (words.size() != 2 || words[0] != kReady) return false;
    out.kib = words[1].toDouble();
    child.waitForFinished(30000);
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child=bare") == 0) return RunBareChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child=shell") == 0) return RunShellChild(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The children keep their settings in a folder of their own, never in the user's.
    QTemporaryDir settings;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", settings.path());
    env.insert("XDG_DATA_HOME", settings.path());
    env.insert("QT_QPA_PLATFORM", qEnvironmentVariable("KM_BENCH_PLATFORM", "offscreen"));

    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> shellMs, shellKiB, bareMs, bareKiB;
    for (int i = 0; i < runs; ++i) {
        Sample bare, shell;
        if (!RunChild(self, "--child=bare", env, bare) || !RunChild(self, "--child=shell", env, shell)) {
            std::fprintf(stderr, "a child did not report its window\n");
            return 1;
        }
        bareMs.push_back(bare.ms);
        bareKiB.push_back(bare.kib);
        shellMs.push_back(shell.ms);
        shellKiB.push_back(shell.kib);
    }
    const double sMs = Median(shellMs), bMs = Median(bareMs), sKiB = Median(shellKiB), bKiB = Median(bareKiB);
    std::printf("runs: %d (medians; platform %s)\n", runs, qPrintable(env.value("QT_QPA_PLATFORM")));
    std::printf("start to first frame: main window %.1f ms, bare window %.1f ms, ratio %.2f\n", sMs, bMs,
                sMs / bMs);
    std::printf("resident memory then: main window %.1f MiB, bare window %.1f MiB, ratio %.2f\n", sKiB / 1024,
                bKiB / 1024, sKiB / bKiB);
    return 0;
}
