// Transfers interrupted on a real terminal against the emulator pacing its line at 9600 baud: the line
// going dead in the middle of a read and of a write, and one Cancel at chosen moments of a block's
// exchange, each through the transfer dialog's logic.
#include <chrono>
#include <map>

#include "EmulatorFixture.h"
#include "link/TransferDialog.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "platform/testing/ForwardingSerialPort.h"

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

// The real port, watched: how many requests of each head the program sent, the head of its last
// write, how many bytes it has taken since, and when it last took one.
class WatchedPort : public ForwardingSerialPort {
  public:
    using ForwardingSerialPort::ForwardingSerialPort;
    int Read(uint8_t* b, int max) override {
        int n = ForwardingSerialPort::Read(b, max);
        if (n > 0) {
            takenSinceWrite += n;
            lastTaken = std::chrono::steady_clock::now();
        }
        return n;
    }
    bool Write(const uint8_t* d, int n) override {
        lastHead = std::string(d, d + std::min(n, 6));
        ++sent[lastHead];
        takenSinceWrite = 0;
        return ForwardingSerialPort::Write(d, n);
    }

    std::map<std::string, int> sent;
    std::string lastHead;
    int takenSinceWrite = 0;
    SteadyTime lastTaken{};
};

// A moment of the exchange: once the nth write with this head was sent and bytesAfter bytes (echo and
// answer) were taken since.
struct Moment {
    std::string head;
    int nth;
    int bytesAfter;
};

// Presses the dialog's Cancel once, at the moment.
class CancelAt : public UiYield {
  public:
    CancelAt(WatchedPort& port, Moment moment) : port_(port), moment_(std::move(moment)) {}
    void Yield() override {
        if (pressed || !dialog || port_.lastHead != moment_.head || port_.sent[moment_.head] != moment_.nth ||
            port_.takenSinceWrite < moment_.bytesAfter)
            return;
        pressed = true;
        EXPECT_FALSE(dialog->CancelClicked()) << "busy: Cancel only asks the exchange to stop";
    }
    TransferDialog* dialog = nullptr;
    bool pressed = false;

  private:
    WatchedPort& port_;
    Moment moment_;
};

// Records when each box came and whether the port was open meanwhile.
class TimedPrompter : public FakePrompter {
  public:
    explicit TimedPrompter(const SerialPort& port) : port_(port) {}
    MsgResult Show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override {
        shownAt.push_back(std::chrono::steady_clock::now());
        portOpen.push_back(port_.IsOpen());
        return FakePrompter::Show(text, title, icon, buttons);
    }
    std::vector<SteadyTime> shownAt;
    std::vector<bool> portOpen;

  private:
    const SerialPort& port_;
};

constexpr int kModel = 5;
constexpr int kModelCheckReads = 4;  // two model codes, product byte, destination byte
constexpr int kPreReads = 2;         // 0x5A and 0xA8 before a write
constexpr int kReadRequestBytes = 19;
constexpr int kSingleWriteRequestBytes = 22;

class InterruptedTransfer : public EndToEnd {
  protected:
    // The program's data for the mode: its own bytes for a read, new data for programming (which the
    // dialog encodes); the radio carries the same destination.
    RadioData Data(int mode) {
        if (mode == 0) return ProgramData(kModel);
        InitChannelPlan();
        LoadWxPlan();
        RadioData d;
        d.imageLast = GetModelImageLast(kModel);
        BuildNewData(d, kModel, gBandExpCodes, clock.Today());
        return d;
    }
    void StartPacedRadio(const RadioData& pc, std::vector<std::string> faults) {
        std::vector<std::string> args = {"--model", std::to_string(kModel), "--pace", "--destination",
                                         std::to_string((pc.image[0xA8] >> 4) & 3)};
        args.insert(args.end(), faults.begin(), faults.end());
        StartEmulator(args);
    }
    LinkServices Watched(UiYield& yield, Prompter& boxes) {
        return LinkServices{watched, clock, yield, boxes, view};
    }

    WatchedPort watched{port};
};

