// The text report window's logic without its window: the wait text on loading, the build that the
// window's one-shot timer starts, and File > Save As with its file dialog, its write and its message.
#pragma once

#include <functional>
#include <string>

#include "model/Plans.h"
#include "model/State.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "reports/TextReportView.h"

inline constexpr const char* kTextReportCaption = "Print to File";
inline constexpr const char* kTextReportWaitText = "Now, making text image. Please wait...";
inline constexpr const char* kTextReportFilter = "Text files(*.txt)|*.txt|All files(*.*)|*.*";

struct TextReportServices {
    TextReportView& view;
    FileDialogs& dialogs;
    Prompter& prompter;
    Clock& clock;
    // Writes the ".txt" file of text at path; false with the reason in errorText when it was not written.
    std::function<bool(const std::string& path, const std::string& text, std::string& errorText)> writeFile;
};

class TextReportDialog {
  public:
    // data, model, plan: what the report is built from (normally gData, gModelType, gChannelPlan); they
    // are only read.
    TextReportDialog(const TextReportServices& services, const RadioData& data, int model,
                     const MarinePlan& plan);

    // Form_Load: the text box shows the wait text.
    void FormLoad();
    // Timer1_Timer: builds the report and shows it.
    void BuildReport();
    // File > Save As: asks for a name and writes the shown text; a cancel writes nothing and says nothing.
    void SaveReport();
    // The chosen path, or "" when the dialog was cancelled.
    std::string AskSaveReportFileName(const std::string& defaultFileName);
    // Writes the shown text and one line end; false (after its message) when the file was not written.
    bool WriteReportFile(const std::string& path);

    const std::string& ShownText() const { return shown_; }

  private:
    void Show(std::string text);

    TextReportServices services_;
    const RadioData& data_;
    int model_;
    const MarinePlan& plan_;
    std::string shown_;  // the text of the text box
};
