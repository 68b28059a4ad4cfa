/*
 * Starts the program, runs the event loop and takes everything down again. The application object
 * comes first, then the debug switch, the log folders and the platform services, and last the
 * window, which uses all of them. The services are locals of RunMain reached through global
 * pointers, so they are installed before the window exists and removed after it is gone.
 */
#include "shell/ShellApp.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <string>

#include "link/qt/TransferWindow.h"
#include "model/ErrorLog.h"
#include "model/State.h"
#include "pages/PageSet.h"
#include "platform/FileDialogs.h"
#include "platform/HelpService.h"
#include "platform/Platform.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtHelpService.h"
#include "platform/qt/QtPrompter.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtUiYield.h"
#include "reports/qt/PrintReportQt.h"
#include "reports/qt/TextReportWindow.h"
#include "shell/Logo.h"
#include "shell/MainWindow.h"
#include "shell/ShellRules.h"

namespace {

// The report commands of the File menu.
class ShellReports : public ReportProcedures {
  public:
    void PrintReport(MainWindow& w) override { RunPrintReport(&w); }
    void PrintToFile(MainWindow& w) override { ShowTextReportWindow(&w); }
};

}  // namespace

int RunMain(int argc, char** argv, const StartupOptions& options) {
    QApplication app(argc, argv);
    // Must precede the AppDataLocation lookup below, because Qt builds that path from the
    // application name.
    QApplication::setApplicationName("KM704");
    UseDesignDefaultFont();

    gDebugMode = false;
    std::string commandLine;
    // The arguments are joined with single blanks and split again by HasDebugSwitch, so a quoted
    // argument such as "x /d" also turns the debug mode on.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    gDebugMode = HasDebugSwitch(commandLine);
    QApplication::processEvents();

    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    SetErrLogFolders(programFolder,
                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
    QtPrompter prompter;
    QtFileDialogs dialogs;
    QtHelpService help;
    QtUiYield ui;
    QtSettingsStore store;
    InstallPrompter(&prompter);
    InstallFileDialogs(&dialogs);
    InstallHelpService(&help);
    // The transfer dialog's Help button opens the program's help at the dialog's topic.
    SetTransferHelpHook([](QWidget*, int context) { TheHelpService().ShowTopic(context); });
    QApplication::setWindowIcon(QIcon(DrawAppIcon()));

    int rc = 0;
    {
        // The enclosing block destroys the window before the hook and services are removed and
        // before store and ui, which it holds by reference, go out of scope.
        MainWindow window(MainWindow::Services{store, ui, programFolder}, &pages::MakePageSet,
                          std::make_unique<ShellReports>());
        window.FormLoad();
        window.show();
        // The zero timer fires only once exec runs the event loop; with the window as its context,
        // the call is dropped if the window goes first.
        if (options.onShown) QTimer::singleShot(0, &window, [&] { options.onShown(window); });
        rc = QApplication::exec();
    }
    // Removed in the reverse order of installing, while the objects still live, so no global
    // pointer outlasts its service.
    SetTransferHelpHook({});
    InstallHelpService(nullptr);
    InstallFileDialogs(nullptr);
    InstallPrompter(nullptr);
    return rc;
}
