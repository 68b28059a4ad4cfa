// The transfer dialog's logic: loading, the OK button's sequence, the outcome table (when the dialog
// closes by itself), Cancel, the refused close, progress and monitor lines.
#include <algorithm>
#include <memory>

#include "LinkTestSupport.h"
#include "link/TransferDialog.h"
#include "link/TransferPlan.h"
#include "model/Codec.h"
#include "model/Narrowband.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "model/Rules.h"
#include "tests/model/ExpectedModels.h"

namespace {

// Counts the reads of the model check that come before the first data block of a 16k image: two
// model codes, the byte at 0x3FF2 and the byte at 0xA8. Read number 7 is therefore the third data
// block.
constexpr int kModelCheckReads16k = 4;

// The monitor lines of a service-mode connection up to the model check.
const std::vector<std::string> kServiceModeConnectMonitor{"startsync...",
                                                          "9600,n,8,1",
                                                          "sending 'ACMD:002'...",
                                                          "9600,n,8,1",
                                                          "sending '#CMDSY'...(1)",
                                                          "sending '#CMDSY'...(2)",
                                                          "sync ok",
                                                          "status check..",
                                                          "status check.. OK",
                                                          "model check..."};

// Runs a transfer dialog against the fake radio and judges it by the boxes shown, the recorded
// view, the radio's log and the program's global state. Open comes before any call on the dialog,
// because it builds the data, the radio's identification and the dialog itself. OkClicked returns
// only when the transfer has ended, so a Cancel or a close attempt in the middle has to come from
// the yield hook. The globals outlive a dialog, so tests that open several call ResetProgramState
// before the next Open.
class Dialog : public RadioFixture {
  protected:
    // New data of the model in the program; the radio holds its own pattern with the same destination.
    void Open(int model, int mode, FakeRadioOptions o = {}) {
        Init(model, o, mode);
        InitChannelPlan();
        LoadWxPlan();
        BuildNewData(gData, model, gBandExpCodes, clock.Today());
        // Copies bits 5-4 of the program's byte 0xA8 to the radio, so that the destination check
        // passes unless a test changes it. A byte of 0x20 gives 2. This has to follow
        // BuildNewData, which fills the image the bits are taken from.
        radio->options().destinationBits = (gImage[0xA8] >> 4) & 3;
        radio->ApplyIdentification();
        // Mode 0 reads from the radio, 1 programs it and 2 is the clear request.
        dialog = std::make_unique<TransferDialog>(Services(), gData, model, mode);
        dialog->FormLoad();
    }
    // Presses Cancel once, delayMs after the radio's log first satisfied the condition.
    void CancelWhen(std::function<bool()> condition, int64_t delayMs) {
        // Shared pointers, because the hook runs long after this function has returned and has to
        // keep its state from one poll to the next.
        auto since = std::make_shared<int64_t>(0);
        auto done = std::make_shared<bool>(false);
        yield.onYield = [this, condition, delayMs, since, done](int) {
            if (*done) return;
            // The condition is asked only until it first holds, so an exact count such as "21
            // reads" may pass by later without stopping the delay. A time of 0 means it has not
            // held yet.
            if (*since == 0 && condition()) *since = clock.nowMs;
            // With a delay of 30 and the condition met at 1000 ms, the press comes at the first
            // poll after 1030 ms. The done mark is set before the click, so a poll from inside the
            // click could not press again.
            if (*since != 0 && clock.nowMs > *since + delayMs) {
                *done = true;
                EXPECT_FALSE(dialog->CancelClicked());  // busy: only asks the exchange to stop
            }
        };
    }

