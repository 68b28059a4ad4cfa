// The menu bar, the toolbar and the status bar of the main window, and the commands that are not file,
// tree or destination commands: the model switch, the transfers, printing, Exit and About.
#include <QMenuBar>
#include <QStatusBar>

#include "files/UserSettings.h"
#include "model/ModelCapabilities.h"
#include "model/Models.h"
#include "platform/Platform.h"
#include "platform/qt/DialogParent.h"
#include "shell/AboutBox.h"
#include "shell/Logo.h"
#include "shell/MainWindow.h"
#include "shell/ShellRules.h"

#if __has_include("link/qt/TransferWindow.h")
#include "link/qt/TransferWindow.h"
// Set only when the transfer window's header can be found; without it RunTransfer has no default
// runner and does nothing unless one was put in place before.
#define KM_HAVE_TRANSFER_WINDOW 1
#endif

namespace {

// The key serves twice: empty, it makes CreateToolBar add a separator; otherwise it is stored in
// the action and handed to tbToolBar_ButtonClick.
struct ButtonDef {
    const char* key;  // "" for a separator
    const char* tooltip;
    int image;  // index into the image list; 0 none
    // A hidden position is still created, so the indexes of tbButtons and the numbers in the
    // object names stay tied to the table.
    bool visible;
};

// The toolbar's twelve positions, in order.
constexpr ButtonDef kButtons[12] = {
    {"New", "New", 1, true},
    {"Open", "Open...", 2, true},
    {"Save", "Save", 3, true},
    {"", "", 0, false},
    {"SaveAsDefault", "Save As Default", 0, false},
    {"", "", 0, true},
    {"Print", "Print", 5, true},
    {"", "", 0, true},
    {"Program", "Program to Radio", 6, true},
    {"Program2", "Program to Radio", 8, true},
    {"Read", "Read from Radio", 9, true},
    {"Read2", "Read from Radio", 7, true},
};

}  // namespace

void MainWindow::CreateMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const char* caption, void (MainWindow::*command)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, command);
        return a;
    };

    mnuFile = bar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuFileNew = item(mnuFile, "mnuFileNew", "&New", &MainWindow::mnuFileNew_Click);
    mnuFileOpen = item(mnuFile, "mnuFileOpen", "&Open", &MainWindow::mnuFileOpen_Click);
    mnuFile->addSeparator()->setObjectName("mnuFileBar1");
    mnuFileSave = item(mnuFile, "mnuFileSave", "&Save", &MainWindow::mnuFileSave_Click);
    mnuFileSaveAs = item(mnuFile, "mnuFileSaveAs", "Save &As...", &MainWindow::mnuFileSaveAs_Click);
    mnuFile->addSeparator()->setObjectName("mnuFileBar2");
    mnuFilePrint = item(mnuFile, "mnuFilePrint", "&Print", &MainWindow::mnuFilePrint_Click);
    mnuFilePrintToFile =
        item(mnuFile, "mnuFilePrintToFile", "P&rint to File", &MainWindow::mnuFilePrintToFile_Click);
    mnuFile->addSeparator()->setObjectName("mnuFileBar3");
    mnuFileExit = item(mnuFile, "mnuFileExit", "E&xit", &MainWindow::mnuFileExit_Click);

    mnuEdit = bar->addMenu("&Edit");
    mnuEdit->setObjectName("mnuEdit");
    mnuEditModel = mnuEdit->addMenu("&Model");
    mnuEditModel->setObjectName("mnuEditModel");
    mnuEditModel1 = item(mnuEditModel, "mnuEditModel1", "&KV510 Series", &MainWindow::mnuEditModel1_Click);
    // Qt flips the tick of a checkable action when it is clicked, which is why mnuEditModel1_Click
    // sets it anew from the model.
    mnuEditModel1->setCheckable(true);

    mnuTransfer = bar->addMenu("&Transfer");
    mnuTransfer->setObjectName("mnuTransfer");
    mnuTransferProgram =
        item(mnuTransfer, "mnuTransferProgram", "&Program to Radio", &MainWindow::mnuTransferProgram_Click);
    mnuTransferRead =
        item(mnuTransfer, "mnuTransferRead", "&Read from Radio", &MainWindow::mnuTransferRead_Click);

    mnuDestination = bar->addMenu("&Destination");
    mnuDestination->setObjectName("mnuDestination");
    for (int i = 0; i < static_cast<int>(mnuDestinationChild.size()); ++i) {
        QAction* a = mnuDestination->addAction(QString("DST%1").arg(i));
        a->setObjectName(QString("mnuDestinationChild%1").arg(i));
        a->setCheckable(true);
        // i is captured by value, so each entry keeps its own index: the first one, DST0, calls
        // the handler with 0.
        connect(a, &QAction::triggered, this, [this, i] { mnuDestinationChild_Click(i); });
        mnuDestinationChild[i] = a;
    }

    mnuOptions = bar->addMenu("&Options");
    mnuOptions->setObjectName("mnuOptions");
    mnuOptionsSerialPort = mnuOptions->addMenu("&SerialPort");
    mnuOptionsSerialPort->setObjectName("mnuOptionsSerialPort");

    mnuHelp = bar->addMenu("&Help");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelpAbout = item(mnuHelp, "mnuHelpAbout", "&About VRW Version", &MainWindow::mnuHelpAbout_Click);
}

