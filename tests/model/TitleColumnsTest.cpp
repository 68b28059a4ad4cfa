// The column tables of the LMR/EXP channel table: what the grid shows and what the report prints.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "model/TitleColumns.h"

namespace {

using Texts = std::vector<std::string>;

TEST(TitleColumnsTest, GridTableShowsSixteenColumnsWithoutChdAndEnable) {
    Texts titles;
    std::vector<int> widths, entries;
    for (int i = 0; i < kTitleColCount; ++i) {
        const TitleColRec& e = gTitleColGrid[i];
        // The print fields are checked before hidden entries are skipped, so CHD and ENABLE must
        // leave them empty too.
        EXPECT_FALSE(e.PrintVisible);
        EXPECT_EQ(e.Underline, "");
        EXPECT_EQ(e.UnderlineLen, 0);
        if (!e.GridVisible) continue;
        titles.push_back(e.Title);
        widths.push_back(e.Width);
        entries.push_back(i);
    }
    EXPECT_EQ(titles, (Texts{"CH", "USA", "INTL", "CAN", "DISP", "RX[MHz]", "TX[MHz]", "LOW", "UP", "MEM",
                             "VS", "CH Name", "W/N", "RxTone", "Comp", "TxTone"}));
    EXPECT_EQ(widths, (std::vector<int>{800, 600, 600, 600, 800, 1000, 1000, 600, 600, 600, 600, 2000, 600,
                                        800, 600, 800}));
    // The jump from 0 to 3 is where the hidden CHD and ENABLE entries stand, so a shown column's
    // number is not its table index: column 1 is entry 3.
    EXPECT_EQ(entries, (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST(TitleColumnsTest, PrintTableShowsSixteenColumnsOf171Millimetres) {
    Texts titles;
    std::vector<int> lefts;
    int left = 0;
    for (const TitleColRec& e : gTitleColPrint) {
        EXPECT_FALSE(e.GridVisible);
        // Hidden entries are checked here as well: the underline must be exactly UnderlineLen
        // dashes.
        EXPECT_EQ(e.Underline, std::string(e.UnderlineLen, '-')) << e.Title;
        if (!e.PrintVisible) continue;
        titles.push_back(e.Title);
        lefts.push_back(left);
        left += e.Width;
    }
    EXPECT_EQ(titles, (Texts{"CH", "CHD", "USA", "INT", "CAN", "RX(MHz)", "TX(MHz)", "LOW", "UP", "MEM", "VS",
                             "CH Name", "W/N", "RXT", "CMP", "TXT"}));
    // A left edge is the sum of the printed widths before it: CHD starts at 8 because CH is 8
    // wide, and USA at 18 because CHD adds 10. Hidden entries add nothing.
    EXPECT_EQ(lefts, (std::vector<int>{0, 8, 18, 25, 32, 39, 58, 77, 84, 91, 98, 105, 127, 134, 149, 156}));
    EXPECT_EQ(left, 171);

    // Pairs of table index and dash count. The loop above only compares Underline with
    // UnderlineLen, so a wrong length would pass there; these fix some lengths themselves.
    const std::pair<int, int> dashes[] = {{13, 12}, {7, 8}, {15, 7}, {10, 2}};  // CH Name, RX, RXT, UP
    for (const auto& [entry, count] : dashes) {
        EXPECT_EQ(gTitleColPrint[entry].Underline, std::string(count, '-')) << gTitleColPrint[entry].Title;
    }
}

// A hidden entry keeps its place, so the indices of the entries behind it do not move.
TEST(TitleColumnsTest, HiddenEntriesKeepTheirTitlesAndWidths) {
    EXPECT_EQ(gTitleColPrint[2].Title, "ENABLE");
    EXPECT_EQ(gTitleColPrint[2].Width, 13);
    EXPECT_EQ(gTitleColGrid[2].Title, "ENABLE");
    EXPECT_EQ(gTitleColGrid[2].Width, 1000);
    EXPECT_EQ(gTitleColPrint[6].Title, "DISP");
    EXPECT_FALSE(gTitleColPrint[6].PrintVisible);
    EXPECT_EQ(gTitleColGrid[1].Title, "CHD");
    EXPECT_FALSE(gTitleColGrid[1].GridVisible);
}

TEST(TitleColumnsTest, BothTablesAreFixedData) {
    // The pages and the reports read the same tables; nothing may change them once the program runs.
    static_assert(std::is_const_v<decltype(gTitleColPrint)>);
    // A table that lost its const would stop the build here, before any test runs.
    static_assert(std::is_const_v<decltype(gTitleColGrid)>);
}

}  // namespace
