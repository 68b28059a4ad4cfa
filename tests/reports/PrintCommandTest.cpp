// The print command: the dialog's answers, the wait pointer, and a printer failure at every stage of
// the job (dialog, start, page title, a section, page break, end of document), each ending the job with
// one message and the normal pointer.
#include <gtest/gtest.h>

#include "platform/testing/FakePrompter.h"
#include "reports/PrintCommand.h"
#include "tests/reports/PrintTestSupport.h"

namespace {

using namespace print_test;
using Call = RecordingPainter::Call;

// Everything the command does, in one log: "dialog", "start", "wait", "normal", "box".
struct Log {
    // The target and the prompter both write here as they are called, so the vector gives the
    // order of calls across the two objects; a log in each could not show that the pointer went
    // back before the box came up.
    std::vector<std::string> events;
};

// A print target without a printer: choice and startFails script its answers, and each call leaves
// an event behind. It keeps references to the log and the painter, so both must outlive it.
class FakeTarget : public PrintTarget {
  public:
    FakeTarget(Log& log, RecordingPainter& painter) : log_(log), painter_(painter) {}
    Choice ChoosePrinter() override {
        log_.events.push_back("dialog");
        return choice;
    }
    ReportPainter* StartDocument(const std::string& name) override {
        log_.events.push_back("start");
        jobName = name;
        // Null is how a target reports that the job could not be started. The event is logged
        // before this point, so a failed start still shows in the log.
        return startFails ? nullptr : &painter_;
    }
    void SetWaitCursor(bool wait) override {
        waiting = wait;
        log_.events.push_back(wait ? "wait" : "normal");
    }

    Choice choice = Choice::Print;
    bool startFails = false;
    bool waiting = false;
    std::string jobName;

  private:
    Log& log_;
    RecordingPainter& painter_;
};

// Logs the box first and then hands over to FakePrompter, which keeps the text, title and buttons
// that the tests read back from boxes.
class LoggingPrompter : public FakePrompter {
  public:
    explicit LoggingPrompter(Log& log) : log_(log) {}
    MsgResult Show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override {
        log_.events.push_back("box");
        return FakePrompter::Show(text, title, icon, buttons);
    }

  private:
    Log& log_;
};

class PrintCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetForPrint();
        gAppTitle = "PC Program for KV510 Series";
        data_ = NewData(5);
        MakeAllUsable(data_);
    }
    void TearDown() override { ResetProgramState(); }

    PrintOutcome Run(FakeTarget& target, Prompter& prompter) {
        // Copied before the run so that the comparison below holds for printed, cancelled and
        // failed jobs alike: whatever the outcome, the record stays as it was and the pointer is
        // normal again.
        const RadioData before = data_;
        const PrintOutcome outcome =
            RunPrintCommand(target, prompter, PrintSource{data_, 5, name_, gChannelPlan, gTitleColPrint});
        EXPECT_TRUE(data_ == before);
        EXPECT_FALSE(target.waiting);
        return outcome;
    }

    RadioData data_;
    std::string name_ = "KV510";
};

TEST_F(PrintCommandTest, APrintedReportRunsUnderTheWaitPointerAndEndsTheDocument) {
    Log log;
    RecordingPainter painter;
    FakeTarget target(log, painter);
    LoggingPrompter prompter(log);
    EXPECT_EQ(Run(target, prompter), PrintOutcome::Printed);
    // The wait pointer comes up after the dialog has answered and before the job starts. With no
    // "box" in the list, a successful print says nothing.
    EXPECT_EQ(log.events, (std::vector<std::string>{"dialog", "wait", "start", "normal"}));
    EXPECT_TRUE(painter.ended);
    EXPECT_EQ(painter.aborts, 0);
    // Model 5 with all its groups usable fills seven pages: setup, USA, International, Canada, WX,
    // LMR and EXP.
    EXPECT_EQ(painter.sheets, 7);
}