void MainWindow::CreateToolBar() {
    tbToolBar = addToolBar("tbToolBar");
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::NoContextMenu);  // the toolbar cannot be hidden
    for (int i = 0; i < 12; ++i) {
        const ButtonDef& b = kButtons[i];
        QAction* a = nullptr;
        if (b.key[0] == '\0') {
            a = tbToolBar->addSeparator();
        } else {
            a = tbToolBar->addAction(ToolbarImage(b.image), b.tooltip);
            a->setToolTip(b.tooltip);
            a->setData(QString(b.key));
            const std::string key = b.key;
            connect(a, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
        }
        // Object names count from 1, tbButtons from 0: the button New is tbButton1 at index 0.
        a->setObjectName(QString("tbButton%1").arg(i + 1));
        a->setVisible(b.visible);
        tbButtons[i] = a;
    }
}

// A separator carries no data, which reads as an empty key, so an empty argument yields the first
// separator; null comes back only when no key matches.
QAction* MainWindow::ToolbarButton(const std::string& key) const {
    for (QAction* a : tbButtons) {
        if (a && a->data().toString().toStdString() == key) return a;
    }
    return nullptr;
}

void MainWindow::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbStatusBar");
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QString("sbPanel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(i == 0 ? 100 : 90);
        if (i == 0) {
            // The stretch of 1 gives the first panel the spare width; the two permanent ones keep
            // to the right end, and a temporary message does not cover them.
            bar->addWidget(panel, 1);
        } else {
            bar->addPermanentWidget(panel);
        }
        sbPanels[i] = panel;
    }
}

void MainWindow::UpdateModelMenuChecks() {
    mnuEditModel1->setChecked(CapabilitiesOf(gModelType).modelMenuTicked);
}

// Asks, checks the edited field, then switches the model and leaves the new data to Timer1_Timer.
// A refusal at the question or the field check returns with gModelType unchanged.
void MainWindow::mnuEditModel1_Click() {
    UpdateModelMenuChecks();  // the tick follows the model, not the click
    if (!CapabilitiesOf(gModelType).modelSwitchAsks) return;
    if (ThePrompter().Show(ModelSwitchQuestion(), gAppTitle, MsgIcon::Exclamation, MsgButtons::OkCancel) !=
        MsgResult::Ok) {
        return;
    }
    // The field check of File New runs before anything changes, so a refused field keeps the old model.
    if (!ValidateActiveControl()) return;
    gModelType = kModelSwitchTarget;
    gModelName = GetModelName();
    UpdateModelMenuChecks();
    SaveModelSetting(services_.store);
    // The old data no longer belong to the model: nothing may be done with them until the new data exist.
    setEnabled(false);
    // Timer1_Timer builds the new data and enables the window again. It is started directly:
    // mnuFileNew_Click would repeat the field check, and a refusal there would leave the window
    // disabled.
    Timer1.start(100);
    FormPaint();
    update();
}

// A button obeys the enabled state of its menu entry, so disabling the entry is enough to block
// both ways to the command.
void MainWindow::tbToolBar_ButtonClick(const std::string& key) {
    switch (ToolbarCommandFor(key)) {
        case ToolbarCommand::New:
            if (mnuFileNew->isEnabled()) mnuFileNew_Click();
            break;
        case ToolbarCommand::Open:
            if (mnuFileOpen->isEnabled()) mnuFileOpen_Click();
            break;
        case ToolbarCommand::Save:
            if (mnuFileSave->isEnabled()) mnuFileSave_Click();
            break;
        case ToolbarCommand::Print:
            if (mnuFilePrint->isEnabled()) mnuFilePrint_Click();
            break;
        case ToolbarCommand::Program:
            if (mnuTransferProgram->isEnabled()) mnuTransferProgram_Click();
            break;
        case ToolbarCommand::Read:
            if (mnuTransferRead->isEnabled()) mnuTransferRead_Click();
            break;
        case ToolbarCommand::None:
            break;
    }
}

void MainWindow::mnuFilePrint_Click() {
    if (!ValidateActiveControl()) return;
    reports_->PrintReport(*this);
}

void MainWindow::mnuFilePrintToFile_Click() {
    reports_->PrintToFile(*this);
}

void MainWindow::mnuFileExit_Click() {
    // close() sends the window's close event, the same path as the close button of the title bar,
    // so what the close handler decides applies here too.
    close();
}

void MainWindow::mnuHelpAbout_Click() {
    AboutBox about(this);
    // The box is a local object that ends with this method, so it has to run modally; a mere
    // show() would return and destroy it at once.
    RunModal(about);
}

// Mode 0 reads from the radio and 1 programs it. A runner already set is kept; the dialog is only
// the default, installed when a call finds none.
void MainWindow::RunTransfer(int mode) {
#ifdef KM_HAVE_TRANSFER_WINDOW
    if (!transferRunner_) {
        transferRunner_ = [this](QWidget* parent, int m) { ShowTransferDialog(parent, m, services_.store); };
    }
#endif
    // Without a runner the method returns quietly; gTransferDone then stays false and
    // mnuTransferRead_Click refreshes nothing.
    if (!transferRunner_) return;
    transferRunning_ = true;
    transferRunner_(this, mode);
    transferRunning_ = false;
}

void MainWindow::mnuTransferRead_Click() {
    if (!ValidateActiveControl()) return;
    gTransferDone = false;
    gTransferMode = 0;
    RunTransfer(0);
    if (gTransferDone) {
        SelectTreeNode("General");
        ShowSelectedNode();
        RefreshTree();
        gCurrentFile.clear();
        UpdateCaption();
        mDataChanged = false;
        tvTreeView->setFocus(Qt::OtherFocusReason);
    }
    gTransferDone = false;
}

void MainWindow::mnuTransferProgram_Click() {
    if (!ValidateActiveControl()) return;
    gTransferMode = 1;
    // Unlike a read, this method leaves the page, the file name and the change mark as they are:
    // sending the settings does not save them to a file.
    RunTransfer(1);
}
