// The transfer dialog's window against the in-process fake radio: a read and the DSC page's clear request
// through the modal entry point, the refused close during a transfer, Cancel and Esc during a read, the
// monitor line of the service mode, the layout, and the Help hook.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "QtTestSupport.h"
#include "link/TransferPlan.h"
#include "link/qt/TransferWindow.h"
#include "model/Models.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "model/State.h"
#include "platform/qt/DialogFrame.h"
#include "platform/qt/Fonts.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"
#include "tools/fakeradio/FakeRadio.h"
#include "tools/fakeradio/FakeRadioPort.h"

namespace {

// The windows and timers of these tests need the QApplication, which this environment creates
// before the first test starts.
const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Runs on every pass of the event loop, so also between the polls of a running transfer, whose UI yield
// lets the events through.
class EveryPass {
  public:
    // A timer with interval 0 fires whenever the event loop has handled its pending events. The
    // connection ends with timer_, so whatever the callback captures by reference must live at
    // least as long as this object.
    explicit EveryPass(std::function<void()> f) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, std::move(f));
        timer_.start();
    }

  private:
    QTimer timer_;
};

// Runs action once, at the first pass of the event loop at which condition holds.
std::unique_ptr<EveryPass> OnceWhen(std::function<bool()> condition, std::function<void()> action) {
    // The callback is copied into a std::function, so the flag is shared between the copies
    // instead of being held by value.
    auto done = std::make_shared<bool>(false);
    return std::make_unique<EveryPass>([=] {
        // The flag is set before the action runs: an action that lets events through would
        // otherwise start itself again. Later passes return here until the caller drops the
        // object.
        if (*done || !condition()) return;
        *done = true;
        action();
    });
}

// Comparing the whole list checks the number and the order of the boxes along with their texts.
std::vector<std::string> BoxTexts(const FakePrompter& p) {
    std::vector<std::string> out;
    for (const ShownBox& b : p.boxes) out.push_back(b.text);
    return out;
}

// Finds a descendant at any depth by its object name. ASSERT_NE cannot be used in a function that
// returns a value, so a missing child is reported by name and the null pointer is handed back.
template <typename T>
T* Child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

QPushButton* Button(QWidget& w, const char* name) {
    return Child<QPushButton>(w, name);
}

// The bar is 89 pixels wide, so at -93 its right edge lies 4 pixels left of the inner area.
constexpr int kBarHiddenLeft = -93;  // -1395 twips: the filled part wholly left of the frame

class TransferWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    // The hook is global and may hold references to a finished test's locals, so it must not
    // outlast the test.
    void TearDown() override {
        SetTransferHelpHook(nullptr);
        ResetProgramState();
    }

    // New data of the model in the program; the radio holds its own pattern with the same identification.
    void Prepare(int model, FakeRadioOptions options = {}) {
        // The order counts: model type, last image address and plans are set before the new data
        // is built, and the radio takes its destination bits from the image after that. Call it
        // again for a further pass; it replaces radio and port.
        gModelType = model;
        gData.imageLast = GetModelImageLast(model);
        InitChannelPlan();
        LoadWxPlan();
        BuildNewData(gData, model, gBandExpCodes, clock.Today());
        radio = std::make_unique<FakeRadio>(model, options);
        // Bits 5 and 4 of the byte, so 0x20 gives 2. The option must be set before
        // ApplyIdentification puts the identification into the radio.
        radio->options().destinationBits = (gImage[0xA8] >> 4) & 3;
        radio->ApplyIdentification();
        port = std::make_unique<FakeRadioPort>(*radio, clock);
    }
    // Needs a port, so Prepare must have run. The bundle is made anew on each call because Prepare
    // replaces the port.
    TransferServices Services() { return TransferServices{*port, clock, yield, prompter}; }
    // Shows the dialog without a modal loop. A click on cmdOK then returns when the transfer is
    // over, and events in between get through by way of the UI yield.
    std::unique_ptr<TransferWindow> Window(int mode) {
        auto w = std::make_unique<TransferWindow>(Services(), gData, gModelType, mode);
        w->show();
        return w;
    }
    // Block reads of the image, past the model check.
    int ImageReads() const {
        int n = 0;
        // A read is recorded as a pair whose second part is its length; those of 16 bytes are
        // counted, which leaves out the reads of the model check.
        for (const auto& r : radio->Reads()) n += r.second == 16 ? 1 : 0;
        return n;
    }

    // The port works on both the clock and the radio and is declared after them, so it is
    // destroyed first.
    FakeClock clock;
    FakePrompter prompter;
    QtUiYield yield;
    std::unique_ptr<FakeRadio> radio;
    std::unique_ptr<FakeRadioPort> port;
};

