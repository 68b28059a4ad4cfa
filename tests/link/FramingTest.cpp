// Frames, received-line checks, hexadecimal fields and the transfer plans.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "link/Framing.h"
#include "link/TransferPlan.h"

namespace {

std::string Text(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

TEST(BuildCommand, FramesOfTheProtocol) {
    struct Case {
        std::string word, p1, p2, p3, expected;
    };
    const Case cases[] = {
        {"#KMPRD", "0040", "10", "", "#KMPRD\t0040\t10\t6F\r\n"},
        {"#KMPSR", "00", "", "", "#KMPSR\t00\t" + HexByte2(CalcXorChecksum("#KMPSR\t00\t")) + "\r\n"},
        // An empty parameter 1 leaves out itself and its TAB.
        {"#KMPRD", "", "10", "", "#KMPRD\t10\t" + HexByte2(CalcXorChecksum("#KMPRD\t10\t")) + "\r\n"},
        // No parameters: the word, one TAB, the checksum.
        {"#CMDSY", "", "", "", "#CMDSY\t" + HexByte2(CalcXorChecksum("#CMDSY\t")) + "\r\n"},
    };
    // The trace names the word and the first parameter, since several cases share a word.
    for (const Case& c : cases) {
        EXPECT_EQ(Text(BuildCommand(c.word, c.p1, c.p2, c.p3)), c.expected) << c.word << "/" << c.p1;
    }
    // Checksums below 0x10 keep their leading zero.
    Bytes f = BuildCommand("#KMPWR", "3FF0", "01", "0A");
    std::string s = Text(f);
    // The last four characters are two checksum digits and CR LF; everything before them,
    // including the last TAB, is summed. This frame's checksum works out to 03, so a missing zero
    // would shift the cut and fail the comparison.
    EXPECT_EQ(s.substr(s.size() - 4), HexByte2(CalcXorChecksum(s.substr(0, s.size() - 4))) + "\r\n");
    // The check takes a line without its CR LF, so both are cut off first.
    EXPECT_TRUE(VerifyChecksum(s.substr(0, s.size() - 2)));
}

TEST(HexFields, SentFormsAreFixedWidthUpperCase) {
    EXPECT_EQ(HexByte2(1), "01");
    EXPECT_EQ(HexByte2(16), "10");
    EXPECT_EQ(HexByte2(0xAB), "AB");
    EXPECT_EQ(HexByte2(0x100), "00");  // wider values keep only their last two digits
    EXPECT_EQ(HexAddr4(0x3FF0), "3FF0");
    EXPECT_EQ(HexAddr4(0x40), "0040");
    EXPECT_EQ(HexAddr4(0), "0000");
    EXPECT_EQ(HexAddr4(0x12345), "2345");
    // 0x61 ^ 0x62 is 0x03, and 0x03 ^ 0x63 is 0x60.
    EXPECT_EQ(CalcXorChecksum("abc"), 0x60);
    EXPECT_EQ(HexByte2(CalcXorChecksum("abc")), "60");
}

TEST(HexFields, ReceivedFieldsAreReadLeniently) {
    EXPECT_EQ(ReadHexLenient("3FF0"), 0x3FF0u);
    EXPECT_EQ(ReadHexLenient("3ff0"), 0x3FF0u);
    // Reading stops at the first character that is not a hexadecimal digit and keeps what came
    // before. With no leading digit, as in "G1" or an empty field, the result is 0 rather than an
    // error.
    EXPECT_EQ(ReadHexLenient("1G"), 1u);
    EXPECT_EQ(ReadHexLenient("G1"), 0u);
    EXPECT_EQ(ReadHexLenient(""), 0u);
    EXPECT_EQ(ReadHexLenient("FFFFFFFFFF"), 0xFFFFFFFFu);
}

TEST(VerifyChecksum, ReceivedLines) {
    const std::string body = "#KMPSD\t00\t";
    const std::string sum = HexByte2(CalcXorChecksum(body));
    std::string lower = sum;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    EXPECT_TRUE(VerifyChecksum(body + sum));
    EXPECT_TRUE(VerifyChecksum(body + lower));
    // The body's checksum is 62, so the line fails with 63.
    EXPECT_FALSE(VerifyChecksum(body + HexByte2(CalcXorChecksum(body) ^ 1)));
    EXPECT_FALSE(VerifyChecksum("00"));  // two characters: no room for a checksum and a body
    EXPECT_TRUE(VerifyChecksum("A41"));  // 'A' is 0x41
}

TEST(SplitFields, RestOfALineBeginsWithTab) {
    std::vector<std::string> f = SplitFields("\t0040\t10\tABCD\t6F");
    ASSERT_EQ(f.size(), 5u);
    // The leading TAB yields an empty first field, which puts address, length, data and checksum
    // at indexes 1 to 4.
    EXPECT_EQ(f[0], "");
    EXPECT_EQ(f[1], "0040");
    EXPECT_EQ(f[3], "ABCD");
    EXPECT_EQ(f[4], "6F");
}

TEST(ImageHex, BothDirections) {
    std::vector<uint8_t> image(32);
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 17);
    // Bytes 14, 15 and 16 are 238, 255 and 272; the last wraps to 16, hence EE, FF and 10.
    EXPECT_EQ(ImageToHex(image, 14, 3), "EEFF10");

    // The filler 0x55 shows whether bytes next to the target range were touched.
    std::vector<uint8_t> dest(32, 0x55);
    EXPECT_TRUE(HexToImage("0aFf1G", dest, 4, 3));
    EXPECT_EQ(dest[4], 0x0A);
    EXPECT_EQ(dest[5], 0xFF);
    EXPECT_EQ(dest[6], 0x01);  // digits up to the first non-digit
    EXPECT_EQ(dest[3], 0x55);
    EXPECT_EQ(dest[7], 0x55);
    // Beyond the end of the destination nothing is stored.
    EXPECT_FALSE(HexToImage("0102", dest, 31, 2));
    // Two bytes from index 31 would need index 32 as well. The whole store is refused, so even the
    // byte that would fit stays as it was.
    EXPECT_EQ(dest[31], 0x55);
}

TEST(RoundPercent, NearestWithHalvesToEven) {
    EXPECT_EQ(RoundPercent(0, 16383), 0);
    EXPECT_EQ(RoundPercent(0x3FF0, 16383), 100);  // 99.9
    EXPECT_EQ(RoundPercent(32, 16383), 0);
    EXPECT_EQ(RoundPercent(32, 8191), 0);
    // Both ties go to the even neighbour: 12.5 falls to 12, while 37.5 rises to 38.
    EXPECT_EQ(RoundPercent(1, 8), 12);  // 12.5
    EXPECT_EQ(RoundPercent(3, 8), 38);  // 37.5
    EXPECT_EQ(RoundPercent(0x2000, 16383), 50);
}

TEST(ReadPlan, BlocksOfBothImageSizes) {
    std::vector<int> big = BuildReadPlan(16383);
    // Rows 0x40 to 0x34F0 make 844 blocks, and 0x3FB0 to 0x3FF0 make 5 more.
    ASSERT_EQ(big.size(), 849u);
    EXPECT_EQ(big.front(), 0x40);
    EXPECT_EQ(big.back(), 0x3FF0);
    EXPECT_TRUE(std::find(big.begin(), big.end(), 0x34F0) != big.end());
    EXPECT_TRUE(std::find(big.begin(), big.end(), 0x3FB0) != big.end());
    // Nothing between the two ranges may be requested.
    for (int a : big) EXPECT_FALSE(a > 0x34F0 && a < 0x3FB0) << std::hex << a;

    std::vector<int> small = BuildReadPlan(8191);
    // A single range without a gap: (0x1FF0 - 0x40) / 16 + 1 = 508.
    ASSERT_EQ(small.size(), 508u);
    EXPECT_EQ(small.front(), 0x40);
    EXPECT_EQ(small.back(), 0x1FF0);
}

// The starting point for the write plans, with all groups switched on; the tests then turn single
// groups off.
RadioSetupRec AllUsable() {
    RadioSetupRec s;
    for (auto& g : s.UsableGroup) g.Usable = true;
    s.ExpGroup.Usable = true;
    return s;
}

TEST(WritePlan, AllGroupsUsable) {
    std::vector<WriteItem> plan = BuildWritePlan(AllUsable(), 16383);
    // Single bytes go in a vector, so their order and any repeats count. Blocks go in a set, so
    // only the distinct rows are compared.
    std::vector<int> singles;
    std::set<int> blocks;
    for (const WriteItem& w : plan) {
        if (w.length == 1) singles.push_back(w.address);
        if (w.length == 16) blocks.insert(w.address);
        EXPECT_TRUE(w.length == 1 || w.length == 16);
    }
    // The gaps matter as much as the entries: 0x40, 0x41, 0x4A, 0x5C and 0xA9 to 0xAC must not be
    // written as single bytes.
    const std::vector<int> expectedSingles{0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4B, 0x4C,
                                           0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56,
                                           0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5D, 0x5E, 0x5F, 0xA0, 0xA1,
                                           0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xAD};
    EXPECT_EQ(singles, expectedSingles);
    // 4 rows from 0x60, 16 from 0x100 and 729 from 0x300 to 0x3080.
    EXPECT_EQ(blocks.size(), 749u);
    std::set<int> expectedBlocks{0x60, 0x70, 0x80, 0x90};
    for (int r = 0x100; r <= 0x1F0; r += 16) expectedBlocks.insert(r);
    for (int r = 0x300; r <= 0x3080; r += 16) expectedBlocks.insert(r);
    EXPECT_EQ(blocks, expectedBlocks);
    // Rows in address order.
    EXPECT_TRUE(std::is_sorted(plan.begin(), plan.end(),
                               [](const WriteItem& a, const WriteItem& b) { return a.address < b.address; }));
}

TEST(WritePlan, UnusableGroupsLeaveOutTheirAreas) {
    struct Case {
        const char* name;
        std::array<bool, 4> usable;
        bool exp;
        std::vector<int> absent;   // rows left out
        std::vector<int> present;  // neighbouring rows still written
    };
    // The absent rows are the edges of each group's two areas, and most have their nearest written
    // neighbour in the present list, so an area one row too long or too short is caught. The
    // fourth group's rows are left out only when the EXP group is unusable as well: with EXP
    // usable they are still written.
    const Case cases[] = {
        {"USA",
         {false, true, true, true},
         true,
         {0x300, 0x4D0, 0xC00, 0x1730},
         {0x4E0, 0x4F0, 0x500, 0xBF0, 0x1740}},
        {"INTL",
         {true, false, true, true},
         true,
         {0x500, 0x6D0, 0x1740, 0x2270},
         {0x4F0, 0x6E0, 0x6F0, 0x1730, 0x2280}},
        {"CANADA",
         {true, true, false, true},
         true,
         {0x700, 0x8D0, 0x2280, 0x2DB0},
         {0x8E0, 0x8F0, 0x2270, 0x2DC0}},
        {"LMR only", {true, true, true, false}, true, {}, {0x900, 0xB70, 0x2E40, 0x3010}},
        {"LMR and EXP",
         {true, true, true, false},
         false,
         {0x900, 0xB70, 0x2E40, 0x3010},
         {0x8F0, 0xB80, 0xBF0, 0x2E30, 0x3020, 0x3080}},
    };
    for (const Case& c : cases) {
        RadioSetupRec s = AllUsable();
        for (int g = 0; g < 4; ++g)
            s.UsableGroup[static_cast<size_t>(g)].Usable = c.usable[static_cast<size_t>(g)];
        s.ExpGroup.Usable = c.exp;
        std::set<int> rows;
        for (const WriteItem& w : BuildWritePlan(s, 16383)) {
            // Single-byte items are skipped, as only whole rows are compared here.
            if (w.length == 16) rows.insert(w.address);
        }
        // A set counts a row as 0 or 1, so these checks do not notice a row that is planned twice.
        for (int r : c.absent) EXPECT_EQ(rows.count(r), 0u) << c.name << " row " << std::hex << r;
        for (int r : c.present) EXPECT_EQ(rows.count(r), 1u) << c.name << " row " << std::hex << r;
    }
}

TEST(WritePlan, SmallImageEndsAtItsLastRow) {
    std::vector<WriteItem> plan = BuildWritePlan(AllUsable(), 8191);
    // The last index 8191 is 0x1FFF, so the final row starts at 0x1FF0.
    EXPECT_EQ(plan.back(), (WriteItem{0x1FF0, 16}));
    // 38 single bytes, 4 rows from 0x60, 16 from 0x100 and 464 from 0x300 to 0x1FF0 give 522
    // items.
    EXPECT_EQ(plan.size(), 38u + 4 + 16 + (0x1FF0 - 0x300) / 16 + 1);
}

}  // namespace
