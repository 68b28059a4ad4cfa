// File > Print: the printer dialog, then the report's pages on the chosen printer under the wait
// pointer. A cancelled dialog prints nothing and says nothing; a printer failure anywhere drops the
// document and says so; the pointer is the normal one again on every way out.
#pragma once

#include <string>
#include <string_view>

#include "platform/Prompter.h"
#include "reports/PrintPainter.h"
#include "reports/PrintReport.h"

// The printer side of the command: the Qt printer in the program, a fake in tests.
class PrintTarget {
  public:
    enum class Choice { Print, Cancelled, Failed };
    virtual ~PrintTarget() = default;
    // The printer dialog; Failed when it cannot be shown or leaves no printer to print on.
    virtual Choice ChoosePrinter() = 0;
    // A new document on the chosen printer, under the job name the print service shows; nullptr when the
    // printer cannot start one.
    virtual ReportPainter* StartDocument(const std::string& jobName) = 0;
    virtual void SetWaitCursor(bool wait) = 0;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

inline constexpr char kPrintErrorText[] = "Print Error!!";

// The name of the print job: the program's title, and the name of the file the data came from or went to
// when there is one ("PC Program for KV510 Series - Harbour.dat").
std::string PrintJobName(std::string_view appTitle, std::string_view currentFile);

// The message of a failure is kPrintErrorText under gAppTitle; the job is named after gAppTitle and
// gCurrentFile.
PrintOutcome RunPrintCommand(PrintTarget& target, Prompter& prompter, const PrintSource& src);