TEST_F(TransferWindowTest, ReadFillsTheImageReachesFullProgressAndClosesByItself) {
    Prepare(5);
    // Taken before the read, to compare the bytes that the read must leave alone.
    const Image before = gImage;
    // One pixel left of the lowest expected position, so the first sample replaces it.
    int maxBarLeft = kBarHiddenLeft - 1;
    // Kept outside the callback below, because sampling has to go on for as long as the dialog
    // runs.
    std::unique_ptr<EveryPass> progress;
    QLabel* bar = nullptr;
    bool wasShown = false;
    // The modal loop has started when this runs: press OK as the user would.
    QTimer::singleShot(0, [&] {
        // ShowTransferDialog builds the window itself and returns after it has closed, so the test
        // has to find it by object name among the top-level widgets.
        QWidget* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmRadio_102" && w->isVisible()) dialog = w;
        ASSERT_NE(dialog, nullptr);
        wasShown = dialog->isModal();
        bar = Child<QLabel>(*dialog, "lblPercent");
        // The sampler must be running before the click, since click() comes back only when the
        // read has ended.
        progress = std::make_unique<EveryPass>([&] { maxBarLeft = std::max(maxBarLeft, bar->x()); });
        Button(*dialog, "cmdOK")->click();
    });
    EXPECT_TRUE(ShowTransferDialog(nullptr, Services(), gData, 5, 0));
    // The sampler points to a label of the dialog, so it is dropped as soon as the modal call is
    // over.
    progress.reset();

    EXPECT_TRUE(wasShown);
    EXPECT_EQ(gTransferMode, 0);
    EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"Complete!!"});
    EXPECT_EQ(prompter.boxes[0].title, "Read from Radio");
    EXPECT_EQ(maxBarLeft, 0) << "the filled part covers the frame at 100";
    EXPECT_FALSE(gBusy);
    EXPECT_FALSE(port->IsOpen());
    for (int a = 0; a <= gImageLast; ++a) {
        const size_t i = static_cast<size_t>(a);
        // Masking the low four bits gives the start of the 16-byte block, so 0x1237 is looked up
        // as 0x1230. Blocks of the read plan come from the radio, the rest stays as it was; bytes
        // 0 and 1 keep the program's values even though they lie in the first block.
        if (a >= 2 && IsReadPlanBlock(a & ~0xF))
            ASSERT_EQ(gImage[i], radio->image()[i]) << std::hex << a;
        else
            ASSERT_EQ(gImage[i], before[i]) << std::hex << a;
    }
}

TEST_F(TransferWindowTest, ProgramRunsInItsModeAndGivesNoTransferDone) {
    Prepare(5);
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmRadio_102" && w->isVisible()) Button(*w, "cmdOK")->click();
    });
    // The result is false although the operation succeeds: a completed program operation does not
    // count as a transfer done, as a read does.
    EXPECT_FALSE(ShowTransferDialog(nullptr, Services(), gData, 5, 1));
    EXPECT_EQ(gTransferMode, 1);
    EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"Complete!!"});
    EXPECT_EQ(prompter.boxes[0].title, "Program to Radio");
    EXPECT_FALSE(radio->Writes().empty());
    EXPECT_TRUE(radio->Reads().size() < 10) << "a program operation reads only the checks";
}

