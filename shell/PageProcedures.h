// The procedures of the main window that the channel pages, the setup pages and the reports supply. The
// window calls them through these interfaces; until those editors exist, the defaults show each page's
// panel empty and the report commands do nothing.
#pragma once

#include <string>

#include "model/Records.h"

class MainWindow;

class PageProcedures {
  public:
    explicit PageProcedures(MainWindow& window) : w_(window) {}
    virtual ~PageProcedures() = default;

    // Once, after the window created its panels: the pages put their controls into them.
    virtual void CreateControls() {}
    // The load procedure's steps on page controls: the rotary-beep row and the Available CH Group text
    // rows hidden; later the band-expansion frame hidden (the expansion mode is never entered).
    virtual void HideStartupControls() {}
    virtual void HideExpansionFrame() {}
    // Every page's controls back to their initial lists and values; runs with gBusy set.
    virtual void InitControls() {}
    // The column tables of the LMR/EXP grid and of the printed EXP table; once at start-up.
    virtual void InitTitleColumns() {}

    // Each page procedure disables all panels, fills its page and brings its panel to the front enabled.
    virtual void ShowGeneralPanel();
    virtual void ShowSetupPanel(const std::string& key);  // "Usable", "Common"
    virtual void ShowProgramRootPanel();
    virtual void ShowChannelList(const std::string& key);  // "PU", "PI", "PC", "PW"
    virtual void ShowExpChannelList(bool isLmr);
    virtual void DispP_CH(ChannelRec& rec);
    virtual void DispExpChannelChild(const std::string& key, bool isLmr);

  protected:
    MainWindow& w_;
};

class ReportProcedures {
  public:
    virtual ~ReportProcedures() = default;
    // File > Print: the printed settings report.
    virtual void PrintReport(MainWindow&) {}
    // File > Print to File: the text report window, modal.
    virtual void PrintToFile(MainWindow&) {}
};
