/*
 * Exercises the low-level readers and writers that move bits, words, names, BCD numbers and hex
 * lists between plain values and a fixed-size byte image. Most tests walk a table of cases: call
 * the writer, compare the stored bytes with literals, then pass the same bytes to the matching
 * reader. Checking literal bytes as well as the value read back catches a writer and reader that
 * are wrong in the same way. Images start from a known fill, so a byte written outside the field
 * shows up. Each test builds its own images, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/ImageBits.h"

namespace {

Image Filled(uint8_t b) {
    Image image;
    image.fill(b);
    return image;
}

// There is no range check here: start + n must stay within the image.
std::vector<uint8_t> Bytes(const Image& image, int start, int n) {
    return std::vector<uint8_t>(image.begin() + start, image.begin() + start + n);
}

// Stores raw bytes without the writers under test, so a reader can be given content its writer
// does not produce, such as 0x2E in a call sign. The caller must keep the bytes inside the image.
void Put(Image& image, int start, const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) image[start + i] = bytes[i];
}

// Bit 0 is the least significant. Any value other than 1 clears the bit, so 2 on bit 0 turns 0xFF
// into 0xFE, and a bit number outside 0-7 leaves the byte as it was.
TEST(BitPrimitives, SetBitSetsOnlyForExactlyOneAndIgnoresBadBitNumbers) {
    struct Case {
        uint8_t before;
        int value;
        int bitNo;
        uint8_t after;
    };
    const Case cases[] = {
        {0x00, 1, 0, 0x01},  {0x00, 1, 7, 0x80},   {0xFF, 0, 3, 0xF7},
        {0xFF, -1, 3, 0xF7},  // True = -1 clears
        {0xFF, 2, 0, 0xFE},  {0x00, -1, 5, 0x00},  {0x5A, 1, 8, 0x5A},
        {0x5A, 0, -1, 0x5A}, {0x5A, 1, 100, 0x5A}, {0x5A, 1, 0, 0x5B},
        {0x5A, 0, 1, 0x58},
    };
    for (const Case& c : cases) {
        uint8_t b = c.before;
        SetBit(b, c.value, c.bitNo);
        // The byte is cast to int because a uint8_t would be streamed as a character.
        EXPECT_EQ(b, c.after) << "before " << int(c.before) << " value " << c.value << " bit " << c.bitNo;
    }
    EXPECT_EQ(GetBit(0x80, 7), 1);
    // Bit numbers outside the byte read as 0 even though each real bit of 0xFF is set.
    EXPECT_EQ(GetBit(0xFF, 8), 0);
    EXPECT_EQ(GetBit(0xFF, -1), 0);
}

// A field is named by its width and the position of its top bit, so its lowest bit sits at hiBit -
// nBits + 1. For width 3 and top bit 3 that is bit 1: writing 7 into 0xAA (10101010) sets bits 3-1
// and gives 0xAE. A field may extend past either end of the byte; only the part that overlaps it
// is stored.
TEST(BitPrimitives, BitFieldsWriteOnlyTheirBitsAndMaskTheValue) {
    struct Case {
        uint8_t before;
        int nBits;
        int hiBit;
        int value;
        uint8_t after;
    };
    const Case cases[] = {
        {0xFF, 2, 5, 0, 0xCF},         // bits 5-4 only
        {0x00, 4, 7, 0xA, 0xA0},       // high nibble
        {0x0F, 4, 7, 0x1F5, 0x5F},     // value masked to 4 bits; low nibble kept
        {0xAA, 3, 3, 7, 0xAE},         // bits 3-1
        {0x5A, 8, 7, 0x1C3, 0xC3},     // whole byte
        {0x5A, 5, 4, -1, 0x5F},        // -1 is all ones in the field
        {0x5A, 2, 9, 3, 0x5A},         // wholly outside the byte: nothing
        {0x5A, 20, 7, 0x7F000, 0x7F},  // the field reaches below bit 0: its bits 19-12 are in the byte
        {0x5A, 12, 11, 0xFA5, 0xA5},   // and above bit 7: its bits 7-0 are the byte
    };
    for (const Case& c : cases) {
        uint8_t b = c.before;
        SetBitField(b, c.nBits, c.hiBit, c.value);
        EXPECT_EQ(b, c.after) << "field " << c.nBits << "@" << c.hiBit << " value " << c.value;
    }
    EXPECT_EQ(GetBitField(0xA6, 4, 7), 0xA);
    // 0xA6 is 10100110, so bits 3-1 are 011, which is 3.
    EXPECT_EQ(GetBitField(0xA6, 3, 3), 3);
    EXPECT_EQ(GetBitField(0xA6, 2, 5), 2);
    EXPECT_EQ(GetBitField(0xFF, 2, 9), 0);
}

TEST(BitPrimitives, SmallHelpers) {
    EXPECT_EQ(ByteToBinStr(0xA5, 8), "10100101");
    EXPECT_EQ(ByteToBinStr(0xA5, 3), "101");
    EXPECT_EQ(ByteToBinStr(0xA5, 0), "");
    // MakeBitMask and TestBitN number bits from 1 to 8, unlike SetBit and GetBit with 0 to 7. Here
    // -1 also counts as true, while SetBit clears on -1.
    EXPECT_EQ(MakeBitMask(1, 1), 1);
    EXPECT_EQ(MakeBitMask(-1, 8), 0x80);
    EXPECT_EQ(MakeBitMask(0, 4), 0);
    EXPECT_EQ(MakeBitMask(1, 9), 0);
    EXPECT_EQ(MakeBitMask(1, 0), 0);
    EXPECT_TRUE(TestBitN(0x01, 1));
    EXPECT_TRUE(TestBitN(0x80, 8));
    EXPECT_FALSE(TestBitN(0xFF, 0));
    EXPECT_FALSE(TestBitN(0xFF, 9));

    Image image{};
    image[0x100] = 0x81;
    EXPECT_TRUE(GetImageBitMsb(image, 0x100, 0));
    EXPECT_TRUE(GetImageBitMsb(image, 0x100, 7));
    EXPECT_FALSE(GetImageBitMsb(image, 0x100, 1));
    // Addresses just past the end and before the start of the image read as false.
    EXPECT_FALSE(GetImageBitMsb(image, kImageSize, 0));
    EXPECT_FALSE(GetImageBitMsb(image, -1, 0));
}

// A value outside 0-65535 becomes FF FF instead of being cut to 16 bits: 65536 would otherwise end
// up as 00 00. The stored bytes therefore cannot tell 65535 from "none".
TEST(WordPrimitives, NoneAndValuesOutOfRangeStoreFFFF) {
    struct Case {
        int64_t v;
        uint8_t hi, lo;
    };
    const Case cases[] = {{0, 0, 0},        {0x1234, 0x12, 0x34}, {65535, 0xFF, 0xFF}, {-1, 0xFF, 0xFF},
                          {-2, 0xFF, 0xFF}, {65536, 0xFF, 0xFF},  {242, 0x00, 0xF2}};
    for (const Case& c : cases) {
        // Both outputs start at 0x5A, which no case expects, so a half that is left unwritten
        // fails.
        uint8_t hi = 0x5A, lo = 0x5A;
        SplitWord(hi, lo, c.v);
        EXPECT_EQ(hi, c.hi) << c.v;
        EXPECT_EQ(lo, c.lo) << c.v;
    }
    Image image{};
    SetWordBE(image, 0x54, 0x0120);
    SetWordLE(image, 0x60, 0x0120);
    EXPECT_EQ(Bytes(image, 0x54, 2), (std::vector<uint8_t>{0x01, 0x20}));
    EXPECT_EQ(Bytes(image, 0x60, 2), (std::vector<uint8_t>{0x20, 0x01}));
    EXPECT_EQ(GetWordBE(image, 0x54), 0x0120);
    EXPECT_EQ(GetWordLE(image, 0x60), 0x0120);
    SetWordBE(image, kImageSize - 1, 0);  // would run past the image: nothing
    EXPECT_EQ(image[kImageSize - 1], 0);
    EXPECT_EQ(GetWordBE(image, kImageSize - 1), 0);
}

// The index runs from 0 to 24 with 12 as zero offset. In the code, bits 3-0 are the size and bit 4
// set means plus: 0x11 gives 12 + 1 = 13, 0x01 gives 12 - 1 = 11. 0x1F is an exception that reads
// as zero offset, although its neighbour 0x1E is limited to 24.
TEST(TimeOffsetCode, DecodesEveryCodeAndRoundTripsEveryIndex) {
    struct Case {
        uint8_t code;
        int index;
    };
    const Case decodes[] = {
        {0x00, 12}, {0x10, 12}, {0x1F, 12},  // minus zero, plus zero, erased
        {0x0C, 0},  {0x01, 11}, {0x1C, 24}, {0x11, 13},
        {0x0D, 0},  {0x0F, 0},  {0x1D, 24}, {0x1E, 24},  // hours beyond 12 are limited to 12
        {0xE5, 7},  {0xFF, 12},                          // bits 7-5 play no part
    };
    for (const Case& c : decodes) EXPECT_EQ(DecodeOffset12(c.code), c.index) << "code " << int(c.code);

    EXPECT_EQ(EncodeOffset12(12), 0x10);
    EXPECT_EQ(EncodeOffset12(0), 0x0C);
    EXPECT_EQ(EncodeOffset12(24), 0x1C);
    // Indexes outside 0-24 are limited to the nearest end before they are encoded.
    EXPECT_EQ(EncodeOffset12(-3), 0x0C);
    EXPECT_EQ(EncodeOffset12(99), 0x1C);
    // The round trip starts from the index, not the code, because 0x00, 0x10 and 0x1F all decode
    // to 12 and only 0x10 is written back.
    for (int i = 0; i <= 24; ++i) EXPECT_EQ(DecodeOffset12(EncodeOffset12(i)), i) << i;
}

// The writer fills the field to n bytes with FF and cuts longer text at the right. The reader
// stops at the first FF and drops trailing blanks but keeps leading ones, so "AB  " comes back as
// "AB" while " A" is unchanged.
TEST(NameFields, WriterSetAAndTheNameReader) {
    struct Case {
        std::string text;
        int n;
        std::vector<uint8_t> bytes;
        std::string readBack;
    };
    const Case cases[] = {
        {"A.B", 5, {0x41, 0x2E, 0x42, 0xFF, 0xFF}, "A.B"},
        {"a-1", 3, {0x61, 0x2D, 0x31}, "a-1"},  // lower case kept both ways
        {"+()*/,_", 7, {0x2B, 0x28, 0x29, 0x2A, 0x2F, 0x2C, 0x5F}, "+()*/,_"},
        {"A#B", 4, {0x41, 0xFF, 0x42, 0xFF}, "A"},  // outside the set: FF, which ends the name
        {"AB  ", 4, {0x41, 0x42, 0x20, 0x20}, "AB"},
        {" A", 2, {0x20, 0x41}, " A"},
        {"ABCDEFG", 3, {0x41, 0x42, 0x43}, "ABC"},
        {"", 2, {0xFF, 0xFF}, ""},
        {"\xC3\xA9x", 3, {0xFF, 0x78, 0xFF}, ""},  // one non-ASCII character is one byte
    };
    for (const Case& c : cases) {
        // The fill is 00 because the writer pads with FF; padding that ran past the field would go
        // unnoticed on an FF image.
        Image image = Filled(0x00);
        WriteImageText(image, 0x100, c.text, c.n);
        EXPECT_EQ(Bytes(image, 0x100, c.n), c.bytes) << c.text;
        EXPECT_EQ(image[0x100 + c.n], 0x00) << c.text;
        EXPECT_EQ(ReadImageText(image, 0x100, c.n), c.readBack) << c.text;
    }

    Image image{};
    WriteImageText(image, 0xC00, "162.550MHZ", 12);
    EXPECT_EQ(ReadImageText(image, 0xC00, 12), "162.550MHZ");
    WriteImageText(image, kImageSize - 2, "ABCD", 4);  // would run past the image: nothing
    // Not even the part that would fit is stored: a partial write would leave 0x42 in this last
    // byte.
    EXPECT_EQ(image[kImageSize - 1], 0);
}