    // Empty until Open runs; a later Open in the same test replaces the dialog.
    std::unique_ptr<TransferDialog> dialog;
};

// Debug mode is switched on before Open because FormLoad already decides whether the monitor is
// visible and writes its first line.
TEST_F(Dialog, LoadShowsInstructionsPicturesAndCaption) {
    gDebugMode = true;
    Open(5, 0);
    EXPECT_EQ(view.caption, "Read from Radio");
    EXPECT_EQ(view.instructions,
              "1.Connect the VRW cable between the PC serial port and the radio.\r\n"
              "2.On the radio, press and hold the [PRESET]+[DOWN]+[SQL] keys\r\n"
              "   while turning on.\r\n"
              "3.Press the [OK] button to start.");
    EXPECT_EQ(view.pictures, (std::vector<int>{1050, 4200, 1320}));
    EXPECT_TRUE(view.monitorVisible);
    EXPECT_EQ(view.monitor, std::vector<std::string>{"starting at debug mode.."});
    EXPECT_EQ(view.progress, std::vector<int>{0});
    EXPECT_FALSE(view.waitCursor);

    // The reset also ends debug mode, which the hidden monitor below depends on. The new view
    // drops what the first load recorded, or its monitor line would still be there.
    ResetProgramState();
    view = RecordingView{};
    Open(5, 1);
    EXPECT_EQ(view.caption, "Program to Radio");
    EXPECT_EQ(view.pictures, (std::vector<int>{4800, 450, 1320}));  // radio right, PC left
    EXPECT_FALSE(view.monitorVisible);
    EXPECT_TRUE(view.monitor.empty());

    ResetProgramState();
    view = RecordingView{};
    Open(0, 2);
    EXPECT_EQ(view.caption, "Clear Distress Log Data");
    EXPECT_EQ(view.instructions, TransferInstructions());
    EXPECT_EQ(view.pictures, (std::vector<int>{4800, 450, 1320}));  // the request goes to the radio
}

// The bar is moved left by the part not yet done: width * percent / 100 - width, in whole units.
// For 1395 at 50 percent, 697.5 becomes 697 and the position is -698. Values above 100 count as
// 100, so the bar stops at 0.
TEST_F(Dialog, ProgressBarPosition) {
    EXPECT_EQ(ProgressBarLeft(1395, 0), -1395);
    EXPECT_EQ(ProgressBarLeft(1395, 50), 697 - 1395);
    EXPECT_EQ(ProgressBarLeft(1395, 100), 0);
    EXPECT_EQ(ProgressBarLeft(1395, 130), 0);
}

TEST_F(Dialog, SuccessfulReadTakesTheImageAndDecodesIt) {
    Open(2, 0);
    const RadioData before = gData;
    EXPECT_TRUE(dialog->OkClicked());
    EXPECT_TRUE(gTransferDone);
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"Complete!!"});
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompter.boxes[0].title, "Read from Radio");

    // Bytes 0 and 1 and every byte outside the read plan keep the program's values.
    RadioData expected = before;
    // A byte belongs to the plan if its 16-byte block does: 0x4B is looked up as 0x40. The loop
    // starts at 2 because the first two bytes are never taken from the radio.
    for (int a = 2; a <= gImageLast; ++a) {
        if (IsReadPlanBlock(a & ~0xF))
            expected.image[static_cast<size_t>(a)] = radio->image()[static_cast<size_t>(a)];
    }
    EXPECT_EQ(gImage, expected.image);
    // The expected fields come from decoding the merged image, not the radio's image alone, so the
    // test also fails if the dialog decodes before it merges.
    DecodeImage(expected, 2);
    EXPECT_EQ(gData, expected);
    // Guards against an empty success: if the radio's pattern decoded to the same setup, the
    // comparison above would prove nothing about decoding.
    EXPECT_NE(gData.setup, before.setup);
    EXPECT_EQ(view.progress.back(), 0);
    EXPECT_TRUE(view.commandsEnabled);
    EXPECT_TRUE(dialog->QueryUnload());
}

