// The sending and receiving primitives on a scripted port: echo check, time limits, result codes,
// Cancel, and the port handling.
#include <filesystem>
#include <fstream>
#include <functional>

#include "LinkTestSupport.h"
#include "model/ErrorLog.h"

namespace {

class Primitives : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        port.open = true;
    }
    void TearDown() override { ResetProgramState(); }
    int64_t Elapsed() const { return clock.nowMs - start; }

    FakeClock clock;
    ScriptedPort port{clock};
    FakePrompter prompter;
    RecordingView view;
    ScriptedYield yield;
    CloneLink link{LinkServices{port, clock, yield, prompter, view}, gData, 5};
    int64_t start = clock.nowMs;
};

TEST_F(Primitives, EchoCheckOutcomes) {
    // Whole echo: flags clear, 10 ms pause before the write.
    gAbortFlag = true;
    link.SendLine("#CMDOK");
    EXPECT_FALSE(gErrorFlag);
    EXPECT_FALSE(gAbortFlag);
    EXPECT_EQ(port.WrittenText(0), "#CMDOK\r\n");
    EXPECT_EQ(clock.sleptMs, 10);

    // A wrong echo byte ends the check at once, the rest of the echo still waiting.
    port.echo = false;
    port.answers.push_back("#CMDXK\r\n");
    int64_t t0 = clock.nowMs;
    link.SendLine("#CMDOK");
    EXPECT_TRUE(gErrorFlag);
    EXPECT_LT(clock.nowMs - t0, 100);
    EXPECT_EQ(port.BytesWaiting(), 3);  // "K\r\n": the check took the mismatching 'X' and stopped
}

