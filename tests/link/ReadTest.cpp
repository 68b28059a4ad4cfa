// The model check and the image read against the fake radio, for every model and every fault.
#include <algorithm>
#include <memory>

#include "LinkTestSupport.h"
#include "link/TransferPlan.h"
#include "tests/model/ExpectedModels.h"

namespace {

constexpr int kModelCheckReads16k = 4;  // two model codes, product byte, destination byte

class Read : public RadioFixture {
  protected:
    void Connect(int model, FakeRadioOptions o = {}) {
        Init(model, o);
        ASSERT_TRUE(link->StartSync());
        ASSERT_TRUE(link->CheckRadioStatus());
        radio->ClearLog();
    }
    // The read operation's own steps: the model check, then the read into a copy of the image.
    std::vector<uint8_t> ReadIntoCopy() {
        link->ReadDataChkModel("Read from Radio");
        std::vector<uint8_t> copy(static_cast<size_t>(gImageLast) + 1);
        if (gErrorFlag || gAbortFlag) return {};
        CopyByteArray(copy, gImage);
        link->ReadData(copy);
        return copy;
    }
    int FirstDataBlock() const { return gImageLast == kImageLast16k ? kModelCheckReads16k + 1 : 4; }
};

TEST_F(Read, EveryModelReadsExactlyTheReadPlan) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        ResetProgramState();
        view.progress.clear();
        prompter.boxes.clear();
        Connect(model);
        const RadioData before = gData;
        std::vector<uint8_t> copy = ReadIntoCopy();
        ASSERT_FALSE(gErrorFlag);
        ASSERT_FALSE(gAbortFlag);
        EXPECT_TRUE(prompter.boxes.empty());
        EXPECT_EQ(gData, before);  // the read went into the copy only
        EXPECT_FALSE(port->IsOpen());

        // The model check's reads, then one 16-byte read per block of the plan, in order.
        int32_t a1 = 0, a2 = 0;
        GetModelCodeAddrs(model, a1, a2);
        std::vector<std::pair<int, int>> expected{{a1, 2}, {a2, 2}};
        if (gImageLast == kImageLast16k) expected.push_back({0x3FF2, 1});
        expected.push_back({0xA8, 1});
        for (int a : BuildReadPlan(gImageLast)) expected.push_back({a, 16});
        EXPECT_EQ(radio->Reads(), expected);

        // Read blocks carry the radio's bytes; everything else keeps the program's.
        ASSERT_EQ(copy.size(), static_cast<size_t>(gImageLast) + 1);
        for (int a = 0; a <= gImageLast; ++a) {
            const bool read = IsReadPlanBlock(a & ~0xF);
            const uint8_t want =
                read ? radio->image()[static_cast<size_t>(a)] : before.image[static_cast<size_t>(a)];
            ASSERT_EQ(copy[static_cast<size_t>(a)], want) << std::hex << a;
        }

        // Progress from 0, once per row, up to the last row.
        const int last = gImageLast;
        ASSERT_EQ(view.progress.size(), static_cast<size_t>((last + 1 - 0x40) / 16) + 1);
        EXPECT_EQ(view.progress.front(), 0);
        EXPECT_EQ(view.progress.back(), RoundPercent(last - 15, last));
        EXPECT_TRUE(std::is_sorted(view.progress.begin(), view.progress.end()));
    }
}

TEST_F(Read, ProgressReaches100OnTheLastBlockOfTheBigImage) {
    Connect(5);
    ReadIntoCopy();
    EXPECT_EQ(view.progress.back(), 100);
}

TEST_F(Read, LowerCaseHexFromTheRadioIsAccepted) {
    FakeRadioOptions o;
    o.lowerCaseHex = true;
    Connect(5, o);
    std::vector<uint8_t> copy = ReadIntoCopy();
    ASSERT_FALSE(gErrorFlag);
    EXPECT_TRUE(std::equal(copy.begin() + 0x40, copy.begin() + 0x3500, radio->image().begin() + 0x40));
}

TEST_F(Read, StoreReadImageKeepsTheFirstTwoBytes) {
    std::vector<uint8_t> dest(8, 0xAA), src(8, 0x11);
    StoreReadImage(dest, src);
    EXPECT_EQ(dest, (std::vector<uint8_t>{0xAA, 0xAA, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}));
    // A copy of the small image into the whole array stops at the copy's end.
    std::vector<uint8_t> whole(16, 0xAA), small(8, 0x22);
    StoreReadImage(whole, small);
    EXPECT_EQ(whole[7], 0x22);
    EXPECT_EQ(whole[8], 0xAA);
}

