// Connecting (handshake, "ACMD:002", reopen, synchronisation) and the radio status check.
#include <algorithm>
#include <cctype>

#include "LinkTestSupport.h"

namespace {

// Drives a CloneLink against a simulated radio or a port that plays fixed answers, and checks what
// was sent, which boxes appeared and what the monitor showed. A connection has a fixed order: "P"
// and "0" as the handshake, "ACMD:002", closing and reopening the port, then "#CMDSY" twice. For
// the status check, Status first makes such a connection, while ScriptedStatus just marks its port
// as open. Waiting times are counted on a fake clock.
std::vector<std::string> Commands(const FakeRadio& r) {
    std::vector<std::string> out;
    for (const FakeRadioExchange& ex : r.log()) out.push_back(ex.command);
    return out;
}

class Connection : public RadioFixture {};

TEST_F(Connection, StartSyncExchangesAndReopens) {
    Init(5);
    // Debug mode brings the monitor lines, and their delay is part of the sleeping time checked at
    // the end.
    gDebugMode = true;
    ASSERT_TRUE(link->StartSync());
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Commands(*radio), (std::vector<std::string>{"(open)", "P", "0", "ACMD:002", "(close)", "(open)",
                                                          "#CMDSY", "#CMDSY"}));
    EXPECT_TRUE(port->IsOpen());
    EXPECT_EQ(view.monitor, (std::vector<std::string>{"9600,n,8,1", "sending 'ACMD:002'...", "9600,n,8,1",
                                                      "sending '#CMDSY'...(1)", "sending '#CMDSY'...(2)"}));
    // 1000 ms after the reopen, 10 ms before each of the 5 transmissions, 500 ms per monitor line.
    EXPECT_EQ(clock.sleptMs, 1000 + 5 * 10 + 5 * 500);
}

TEST_F(Connection, AnswersToAcmd) {
    struct Case {
        std::string reply;
        bool connected;
        std::vector<std::string> boxes;
    };
    // The answer is compared with its letter case: "OK" connects and "ok" does not. "ERROR" has a
    // box text of its own.
    const Case cases[] = {
        {"OK", true, {}},
        {"#CMDUN", true, {}},
        {"", true, {}},  // no answer within a second: the connection goes on
        {"ERROR", false, {"ACMD Command error!!"}},
        {"ok", false, {"error!!"}},
        {"NG", false, {"error!!"}},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so state, boxes and radio are renewed before each attempt.
        ResetProgramState();
        prompter.boxes.clear();
        FakeRadioOptions o;
        o.acmdReply = c.reply;
        Init(5, o);
        EXPECT_EQ(link->StartSync(), c.connected) << c.reply;
        EXPECT_EQ(BoxTexts(prompter), c.boxes) << c.reply;
        // A refused "ACMD:002" ends the attempt before the synchronisation, hence no request at
        // all.
        EXPECT_EQ(radio->Requests("#CMDSY").size(), c.connected ? 2u : 0u) << c.reply;
        for (const ShownBox& b : prompter.boxes) {
            EXPECT_EQ(b.title, "Read from Radio");
            EXPECT_EQ(b.icon, MsgIcon::Critical);
        }
    }
}

TEST_F(Connection, SilentRadioFailsAfterThreeHandshakes) {
    FakeRadioOptions o;
    o.silenceAfterBlock = 0;
    Init(5, o);
    gDebugMode = true;
    EXPECT_FALSE(link->StartSync());
    EXPECT_EQ(radio->Requests("P").size(), 3u);
    EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"Communication Error!!"});
    EXPECT_EQ(view.monitor.back(), "sync failed!!");
    EXPECT_FALSE(port->IsOpen());
    EXPECT_TRUE(port->dtr && port->rts);
}

TEST_F(Connection, CancelDuringAHandshakeEndsTheConnection) {
    Init(5, FakeRadioOptions{.silenceAfterBlock = 0});
    // Cancel while the first try waits for the radio's "P".
    yield.onYield = [this](int) {
        // Waits for a sent "P" and for the fake clock to pass 1,000,200 ms, so the cancel falls
        // into the wait for the answer. The single "P" counted below shows that the remaining
        // tries are dropped.
        if (!radio->Requests("P").empty() && clock.nowMs > 1'000'000 + 200) gAbortFlag = true;
    };
    EXPECT_FALSE(link->StartSync());
    EXPECT_EQ(radio->Requests("P").size(), 1u);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(port->IsOpen());
}

