/*
 * Connects the print command to Qt, for a printer chosen in a dialog or for a PDF file. Both paths
 * build a QPrinter, wrap it in a QtPrintTarget and hand that to RunPrintCommand; they differ only
 * in the printer's setup and in whether the dialog is shown.
 */
#include "reports/qt/PrintReportQt.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>

#include "model/State.h"
#include "model/TitleColumns.h"
#include "platform/Platform.h"
#include "platform/qt/DialogParent.h"

QtPrintTarget::QtPrintTarget(QWidget* parent, QPrinter& printer, bool askWithDialog)
    : parent_(parent), printer_(printer), askWithDialog_(askWithDialog) {}

// The painter goes first, which aborts a document still open while the printer exists. A wait
// pointer left on is then taken back.
QtPrintTarget::~QtPrintTarget() {
    painter_.reset();
    SetWaitCursor(false);
}

PrintTarget::Choice QtPrintTarget::ChoosePrinter() {
    if (askWithDialog_) {
        QPrintDialog dialog(&printer_, parent_);
        // The report is always printed whole, on a printer: no file, selection or page range to choose.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (RunModal(dialog) != QDialog::Accepted) return Choice::Cancelled;
    }
    // Checked with or without the dialog, so an unusable printer is reported as failed and not as
    // cancelled.
    return printer_.isValid() ? Choice::Print : Choice::Failed;
}

ReportPainter* QtPrintTarget::StartDocument(const std::string& jobName) {
    // The name the print service gives the job (and a PDF its title); set before the document begins.
    printer_.setDocName(QString::fromStdString(jobName));
    // The target owns the painter; the returned pointer is good until the next StartDocument or
    // the target's end.
    painter_.emplace(printer_);
    return painter_->Started() ? &*painter_ : nullptr;
}

void QtPrintTarget::SetWaitCursor(bool wait) {
    // Qt stacks override cursors, so a repeated call must not push or pop a second time.
    if (wait == waiting_) return;
    waiting_ = wait;
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void RunPrintReport(QWidget* parent) {
    const PrintSource src{gData, gModelType, gModelName, gChannelPlan, gTitleColPrint};
    RunPrintReport(parent, ThePrompter(), src);
}

PrintOutcome RunPrintReport(QWidget* parent, Prompter& prompter, const PrintSource& src) {
    QPrinter printer(QPrinter::HighResolution);
    // Declared after printer and so destroyed before it, as the target only refers to the printer.
    QtPrintTarget target(parent, printer, true);
    return RunPrintCommand(target, prompter, src);
}

PrintOutcome RenderPrintReportPdf(const QString& path, Prompter& prompter, const PrintSource& src) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
    QtPrintTarget target(nullptr, printer, false);
    return RunPrintCommand(target, prompter, src);
}
