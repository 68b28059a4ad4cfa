/*
 * Runs the report window: a wait text first, then the built report, then saving it to a file.
 * shown_ feeds both the text box and the file, so BuildReport must have run before a save for the
 * file to hold the report.
 */
#include "reports/TextReportDialog.h"

#include "reports/TextReport.h"

namespace {

constexpr int kPauseMs = 500;

}  // namespace

// data and plan are kept as references and must outlive the dialog; they are read when BuildReport
// runs, not here.
TextReportDialog::TextReportDialog(const TextReportServices& services, const RadioData& data, int model,
                                   const MarinePlan& plan)
    : services_(services), data_(data), model_(model), plan_(plan) {}

void TextReportDialog::Show(std::string text) {
    shown_ = std::move(text);
    services_.view.SetReportText(shown_);
}

void TextReportDialog::FormLoad() {
    Show(kTextReportWaitText);
}

void TextReportDialog::BuildReport() {
    TextReportView& view = services_.view;
    view.SetScreenWaitCursor(true);
    view.SetWindowEnabled(false);
    // Built whole in memory and put into the box once.
    Show(BuildTextReport(data_, model_, plan_));
    services_.clock.SleepMs(kPauseMs);
    view.SetWindowEnabled(true);
    view.SetScreenWaitCursor(false);
}

// A cancelled dialog raises gAbortFlag but leaves gErrorFlag alone, which tells it apart from a
// failed write.
void TextReportDialog::SaveReport() {
    const std::string path = AskSaveReportFileName("");
    if (path.empty()) {
        gAbortFlag = true;
        return;
    }
    WriteReportFile(path);
}

std::string TextReportDialog::AskSaveReportFileName(const std::string& defaultFileName) {
    FileDialogRequest request;
    request.filter = kTextReportFilter;
    request.filterIndex = 1;
    request.fileName = defaultFileName;
    return services_.dialogs.AskSaveFile(request);
}

bool TextReportDialog::WriteReportFile(const std::string& path) {
    TextReportView& view = services_.view;
    gErrorFlag = false;
    view.SetWindowWaitCursor(true);
    view.SetWindowEnabled(false);
    std::string errorText;
    const bool ok = services_.writeFile(path, shown_, errorText);
    services_.clock.SleepMs(kPauseMs);
    // The window and its pointer are restored before the message box, so the message never waits
    // over a disabled window.
    view.SetWindowEnabled(true);
    view.SetWindowWaitCursor(false);
    if (ok) return true;
    gErrorFlag = true;
    services_.prompter.Show(errorText, gModelName + " " + gAppTitle, MsgIcon::Exclamation, MsgButtons::Ok);
    gAbortFlag = true;
    return false;
}
