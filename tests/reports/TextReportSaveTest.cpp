// The text report window's logic and its ".txt" file: what is shown when, the Save As dialog it asks,
// the file it writes through the real writer, a cancel, and saves that fail (the old file stays, a message
// says why).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/TextReportFile.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"
#include "reports/TextReport.h"
#include "reports/TextReportDialog.h"
#include "tests/files/TempFolder.h"
#include "tests/reports/ReportTestSupport.h"

using namespace report_test;
namespace fs = std::filesystem;

namespace {

// Records what the logic shows, in order.
class RecordingView : public TextReportView {
  public:
    // The text itself goes to texts, while events takes only a short word, so a test can compare
    // the order of calls without repeating the whole report.
    void SetReportText(const std::string& text) override {
        texts.push_back(text);
        events.push_back("text");
    }
    // The parameter hides the field of the same name, so the field has to be written through
    // this->.
    void SetWindowEnabled(bool enabled) override {
        this->enabled = enabled;
        events.push_back(enabled ? "enabled" : "disabled");
    }
    void SetScreenWaitCursor(bool wait) override { events.push_back(wait ? "screen wait" : "screen normal"); }
    void SetWindowWaitCursor(bool wait) override { events.push_back(wait ? "window wait" : "window normal"); }

    std::vector<std::string> texts;
    std::vector<std::string> events;
    bool enabled = true;
};

// Runs the dialog logic and the real file writer against a recorded view, queued dialog answers, a
// fake prompter and clock, and a temporary folder. Tests that save call Open first, since SaveAs
// works on the dialog made there. The dialog is declared after the services it is given, so it is
// destroyed before them.
class TextReportSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetWithPlans();
        data = ChangedData();
        // Set after the reset, so the names stand during the test. A failed save is expected to
        // title its box with both, joined by a blank.
        gModelName = "KV510";
        gAppTitle = "PC Program for KV510 Series";
    }
    void TearDown() override { ResetProgramState(); }

    // The window's services, writing with the real ".txt" writer.
    TextReportServices Services() { return {view, dialogs, prompter, clock, SaveTextReportFile}; }
    // The window opened and its report built.
    TextReportDialog& Open(int model = 5) {
        dialog = std::make_unique<TextReportDialog>(Services(), data, model, gChannelPlan);
        dialog->FormLoad();
        dialog->BuildReport();
        // Drops what loading and building recorded, so the events a test compares afterwards come
        // from the save alone.
        view.events.clear();
        return *dialog;
    }
    // File > Save As answered with path.
    void SaveAs(const fs::path& path) {
        // The answer must be queued before the save: the scripted dialog takes it from the front
        // of the queue when asked, and answers "" if the queue is empty.
        dialogs.answers.push_back(path.string());
        dialog->SaveReport();
    }
    // The shown text as the file must hold it: Windows-1252 and one line end after the last line.
    static std::string FileFormOf(std::string text) {
        // É is the two bytes C3 89 in UTF-8 and the single byte C9 in Windows-1252. It is the only
        // letter outside ASCII in ChangedData, so no other conversion is needed here.
        for (size_t at = text.find("\xC3\x89"); at != std::string::npos; at = text.find("\xC3\x89", at)) {
            text.replace(at, 2, "\xC9");
        }
        return text + "\r\n";
    }

    RadioData data;
    RecordingView view;
    ScriptedFileDialogs dialogs;
    FakePrompter prompter;
    FakeClock clock;
    std::unique_ptr<TextReportDialog> dialog;
    TempFolder dir;
};

