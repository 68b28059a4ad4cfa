// The report commands of the File menu, which the reports supply; the window calls them through this
// interface, and without one the commands do nothing.
#pragma once

class MainWindow;

class ReportProcedures {
  public:
    virtual ~ReportProcedures() = default;
    // File > Print: the printed settings report.
    virtual void PrintReport(MainWindow&) {}
    // File > Print to File: the text report window, modal.
    virtual void PrintToFile(MainWindow&) {}
};
