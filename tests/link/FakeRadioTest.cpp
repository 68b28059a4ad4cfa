// The software radio itself: echo before answers, the handshake, framing of its lines, the log, and
// what survives a reopen of the port.
#include <gtest/gtest.h>

#include <utility>

#include "tests/model/ExpectedModels.h"
#include "tools/fakeradio/FakeRadio.h"

namespace {

std::string Text(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

// Builds a line as the radio expects it: the XOR of every body byte goes on as two upper-case
// digits, then CR LF. Callers end the body with a TAB because the checksum covers that TAB too.
// For the body "A" the result is "A41" and CR LF.
std::string Frame(const std::string& body) {
    uint8_t x = 0;
    for (char c : body) x ^= static_cast<uint8_t>(c);
    static const char d[] = "0123456789ABCDEF";
    return body + d[x >> 4] + d[x & 0xF] + "\r\n";
}

// Feeds all bytes in one call and then drains the output, so the result holds the echo and the
// answers together, and nothing is left over for the next call.
std::string Send(FakeRadio& r, const std::string& bytes) {
    r.Feed(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    return Text(r.TakeOutput());
}

// Takes and drops the output of both steps, so a later Send returns only what its own bytes
// caused.
void Handshake(FakeRadio& r) {
    Send(r, "P");
    Send(r, "0");
}

TEST(FakeRadio, EchoComesFirstThenTheAnswer) {
    FakeRadio r(5);
    EXPECT_EQ(Send(r, "P"), "PP");
    EXPECT_EQ(Send(r, "0"), "0");
    EXPECT_TRUE(r.connected());
    EXPECT_EQ(Send(r, "ACMD:002\r\n"), "ACMD:002\r\nOK\r\n");
    EXPECT_EQ(Send(r, "#CMDSY\r\n"), "#CMDSY\r\n#CMDOK\r\n");

    r.options().noEcho = true;
    EXPECT_EQ(Send(r, "#CMDSY\r\n"), "#CMDOK\r\n");
}

TEST(FakeRadio, CommandsBeforeTheHandshakeAreIgnored) {
    FakeRadio r(5);
    EXPECT_EQ(Send(r, "#CMDSY\r\n"), "#CMDSY\r\n");
    Handshake(r);
    EXPECT_EQ(Send(r, "#CMDSY\r\n"), "#CMDSY\r\n#CMDOK\r\n");
}

TEST(FakeRadio, ReadAnswerAndLog) {
    FakeRadio r(5);
    Handshake(r);
    const std::string req = Frame("#KMPRD\t0040\t02\t");
    std::string data;
    static const char d[] = "0123456789ABCDEF";
    // Expected digits come from the radio's own image, so the test does not depend on the pattern
    // it is filled with.
    for (int a = 0x40; a < 0x42; ++a) {
        data += d[r.image()[a] >> 4];
        data += d[r.image()[a] & 0xF];
    }
    const std::string answer = "#CMDOK\r\n" + Frame("#KMPDT\t0040\t02\t" + data + "\t");
    EXPECT_EQ(Send(r, req), req + answer);
    ASSERT_EQ(r.Requests("#KMPRD").size(), 1u);
    const FakeRadioExchange ex = r.Requests("#KMPRD")[0];
    EXPECT_EQ(ex.address, 0x40);
    EXPECT_EQ(ex.length, 2);
    // Block requests are counted from 1.
    EXPECT_EQ(ex.block, 1);
    EXPECT_EQ(ex.answer, answer);
    EXPECT_EQ(ex.request, req.substr(0, req.size() - 2));

    // A wrong checksum is refused; an unknown command is not understood.
    std::string bad = req;
    // The third character from the end is the last checksum digit, just before CR LF. The checksum
    // here is 6C, and flipping the lowest bit turns it into 6B.
    bad[bad.size() - 3] ^= 1;
    EXPECT_EQ(Send(r, bad), bad + "#CMDSM\r\n");
    EXPECT_EQ(Send(r, "#XXXXX\r\n"), "#XXXXX\r\n#CMDUN\r\n");
    EXPECT_EQ(Send(r, "\x18"), "\x18\x06");
}

TEST(FakeRadio, WriteStoresTheBytes) {
    FakeRadio r(1);
    Handshake(r);
    const std::string req = Frame("#KMPWR\t1FF0\t02\tA1b2\t");
    EXPECT_EQ(Send(r, req), req + "#CMDOK\r\n");
    EXPECT_EQ(r.image()[0x1FF0], 0xA1);
    EXPECT_EQ(r.image()[0x1FF1], 0xB2);
    EXPECT_EQ(r.Writes(), (std::vector<std::pair<int, int>>{{0x1FF0, 2}}));
    // Beyond the small image's end: refused, nothing stored.
    const uint8_t keep = r.image()[0x2000];
    EXPECT_NE(Send(r, Frame("#KMPWR\t2000\t01\t00\t")).find("ERROR"), std::string::npos);
    EXPECT_EQ(r.image()[0x2000], keep);
}

TEST(FakeRadio, ReopenDropsAPartialLineButKeepsTheConnection) {
    FakeRadio r(5);
    Handshake(r);
    Send(r, "#CMD");
    r.OnPortClosed();
    r.OnPortOpened();
    // No second handshake is made. Had "#CMD" survived the reopen, the radio would have seen
    // "#CMD#CMDSY" and not answered OK.
    EXPECT_EQ(Send(r, "#CMDSY\r\n"), "#CMDSY\r\n#CMDOK\r\n");
    EXPECT_EQ(r.log()[r.log().size() - 3].command, "(close)");
}

TEST(FakeRadio, IdentificationOfEveryModel) {
    for (const expected_models::ExpectedModel& m : expected_models::kExpectedModels) {
        FakeRadio r(m.index);
        const int addr1 = m.radioCodeWord1At, addr2 = m.imageSize - 2;
        EXPECT_EQ(r.image()[addr1] * 256 + r.image()[addr1 + 1], m.code) << m.index;
        EXPECT_EQ(r.image()[addr2] * 256 + r.image()[addr2 + 1], m.code) << m.index;
        if (m.imageSize > 0x3FF2) {
            EXPECT_EQ(r.image()[0x3FF2], 2) << m.index;  // the product byte
        }
        EXPECT_EQ(r.image()[0xA8] & 0x30, 0) << m.index;
    }
    FakeRadioOptions o;
    o.destinationBits = 2;
    FakeRadio r(5, o);
    EXPECT_EQ(r.image()[0xA8] & 0x30, 0x20);
}

// The pattern byte at 0xA8 is F3: the option replaces bits 5-4 only, and DestinationBitsOf reads them back.
TEST(FakeRadio, DestinationBitsReplaceOnlyTheirOwnBits) {
    const std::pair<int, uint8_t> cases[] = {{0, 0xC3}, {1, 0xD3}, {2, 0xE3}, {3, 0xF3}};
    for (const auto& [bits, byte] : cases) {
        FakeRadioOptions o;
        o.destinationBits = bits;
        FakeRadio r(5, o);
        EXPECT_EQ(r.image()[0xA8], byte) << bits;
        EXPECT_EQ(DestinationBitsOf(r.image()), bits);
    }
}

TEST(FakeRadio, LineGoesDeadInTheMiddleOfABlockRequest) {
    for (bool write : {false, true}) {
        SCOPED_TRACE(write ? "write" : "read");
        FakeRadioOptions o;
        // Reads and writes share one block count: the first request is a read in both passes, and
        // the second one, read or write, kills the line.
        o.vanishAtBlock = 2;
        FakeRadio r(5, o);
        Handshake(r);
        const std::string first = Frame("#KMPRD\t0040\t01\t");
        EXPECT_GT(Send(r, first).size(), first.size());
        EXPECT_FALSE(r.vanished());
        const std::string req = write ? Frame("#KMPWR\t0042\t01\t00\t") : Frame("#KMPRD\t0050\t10\t");
        const std::string out = Send(r, req);
        EXPECT_TRUE(r.vanished());
        if (write) {
            // The request has 20 characters before its CR LF, and the echo stops after 10 of them.
            EXPECT_EQ(out, req.substr(0, 10));  // half the echo, no answer
        } else {
            // The 8 is the length of "#CMDOK" with its CR LF; the 14 below adds the six characters
            // of "#KMPDT". A line feed found after the OK line would mean the data line was
            // complete.
            ASSERT_GT(out.size(), req.size() + 8);
            EXPECT_EQ(out.substr(0, req.size() + 14), req + "#CMDOK\r\n#KMPDT");
            EXPECT_EQ(out.find('\n', req.size() + 8), std::string::npos) << "the data line breaks off";
        }
        EXPECT_EQ(Send(r, "#CMDSY\r\n"), "") << "nothing after";
    }
}

TEST(FakeRadio, ChunksSeparateTheEchoFromTheAnswers) {
    FakeRadio r(5);
    r.Feed(reinterpret_cast<const uint8_t*>("P"), 1);
    std::vector<FakeRadioChunk> chunks = r.TakeChunks();
    ASSERT_EQ(chunks.size(), 2u);
    // Echo and answer are the same byte "P" here, so only the flag tells them apart.
    EXPECT_TRUE(chunks[0].echo);
    EXPECT_FALSE(chunks[1].echo);
    EXPECT_EQ(Text(chunks[1].bytes), "P");
}

}  // namespace