TEST_F(TextReportSaveTest, LoadingShowsTheWaitTextAndTheTimerBuildsTheReport) {
    // Made by hand and not through Open, which would clear the events and build the report before
    // the wait text could be checked.
    TextReportDialog d(Services(), data, 5, gChannelPlan);
    d.FormLoad();
    ASSERT_EQ(view.texts, std::vector<std::string>{"Now, making text image. Please wait..."});
    EXPECT_EQ(d.ShownText(), "Now, making text image. Please wait...");

    view.events.clear();
    d.BuildReport();
    EXPECT_EQ(view.events,
              (std::vector<std::string>{"screen wait", "disabled", "text", "enabled", "screen normal"}));
    EXPECT_EQ(view.texts.back(), BuildTextReport(data, 5, gChannelPlan));
    EXPECT_EQ(d.ShownText(), view.texts.back());
    EXPECT_EQ(clock.sleptMs, 500);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(TextReportSaveTest, SaveAsAsksForATextFileAndWritesTheShownTextInTheFileForm) {
    Open();
    const fs::path path = dir / "report.txt";
    SaveAs(path);

    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].filter, "Text files(*.txt)|*.txt|All files(*.*)|*.*");
    EXPECT_EQ(dialogs.requests[0].filterIndex, 1);
    EXPECT_EQ(dialogs.requests[0].fileName, "");
    EXPECT_EQ(dialogs.requests[0].title, "");

    const std::string bytes = TempFolder::Read(path);
    EXPECT_EQ(bytes, FileFormOf(dialog->ShownText()));
    EXPECT_TRUE(bytes.starts_with("\r\n\r\n##### Available CH Group Setup #####\r\n"));
    EXPECT_TRUE(bytes.ends_with("------------  --  -------  ---  -------\r\n"));
    EXPECT_FALSE(bytes.ends_with("\r\n\r\n"));
    // The literal is split after \xC9 because a hex escape takes in every hex digit that follows,
    // and the C of COLE is one. The name is filled to 12 characters: 5 letters and 7 blanks.
    EXPECT_NE(bytes.find("64A  156.225  156.225  TX  ---  --  ---  ---  --  \xC9"
                         "COLE       \r\n"),
              std::string::npos);
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
        ASSERT_EQ(bytes[at - 1], '\r');
    }
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos);  // no UTF-8 left

    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(gErrorFlag);
    EXPECT_FALSE(gAbortFlag);
    EXPECT_EQ(view.events, (std::vector<std::string>{"window wait", "disabled", "enabled", "window normal"}));
    EXPECT_EQ(dir.Count(), 1);  // nothing left beside it
}

TEST_F(TextReportSaveTest, SavingReplacesAnExistingFileWhole) {
    // Longer than the report, so a tail of the old file left behind would show in the comparison.
    const fs::path path = dir.Write("old.txt", std::string(100000, 'x'));
    Open(0);
    SaveAs(path);
    EXPECT_EQ(TempFolder::Read(path), FileFormOf(dialog->ShownText()));
    EXPECT_EQ(dir.Count(), 1);
}

TEST_F(TextReportSaveTest, ANameWithoutExtensionIsSavedAsTyped) {
    Open();
    SaveAs(dir / "report");
    EXPECT_TRUE(fs::is_regular_file(dir / "report"));
    EXPECT_FALSE(fs::exists(dir / "report.txt"));
}

TEST_F(TextReportSaveTest, CancelWritesNothingAndSaysNothing) {
    Open();
    dialog->SaveReport();  // the dialog answers ""
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dir.Count(), 0);
    EXPECT_TRUE(prompter.boxes.empty());
    // A cancel and a failed save both set gAbortFlag; gErrorFlag tells them apart and stays false
    // here.
    EXPECT_TRUE(gAbortFlag);
    EXPECT_FALSE(gErrorFlag);
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(clock.sleptMs, 500);  // only the build's pause
}

TEST_F(TextReportSaveTest, AFailedSaveKeepsTheOldFileAndShowsWhy) {
    const fs::path readOnly = dir.Write("locked.txt", "old report");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The expected messages are the system's own texts for the error met on writing, passed on to
    // the user unchanged.
    const struct {
        const char* what;
        fs::path path;
        const char* message;
    } cases[] = {
        {"read-only file", readOnly, "Permission denied"},
        {"missing folder", dir / "no such folder" / "report.txt", "No such file or directory"},
        {"a folder", dir.Path(), "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // The prompter and the flag outlive each round, so they are cleared for the box count and
        // gAbortFlag to show this case alone.
        prompter.boxes.clear();
        gAbortFlag = false;
        SaveAs(c.path);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, c.message);
        EXPECT_EQ(prompter.boxes[0].title, "KV510 PC Program for KV510 Series");
        EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
        EXPECT_TRUE(gErrorFlag);
        EXPECT_TRUE(gAbortFlag);
        // The window is usable again and keeps its text.
        EXPECT_TRUE(view.enabled);
        EXPECT_EQ(view.events.back(), "window normal");
        EXPECT_EQ(dialog->ShownText(), BuildTextReport(data, 5, gChannelPlan));
    }
    EXPECT_EQ(TempFolder::Read(readOnly), "old report");
    EXPECT_FALSE(fs::exists(dir / "no such folder"));
    EXPECT_EQ(dir.Count(), 1);

    // A save after a failure clears the error flag.
    SaveAs(dir / "fine.txt");
    EXPECT_FALSE(gErrorFlag);
    fs::permissions(readOnly, fs::perms::owner_all);
}

TEST_F(TextReportSaveTest, BuildingAndSavingChangeNoRecord) {
    // Models 0 and 5 are both built and saved because they print different sections, and so read
    // different parts of the data.
    const RadioData before = data;
    Open(0);
    SaveAs(dir / "a.txt");
    Open(5);
    SaveAs(dir / "b.txt");
    EXPECT_TRUE(data == before);
}

}  // namespace
