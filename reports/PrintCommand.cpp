#include "reports/PrintCommand.h"

#include "model/State.h"

namespace {

PrintOutcome Fail(PrintTarget& target, Prompter& prompter, ReportPainter* painter) {
    if (painter) painter->Abort();
    target.SetWaitCursor(false);
    prompter.Show(kPrintErrorText, gAppTitle, MsgIcon::Exclamation, MsgButtons::Ok);
    return PrintOutcome::Failed;
}

}  // namespace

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
    ReportPainter* painter = target.StartDocument();
    if (!painter) return Fail(target, prompter, nullptr);
    PrintDocument doc(*painter);
    PrintSettingsReport(doc, src);
    doc.EndDoc();
    if (doc.Failed()) return Fail(target, prompter, painter);
    target.SetWaitCursor(false);
    return PrintOutcome::Printed;
}