struct CancelCase {
    const char* name;
    int mode;
    Moment moment;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class OneCancel : public InterruptedTransfer, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(OneCancel, EndsTheTransferWithoutABoxAndClosesTheDialog) {
    const CancelCase& c = GetParam();
    RadioData pc = Data(c.mode);
    StartPacedRadio(pc, {});
    const RadioData before = pc;
    CancelAt cancel(watched, c.moment);
    TransferDialog dialog(Watched(cancel, prompter), pc, kModel, c.mode);
    cancel.dialog = &dialog;
    dialog.FormLoad();

    EXPECT_TRUE(dialog.OkClicked()) << "one Cancel closes the dialog";
    ASSERT_TRUE(cancel.pressed);
    EXPECT_TRUE(prompter.boxes.empty()) << ::testing::PrintToString(BoxTexts(prompter));
    EXPECT_FALSE(gTransferDone);
    EXPECT_FALSE(port.IsOpen());
    if (c.mode == 0) {
        EXPECT_EQ(pc, before) << "a cancelled read changes nothing";
    }
    EXPECT_EQ(watched.sent[c.moment.head], c.moment.nth) << "no request after the Cancel";
    EXPECT_TRUE(dialog.QueryUnload());
    ASSERT_EQ(emulator.Stop(), 0);
    const std::string log = emulator.LogText();
    const bool canSent = log.find("PC> CAN") != std::string::npos;
    EXPECT_EQ(canSent, c.mode == 0) << "CAN ends a read, not a write";
}

INSTANTIATE_TEST_SUITE_P(
    PacedLine, OneCancel,
    ::testing::Values(
        CancelCase{"ReadRequestEcho", 0, {"#KMPRD", kModelCheckReads + 1, 4}},
        CancelCase{"ReadWaitForCmdOk", 0, {"#KMPRD", kModelCheckReads + 2, kReadRequestBytes + 2}},
        CancelCase{"ReadDataLine", 0, {"#KMPRD", kModelCheckReads + 2, kReadRequestBytes + 8 + 20}},
        // The PC's "#CMDOK" after the status line, the model check's lines and two data lines.
        CancelCase{"ReadOwnCmdOkEcho", 0, {"#CMDOK", 1 + kModelCheckReads + 2, 3}},
        CancelCase{"WriteRequestEcho", 1, {"#KMPWR", 3, 10}},
        CancelCase{"WriteWaitForCmdOk", 1, {"#KMPWR", 4, kSingleWriteRequestBytes + 3}}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

struct VanishCase {
    const char* name;
    int mode;
    int block;  // block request (reads and writes counted together) in which the line goes dead
};

void PrintTo(const VanishCase& c, std::ostream* os) {
    *os << c.name;
}

class LineGone : public InterruptedTransfer, public ::testing::WithParamInterface<VanishCase> {};

TEST_P(LineGone, IsAPortFailureAtOnce) {
    const VanishCase& c = GetParam();
    RadioData pc = Data(c.mode);
    StartPacedRadio(pc, {"--vanish-at", std::to_string(c.block)});
    const RadioData before = pc;
    TimedPrompter boxes(port);
    NoUiYield noYield;
    TransferDialog dialog(Watched(noYield, boxes), pc, kModel, c.mode);
    dialog.FormLoad();
    dialog.OkClicked();

    ASSERT_EQ(BoxTexts(boxes), std::vector<std::string>{" 1002\r\rSerial port read failed"});
    EXPECT_EQ(boxes.boxes[0].title, "Serial Port");
    const auto noticedAfter = boxes.shownAt[0] - watched.lastTaken;
    EXPECT_LT(noticedAfter, std::chrono::seconds(2)) << "noticed at once, not at a time limit";
    // A hung-up port left open would keep the box's event loop busy.
    EXPECT_FALSE(boxes.portOpen[0]) << "closed before the box";
    EXPECT_TRUE(gAbortFlag);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(gTransferDone);
    if (c.mode == 0) {
        EXPECT_EQ(pc, before) << "the read changed nothing";
    }
    const int requests = watched.sent["#KMPRD"] + watched.sent["#KMPWR"];
    EXPECT_EQ(requests, c.block) << "nothing was sent after the line went";
    EXPECT_TRUE(dialog.QueryUnload());
    EXPECT_NE(emulator.LogText().find("the line goes dead"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    PacedLine, LineGone,
    ::testing::Values(VanishCase{"InTheDataLineOfARead", 0, kModelCheckReads + 3},
                      VanishCase{"InTheEchoOfAWrite", 1, kModelCheckReads + kPreReads + 4}),
    [](const ::testing::TestParamInfo<VanishCase>& info) { return std::string(info.param.name); });

}  // namespace
