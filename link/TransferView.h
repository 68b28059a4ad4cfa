// What the transfer logic shows on its dialog: the window implements this, tests record it. Every
// method does nothing by default, so a view overrides only what it shows.
#pragma once

#include <string>

class TransferView {
  public:
    virtual ~TransferView() = default;
    virtual void SetCaption(const std::string& caption) {}
    virtual void SetInstructions(const std::string& text) {}
    // The service-mode monitor line (lblmon): its visibility and its text.
    virtual void SetMonitorVisible(bool visible) {}
    virtual void ShowMonitorText(const std::string& text) {}
    // The progress bar, 0-100.
    virtual void ShowProgress(int percent) {}
    // The two pictures with their left positions (twips) and their common top; hidden on closing.
    virtual void ShowPictures(int radioLeft, int pcLeft, int top) {}
    virtual void HidePictures() {}
    // OK and Help.
    virtual void SetCommandsEnabled(bool enabled) {}
    virtual void SetWaitCursor(bool wait) {}
};