TEST_F(Connection, CancelDuringTheSynchronisationEndsBothPasses) {
    Init(5);
    yield.onYield = [this](int) {
        // Raised once the first "#CMDSY" is in the log; if the flag were not looked at between the
        // passes, a second one would follow.
        if (!radio->Requests("#CMDSY").empty()) gAbortFlag = true;
    };
    EXPECT_FALSE(link->StartSync());
    EXPECT_EQ(radio->Requests("#CMDSY").size(), 1u);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(Connection, FailedSynchronisationAfterTheReopenShowsCommunicationError) {
    // The radio takes the handshake and "ACMD:002" but not "#CMDSY".
    struct Case {
        const char* name;
        std::string syncAnswer;
        int mode;
        const char* title;
    };
    const Case cases[] = {
        {"no answer", "", 0, "Read from Radio"},
        {"unexpected answer", "#CMDUN\r\n", 1, "Program to Radio"},
        {"refused", "ERROR", 0, "Read from Radio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        // Selects the title of the box, 0 for reading and 1 for programming. It is set after the
        // reset so that the reset cannot undo it.
        gTransferMode = c.mode;
        ScriptedPort scripted(clock);
        // The entries line up with the transmissions: "P" is answered by "P", "0" by nothing,
        // "ACMD:002" by OK, and the two "#CMDSY" by the answer under test.
        scripted.answers = {"P", "", "OK\r\n", c.syncAnswer, c.syncAnswer};
        FakePrompter boxes;
        CloneLink l(LinkServices{scripted, clock, yield, boxes, view}, gData, 5);
        EXPECT_FALSE(l.StartSync());
        ASSERT_EQ(BoxTexts(boxes), std::vector<std::string>{"Communication Error!!"});
        EXPECT_EQ(boxes.boxes[0].title, c.title);
        EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
    }
}

TEST_F(Connection, PortThatDoesNotOpen) {
    Init(5);
    port->failOpen = true;
    EXPECT_FALSE(link->StartSync());
    EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"port inicialize error!!"});
}

TEST_F(Connection, RetryAfterAFailedConnectionReopensThePort) {
    FakeRadioOptions o;
    o.acmdReply = "ERROR";
    Init(5, o);
    EXPECT_FALSE(link->StartSync());
    EXPECT_TRUE(port->IsOpen());  // left open; the next attempt closes and reopens it
    radio->options().acmdReply = "OK";
    EXPECT_TRUE(link->StartSync());
    // The failed attempt stops before its reopen and opens once; the good one opens twice, so 1 +
    // 2 = 3.
    EXPECT_EQ(port->openCount, 3);
}

class Status : public RadioFixture {
  protected:
    // Clears the log after connecting, so the tests count only what the status check sends. A
    // failed ASSERT here leaves this helper but not the test that called it.
    void Connect(FakeRadioOptions o) {
        Init(5, o);
        ASSERT_TRUE(link->StartSync());
        radio->ClearLog();
    }
};

TEST_F(Status, Outcomes) {
    struct Case {
        const char* name;
        FakeRadioOptions options;
        std::vector<MsgResult> answers;
        bool ready;
        size_t requests;  // status requests sent
        size_t acks;      // status lines the PC accepted with "#CMDOK"
        std::vector<std::string> boxes;
    };
    const std::string resync = "confirm the synchronization of the communication";
    // A busy line is still accepted with "#CMDOK", so Retry gives two requests and two
    // acknowledgements. "ERROR" is not acknowledged, so a resync gives two requests but one
    // acknowledgement.
    const Case cases[] = {
        {"ready", {}, {}, true, 1, 1, {}},
        {"status 02", {.readyStatus = "02"}, {}, false, 1, 1, {}},
        {"busy, Retry", {.busyCount = 1}, {MsgResult::Retry}, true, 2, 2, {"Radio is busy!!"}},
        {"busy, Cancel", {.busyCount = 1}, {MsgResult::Cancel}, false, 1, 1, {"Radio is busy!!"}},
        {"ERROR, resync", {.statusErrorCount = 1}, {MsgResult::Ok}, true, 2, 1, {resync}},
        {"ERROR, Cancel", {.statusErrorCount = 1}, {MsgResult::Cancel}, false, 1, 0, {resync}},
        // The CR LF after "ERROR" is still waiting when the synchronisation starts.
        {"ERROR CR LF, resync",
         {.statusErrorCount = 1, .errorEndsWithCrLf = true},
         {MsgResult::Ok},
         true,
         2,
         1,
         {resync}},
    };
    for (const Case& c : cases) {
        ResetProgramState();
        prompter.boxes.clear();
        // Queued before connecting, which works because a successful connection shows no box that
        // would use an answer up.
        prompter.answers.assign(c.answers.begin(), c.answers.end());
        Connect(c.options);
        // Switched on after the connection, so the monitor holds lines of the status check alone.
        gDebugMode = true;
        view.monitor.clear();
        EXPECT_EQ(link->CheckRadioStatus(), c.ready) << c.name;
        EXPECT_EQ(radio->Requests("#KMPSR").size(), c.requests) << c.name;
        EXPECT_EQ(radio->Requests("#CMDOK").size(), c.acks) << c.name;
        EXPECT_EQ(BoxTexts(prompter), c.boxes) << c.name;
        // A refused request ends the check without its closing monitor line.
        const char* last = c.ready ? "status check.. OK" : c.acks ? "status check.. NG!!" : "status check..";
        EXPECT_EQ(view.monitor.back(), last) << c.name;
        // Retry starts the whole check again, monitor line included.
        if (c.requests == 2 && c.acks == 2) {
            EXPECT_EQ(std::count(view.monitor.begin(), view.monitor.end(), "status check.."), 2) << c.name;
        }
        for (const ShownBox& b : prompter.boxes) EXPECT_EQ(b.title, "Read from Radio");
    }
}