TEST_F(PrintCommandTest, TheJobIsNamedAfterTheProgramAndItsFile) {
    struct Case {
        std::string currentFile;
        std::string jobName;
    } cases[] = {
        {"", "PC Program for KV510 Series"},
        {"/home/skipper/boats/Harbour.dat", "PC Program for KV510 Series - Harbour.dat"},
        {"C:\\VRW\\sea trial.dat", "PC Program for KV510 Series - sea trial.dat"},
    };
    // Without a current file the job carries the bare title, with no trailing dash. Otherwise the
    // last path component is added, and both slash and backslash count as separators; a blank
    // inside the file name is kept.
    for (const Case& c : cases) {
        gCurrentFile = c.currentFile;
        Log log;
        RecordingPainter painter;
        FakeTarget target(log, painter);
        LoggingPrompter prompter(log);
        EXPECT_EQ(Run(target, prompter), PrintOutcome::Printed);
        EXPECT_EQ(target.jobName, c.jobName);
    }
}

TEST_F(PrintCommandTest, CancellingTheDialogPrintsNothingAndSaysNothing) {
    Log log;
    RecordingPainter painter;
    FakeTarget target(log, painter);
    target.choice = PrintTarget::Choice::Cancelled;
    LoggingPrompter prompter(log);
    EXPECT_EQ(Run(target, prompter), PrintOutcome::Cancelled);
    // The normal pointer is set even though the wait pointer never came up, so a cancelled dialog
    // takes the same way out as the other outcomes.
    EXPECT_EQ(log.events, (std::vector<std::string>{"dialog", "normal"}));
    EXPECT_TRUE(painter.log.empty());
}

TEST_F(PrintCommandTest, APrinterFailureAnywhereDropsTheJobAndSaysSoWithTheNormalPointer) {
    struct Case {
        const char* what;
        PrintTarget::Choice choice;
        bool startFails;
        Call call;
        int n;  // 0: no painter call fails
    };
    // The number counts calls of one kind from 1: Draw 1 is the title of the first page, and
    // NewPage 6 is the last break because seven pages have six breaks between them.
    const std::vector<Case> cases = {
        {"the dialog", PrintTarget::Choice::Failed, false, Call::Draw, 0},
        {"starting the document", PrintTarget::Choice::Print, true, Call::Draw, 0},
        {"the font", PrintTarget::Choice::Print, false, Call::SetFont, 1},
        {"the first page title", PrintTarget::Choice::Print, false, Call::Draw, 1},
        {"the Available CH Group section", PrintTarget::Choice::Print, false, Call::Draw, 5},
        {"the Common section", PrintTarget::Choice::Print, false, Call::Draw, 40},
        {"a channel table", PrintTarget::Choice::Print, false, Call::Draw, 200},
        {"the first page break", PrintTarget::Choice::Print, false, Call::NewPage, 1},
        {"the last page break", PrintTarget::Choice::Print, false, Call::NewPage, 6},
        {"the end of the document", PrintTarget::Choice::Print, false, Call::EndDoc, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        RecordingPainter painter;
        // Set before the command runs, since the font is chosen as soon as the document object is
        // built and its failure must already be armed.
        if (c.n > 0) painter.FailAt(c.call, c.n);
        FakeTarget target(log, painter);
        target.choice = c.choice;
        target.startFails = c.startFails;
        LoggingPrompter prompter(log);
        EXPECT_EQ(Run(target, prompter), PrintOutcome::Failed);

        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, "Print Error!!");
        EXPECT_EQ(prompter.boxes[0].title, "PC Program for KV510 Series");
        EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::Ok);
        // The pointer is back before the box comes up, and the box is the last thing the command does.
        ASSERT_GE(log.events.size(), 2u);
        // The shortest failure, that of the dialog, logs "dialog", "normal", "box", so the last
        // two events can be checked the same way in each case.
        EXPECT_EQ(log.events[log.events.size() - 2], "normal");
        EXPECT_EQ(log.events.back(), "box");
        EXPECT_FALSE(painter.ended);
        if (c.n > 0) {
            EXPECT_EQ(painter.aborts, 1);  // the document is dropped, not sent
            // Nothing reached the printer after the failing call.
            const char* kinds[] = {"font", "draw", "page", "end"};
            // The array is indexed by the value of Call, so its order must follow the enumerators:
            // SetFont, Draw, NewPage, EndDoc. The painter logs the failing call too, while an
            // abort is only counted and does not hide it.
            EXPECT_EQ(painter.log.back(), kinds[static_cast<int>(c.call)]);
        } else {
            // When the dialog or the start fails the command never gets a painter, so there is not
            // even a font call.
            EXPECT_TRUE(painter.log.empty());
        }
    }
}

}  // namespace
