// The image write against the fake radio: the bytes taken over from the radio, the write plan with and
// without unusable groups, and the faults.
#include <algorithm>
#include <memory>

#include "LinkTestSupport.h"
#include "link/TransferPlan.h"

namespace {

constexpr int kModelCheckReads16k = 4;
constexpr int kPreReadBlock1 = kModelCheckReads16k + 1;  // 0x5A
constexpr int kPreReadBlock2 = kModelCheckReads16k + 2;  // 0xA8
constexpr int kFirstWriteBlock = kModelCheckReads16k + 3;

class Write : public RadioFixture {
  protected:
    void Connect(int model, FakeRadioOptions o = {}) {
        Init(model, o, 1);
        // Bit 2 of 0xA8 and byte 0x5A differ between the radio and the program.
        radio->image()[0x5A] = 0x3C;
        radio->image()[0xA8] = static_cast<uint8_t>((radio->image()[0xA8] & 0x30) | 0x04);
        gImage[0xA8] = 0xCB;  // bits 5-4 clear like the radio's, bit 2 clear, the others set
        gImage[0x5A] = 0x99;
        gImage[0x1F8] = 0x00;
        ASSERT_TRUE(link->StartSync());
        ASSERT_TRUE(link->CheckRadioStatus());
        link->ReadDataChkModel("Program to Radio");
        ASSERT_FALSE(gErrorFlag);
        radio->ClearLog();
        radioBefore = radio->image();
    }
    std::vector<WriteItem> RadioWrites() const {
        std::vector<WriteItem> out;
        for (auto [a, n] : radio->Writes()) out.push_back({a, n});
        return out;
    }

