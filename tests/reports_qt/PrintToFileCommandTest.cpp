// File > Print to File in the program as it starts: the text report window comes up modal over the main
// window with the report of the program's data, and closing it leaves the data and the data-changed flag
// as they were. The program makes its own application object, so this test has its own main.
#include <unistd.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/State.h"
#include "reports/TextReport.h"
#include "reports/qt/TextReportWindow.h"
#include "shell/MainWindow.h"
#include "shell/ShellApp.h"
#include "tests/reports_qt/ReportWindowSupport.h"

namespace fs = std::filesystem;

namespace {

int gFailures = 0;

void Check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
    if (!ok) ++gFailures;
}

void PrintToFileTwice(MainWindow& main) {
    // A stuck window ends the run instead of hanging it.
    QTimer::singleShot(60000, [] {
        std::printf("FAIL: the report window did not come up or close\n");
        QCoreApplication::exit(2);
    });
    const RadioData before = gData;
    for (bool changed : {true, false}) {
        main.mDataChanged = changed;
        bool shown = false, overMain = false, sameText = false;
        WhenReportShown([&](TextReportWindow& w) {
            shown = w.windowTitle() == "Print to File" && w.isModal();
            overMain = w.parentWidget() == &main;
            QString expected = QString::fromStdString(BuildTextReport(gData, gModelType, gChannelPlan));
            sameText = w.txtPrn->toPlainText() == expected.replace("\r\n", "\n");
            QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        });
        main.mnuFilePrintToFile->trigger();
        Check(shown, "File > Print to File shows the modal text report window");
        Check(overMain, "the window comes up over the main window");
        Check(sameText, "it shows the report of the program's data");
        Check(main.mDataChanged == changed, "the data-changed flag stays as it was");
        Check(gData == before, "no record and no image byte changed");
        Check(QApplication::activeModalWidget() == nullptr, "the window is closed");
    }
    main.mDataChanged = false;
    QTimer::singleShot(0, &main, &QWidget::close);
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing may reach the real user settings.
    const fs::path home = fs::temp_directory_path() / ("km_reports_qt_" + std::to_string(::getpid()));
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(home.string()));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(home.string()));

    StartupOptions options;
    options.onShown = [](MainWindow& w) { PrintToFileTwice(w); };
    const int rc = RunMain(argc, argv, options);
    std::error_code ec;
    fs::remove_all(home, ec);
    Check(rc == 0, "the program ends normally");
    return gFailures == 0 ? 0 : 1;
}