TEST_F(Status, BusyBoxOffersRetryAndCancel) {
    prompter.Answer(MsgResult::Cancel);
    Connect({.busyCount = 1});
    EXPECT_FALSE(link->CheckRadioStatus());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::RetryCancel);
    // Cancel is the default, so confirming the box without choosing does not start another check.
    EXPECT_EQ(prompter.boxes[0].defaultButton, MsgResult::Cancel);
}

// Status answers a radio could give, played on a scripted port.
class ScriptedStatus : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // The link is used without StartSync here, so the port has to count as open from the
        // beginning.
        port.open = true;
    }
    void TearDown() override { ResetProgramState(); }
    static std::string StatusLine(const std::string& status) {
        // The checksum is taken over the body with its closing tab, and is then added as two hex
        // digits in front of CR LF.
        std::string body = "#KMPSD\t" + status + "\t";
        return body + HexByte2(CalcXorChecksum(body)) + "\r\n";
    }

    FakeClock clock;
    ScriptedPort port{clock};
    FakePrompter prompter;
    RecordingView view;
    NoUiYield ui;
    // Members are built in the order they are declared, so the link stands after the objects it is
    // given.
    CloneLink link{LinkServices{port, clock, ui, prompter, view}, gData, 5};
};

TEST_F(ScriptedStatus, AnswersThatAreNotAcceptedOrNotReady) {
    std::string lowerSum = StatusLine("00");
    for (char& ch : lowerSum) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    lowerSum.replace(0, 6, "#KMPSD");
    std::string badSum = StatusLine("00");
    // Size minus 3 is the last checksum digit, just in front of CR LF. Flipping its lowest bit
    // changes the sum and leaves the length alone.
    badSum[badSum.size() - 3] ^= 1;
    struct Case {
        const char* name;
        std::string answer;
        bool ready;
        std::string reply;  // what the PC sent after the status line ("" nothing)
        std::vector<std::string> boxes;
    };
    // Where an answer starts with "#CMDOK", that part accepts the request and the rest stands for
    // the status line. A wrong sum is answered with "#CMDSM" and an unknown head with "#CMDUN".
    // The endless line has to be given up without a time-out box.
    const Case cases[] = {
        {"lower-case checksum", "#CMDOK\r\n" + lowerSum, true, "#CMDOK\r\n", {}},
        {"wrong checksum", "#CMDOK\r\n" + badSum, false, "#CMDSM\r\n", {}},
        {"other head", "#CMDOK\r\n#KMPXX\t00\t00\r\n", false, "#CMDUN\r\n", {}},
        {"ERROR instead of the status", "#CMDOK\r\nERROR", false, "", {}},
        {"no status line", "#CMDOK\r\n", false, "", {"time out!!"}},
        {"status line without CR LF", "#CMDOK\r\n#KMPSD\t00\t", false, "", {"time out!!"}},
        {"status line without end", "#CMDOK\r\n#KMPSD\t" + std::string(100'000, '0'), false, "", {}},
        {"no answer", "", false, "", {}},
    };
    for (const Case& c : cases) {
        // Port and link are shared by the cases, so unread input from one must not reach the next.
        port.writes.clear();
        port.input.clear();
        port.answers = {c.answer};
        prompter.boxes.clear();
        EXPECT_EQ(link.CheckRadioStatus(), c.ready) << c.name;
        EXPECT_EQ(BoxTexts(prompter), c.boxes) << c.name;
        ASSERT_GE(port.writes.size(), 1u) << c.name;
        // The first write is the request itself; a second one exists only when the PC answered the
        // status line.
        EXPECT_EQ(port.writes.size(), c.reply.empty() ? 1u : 2u) << c.name;
        if (!c.reply.empty() && port.writes.size() == 2) {
            EXPECT_EQ(port.WrittenText(1), c.reply) << c.name;
        }
    }
}

TEST_F(ScriptedStatus, JunkBeforeTheHandshakeAnswerIsSkipped) {
    // The wanted "P" comes after four other bytes. The hex escape ends at the x, which is no hex
    // digit.
    port.answers = {"\x01xyzP"};
    EXPECT_TRUE(link.PcModeHandshake());
    EXPECT_EQ(port.WrittenText(1), "0");
}

}  // namespace