TEST_F(Dialog, SuccessfulProgramWritesTheEncodedImage) {
    Open(5, 1);
    gChExp[3].Enable = true;  // an edit the encoder must carry into the image
    gChExp[3].LmrExp = true;
    gChExp[3].Txfreq = gChExp[3].Rxfreq = 160.5;
    gChExp[3].Narrow = true;
    // The expected image is made on a copy before OK is pressed, so the dialog still has to do its
    // own encoding of the edited channel.
    RadioData encoded = gData;
    EncodeImage(encoded, 5, clock.Today());
    FixLastChannel(encoded, 5);

    EXPECT_TRUE(dialog->OkClicked());
    EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"Complete!!"});
    EXPECT_EQ(prompter.boxes[0].title, "Program to Radio");
    EXPECT_FALSE(gTransferDone);  // only a read sets it
    for (const WriteItem& w : BuildWritePlan(gSetup, gImageLast)) {
        for (int i = 0; i < w.length; ++i) {
            const size_t a = static_cast<size_t>(w.address + i);
            // These three addresses are not compared with the encoded image; 0x1F8 has its own
            // expected value, 0xA1, after the loop.
            if (a == 0x5A || a == 0xA8 || a == 0x1F8) continue;
            ASSERT_EQ(radio->image()[a], encoded.image[a]) << std::hex << a;
        }
    }
    EXPECT_EQ(radio->image()[0x1F8], 0xA1);
}