TEST_F(TransferWindowTest, ClearRequestChecksTheRadioAndClosesWithoutWriting) {
    // Both starting values are tried, because the clear request must hand back the flag as it
    // found it, neither setting nor clearing it.
    for (bool doneBefore : {false, true}) {
        SCOPED_TRACE(doneBefore ? "transfer done before" : "transfer not done before");
        ResetProgramState();
        // The boxes of the pass before are dropped, so the checks below see this pass alone.
        prompter = FakePrompter{};
        Prepare(0);
        // Set after ResetProgramState, which would undo it.
        gTransferDone = doneBefore;
        const RadioData before = gData;
        const Image radioBefore = radio->image();
        std::string caption;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != "frmRadio_102" || !w->isVisible()) continue;
                caption = w->windowTitle().toStdString();
                Button(*w, "cmdOK")->click();
            }
        });
        EXPECT_EQ(ShowTransferDialog(nullptr, Services(), gData, 0, 2), doneBefore);
        EXPECT_EQ(caption, "Clear Distress Log Data");
        EXPECT_EQ(gTransferMode, 2);
        EXPECT_EQ(gTransferDone, doneBefore);
        // The streamed text is evaluated only when the check fails, and then there is a box, so
        // front() has an element to return.
        EXPECT_TRUE(prompter.boxes.empty()) << BoxTexts(prompter).front();
        EXPECT_EQ(radio->Requests("#KMPSR").size(), 1u);
        EXPECT_EQ(radio->Reads().size(), 4u) << "the model check only";
        EXPECT_TRUE(radio->Writes().empty());
        EXPECT_EQ(radio->image(), radioBefore);
        EXPECT_EQ(gData, before);
        EXPECT_FALSE(port->IsOpen());
    }
}

TEST_F(TransferWindowTest, ClearRequestToAnotherModelStaysOpenUntilCancel) {
    FakeRadioOptions other;
    // A model code other than that of model 0, so the model check has to refuse the radio.
    other.modelCode = 480;
    Prepare(0, other);
    const RadioData before = gData;
    auto w = Window(2);
    Button(*w, "cmdOK")->click();
    ASSERT_EQ(BoxTexts(prompter), std::vector<std::string>{"ModelType Error !!"});
    // The box has a title of its own, different from the window's caption "Clear Distress Log
    // Data".
    EXPECT_EQ(prompter.boxes[0].title, "Radio Clear");
    EXPECT_TRUE(w->isVisible());
    // OK is enabled again after the error, so the user can try once more without reopening the
    // dialog.
    EXPECT_TRUE(Button(*w, "cmdOK")->isEnabled());
    EXPECT_TRUE(radio->Writes().empty());
    EXPECT_EQ(gData, before);
    Button(*w, "cmdCancel")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_FALSE(port->IsOpen());
}