// ---- Model check

TEST_F(Read, ModelCheckMismatches) {
    struct Case {
        const char* name;
        int model;
        FakeRadioOptions options;
        uint8_t ownDestinationBits;  // bits 5-4 of the program's 0xA8
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"model code", 5, {.modelCode = 490}, 0, {"ModelType Error !!"}},
        {"product", 5, {.productByte = 1}, 0, {"Product Error !!"}},
        {"model code and product",
         5,
         {.modelCode = 490, .productByte = 1},
         1,
         {"ModelType Error !!", "Product Error !!"}},
        {"destination bit 5", 5, {.destinationBits = 2}, 0, {"Destination Error !!"}},
        {"destination bit 4", 4, {.destinationBits = 1}, 0, {"Destination Error !!"}},
        {"both destination bits", 6, {.destinationBits = 3}, 0, {"Destination Error !!"}},
        {"own bits differ", 2, {}, 3, {"Destination Error !!"}},
        {"small image has no product byte", 1, {.productByte = 1}, 0, {}},
        {"small image model code", 1, {.modelCode = 480}, 0, {"ModelType Error !!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        prompter.boxes.clear();
        Connect(c.model, c.options);
        gImage[0xA8] = static_cast<uint8_t>((gImage[0xA8] & ~0x30) | (c.ownDestinationBits << 4));
        const RadioData before = gData;
        link->ReadDataChkModel("Program to Radio");
        EXPECT_EQ(BoxTexts(prompter), c.boxes);
        EXPECT_EQ(gErrorFlag, !c.boxes.empty());
        for (const ShownBox& b : prompter.boxes) {
            EXPECT_EQ(b.title, "Program to Radio");
            EXPECT_EQ(b.icon, MsgIcon::Critical);
        }
        // The 8 KB image has no product byte.
        EXPECT_EQ(radio->Reads().size(), expected_models::Expected(c.model).imageSize == 8192 ? 3u : 4u);
        EXPECT_EQ(gData, before);
    }
}

TEST_F(Read, ModelCheckCommunicationError) {
    prompter.Answer(MsgResult::Cancel);  // declines the re-synchronisation
    Connect(5, {.errorAtBlock = 2});
    link->ReadDataChkModel("Read from Radio");
    EXPECT_EQ(BoxTexts(prompter),
              (std::vector<std::string>{"confirm the synchronization of the communication",
                                        "Communication Error!!"}));
    EXPECT_EQ(prompter.boxes.back().title, "Model Check");
    EXPECT_EQ(radio->Reads().size(), 2u);
    EXPECT_TRUE(gErrorFlag);
}

TEST_F(Read, CancelBetweenTheModelCheckReadsEndsTheCheck) {
    Connect(5, {.replyDelayMs = 100});
    // Cancel while the second read waits for "#CMDOK", its echo complete.
    int64_t askedAt = 0;
    yield.onYield = [&](int) {
        if (radio->Reads().size() == 2 && askedAt == 0) askedAt = clock.nowMs;
        if (askedAt != 0 && clock.nowMs > askedAt + 30) gAbortFlag = true;
    };
    link->ReadDataChkModel("Read from Radio");
    EXPECT_TRUE(gAbortFlag);
    EXPECT_FALSE(gErrorFlag);
    EXPECT_TRUE(prompter.boxes.empty());  // no false "ModelType Error !!"
    EXPECT_EQ(radio->Reads().size(), 2u);
}

// ---- Faults of the image read

TEST_F(Read, FaultsStopTheReadWithTheirBoxes) {
    const std::string resync = "confirm the synchronization of the communication";
    const std::string comm = "Communication Error!!";
    struct Case {
        const char* name;
        FakeRadioOptions options;  // block numbers relative to the first data block (1)
        std::vector<MsgResult> answers;
        std::vector<std::string> boxes;
        std::string pcReply;  // what the PC answered to the faulty block ("" nothing)
        size_t dataReads;     // data blocks requested
    };
    const Case cases[] = {
        {"wrong checksum", {.badChecksumAtBlock = 3}, {}, {comm}, "#CMDSM", 3},
        {"wrong address", {.wrongAddressAtBlock = 3}, {}, {"address error!!", comm}, "", 3},
        {"no data line", {.noDataAtBlock = 3}, {}, {"time out!!", comm}, "", 3},
        {"ERROR, resync declined", {.errorAtBlock = 3}, {MsgResult::Cancel}, {resync, comm}, "", 3},
        {"silence", {.silenceAfterBlock = 3}, {}, {comm}, "", 4},
        // Ends at the length limit: no wait for the line's time limit, no "time out!!".
        {"data line without end", {.overlongLineAtBlock = 3}, {}, {comm}, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        prompter.boxes.clear();
        prompter.answers.assign(c.answers.begin(), c.answers.end());
        FakeRadioOptions o = c.options;
        auto shift = [](int& n) {
            if (n > 0) n += kModelCheckReads16k;
        };
        shift(o.badChecksumAtBlock);
        shift(o.wrongAddressAtBlock);
        shift(o.noDataAtBlock);
        shift(o.errorAtBlock);
        shift(o.overlongLineAtBlock);
        if (o.silenceAfterBlock > 0) o.silenceAfterBlock += kModelCheckReads16k;
        Connect(5, o);
        const RadioData before = gData;
        const int64_t t0 = clock.nowMs;
        ReadIntoCopy();
        if (o.overlongLineAtBlock) {
            EXPECT_LT(clock.nowMs - t0, 5000);
        }
        EXPECT_TRUE(gErrorFlag);
        EXPECT_FALSE(gAbortFlag);
        EXPECT_EQ(BoxTexts(prompter), c.boxes);
        EXPECT_EQ(prompter.boxes.back().title, "Read from Radio");
        EXPECT_EQ(radio->Reads().size(), kModelCheckReads16k + c.dataReads);
        EXPECT_EQ(gData, before);
        EXPECT_FALSE(port->IsOpen());
        EXPECT_TRUE(radio->Requests("CAN").empty());
        // The PC's last word to the radio before closing the port.
        std::vector<FakeRadioExchange> log = radio->log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[log.size() - 1].command, "(close)");
        EXPECT_EQ(log[log.size() - 2].command, c.pcReply.empty() ? "#KMPRD" : c.pcReply);
    }
}

TEST_F(Read, ErrorWithResynchronisationRequestsTheBlockAgain) {
    // Also for a radio that ends "ERROR" with CR LF: those bytes must not spoil the synchronisation.
    for (bool crLf : {false, true}) {
        SCOPED_TRACE(crLf ? "ERROR CR LF" : "ERROR");
        ResetProgramState();
        prompter.boxes.clear();
        prompter.Answer(MsgResult::Ok);
        Connect(5, {.errorAtBlock = kModelCheckReads16k + 2, .errorEndsWithCrLf = crLf});
        std::vector<uint8_t> copy = ReadIntoCopy();
        EXPECT_FALSE(gErrorFlag);
        EXPECT_EQ(BoxTexts(prompter),
                  std::vector<std::string>{"confirm the synchronization of the communication"});
        std::vector<std::pair<int, int>> reads = radio->Reads();
        ASSERT_EQ(reads.size(), kModelCheckReads16k + 849u + 1);
        EXPECT_EQ(reads[kModelCheckReads16k + 1], reads[kModelCheckReads16k + 2]);  // the same block twice
        EXPECT_EQ(radio->Requests("#CMDSY").size(), 2u);
        EXPECT_TRUE(std::equal(copy.begin() + 0x40, copy.begin() + 0x3500, radio->image().begin() + 0x40));
    }
}

// Presses Cancel once, delayMs after the radio received its nth read request.
void CancelAfterRead(ScriptedYield& yield, FakeRadio& radio, FakeClock& clock, size_t n, int64_t delayMs) {
    auto askedAt = std::make_shared<int64_t>(0);
    auto done = std::make_shared<bool>(false);
    yield.onYield = [&radio, &clock, n, delayMs, askedAt, done](int) {
        if (*done) return;
        if (radio.Reads().size() == n && *askedAt == 0) *askedAt = clock.nowMs;
        if (*askedAt != 0 && clock.nowMs > *askedAt + delayMs) {
            gAbortFlag = true;
            *done = true;
        }
    };
}

TEST_F(Read, CancelWhileWaitingForCmdOkSendsCanAndShowsNoBox) {
    // A radio that has not answered yet, and one whose answer is still under way: that answer is taken
    // in before CAN, so CAN comes back as echo either way; no box.
    struct Case {
        const char* name;
        FakeRadioOptions options;
        int64_t ackWaitAtLeast;
    };
    const Case cases[] = {
        {"nothing under way", {.silenceAfterBlock = kModelCheckReads16k + 9}, 10'000},
        {"answer under way", {.replyDelayMs = 100}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        Connect(5, c.options);
        CancelAfterRead(yield, *radio, clock, kModelCheckReads16k + 10, 30);
        const RadioData before = gData;
        const int64_t t0 = clock.nowMs;
        ReadIntoCopy();
        EXPECT_TRUE(gAbortFlag);
        EXPECT_FALSE(gErrorFlag) << "CAN came back as echo";
        EXPECT_TRUE(prompter.boxes.empty());
        EXPECT_EQ(radio->Requests("CAN").size(), 1u);
        EXPECT_EQ(radio->Reads().size(), kModelCheckReads16k + 10u);
        EXPECT_GE(clock.nowMs - t0, c.ackWaitAtLeast);
        EXPECT_FALSE(port->IsOpen());
        EXPECT_EQ(gData, before);
    }
}

TEST_F(Read, CancelWhileWaitingForTheDataLineShowsCancel) {
    Connect(5, {.noDataAtBlock = kModelCheckReads16k + 1});
    CancelAfterRead(yield, *radio, clock, kModelCheckReads16k + 1, 5000);
    ReadIntoCopy();
    EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"cancel!!"});
    EXPECT_TRUE(gAbortFlag);
    EXPECT_FALSE(gErrorFlag);
    EXPECT_EQ(radio->Requests("CAN").size(), 1u);
}

TEST_F(Read, CancelInTheMiddleOfADataLineOfTheModelCheckEndsItCleanly) {
    // Cancel in the rest of the second data line (its last 11 bytes still waiting, the head taken). The
    // request came back as echo, so the check ends as after a Cancel in the wait for "#CMDOK".
    Connect(5, {.replyDelayMs = 100});
    int64_t askedAt = 0;
    yield.onYield = [&](int) {
        if (radio->Reads().size() == 2 && askedAt == 0) askedAt = clock.nowMs;
        if (askedAt != 0 && clock.nowMs >= askedAt + 100 && port->BytesWaiting() == 11) gAbortFlag = true;
    };
    const RadioData before = gData;
    link->ReadDataChkModel("Read from Radio");
    EXPECT_TRUE(gAbortFlag);
    EXPECT_FALSE(gErrorFlag);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(radio->Reads().size(), 2u);
    EXPECT_EQ(gData, before);
}

TEST_F(Read, NoEchoFailsTheModelCheck) {
    Connect(5, {.noEcho = false});
    radio->options().noEcho = true;
    link->ReadDataChkModel("Read from Radio");
    EXPECT_TRUE(gErrorFlag);
    EXPECT_EQ(BoxTexts(prompter), std::vector<std::string>{"Communication Error!!"});
    EXPECT_EQ(prompter.boxes.back().title, "Model Check");
    EXPECT_EQ(radio->Reads().size(), 1u);  // the "#CMDOK" of the first block had no echo
}

TEST_F(Read, PortFailureInTheReadIsHandledThere) {
    struct Case {
        const char* name;
        bool lineLost;  // else the writes fail
        bool inModelCheck;
        const char* text;
    };
    const Case cases[] = {
        {"write fails", false, false, " 1001\r\rSerial port write failed"},
        {"line lost in the read", true, false, " 1002\r\rSerial port read failed"},
        {"line lost in the model check", true, true, " 1002\r\rSerial port read failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        prompter.boxes.clear();
        FakeRadioOptions o;
        if (c.lineLost) o.vanishAtBlock = c.inModelCheck ? 2 : kModelCheckReads16k + 3;
        Connect(5, o);
        const RadioData before = gData;
        const int64_t t0 = clock.nowMs;
        // Past the model check's 4 requests and their 4 replies, into the third block of the read.
        if (!c.lineLost) port->failWritesAfter = port->writeCount + 2 * kModelCheckReads16k + 5;
        ReadIntoCopy();
        ASSERT_EQ(prompter.boxes.size(), 1u) << BoxTexts(prompter).back();
        EXPECT_EQ(prompter.boxes[0].text, c.text);
        EXPECT_EQ(prompter.boxes[0].title, "Serial Port");
        EXPECT_TRUE(gAbortFlag);
        EXPECT_FALSE(port->IsOpen());
        EXPECT_EQ(gData, before);
        if (c.lineLost) {
            EXPECT_LT(clock.nowMs - t0, 2000) << "noticed at once, not at a time limit";
        }
    }
}

}  // namespace