    Image radioBefore{};
};

TEST_F(Write, WritesExactlyThePlanAndTakesOverTheRadiosBytes) {
    struct Case {
        const char* name;
        int model;
        std::array<bool, 4> usable;
        bool exp;
    };
    const Case cases[] = {
        {"all usable", 5, {true, true, true, true}, true},
        {"INTL not usable", 5, {true, false, true, true}, true},
        {"LMR not usable, EXP usable", 0, {true, true, true, false}, true},
        {"USA, CANADA, LMR and EXP not usable", 6, {false, true, false, false}, false},
        {"small image", 1, {true, true, true, true}, true},
        {"small image, USA not usable", 1, {false, true, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        view.progress.clear();
        prompter.boxes.clear();
        Connect(c.model);
        for (int g = 0; g < 4; ++g)
            gSetup.UsableGroup[static_cast<size_t>(g)].Usable = c.usable[static_cast<size_t>(g)];
        gSetup.ExpGroup.Usable = c.exp;
        const Image imageBefore = gImage;

        link->WriteData();
        ASSERT_FALSE(gErrorFlag);
        ASSERT_FALSE(gAbortFlag);
        EXPECT_TRUE(prompter.boxes.empty());
        EXPECT_FALSE(port->IsOpen());

        // First the two single-byte reads, then exactly the plan.
        EXPECT_EQ(radio->Reads(), (std::vector<std::pair<int, int>>{{0x5A, 1}, {0xA8, 1}}));
        const std::vector<WriteItem> plan = BuildWritePlan(gSetup, gImageLast);
        EXPECT_EQ(RadioWrites(), plan);

        // The program's image: 0x5A from the radio, bit 2 of 0xA8 from the radio, 0x1F8 = A1.
        EXPECT_EQ(gImage[0x5A], 0x3C);
        EXPECT_EQ(gImage[0xA8], 0xCF);
        EXPECT_EQ(gImage[0x1F8], 0xA1);
        for (int a = 0; a < kImageSize; ++a) {
            if (a == 0x5A || a == 0xA8 || a == 0x1F8) continue;
            ASSERT_EQ(gImage[static_cast<size_t>(a)], imageBefore[static_cast<size_t>(a)]) << std::hex << a;
        }

        // The radio holds the program's bytes where the plan wrote and its own everywhere else.
        std::vector<bool> written(kImageSize, false);
        for (const WriteItem& w : plan) {
            for (int i = 0; i < w.length; ++i) written[static_cast<size_t>(w.address + i)] = true;
        }
        for (int a = 0; a < kImageSize; ++a) {
            const uint8_t want = written[static_cast<size_t>(a)] ? gImage[static_cast<size_t>(a)]
                                                                 : radioBefore[static_cast<size_t>(a)];
            ASSERT_EQ(radio->image()[static_cast<size_t>(a)], want) << std::hex << a;
        }
        EXPECT_TRUE(written[0x1F8]);
        EXPECT_FALSE(written[0x40] || written[0x41] || written[0x4A] || written[0x5C] || written[0xA9] ||
                     written[0xAF] || written[0xB0] || written[0x200] || written[0x3090]);

        // Progress 0, 0 after the reads, then once per row.
        ASSERT_EQ(view.progress.size(), 2 + static_cast<size_t>((gImageLast + 1 - 0x40) / 16));
        EXPECT_EQ(view.progress[0], 0);
        EXPECT_EQ(view.progress[1], 0);
        EXPECT_EQ(view.progress.back(), RoundPercent(gImageLast - 15, gImageLast));
    }
}

TEST_F(Write, UnusableGroupAreasAreNotSent) {
    Connect(5);
    gSetup.UsableGroup[1].Usable = false;
    link->WriteData();
    ASSERT_FALSE(gErrorFlag);
    std::vector<int> rows;
    for (auto [a, n] : radio->Writes()) {
        if (n == 16) rows.push_back(a);
    }
    auto has = [&](int r) { return std::find(rows.begin(), rows.end(), r) != rows.end(); };
    EXPECT_FALSE(has(0x500));
    EXPECT_FALSE(has(0x6D0));
    EXPECT_FALSE(has(0x1740));
    EXPECT_FALSE(has(0x2270));
    EXPECT_TRUE(has(0x6E0));
    EXPECT_TRUE(has(0x6F0));
    EXPECT_TRUE(has(0x2280));
    EXPECT_EQ(rows.size(), 749u - (0x6E0 - 0x500) / 16 - (0x2280 - 0x1740) / 16);
}

TEST_F(Write, FailedOrCancelledPreReadStopsTheWrite) {
    struct Case {
        const char* name;
        FakeRadioOptions options;
        std::vector<MsgResult> answers;
        bool cancel;
        std::vector<std::string> boxes;
    };
    const std::string comm = "Communication Error!!";
    const Case cases[] = {
        {"0x5A refused",
         {.errorAtBlock = kPreReadBlock1},
         {MsgResult::Cancel},
         false,
         {"confirm the synchronization of the communication", comm}},
        {"0xA8 wrong checksum", {.badChecksumAtBlock = kPreReadBlock2}, {}, false, {comm}},
        {"0xA8 silent", {.silenceAfterBlock = kPreReadBlock1}, {}, false, {comm}},
        {"0xA8 cancelled", {.replyDelayMs = 100}, {}, true, {}},
        {"0xA8 cancelled in its data line", {.replyDelayMs = 100}, {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        prompter.boxes.clear();
        prompter.answers.assign(c.answers.begin(), c.answers.end());
        Connect(5, c.options);
        const Image imageBefore = gImage;
        if (c.cancel) {
            // In the wait for "#CMDOK", or with the last 10 bytes of the data line still waiting.
            const bool inDataLine = std::string(c.name).find("data line") != std::string::npos;
            auto askedAt = std::make_shared<int64_t>(0);
            yield.onYield = [this, askedAt, inDataLine](int) {
                if (radio->Reads().size() == 2 && *askedAt == 0) *askedAt = clock.nowMs;
                if (*askedAt == 0) return;
                if (inDataLine ? clock.nowMs >= *askedAt + 100 && port->BytesWaiting() == 10
                               : clock.nowMs > *askedAt + 30)
                    gAbortFlag = true;
            };
        }
        link->WriteData();
        yield.onYield = nullptr;
        // After a Cancel the outcome is that of the last request's echo: the dialog would close.
        if (c.cancel) {
            EXPECT_FALSE(gErrorFlag);
        }
        EXPECT_TRUE(radio->Writes().empty());
        EXPECT_EQ(BoxTexts(prompter), c.boxes);
        for (const ShownBox& b : prompter.boxes) EXPECT_EQ(b.title, "Program to Radio");
        EXPECT_EQ(gAbortFlag, c.cancel);
        EXPECT_FALSE(port->IsOpen());
        EXPECT_EQ(gImage, imageBefore);  // no byte of the radio was taken over, 0x1F8 untouched
        EXPECT_TRUE(radio->Requests("CAN").empty());
    }
}

TEST_F(Write, FaultsOfTheBlocks) {
    const std::string resync = "confirm the synchronization of the communication";
    const std::string comm = "Communication Error!!";
    struct Case {
        const char* name;
        FakeRadioOptions options;
        std::vector<MsgResult> answers;
        std::vector<std::string> boxes;
        size_t writes;  // write requests sent
        bool complete;
    };
    const Case cases[] = {
        {"ERROR, Cancel",
         {.errorAtBlock = kFirstWriteBlock + 20},
         {MsgResult::Cancel},
         {resync, comm},
         21,
         false},
        {"ERROR, resync",
         {.errorAtBlock = kFirstWriteBlock + 20},
         {MsgResult::Ok},
         {resync},
         38 + 749 + 1,
         true},
        {"#CMDSM", {.badChecksumAtBlock = kFirstWriteBlock + 3}, {}, {comm}, 4, false},
        {"silence", {.silenceAfterBlock = kFirstWriteBlock + 39}, {}, {comm}, 41, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        prompter.boxes.clear();
        prompter.answers.assign(c.answers.begin(), c.answers.end());
        Connect(5, c.options);
        link->WriteData();
        EXPECT_EQ(BoxTexts(prompter), c.boxes);
        for (const ShownBox& b : prompter.boxes) EXPECT_EQ(b.title, "Program to Radio");
        EXPECT_EQ(radio->Writes().size(), c.writes);
        EXPECT_EQ(gErrorFlag, !c.complete);
        EXPECT_FALSE(port->IsOpen());
        // The radio's bytes and 0x1F8 stay in the image after a failed write too.
        EXPECT_EQ(gImage[0x1F8], 0xA1);
        EXPECT_EQ(gImage[0x5A], 0x3C);
    }
}

TEST_F(Write, LostLineInTheWriteIsHandledThere) {
    Connect(5, {.vanishAtBlock = kFirstWriteBlock + 20});
    const Image imageBefore = gImage;
    const int64_t t0 = clock.nowMs;
    link->WriteData();
    ASSERT_EQ(BoxTexts(prompter), std::vector<std::string>{" 1002\r\rSerial port read failed"});
    EXPECT_EQ(prompter.boxes[0].title, "Serial Port");
    EXPECT_LT(clock.nowMs - t0, 2000) << "noticed at once, not at the echo's time limit";
    EXPECT_TRUE(gAbortFlag);
    EXPECT_FALSE(port->IsOpen());
    EXPECT_EQ(radio->Writes().size(), 21u);
    // Only the bytes the write takes over from the radio and 0x1F8 changed.
    for (size_t a = 0; a < gImage.size(); ++a) {
        if (a == 0x5A || a == 0xA8 || a == 0x1F8) continue;
        ASSERT_EQ(gImage[a], imageBefore[a]) << std::hex << a;
    }
}

TEST_F(Write, CancelDuringTheEchoOfARequestEndsTheWriteCleanly) {
    // The request's echo is under way when Cancel comes: it is still taken in, and the write ends as
    // after a Cancel in the wait for "#CMDOK".
    Connect(5);
    yield.onYield = [this](int) {
        if (radio->Writes().size() == 30 && port->BytesWaiting() > 0 && port->BytesWaiting() < 40)
            gAbortFlag = true;
    };
    link->WriteData();
    EXPECT_TRUE(gAbortFlag);
    EXPECT_FALSE(gErrorFlag);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(radio->Writes().size(), 30u);
    EXPECT_FALSE(port->IsOpen());
}

TEST_F(Write, CancelStopsAfterTheBlockInProgress) {
    Connect(5, {.replyDelayMs = 50});
    auto askedAt = std::make_shared<int64_t>(0);
    yield.onYield = [this, askedAt](int) {
        if (radio->Writes().size() == 100 && *askedAt == 0) *askedAt = clock.nowMs;
        if (*askedAt != 0 && clock.nowMs > *askedAt + 20 && radio->Writes().size() == 100) gAbortFlag = true;
    };
    link->WriteData();
    EXPECT_TRUE(gAbortFlag);
    EXPECT_FALSE(gErrorFlag);  // the request came back as echo
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(radio->Writes().size(), 100u);
    EXPECT_TRUE(radio->Requests("CAN").empty());  // no CAN after a write
    EXPECT_FALSE(port->IsOpen());
}

}  // namespace
