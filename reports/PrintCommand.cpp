/*
 * Takes one print job from the printer choice to the finished document. The report is drawn
 * through a PrintDocument over the target's painter, and each failure path ends in one helper that
 * cleans up and reports.
 */
#include "reports/PrintCommand.h"

#include "model/State.h"

namespace {

// painter is null when no document was started. The pointer is reset before the message, so the
// user does not answer it under the wait pointer.
PrintOutcome Fail(PrintTarget& target, Prompter& prompter, ReportPainter* painter) {
    if (painter) painter->Abort();
    target.SetWaitCursor(false);
    prompter.Show(kPrintErrorText, gAppTitle, MsgIcon::Exclamation, MsgButtons::Ok);
    return PrintOutcome::Failed;
}

}  // namespace

std::string PrintJobName(std::string_view appTitle, std::string_view currentFile) {
    const size_t sep = currentFile.find_last_of("\\/");
    const std::string_view fileName =
        sep == std::string_view::npos ? currentFile : currentFile.substr(sep + 1);
    // A path ending in a separator leaves no file name, and the title then stands alone.
    std::string name(appTitle);
    if (!fileName.empty()) name += (name.empty() ? "" : " - ") + std::string(fileName);
    return name;
}

PrintOutcome RunPrintCommand(PrintTarget& target, Prompter& prompter, const PrintSource& src) {
    switch (target.ChoosePrinter()) {
        case PrintTarget::Choice::Print:
            break;
        case PrintTarget::Choice::Cancelled:
            target.SetWaitCursor(false);
            return PrintOutcome::Cancelled;
        case PrintTarget::Choice::Failed:
            return Fail(target, prompter, nullptr);
    }
    target.SetWaitCursor(true);
    ReportPainter* painter = target.StartDocument(PrintJobName(gAppTitle, gCurrentFile));
    if (!painter) return Fail(target, prompter, nullptr);
    PrintDocument doc(*painter);
    PrintSettingsReport(doc, src);
    doc.EndDoc();
    // One check is enough, because the document remembers a failure from any earlier step, even
    // from setting the font.
    if (doc.Failed()) return Fail(target, prompter, painter);
    target.SetWaitCursor(false);
    return PrintOutcome::Printed;
}