// Runs one dialog per row and compares OkClicked's result with the closing column. A box does not
// decide it: "Radio not ready!!" closes the dialog, while a mismatch or a communication error
// leaves it open. A Cancel closes it during a transfer but not during the handshake.
TEST_F(Dialog, OutcomeTable) {
    const std::string comm = "Communication Error!!";
    enum class CancelAt { None, AcmdReply, Read, Write };
    struct Case {
        const char* name;
        int mode;
        FakeRadioOptions options;
        CancelAt cancel;
        std::vector<std::string> boxes;
        bool closes;
    };
    // Block numbers count the model check's reads too. In a read, a bad checksum at 12 hits the
    // eighth data block, and silence after 20 leaves read 21 unanswered, which is the one the
    // read's Cancel waits for. Silence after 0 means that not even the connection succeeds.
    const Case cases[] = {
        {"connection failed", 0, {.silenceAfterBlock = 0}, CancelAt::None, {comm}, false},
        {"cancel after the handshake", 0, {.acmdReply = ""}, CancelAt::AcmdReply, {}, false},
        {"radio not ready", 0, {.readyStatus = "02"}, CancelAt::None, {"Radio not ready!!"}, true},
        {"radio not ready (program)", 1, {.readyStatus = "02"}, CancelAt::None, {"Radio not ready!!"}, true},
        {"model mismatch", 0, {.modelCode = 480}, CancelAt::None, {"ModelType Error !!"}, false},
        {"product mismatch (program)", 1, {.productByte = 3}, CancelAt::None, {"Product Error !!"}, false},
        {"read failed", 0, {.badChecksumAtBlock = 12}, CancelAt::None, {comm}, false},
        {"cancel during a read", 0, {.silenceAfterBlock = 20}, CancelAt::Read, {}, true},
        {"write failed", 1, {.silenceAfterBlock = 30}, CancelAt::None, {comm}, false},
        {"cancel during a write", 1, {.replyDelayMs = 50}, CancelAt::Write, {}, true},
        {"read", 0, {}, CancelAt::None, {"Complete!!"}, true},
        {"program", 1, {}, CancelAt::None, {"Complete!!"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        prompter.boxes.clear();
        // A hook whose condition was not met in the previous case would otherwise press Cancel in
        // this one.
        yield.onYield = nullptr;
        Open(5, c.mode, c.options);
        switch (c.cancel) {
            case CancelAt::None:
                break;
            case CancelAt::AcmdReply:
                // The empty reply in this row keeps the dialog waiting, so a press 100 ms after
                // the request still falls into the handshake.
                CancelWhen([this] { return !radio->Requests("ACMD:002").empty(); }, 100);
                break;
            case CancelAt::Read:
                CancelWhen([this] { return radio->Reads().size() == 21; }, 30);
                break;
            case CancelAt::Write:
                // The radio answers after 50 ms, so a press 20 ms after the 50th write request
                // comes while its answer is still due.
                CancelWhen([this] { return radio->Writes().size() == 50; }, 20);
                break;
        }
        // Taken after Open, which builds new data; an earlier copy would differ even if the
        // transfer changed nothing.
        const RadioData before = gData;
        EXPECT_EQ(dialog->OkClicked(), c.closes);
        EXPECT_EQ(BoxTexts(prompter), c.boxes);
        EXPECT_FALSE(gBusy);
        EXPECT_TRUE(view.commandsEnabled);
        EXPECT_FALSE(view.waitCursor);
        EXPECT_EQ(gTransferDone, c.mode == 0 && c.boxes == std::vector<std::string>{"Complete!!"});
        if (c.mode == 0 && !gTransferDone) {
            EXPECT_EQ(gData, before);  // a failed or cancelled read changes nothing
        }
        if (c.cancel == CancelAt::Read) {
            EXPECT_EQ(radio->Requests("CAN").size(), 1u);
        }
        if (c.cancel == CancelAt::Write) {
            // The press came at the 50th write, so fewer than ten more may follow.
            EXPECT_LT(radio->Writes().size(), 60u);
        }
        EXPECT_TRUE(dialog->QueryUnload());
        // Checked after QueryUnload, so a port that stays open until the dialog unloads is
        // accepted here.
        EXPECT_FALSE(port->IsOpen());
    }
}

// The DSC page's clear request: connect, status and the model check, and then nothing is written.
TEST_F(Dialog, ClearRequestChecksTheRadioAndWritesNothing) {
    using expected_models::ExpectedModel;
    for (int model : expected_models::Indexes(expected_models::ModelsWith(&ExpectedModel::dscSetupInImage))) {
        for (bool doneBefore : {false, true}) {
            SCOPED_TRACE("model " + std::to_string(model) + (doneBefore ? ", done before" : ""));
            ResetProgramState();
            prompter.boxes.clear();
            view = RecordingView{};
            gDebugMode = true;
            Open(model, 2);
            view.monitor.clear();
            gTransferDone = doneBefore;
            const RadioData before = gData;
            const Image radioBefore = radio->image();

            EXPECT_TRUE(dialog->OkClicked());
            EXPECT_TRUE(prompter.boxes.empty()) << ::testing::PrintToString(BoxTexts(prompter));
            EXPECT_EQ(gTransferDone, doneBefore);
            EXPECT_EQ(gData, before);
            EXPECT_EQ(radio->image(), radioBefore);
            EXPECT_TRUE(radio->Writes().empty());
            EXPECT_TRUE(radio->Requests("#KMPWR").empty());
            EXPECT_EQ(radio->Requests("#KMPSR").size(), 1u);
            int32_t a1 = 0, a2 = 0;
            GetModelCodeAddrs(model, a1, a2);
            EXPECT_EQ(radio->Reads(),
                      (std::vector<std::pair<int, int>>{{a1, 2}, {a2, 2}, {0x3FF2, 1}, {0xA8, 1}}));
            EXPECT_EQ(view.monitor, kServiceModeConnectMonitor);
            EXPECT_FALSE(gBusy);
            EXPECT_TRUE(view.commandsEnabled);
            EXPECT_FALSE(view.waitCursor);
            EXPECT_TRUE(dialog->QueryUnload());
            EXPECT_FALSE(port->IsOpen());
        }
    }
}

// Each way the clear request can end: the boxes (text and title) and whether the dialog closes by
// itself; none changes the data, the radio or gTransferDone.
TEST_F(Dialog, ClearRequestOutcomes) {
    const std::string comm = "Communication Error!!";
    const std::string caption = "Clear Distress Log Data";
    using Box = std::pair<std::string, std::string>;
    struct Case {
        const char* name;
        int model;
        FakeRadioOptions options;
        bool otherDestination;
        bool cancelInCheck;
        // Text and title together, because the title tells the stage: "Radio Clear" for a
        // mismatch, "Model Check" for a lost answer there, and the dialog's caption for a failure
        // before the check.
        std::vector<Box> boxes;
        bool closes;
    };
    const Case cases[] = {
        {"connection failed", 0, {.silenceAfterBlock = 0}, false, false, {{comm, caption}}, false},
        {"radio not ready", 3, {.readyStatus = "02"}, false, false, {{"Radio not ready!!", caption}}, true},
        {"model mismatch",
         0,
         {.modelCode = 480},
         false,
         false,
         {{"ModelType Error !!", "Radio Clear"}},
         false},
        {"model and product mismatch",
         5,
         {.modelCode = 480, .productByte = 3},
         false,
         false,
         {{"ModelType Error !!", "Radio Clear"}, {"Product Error !!", "Radio Clear"}},
         false},
        {"destination mismatch", 3, {}, true, false, {{"Destination Error !!", "Radio Clear"}}, false},
        {"no answer in the model check",
         0,
         {.silenceAfterBlock = 1},
         false,
         false,
         {{comm, "Model Check"}},
         false},
        {"cancel during the model check", 0, {.replyDelayMs = 50}, false, true, {}, true},
        {"ready and matching", 3, {}, false, false, {}, true},
    };
    for (const Case& c : cases) {
        for (bool doneBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (doneBefore ? ", done before" : ""));
            ResetProgramState();
            prompter.boxes.clear();
            yield.onYield = nullptr;
            Open(c.model, 2, c.options);
            if (c.otherDestination) {
                // Open made the bits equal, so this has to come after it. Flipping both turns 1
                // into 2, for example, and the identification is applied again to bring the new
                // bits into the radio.
                radio->options().destinationBits = ((gImage[0xA8] >> 4) & 3) ^ 3;  // both bits differ
                radio->ApplyIdentification();
            }
            // With answers after 50 ms, a press 20 ms after the second read request falls between
            // that request and its answer.
            if (c.cancelInCheck) CancelWhen([this] { return radio->Reads().size() == 2; }, 20);
            gTransferDone = doneBefore;
            const RadioData before = gData;
            const Image radioBefore = radio->image();

            const bool closes = dialog->OkClicked();
            EXPECT_EQ(closes, c.closes);
            // After a connection, the dialog closes by itself exactly when no error is left.
            if (!radio->Requests("#KMPSR").empty()) EXPECT_EQ(closes, !gErrorFlag);
            std::vector<Box> shown;
            for (const ShownBox& b : prompter.boxes) {
                shown.emplace_back(b.text, b.title);
                EXPECT_EQ(b.icon, MsgIcon::Critical) << b.text;
            }
            EXPECT_EQ(shown, c.boxes);
            EXPECT_EQ(gTransferDone, doneBefore);
            EXPECT_EQ(gData, before);
            EXPECT_EQ(radio->image(), radioBefore);
            EXPECT_TRUE(radio->Writes().empty());
            EXPECT_FALSE(gBusy);
            EXPECT_TRUE(view.commandsEnabled);
            EXPECT_FALSE(view.waitCursor);
            if (c.cancelInCheck) {
                EXPECT_EQ(radio->Reads().size(), 2u);
                EXPECT_FALSE(port->IsOpen()) << "a cancelled check closes the port";
            }
            EXPECT_TRUE(dialog->QueryUnload());
            EXPECT_FALSE(port->IsOpen());
        }
    }
}

TEST_F(Dialog, OneCancelAtAnyMomentOfABlockEndsTheTransferAndClosesTheDialog) {
    // Cancel at every poll of one block's exchange, from the moment the radio got the request: its echo,
    // "#CMDOK", the data line, the PC's "#CMDOK".
    for (int mode : {0, 1}) {
        // The read's block is number 7, the third data block after the model check; the write's is
        // the tenth write request.
        const size_t block = mode == 0 ? kModelCheckReads16k + 3 : 10;
        int poll = 1;
        // Each round repeats the whole transfer and presses Cancel one poll later. The loop has no
        // fixed end: it stops at the first round in which the block was over before the press.
        for (;; ++poll) {
            SCOPED_TRACE((mode == 0 ? "read, poll " : "write, poll ") + std::to_string(poll));
            ResetProgramState();
            prompter.boxes.clear();
            Open(5, mode, {.replyDelayMs = 2});
            const RadioData before = gData;
            auto requests = [this, mode] {
                return mode == 0 ? radio->Reads().size() : radio->Writes().size();
            };
            int since = 0;
            bool pressed = false;
            yield.onYield = [&](int) {
                // The counter moves only while the chosen block is the latest request. For poll 3,
                // two polls pass, the third presses, and later ones no longer match, so there is a
                // single press.
                if (requests() != block || ++since != poll) return;
                pressed = true;
                EXPECT_FALSE(dialog->CancelClicked());
            };
            const bool closes = dialog->OkClicked();
            // The hook refers to variables of this round, so it is removed before they go out of
            // scope.
            yield.onYield = nullptr;
            if (!pressed) break;  // past the block's last poll
            EXPECT_TRUE(closes);
            // The head of the data answer is the one wait whose Cancel has its own box.
            const std::vector<std::string> boxes = BoxTexts(prompter);
            EXPECT_TRUE(boxes.empty() || (mode == 0 && boxes == std::vector<std::string>{"cancel!!"}))
                << ::testing::PrintToString(boxes);
            // The count has not moved on, so no further block was requested after the press.
            EXPECT_EQ(requests(), block);
            EXPECT_FALSE(port->IsOpen());
            EXPECT_FALSE(gTransferDone);
            EXPECT_EQ(radio->Requests("CAN").size(), mode == 0 ? 1u : 0u);
            if (mode == 0) {
                EXPECT_EQ(gData, before);
            }
        }
        // Without this, a sweep that ended in its first round, with no press at all, would pass.
        EXPECT_GT(poll, 30) << "the sweep covered a whole block";
    }
}

// An enabled LMR channel that is not narrow makes the dialog ask before programming. The answer No
// ends it there: the dialog closes, the image stays as it was, and the radio does not even get the
// status request.
TEST_F(Dialog, NarrowbandNoClosesWithoutEncodingOrWriting) {
    Open(5, 1);
    gSetup.UsableGroup[3].Usable = true;
    gChExp[1].Enable = true;
    gChExp[1].LmrExp = true;
    gChExp[1].Narrow = false;
    gChExp[1].Txfreq = gChExp[1].Rxfreq = 156.0;
    const Image imageBefore = gImage;
    prompter.Answer(MsgResult::No);
    EXPECT_TRUE(dialog->OkClicked());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Download");
    EXPECT_EQ(gImage, imageBefore);
    EXPECT_TRUE(radio->Requests("#KMPSR").empty());
    EXPECT_TRUE(radio->Writes().empty());
    EXPECT_FALSE(gBusy);
    EXPECT_TRUE(dialog->QueryUnload());
    EXPECT_FALSE(port->IsOpen());
}

TEST_F(Dialog, CloseIsRefusedWhileBusyAndCancelClosesWhenIdle) {
    Open(5, 0);
    EXPECT_TRUE(dialog->CancelClicked());  // before OK: closes, nothing touched
    // Cancel before OK has not opened the port. The same dialog is then used for a full read, so
    // this Cancel leaves it usable.
    EXPECT_EQ(port->openCount, 0);

    int refused = 0;
    yield.onYield = [&](int n) {
        // Tries to close at intervals while the read is running. The refusals are counted so that
        // the test can show below that at least one attempt was made.
        if (n % 5000 == 0 && !dialog->QueryUnload()) ++refused;
    };
    EXPECT_TRUE(dialog->OkClicked());
    EXPECT_GT(refused, 0);
    EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"Complete!!"});
    EXPECT_FALSE(view.pictures.empty());
    EXPECT_TRUE(dialog->QueryUnload());
    // An accepted close clears the pictures; the refused ones before it left them in place.
    EXPECT_TRUE(view.pictures.empty());
}

TEST_F(Dialog, MonitorLinesOfAReadInServiceMode) {
    gDebugMode = true;
    FakeRadioOptions o;
    o.acmdReply = "OK";
    Open(2, 0, o);
    view.monitor.clear();
    // Set to zero after Open, so that only the waits of the transfer itself are counted.
    clock.sleptMs = 0;
    EXPECT_TRUE(dialog->OkClicked());
    std::vector<std::string> expected = kServiceModeConnectMonitor;
    // The read adds its own line and an empty one to the ten of the connection.
    expected.insert(expected.end(), {"radio reading...", ""});
    EXPECT_EQ(view.monitor, expected);
    // Each monitor line costs 500 ms.
    EXPECT_GE(clock.sleptMs, static_cast<int64_t>(expected.size()) * 500);
}

}  // namespace
