// What the text report logic shows on its window: the window implements this, tests record it. Every
// method does nothing by default.
#pragma once

#include <string>

class TextReportView {
  public:
    virtual ~TextReportView() = default;
    // The read-only text box (lines separated by CR LF).
    virtual void SetReportText(const std::string& text) {}
    virtual void SetWindowEnabled(bool enabled) {}
    // The screen's pointer (while the report is built) and the window's own pointer (while it is saved).
    virtual void SetScreenWaitCursor(bool wait) {}
    virtual void SetWindowWaitCursor(bool wait) {}
};