TEST_F(TransferWindowTest, CloseRequestsDuringAReadAreRefused) {
    struct Case {
        const char* name;
        std::function<void(TransferWindow&)> request;
    } cases[] = {
        {"close box", [](TransferWindow& w) { w.close(); }},
        {"close event from the system",
         [](TransferWindow& w) {
             // Sent straight to the widget, so the refusal has to sit in the handling of the event
             // and not just in close().
             QCloseEvent e;
             QCoreApplication::sendEvent(&w, &e);
         }},
        {"reject", [](TransferWindow& w) { w.reject(); }},
        {"accept", [](TransferWindow& w) { w.accept(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        prompter = FakePrompter{};
        Prepare(5);
        auto w = Window(0);
        bool stillOpen = false, commandsDisabled = false;
        // More than 30 image blocks means that the model check is past and the exchange is under
        // way when the request comes.
        auto attempt = OnceWhen([&] { return ImageReads() > 30; },
                                [&] {
                                    c.request(*w);
                                    stillOpen = w->isVisible();
                                    // During a transfer OK and Help are disabled, while Cancel
                                    // stays usable as the way to stop.
                                    commandsDisabled = !Button(*w, "cmdOK")->isEnabled() &&
                                                       !Button(*w, "cmdHelp")->isEnabled() &&
                                                       Button(*w, "cmdCancel")->isEnabled();
                                });
        // The request above fires inside this click, from an event pass between two polls; when
        // click() returns the read has ended.
        Button(*w, "cmdOK")->click();
        attempt.reset();
        EXPECT_TRUE(stillOpen);
        EXPECT_TRUE(commandsDisabled);
        // The read was not disturbed and the dialog closed at its end.
        EXPECT_TRUE(gTransferDone);
        EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"Complete!!"});
        EXPECT_FALSE(w->isVisible());
        // The refused accept or reject must leave no trace: the result is that of the finished
        // read.
        EXPECT_EQ(w->result(), QDialog::Accepted);
    }
}

TEST_F(TransferWindowTest, CancelDuringAReadEndsWithoutABoxAndLeavesTheImage) {
    struct Case {
        const char* name;
        std::function<void(TransferWindow&)> press;
    } cases[] = {
        {"Cancel button", [](TransferWindow& w) { Button(w, "cmdCancel")->click(); }},
        {"Esc key",
         [](TransferWindow& w) {
             // Goes to the dialog itself, so the result does not depend on which child has the
             // focus.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&w, &esc);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        prompter = FakePrompter{};
        Prepare(5);
        const RadioData before = gData;
        auto w = Window(0);
        bool openAfterPress = false;
        auto press = OnceWhen([&] { return ImageReads() > 30; },
                              [&] {
                                  c.press(*w);
                                  // Recorded inside the callback, because by the time click()
                                  // returns the dialog has already closed.
                                  openAfterPress = w->isVisible();
                              });
        Button(*w, "cmdOK")->click();
        press.reset();
        EXPECT_TRUE(openAfterPress) << "while busy Cancel only asks the exchange to stop";
        EXPECT_TRUE(prompter.boxes.empty()) << BoxTexts(prompter).front();
        // The whole data set is compared, so blocks received before the stop must not have reached
        // it.
        EXPECT_EQ(gData, before);
        EXPECT_FALSE(gTransferDone);
        // The press comes just after block 30; the bound shows that the read stopped instead of
        // running on.
        EXPECT_LT(ImageReads(), 100);
        EXPECT_EQ(radio->Requests("CAN").size(), 1u);
        EXPECT_FALSE(port->IsOpen());
        EXPECT_FALSE(w->isVisible()) << "CAN came back as echo: the dialog closes";
    }
}

TEST_F(TransferWindowTest, ConnectionFailureKeepsTheDialogOpenUntilCancel) {
    FakeRadioOptions silent;
    silent.silenceAfterBlock = 0;
    Prepare(5, silent);
    const RadioData before = gData;
    auto w = Window(0);
    Button(*w, "cmdOK")->click();
    // Which box appears is left open; what counts is that the failure is reported and the dialog
    // can be used again.
    EXPECT_FALSE(prompter.boxes.empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Button(*w, "cmdOK")->isEnabled());
    EXPECT_TRUE(Button(*w, "cmdHelp")->isEnabled());
    EXPECT_EQ(gData, before);
    Button(*w, "cmdCancel")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);
}

TEST_F(TransferWindowTest, CancelOrCloseBeforeOkClosesWithoutThePort) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        // Brings a new port, so openCount starts afresh in each pass.
        Prepare(5);
        auto w = Window(0);
        if (closeBox)
            w->close();
        else
            Button(*w, "cmdCancel")->click();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(Child<QLabel>(*w, "pictHandy")->isHidden());
        EXPECT_TRUE(Child<QLabel>(*w, "pictB")->isHidden());
        EXPECT_EQ(port->openCount, 0);
    }
}