// Text is cut or padded on the left, so "ABCD" keeps "BCD" and "12" becomes " 12", stored as FF 31
// 32. ReadImageTextAll has to skip FF rather than stop at it as ReadImageText does; otherwise the
// padding in front would make "12" read back empty.
TEST(NameFields, CallSignsAreRightAlignedWithWriterSetB) {
    struct Case {
        std::string text;
        std::string aligned;
        std::vector<uint8_t> bytes;
        std::string readBack;
    };
    const Case cases[] = {
        {"12", " 12", {0xFF, 0x31, 0x32}, "12"},    {"123", "123", {0x31, 0x32, 0x33}, "123"},
        {"ABCD", "BCD", {0x42, 0x43, 0x44}, "BCD"}, {"", "   ", {0xFF, 0xFF, 0xFF}, ""},
        {"A B", "A B", {0x41, 0xFF, 0x42}, "AB"},  // a blank inside is FF and is skipped when read
        {"a.", " a.", {0xFF, 0x61, 0xFF}, "a"},     {"-/", " -/", {0xFF, 0x2D, 0x2F}, "-/"},
    };
    for (const Case& c : cases) {
        Image image = Filled(0x00);
        // The writer replaces its text argument with the aligned form, so it needs a copy that can
        // be modified.
        std::string text = c.text;
        WriteImageTextRight(image, 0x3100, text, 3);
        EXPECT_EQ(text, c.aligned) << c.text;
        EXPECT_EQ(Bytes(image, 0x3100, 3), c.bytes) << c.text;
        EXPECT_EQ(ReadImageTextAll(image, 0x3100, 3), c.readBack) << c.text;
    }
    // The call-sign reader keeps only what the call-sign writer can store: no point, no blank.
    Image image = Filled(0xFF);
    // The writer turns a point or a blank into FF, so these bytes have to be placed directly to
    // reach the reader.
    Put(image, 0x3103, {0x41, 0x2E, 0x20});
    EXPECT_EQ(ReadImageTextAll(image, 0x3103, 3), "A");
    Put(image, 0x3103, {0x20, 0x41, 0x42});
    EXPECT_EQ(ReadImageTextAll(image, 0x3103, 3), "AB");
    Put(image, 0x3103, {0x41, 0x20, 0x42});
    EXPECT_EQ(ReadImageTextAll(image, 0x3103, 3), "AB");
}