TEST_F(Primitives, MissingEchoWaitsItsLimitWithoutSpinning) {
    port.echo = false;
    link.SendByte('P');
    EXPECT_TRUE(gErrorFlag);
    EXPECT_GT(Elapsed(), 100'000);
    EXPECT_LE(Elapsed(), 100'000 + 10 + kPollSliceMs);
    // Each poll blocked on the port for a slice instead of spinning.
    EXPECT_LE(port.waits, 100'000 / kPollSliceMs + 2);
    EXPECT_GE(port.waits, 100'000 / kPollSliceMs);
}

TEST_F(Primitives, SendByteEmptiesTheInputFirstAndSendLineDoesNot) {
    port.Arrive("junk");
    link.SendByte('P');
    EXPECT_FALSE(gErrorFlag);  // the junk was dropped before the echo came
    port.Arrive("x");
    link.SendLine("#CMDSY");
    EXPECT_TRUE(gErrorFlag);  // "x" is taken for the first echo byte
}

TEST_F(Primitives, BuiltRequestsOnTheWire) {
    for (int a = 0; a < 16; ++a)
        gData.image[static_cast<size_t>(0x3FF0 + a)] = static_cast<uint8_t>(a * 16 + a);
    link.SendReadRequest(0x40, 16);
    link.SendWriteRequest(0x3FF0, 2);
    link.SendWriteRequest(0x3FF5, 1);
    EXPECT_EQ(port.WrittenText(0), "#KMPRD\t0040\t10\t6F\r\n");
    EXPECT_EQ(port.WrittenText(1), "#KMPWR\t3FF0\t02\t0011\t71\r\n");
    std::string single = port.WrittenText(2);
    EXPECT_EQ(single.substr(0, 17), "#KMPWR\t3FF5\t01\t55");
}

TEST_F(Primitives, ReadCharsCodes) {
    struct Case {
        std::string input;
        int code;
        std::string text;
    };
    const Case cases[] = {
        {"#CMDOK\r\n", linkcode::kOk, "#CMDOK"},
        {"error", linkcode::kRadioError, "error"},
        {"ErRoR", linkcode::kRadioError, "ErRoR"},
        {"xERROR", linkcode::kOk, "xERROR"},  // only at the start of what is received
        {"#CM", linkcode::kTimeOut, "#CM"},
    };
    for (const Case& c : cases) {
        port.input.clear();
        port.Arrive(c.input);
        std::string text;
        int64_t t0 = clock.nowMs;
        EXPECT_EQ(link.ReadChars(6, 10, text), c.code) << c.input;
        EXPECT_EQ(text, c.text);
        if (c.code == linkcode::kTimeOut) {
            EXPECT_GT(clock.nowMs - t0, 10'000);
        }
    }
}

TEST_F(Primitives, WaitCmdOKCodes) {
    struct Case {
        std::string input;
        int code;
    };
    const Case cases[] = {
        {"#CMDOK\r\n", linkcode::kOk},    {"#cmdok\r\n", linkcode::kOther},
        {"#CMDOK", linkcode::kOther},  // no CR LF within a second
        {"#CMDSM\r\n", linkcode::kOther}, {"ERROR", linkcode::kRadioError},
        {"", linkcode::kTimeOut},
    };
    for (const Case& c : cases) {
        port.input.clear();
        port.Arrive(c.input);
        gErrorFlag = true;
        EXPECT_EQ(link.WaitCmdOK(), c.code) << c.input;
        EXPECT_EQ(gErrorFlag, c.code != linkcode::kOk) << c.input;
    }
}

TEST_F(Primitives, LineReaders) {
    std::string line;
    port.Arrive("OK\r\n");
    EXPECT_EQ(link.ReadReplyLine(1, line), linkcode::kOk);
    EXPECT_EQ(line, "OK");

    // CR not followed by LF: -1, and the byte after CR is consumed.
    port.Arrive("OK\rXY");
    EXPECT_EQ(link.ReadReplyLine(1, line), linkcode::kOther);
    EXPECT_EQ(port.BytesWaiting(), 1);
    port.input.clear();

    port.Arrive("OK\r");
    EXPECT_EQ(link.ReadReplyLine(1, line), linkcode::kTimeOut);

    // The rest of a line: CR ends the text; what comes before LF is dropped.
    port.Arrive("\t00\tAB\rjunk\nNEXT");
    EXPECT_EQ(link.ReadToCrLf(10, line), linkcode::kOk);
    EXPECT_EQ(line, "\t00\tAB");
    EXPECT_EQ(port.BytesWaiting(), 4);
}

TEST_F(Primitives, LinesLongerThanAnyOfTheProtocolEndTheirRead) {
    using Reader = int (CloneLink::*)(int, std::string&);
    struct Case {
        const char* name;
        Reader read;
        std::string input;
        int code;
    };
    const std::string longest(static_cast<size_t>(kLongestLine) - 2, 'A');
    const Case cases[] = {
        {"rest without CR", &CloneLink::ReadToCrLf, std::string(100'000, '0'), linkcode::kOther},
        {"rest without LF after CR", &CloneLink::ReadToCrLf, "\t00\r" + std::string(100'000, 'x'),
         linkcode::kOther},
        {"reply without CR", &CloneLink::ReadReplyLine, std::string(100'000, 'O'), linkcode::kOther},
        {"longest rest", &CloneLink::ReadToCrLf, longest + "\r\n", linkcode::kOk},
        {"longest reply", &CloneLink::ReadReplyLine, longest + "\r\n", linkcode::kOk},
    };
    for (const Case& c : cases) {
        port.input.clear();
        port.Arrive(c.input);
        std::string line;
        EXPECT_EQ((link.*c.read)(10, line), c.code) << c.name;
        EXPECT_LE(line.size(), static_cast<size_t>(kLongestLine)) << c.name;
        // Nothing beyond the limit was taken in.
        EXPECT_GE(static_cast<int64_t>(port.input.size()),
                  static_cast<int64_t>(c.input.size()) - kLongestLine - 1)
            << c.name;
        EXPECT_LT(Elapsed(), 1000) << c.name;
    }
}

TEST_F(Primitives, LostLineFailsEveryWaitAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> wait;
    };
    std::string text;
    const Case cases[] = {
        {"echo", [&] { link.SendLine("#CMDSY"); }},
        {"byte", [&] { link.WaitByte('P', 1); }},
        {"characters", [&] { link.ReadChars(6, 10, text); }},
        {"rest of a line", [&] { link.ReadToCrLf(10, text); }},
        {"reply line", [&] { link.ReadReplyLine(1, text); }},
        {"cancel", [&] { link.SendCancel(); }},
    };
    for (const Case& c : cases) {
        port.input.clear();
        port.echo = false;
        port.lost = true;
        port.Arrive("#CM");  // what came before the hang-up is still taken
        const int64_t t0 = clock.nowMs;
        try {
            c.wait();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const PortFailure& f) {
            EXPECT_EQ(f.number, 1002) << c.name;
            EXPECT_EQ(f.description, "Serial port read failed") << c.name;
        }
        EXPECT_LT(clock.nowMs - t0, 100) << c.name;
    }
}

TEST_F(Primitives, CancelDuringTheEchoStillTakesTheEchoIn) {
    // The echo of a frame trickling in at 9600 baud; Cancel after its first bytes.
    const std::string frame = "#KMPWR\t0060\t10\t00112233445566778899AABBCCDDEEFF\t2A\r\n";
    port.echo = false;
    yield.onYield = [&](int) {
        if (port.input.size() < frame.size() - 3) gAbortFlag = true;
    };
    for (size_t i = 0; i < frame.size(); ++i) port.Arrive(frame.substr(i, 1), 11 + static_cast<int64_t>(i));
    link.SendBuffer(Bytes(frame.begin(), frame.end()));
    EXPECT_FALSE(gErrorFlag) << "the echo came back whole";
    EXPECT_TRUE(gAbortFlag);
    EXPECT_EQ(port.BytesWaiting(), 0);

    // A cable that returns nothing: the Cancel ends the check after a short while, as a failure.
    port.input.clear();
    const int64_t t0 = clock.nowMs;
    link.SendLine("#CMDSY");
    EXPECT_TRUE(gErrorFlag);
    EXPECT_TRUE(gAbortFlag);
    EXPECT_LT(clock.nowMs - t0, 1000);
}

TEST_F(Primitives, CancelBetweenCmdOkAndItsCrLfIsACancel) {
    port.Arrive("#CMDOK");
    port.Arrive("\r\n", 300);
    yield.onYield = [&](int) {
        if (Elapsed() > 100) gAbortFlag = true;
    };
    EXPECT_EQ(link.WaitCmdOK(), linkcode::kCancelled);
}

TEST_F(Primitives, WaitByteSkipsOtherBytesAndChecksTheDeadlineFirst) {
    port.Arrive("xyzP");
    EXPECT_EQ(link.WaitByte('P', 1), linkcode::kOk);

    // Arriving exactly at the limit still counts; one millisecond later is too late.
    int64_t t0 = clock.nowMs;
    port.Arrive("P", 1000);
    EXPECT_EQ(link.WaitByte('P', 1), linkcode::kOk);
    EXPECT_EQ(clock.nowMs - t0, 1000);
    port.Arrive("P", 1001);
    EXPECT_EQ(link.WaitByte('P', 1), linkcode::kTimeOut);
}

TEST_F(Primitives, CancelInTheSamePollAsTheAwaitedByte) {
    port.Arrive("P");
    yield.onYield = [](int) { gAbortFlag = true; };
    EXPECT_EQ(link.WaitByte('P', 1), linkcode::kCancelled);

    gAbortFlag = false;
    port.Arrive("#CMDOK\r\n");
    yield.onYield = [](int n) {
        if (n == 3) gAbortFlag = true;  // in the poll of the third character
    };
    yield.count = 0;
    std::string text;
    EXPECT_EQ(link.ReadChars(6, 10, text), linkcode::kCancelled);
    EXPECT_EQ(text, "#CM");
}

TEST_F(Primitives, WaitAcrossMidnightEndsAfterItsLimit) {
    clock.wall.hour = 23;
    clock.wall.minute = 59;
    clock.wall.second = 59;
    clock.wallMillis = 500;
    std::string text;
    EXPECT_EQ(link.ReadChars(6, 10, text), linkcode::kTimeOut);
    EXPECT_GT(Elapsed(), 10'000);
    EXPECT_LE(Elapsed(), 10'000 + kPollSliceMs);
    EXPECT_EQ(clock.wall.hour, 0);  // the day changed during the wait
}

TEST_F(Primitives, SendCancelWaitsForAckAndSetsTheAbortFlag) {
    port.answers.push_back(std::string(1, '\x06'));
    link.SendCancel();
    EXPECT_EQ(port.WrittenText(0), std::string(1, '\x18'));
    EXPECT_TRUE(gAbortFlag);
    EXPECT_FALSE(gErrorFlag);
    EXPECT_LT(Elapsed(), 1000);

    // The rest of an answer still arriving is taken in first, so that CAN's echo is not disturbed.
    port.writes.clear();
    port.answers.push_back(std::string(1, '\x06'));
    const std::string rest = "\t3FF0\t10\t00112233445566778899AABBCCDDEEFF\t7B\r\n";
    for (size_t i = 0; i < rest.size(); ++i) port.Arrive(rest.substr(i, 1), 1 + static_cast<int64_t>(i));
    link.SendCancel();
    EXPECT_FALSE(gErrorFlag) << "CAN came back as echo";
    EXPECT_TRUE(port.input.empty());

    // No ACK: ten seconds, then on.
    int64_t t0 = clock.nowMs;
    link.SendCancel();
    EXPECT_GT(clock.nowMs - t0, 10'000);
    EXPECT_TRUE(gAbortFlag);
}

TEST(PortHandling, OpenFailureIsLoggedAndClosingRaisesDtrAndRts) {
    ResetProgramState();
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "km704-link-porttest";
    fs::remove_all(dir);
    fs::create_directories(dir);
    SetErrLogFolders(dir, dir);
    gDebugMode = true;
    gComPortNo = 7;

    FakeClock clock;
    FakeRadio radio(5);
    FakeRadioPort port(radio, clock);
    FakePrompter prompter;
    RecordingView view;
    NoUiYield ui;
    CloneLink link(LinkServices{port, clock, ui, prompter, view}, gData, 5);

    port.failOpen = true;
    EXPECT_FALSE(link.PortInit());
    EXPECT_FALSE(link.PortOpen());
    EXPECT_TRUE(prompter.boxes.empty());
    std::ifstream in(dir / "err.log");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find(":frmRadio102.PortInit -> 8002Invalid port number\r\n"), std::string::npos) << all;
    EXPECT_NE(all.find(":frmRadio102.PortOpen -> 8002Invalid port number\r\n"), std::string::npos) << all;

    port.failOpen = false;
    EXPECT_TRUE(link.PortInit());
    EXPECT_EQ(port.lastPortNumber, 7);
    EXPECT_EQ(view.monitor.back(), "9600,n,8,1");  // the settings on the monitor line
    EXPECT_TRUE(link.PortOpen());                  // already open: left alone
    EXPECT_EQ(port.openCount, 1);
    EXPECT_TRUE(link.PortInitCP());  // reopens
    EXPECT_EQ(port.openCount, 2);
    EXPECT_EQ(port.closeCount, 1);
    link.PortClose();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(port.dtr);
    EXPECT_TRUE(port.rts);

    SetErrLogFolders({}, {});
    fs::remove_all(dir);
    ResetProgramState();
}

}  // namespace
