// The file commands of the main window: Open, Save and Save As of ".dat" files with their dialogs, and
// the raw image export and import of the service mode (Ctrl+F3, Ctrl+F2).
#include <optional>
#include <system_error>

#include "files/ImageFiles.h"
#include "files/SettingFileReader.h"
#include "files/SettingFileWriter.h"
#include "model/ErrorLog.h"
#include "model/Narrowband.h"
#include "platform/FileDialogs.h"
#include "platform/Platform.h"
#include "shell/MainWindow.h"

namespace {

constexpr const char* kDatFilter = "dat files(*.dat)|*.dat|All files(*.*)|*.*";
constexpr const char* kHexFilter = "hex files(*.hex)|*.hex|All files(*.*)|*.*";
// SaveFileAs waits this long after the write, so the hourglass stays for at least half a second
// even when the file is small.
constexpr int kPauseMs = 500;

// The title of the file dialogs: empty, so the system shows its own.
std::string GetDialogTitle() {
    return {};
}

}  // namespace

// Returns an empty string both when the dialog is cancelled and when a file to open does not
// exist, so callers test only for empty.
std::string MainWindow::AskFileName(FileDialogKind kind, const char* filter,
                                    const std::optional<std::string>& initialName) {
    // Without an initial name, the name box shows the name last chosen in any of the window's dialogs.
    if (initialName) dialogFileName_ = *initialName;
    FileDialogRequest r{GetDialogTitle(), services_.programFolder, filter, 1, dialogFileName_};
    const bool open = kind == FileDialogKind::kOpen;
    const std::string path = open ? TheFileDialogs().AskOpenFile(r) : TheFileDialogs().AskSaveFile(r);
    if (path.empty()) return {};
    // Kept before the check below, so a mistyped name is offered again in the next dialog that
    // passes no initial name.
    dialogFileName_ = path;
    // Only an existing file is opened.
    std::error_code ec;
    // With the error code, is_regular_file returns false instead of throwing, so a path that
    // cannot be examined counts as missing.
    if (open && !std::filesystem::is_regular_file(path, ec)) return {};
    return path;
}

std::string MainWindow::AskOpenDatFileName() {
    // nullopt keeps the last chosen name in the box; an empty string, as the Save commands pass,
    // is a value and clears it.
    return AskFileName(FileDialogKind::kOpen, kDatFilter, std::nullopt);
}

std::string MainWindow::AskSaveDatFileName(const std::string& initialName) {
    return AskFileName(FileDialogKind::kSave, kDatFilter, initialName);
}

std::string MainWindow::AskOpenHexFileName(const std::string& initialName) {
    return AskFileName(FileDialogKind::kOpen, kHexFilter, initialName);
}

std::string MainWindow::AskSaveHexFileName(const std::string& initialName) {
    return AskFileName(FileDialogKind::kSave, kHexFilter, initialName);
}

void MainWindow::mnuFileOpen_Click() {
    if (!ValidateActiveControl()) return;
    SetHourglass(true);
    setEnabled(false);
    OpenDataFile();
    SetHourglass(true);
    FormPaint();
    services_.ui.Yield();
    // OpenDataFile leaves the flag true after a cancel or a failed read; the destinations and the
    // tree are then not refreshed.
    if (!gAbortFlag) {
        tvTreeView->setFocus(Qt::OtherFocusReason);
        tvTreeView_Click();
        mSelectedNodeIndex = NodeIndex(SelectedNode());
        ShowNodePanel(NodeAt(mSelectedNodeIndex));
        destinations_.TickForLoadedImage(gImage);
        SyncDestinationMenu();
        RefreshTree();
    }
    FormPaint();
    setEnabled(true);
    SetHourglass(false);
    services_.ui.Yield();
    // Qt gives no focus to a disabled widget, so the tree takes it only after setEnabled(true),
    // also when nothing was opened.
    tvTreeView->setFocus(Qt::OtherFocusReason);
    tvTreeView_Click();
}

void MainWindow::OpenDataFile() {
    // Set first and cleared only after a good read, so an early way out counts as aborted.
    gAbortFlag = true;
    const std::string path = AskOpenDatFileName();
    if (path.empty()) return;
    ReadSettingFile(std::filesystem::path(path));
    if (!gErrorFlag) {
        gCurrentFile = path;
        UpdateCaption();
        gAbortFlag = false;
    }
}

void MainWindow::mnuFileSave_Click() {
    if (ValidateActiveControl()) SaveDataFile(true);
}

void MainWindow::mnuFileSaveAs_Click() {
    if (ValidateActiveControl()) SaveDataFile(false);
}

void MainWindow::SaveDataFile(bool useCurrentName) {
    CheckFccRuleAfterLoad("Save");
    // Save with gCurrentFile set writes there without a dialog; after new data or a read from the
    // radio it is empty, and Save asks like Save As.
    const std::string name = useCurrentName && !gCurrentFile.empty() ? gCurrentFile : AskSaveDatFileName("");
    gAbortFlag = true;
    if (name.empty()) return;
    SaveFileAs(name);
    if (!gErrorFlag) {
        gCurrentFile = name;
        UpdateCaption();
        gAbortFlag = false;
    }
}

void MainWindow::SaveFileAs(const std::string& path) {
    SetHourglass(true);
    setEnabled(false);
    gBusy = true;
    FileError err;
    const bool ok = WriteSettingFile(std::filesystem::path(path), &err);
    TheClock().SleepMs(kPauseMs);
    gBusy = false;
    setEnabled(true);
    SetHourglass(false);
    // Reported only now that the window is enabled and the hourglass gone. gErrorFlag makes
    // SaveDataFile keep the old file name and caption.
    if (!ok) {
        gErrorFlag = true;
        WriteErrLog("frmMain.SaveFileAs", err.number, err.description);
        ThePrompter().Show("FileSave Error!!", gAppTitle, MsgIcon::Exclamation, MsgButtons::Ok);
        gAbortFlag = true;
    }
}

void MainWindow::ExportHexImage() {
    if (!gDebugMode) return;
    if (!ValidateActiveControl()) return;
    const std::string path = AskSaveHexFileName("");
    if (path.empty()) {
        gAbortFlag = true;
        return;
    }
    SetHourglass(true);
    setEnabled(false);
    // The leading :: picks the free function; the bare name would find this method, which takes no
    // path.
    const bool ok = ::ExportHexImage(std::filesystem::path(path));
    setEnabled(true);
    SetHourglass(false);
    if (!ok) gAbortFlag = true;
}

void MainWindow::ImportHexImage() {
    if (!gDebugMode) return;
    const std::string path = AskOpenHexFileName("");
    if (path.empty()) {
        gAbortFlag = true;
        return;
    }
    SetHourglass(true);
    setEnabled(false);
    const bool ok = ::ImportHexImage(std::filesystem::path(path));
    if (ok) {
        // The image was replaced and decoded: the General page, then the tree of the new settings.
        SelectTreeNode("General");
        ShowSelectedNode();
        RefreshTree();
        UpdateCaption();
        mDataChanged = false;
    }
    setEnabled(true);
    SetHourglass(false);
    if (ok) {
        tvTreeView->setFocus(Qt::OtherFocusReason);
    } else {
        gAbortFlag = true;
    }
}
