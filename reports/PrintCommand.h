// File > Print: the printer dialog, then the report's pages on the chosen printer under the wait
// pointer. A cancelled dialog prints nothing and says nothing; a printer failure anywhere drops the
// document and says so; the pointer is the normal one again on every way out.
#pragma once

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
    // A new document on the chosen printer; nullptr when the printer cannot start one.
    virtual ReportPainter* StartDocument() = 0;
    virtual void SetWaitCursor(bool wait) = 0;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

inline constexpr char kPrintErrorText[] = "Print Error!!";

// The message of a failure is kPrintErrorText under gAppTitle.
PrintOutcome RunPrintCommand(PrintTarget& target, Prompter& prompter, const PrintSource& src);