TEST_F(TransferWindowTest, MonitorLineOnlyInTheServiceMode) {
    for (bool service : {false, true}) {
        SCOPED_TRACE(service ? "service mode" : "normal mode");
        ResetProgramState();
        // Set after the reset and before the window is built, as the line is checked right after
        // construction.
        gDebugMode = service;
        Prepare(5);
        auto w = Window(0);
        QLabel* mon = Child<QLabel>(*w, "lblmon");
        EXPECT_EQ(mon->isHidden(), !service);
        EXPECT_EQ(mon->text().toStdString(), service ? "starting at debug mode.." : "");
        // A set, because the number of passes during a read is not fixed; what matters is which
        // texts turned up.
        std::set<std::string> seen;
        bool shownDuringRead = true;
        EveryPass watch([&] {
            seen.insert(mon->text().toStdString());
            shownDuringRead = shownDuringRead && mon->isVisible() == service;
        });
        Button(*w, "cmdOK")->click();
        EXPECT_TRUE(gTransferDone);
        EXPECT_TRUE(shownDuringRead);
        if (service) {
            EXPECT_TRUE(seen.count("radio reading...")) << "the line in effect while the blocks are read";
            EXPECT_EQ(mon->text().toStdString(), "");
            EXPECT_EQ(mon->height(), 12);
        } else {
            // Exactly one entry, the empty text: the watcher did run, and the line never changed.
            EXPECT_EQ(seen, std::set<std::string>{""});
        }
    }
}