// Both filters return 255 for a character outside their set, the same value as the FF that fills
// unused bytes. The second set is narrower: it refuses blank, plus and point. Characters are
// passed as strings so that a multi-byte UTF-8 character counts as one.
TEST(NameFields, CharacterFilters) {
    struct Case {
        std::string ch;
        int name;
        int dir;
    };
    const Case cases[] = {{"A", 0x41, 0x41}, {"z", 0x7A, 0x7A}, {"7", 0x37, 0x37},     {" ", 0x20, 255},
                          {"+", 0x2B, 255},  {".", 0x2E, 255},  {"/", 0x2F, 0x2F},     {"_", 0x5F, 0x5F},
                          {"#", 255, 255},   {"", 255, 255},    {"\xC3\xA9", 255, 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(FilterNameChar(c.ch), c.name) << c.ch;
        EXPECT_EQ(FilterDirChar(c.ch), c.dir) << c.ch;
    }
    EXPECT_EQ(FilterImageChar(0x2E), ".");
    EXPECT_EQ(FilterImageChar(0x20), " ");
    EXPECT_EQ(FilterImageChar(0xFF), "");
    EXPECT_EQ(FilterImageChar(0x00), "");
}

// The three bytes hold six decimal digits of the frequency less 100 MHz, in steps of 0.0001 MHz:
// 156.025 leaves 56.0250, stored as 56 02 50. All zeros means no frequency, so exactly 100 MHz
// cannot be stored. Rounding comes before the range check, which is why 199.99996 ends up as none.
TEST(BcdFrequency, Encoding) {
    struct Case {
        double f;
        std::array<uint8_t, 3> bytes;
    };
    const Case cases[] = {
        {156.025, {0x56, 0x02, 0x50}},
        {150.0, {0x50, 0x00, 0x00}},
        {199.9999, {0x99, 0x99, 0x99}},
        {100.0001, {0x00, 0x00, 0x01}},
        {156.02504, {0x56, 0x02, 0x50}},  // to the nearest 0.0001 MHz
        {156.02506, {0x56, 0x02, 0x51}},
        {100.0, {0, 0, 0}},
        {0.0, {0, 0, 0}},
        {-5.0, {0, 0, 0}},
        {100.00001, {0, 0, 0}},  // rounds to 100
        {200.0, {0, 0, 0}},      // does not fit: stored as none
        {199.99996, {0, 0, 0}},  // rounds to 200
        {1e300, {0, 0, 0}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0}},
        {std::numeric_limits<double>::infinity(), {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeBcdFreq(c.f), c.bytes) << c.f;
}

TEST(BcdFrequency, TiesRoundHalfAwayFromZeroWhateverTheirBinaryError) {
    struct Case {
        double f;
        std::array<uint8_t, 3> bytes;
    };
    const Case cases[] = {
        {150.00625, {0x50, 0x00, 0x63}},  // held as 150.00624999999999...
        {150.01875, {0x50, 0x01, 0x88}},  // held as 150.01875000000001...
        {150.03125, {0x50, 0x03, 0x13}},  // exact in binary
        {150.00624999, {0x50, 0x00, 0x62}},
        {150.0062500001, {0x50, 0x00, 0x63}},
        {156.79999999999998, {0x56, 0x80, 0x00}},  // built by repeated additions
        {156.80000000000018, {0x56, 0x80, 0x00}},
        {156.01245, {0x56, 0x01, 0x25}},
        {100.00005, {0x00, 0x00, 0x01}},
        {100.00004999, {0, 0, 0}},  // rounds to 100
        {199.99994999, {0x99, 0x99, 0x99}},
        {199.99995, {0, 0, 0}},  // rounds to 200
        {0.00005, {0, 0, 0}},
        {-150.00625, {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeBcdFreq(c.f), c.bytes) << c.f;
}

// The loop stops before k = 999999, because that tie, 199.99995, rounds to 200 and is stored as
// none.
TEST(BcdFrequency, EveryTieInTheBandRoundsUp) {
    // Each value half-way between two 100 Hz steps, as the double nearest to it: k + 0.5 steps above
    // 100 MHz stores k + 1 steps.
    for (int k = 0; k < 999999; ++k) {
        // Numerator and divisor are exact integers, so the single division gives the nearest
        // double. For k = 0 it is 2000001 / 20000 = 100.00005, which must store one step.
        double f = static_cast<double>(2'000'000 + 2 * k + 1) / 20000.0;
        int units = k + 1;
        std::array<uint8_t, 3> expected{};
        for (int i = 2; i >= 0; --i) {
            // Takes two decimal digits per byte, starting from the last byte: 560250 gives 0x50,
            // then 0x02, then 0x56.
            expected[i] = static_cast<uint8_t>((units / 10 % 10) << 4 | units % 10);
            units /= 100;
        }
        // ASSERT ends the test at the first mismatch; EXPECT could print close to a million
        // failures.
        ASSERT_EQ(EncodeBcdFreq(f), expected) << k;
    }
}

TEST(BcdFrequency, DecodingScansDigitsUpToTheFirstOtherNibble) {
    struct Case {
        std::vector<uint8_t> bytes;
        double raw;   // ReadBcdFreq
        double freq;  // DecodeBcdFreq
    };
    const Case cases[] = {
        {{0x56, 0x02, 0x50}, 56.025, 156.025},
        {{0x12, 0x5E, 0x30}, 12.5, 112.5},  // E ends the number, it is no exponent
        {{0xFF, 0xFF, 0xFF}, 0.0, 0.0},
        {{0x00, 0x00, 0x00}, 0.0, 0.0},
        {{0x99, 0x99, 0x99}, 99.9999, 199.9999},
        {{0x1A, 0x23, 0x45}, 1.0, 101.0},
        {{0xA1, 0x23, 0x45}, 0.0, 0.0},
        {{0x00, 0x00, 0x01}, 0.0001, 100.0001},
        {{0x61, 0x0F, 0x00}, 61.0, 161.0},
    };
    for (const Case& c : cases) {
        Image image = Filled(0x00);
        Put(image, 0x905, c.bytes);
        EXPECT_DOUBLE_EQ(ReadBcdFreq(image, 0x905), c.raw);
        EXPECT_EQ(DecodeBcdFreq(image, 0x905), c.freq);  // the nearest double of the decimal value
    }
}

TEST(BcdFrequency, ChannelRasterRoundTrips) {
    Image image{};
    // Starts at 1 because 0 would be 100 MHz, which is stored as none and would decode to 0.
    for (int i = 1; i < 1000000; i += 625) {  // 6.25 kHz steps across the band
        double f = (1'000'000 + i) / 10000.0;
        WriteBcdFreq(image, 0x908, f);
        ASSERT_EQ(DecodeBcdFreq(image, 0x908), f) << f;
    }
}

// Ten digits go into five bytes, one per nibble, with F for a missing or non-digit character and
// anything after the tenth dropped. The forced zero goes into the last nibble of any text that is
// not blank: "12345" stores 12 34 5F FF F0. The reader stops at the first F, so that zero shows up
// only when nine or more digits precede it.
TEST(BcdDigits, EncodingAndDecoding) {
    struct Case {
        std::string text;
        bool zeroLast;
        std::vector<uint8_t> bytes;
        std::string readBack;
    };
    const Case cases[] = {
        {"123456789", true, {0x12, 0x34, 0x56, 0x78, 0x90}, "1234567890"},  // the MMSI's forced zero
        {"1234567899", true, {0x12, 0x34, 0x56, 0x78, 0x90}, "1234567890"},
        {"1234567899", false, {0x12, 0x34, 0x56, 0x78, 0x99}, "1234567899"},
        {"123456789012", false, {0x12, 0x34, 0x56, 0x78, 0x90}, "1234567890"},
        {"12345", true, {0x12, 0x34, 0x5F, 0xFF, 0xF0}, "12345"},
        {"", true, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},  // empty: no forced zero
        {"   ", true, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
        {" 12", false, {0xF1, 0x2F, 0xFF, 0xFF, 0xFF}, ""},  // a leading blank ends the digits at once
        {"12a4", false, {0x12, 0xF4, 0xFF, 0xFF, 0xFF}, "12"},
        {"0", false, {0x0F, 0xFF, 0xFF, 0xFF, 0xFF}, "0"},
    };
    for (const Case& c : cases) {
        Image image = Filled(0x00);
        EncodeBcdDigits(image, 0x1F0, c.text, c.zeroLast);
        EXPECT_EQ(Bytes(image, 0x1F0, 5), c.bytes) << c.text;
        EXPECT_EQ(image[0x1F5], 0x00);
        EXPECT_EQ(ReadBcdDigits(image, 0x1F0), c.readBack) << c.text;
    }
}

// The number of values and their range are settled before anything is stored, so a bad last value
// must leave the first fifteen bytes alone too.
TEST(HexList, WritesExactlySixteenValuesOrNothing) {
    const std::string sixteen = "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,FF";
    Image image = Filled(0x5A);
    WriteHexList(image, 0x200, sixteen);
    EXPECT_EQ(Bytes(image, 0x200, 16),
              (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0xFF}));
    EXPECT_EQ(image[0x210], 0x5A);

    const std::string rejected[] = {
        "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E",        // 15 values
        "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,0F,10",  // 17 values
        "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,100",    // above FF
        "00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,FFFFFFFFFFFFFFFFFFFF",
        "",
    };
    for (const std::string& text : rejected) {
        Image untouched = Filled(0x5A);
        WriteHexList(untouched, 0x200, text);
        // The whole image is compared, so a stray write anywhere fails, not just one in the
        // sixteen bytes of the list.
        EXPECT_EQ(untouched, Filled(0x5A)) << text;
    }

    // Parts are read as far as they are hexadecimal; a part without hexadecimal digits is 0.
    Image lenient = Filled(0x5A);
    // Empty parts count towards the sixteen. The leading blank before 1f is skipped, and 7g gives
    // 7 because reading stops at the g.
    WriteHexList(lenient, 0x200, " 1f,a,,zz,7g,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Bytes(lenient, 0x200, 5), (std::vector<uint8_t>{0x1F, 0x0A, 0x00, 0x00, 0x07}));
    // A list that would run past the image writes nothing.
    Image end = Filled(0x5A);
    // Only eight of the sixteen bytes would fit here.
    WriteHexList(end, kImageSize - 8, sixteen);
    EXPECT_EQ(end, Filled(0x5A));
}

}  // namespace
