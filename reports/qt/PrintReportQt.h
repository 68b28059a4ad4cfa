// File > Print in Qt: the system's printer dialog (CUPS on Linux) on a QPrinter, then the printed
// report drawn on it. The same pages can be drawn into a PDF file.
#pragma once

#include <QPrinter>
#include <QString>
#include <optional>

#include "platform/Prompter.h"
#include "reports/PrintCommand.h"
#include "reports/qt/PrintPainterQt.h"

class QWidget;

// The print command's printer: asks with QPrintDialog over parent, or prints on the printer as it was
// set up (a PDF file, say) when askWithDialog is false.
class QtPrintTarget : public PrintTarget {
  public:
    QtPrintTarget(QWidget* parent, QPrinter& printer, bool askWithDialog);
    ~QtPrintTarget() override;

    Choice ChoosePrinter() override;
    ReportPainter* StartDocument(const std::string& jobName) override;
    void SetWaitCursor(bool wait) override;

  private:
    QWidget* parent_;
    QPrinter& printer_;
    bool askWithDialog_;
    bool waiting_ = false;
    std::optional<QtReportPainter> painter_;
};

// File > Print on the program's data, with its message boxes.
void RunPrintReport(QWidget* parent);
// The same on a given data set and prompter (tests).
PrintOutcome RunPrintReport(QWidget* parent, Prompter& prompter, const PrintSource& src);

// The report as a PDF file on A4 sheets whose printable area is the whole sheet, so its positions on
// paper are the report's own. A failure shows its message through prompter.
PrintOutcome RenderPrintReportPdf(const QString& path, Prompter& prompter, const PrintSource& src);