TEST_F(TransferWindowTest, LayoutFollowsTheModeInPixels) {
    // The text is measured: in a stand-in face it would wrap and stack differently.
    if (const QString missing = MissingDesignFonts(); !missing.isEmpty())
        GTEST_FAIL() << missing.toStdString();
    Prepare(5);
    struct Case {
        int mode;
        const char* caption;
        QPoint radio, pc;
    } cases[] = {
        {0, "Read from Radio", {70, 88}, {280, 88}},   // radio left: the data flow to the PC
        {1, "Program to Radio", {320, 88}, {30, 88}},  // PC left
        {2, "Clear Distress Log Data", {320, 88}, {30, 88}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The window is never shown, so the layout must be complete after construction. For the
        // same reason the pictures are checked with isHidden(), which is false for a child nobody
        // has hidden; isVisible() would be false in any case.
        TransferWindow w(Services(), gData, 5, c.mode);
        EXPECT_EQ(w.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(Child<QLabel>(w, "pictHandy")->geometry(), QRect(c.radio, QSize(61, 109)));
        EXPECT_EQ(Child<QLabel>(w, "pictB")->geometry(), QRect(c.pc, QSize(121, 105)));
        EXPECT_FALSE(Child<QLabel>(w, "pictHandy")->isHidden());
        EXPECT_FALSE(Child<QLabel>(w, "pictB")->isHidden());
    }

    TransferWindow w(Services(), gData, 5, 0);
    EXPECT_EQ(Button(w, "cmdOK")->geometry(), QRect(48, 200, 85, 37));
    EXPECT_EQ(Button(w, "cmdCancel")->geometry(), QRect(176, 200, 85, 37));
    EXPECT_EQ(Button(w, "cmdHelp")->geometry(), QRect(304, 200, 85, 37));
    EXPECT_EQ(Button(w, "cmdOK")->text(), "OK");
    EXPECT_EQ(Button(w, "cmdCancel")->text(), "Cancel");
    EXPECT_EQ(Button(w, "cmdHelp")->text(), "Help");
    QLabel* mess = Child<QLabel>(w, "lblmess");
    EXPECT_EQ(mess->pos(), QPoint(12, 8));
    EXPECT_EQ(mess->width(), 423);
    EXPECT_EQ(mess->text().toStdString(),
              "1.Connect the VRW cable between the PC serial port and the radio.\n"
              "2.On the radio, press and hold the [PRESET]+[DOWN]+[SQL] keys\n"
              "   while turning on.\n"
              "3.Press the [OK] button to start.");
    // QFontInfo describes the face really in use, whereas the label's QFont would merely repeat
    // what was requested.
    const QFontInfo face(mess->font());
    EXPECT_EQ(face.family().toStdString(), kDesignSansFamily);
    EXPECT_DOUBLE_EQ(face.pointSizeF(), 9.0);
    EXPECT_FALSE(face.bold());
    const int line = mess->fontMetrics().lineSpacing();
    // The text has four lines, so the height must lie between four and five line spacings; a
    // wrapped line would add a fifth.
    EXPECT_GE(mess->height(), 4 * line) << "grows with the text";
    EXPECT_LT(mess->height(), 5 * line) << "no line wraps at this width";
    EXPECT_LE(mess->geometry().bottom(), 88) << "above the pictures";

    // The filled part moves inside the frame's inner area, which clips it.
    QWidget* frame = Child<QWidget>(w, "pictProgress");
    QLabel* bar = Child<QLabel>(w, "lblPercent");
    EXPECT_EQ(frame->geometry(), QRect(172, 124, 93, 21));
    // A border of 2 pixels on each side turns the frame's 93 x 21 into an inner area of 89 x 17.
    EXPECT_EQ(bar->parentWidget()->geometry(), QRect(2, 2, 89, 17));
    EXPECT_EQ(bar->size(), QSize(89, 17));
    // The bar moves from -93 to 0 in step with the percentage: 50 gives -46.5, which lands on -47.
    // Values above 100 stay at 0, and the last entry checks that the bar also goes back.
    const std::pair<int, int> progress[] = {{0, kBarHiddenLeft}, {50, -47}, {100, 0}, {150, 0}, {0, -93}};
    for (auto [percent, left] : progress) {
        w.ShowProgress(percent);
        EXPECT_EQ(bar->pos(), QPoint(left, 0)) << percent;
    }
}

// The frame is asked for a title and a close button only, and the window is as wide as the layout, or as
// the frame needs for the whole caption where that is more.
TEST_F(TransferWindowTest, FrameShowsTheWholeCaptionWithACloseButtonOnly) {
    Prepare(5);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        TransferWindow w(Services(), gData, 5, mode);
        const Qt::WindowFlags flags = w.windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(w.width(), 459);
        EXPECT_GE(w.width(), TitleFitWidth(w.windowTitle(), w.screen()));
    }
    TransferWindow w(Services(), gData, 5, 1);
    const QString longer = QString("Program to Radio ").repeated(3);
    w.SetCaption(longer.toStdString());
    EXPECT_GT(w.width(), 459);
    EXPECT_EQ(w.width(), TitleFitWidth(longer, w.screen()));
    EXPECT_EQ(w.height(), 290 - 2 * 3 - 19);
    w.SetCaption("Program to Radio");
    EXPECT_EQ(w.width(), 459);
}

TEST_F(TransferWindowTest, HelpRunsTheInstalledHookWithTheDialogAndItsContext) {
    Prepare(5);
    {
        // This window is gone before the modal one opens, so the two parts do not mix.
        auto w = Window(0);
        Button(*w, "cmdHelp")->click();  // no hook: nothing happens
        EXPECT_TRUE(w->isVisible());
    }
    std::vector<std::pair<QWidget*, int>> calls;
    SetTransferHelpHook([&](QWidget* dialog, int context) { calls.emplace_back(dialog, context); });
    QWidget* shown = nullptr;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != "frmRadio_102" || !w->isVisible()) continue;
            shown = w;
            Button(*w, "cmdHelp")->click();
            // Help leaves the dialog open, so Cancel is needed to let the modal call return.
            Button(*w, "cmdCancel")->click();
        }
    });
    EXPECT_FALSE(ShowTransferDialog(nullptr, Services(), gData, 5, 0));
    ASSERT_EQ(calls.size(), 1u);
    // By now the pointer serves for comparison alone; the dialog has been closed.
    EXPECT_EQ(calls[0].first, shown);
    EXPECT_EQ(calls[0].second, 1012);
    EXPECT_EQ(port->openCount, 0);
}

}  // namespace
