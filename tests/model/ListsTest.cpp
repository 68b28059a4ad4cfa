/*
 * Pins the size, order and sampled entries of the tone, code and time-offset lists, and the slot
 * each beep row maps to. The list tests assert the size first, because the lookups that follow
 * index the vector without a bounds check. The fill-in-place overloads are compared only with the
 * returning ones, so their contents rest on the earlier tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Lists.h"

namespace {

struct ListCase {
    size_t index;
    const char* text;
};

TEST(CtcssList, OffThenFiftyTonesWithUnit) {
    const std::vector<std::string> list = LoadCtcssList();
    ASSERT_EQ(list.size(), 51u);
    const ListCase cases[] = {{0, "Off"},      {1, "67.0Hz"},   {2, "69.3Hz"},   {12, "97.4Hz"},
                              {13, "100.0Hz"}, {26, "156.7Hz"}, {43, "210.7Hz"}, {44, "218.1Hz"},
                              {49, "250.3Hz"}, {50, "254.1Hz"}};
    for (const ListCase& c : cases) EXPECT_EQ(list[c.index], c.text) << "index " << c.index;
    // Starts at 2 because entry 0 is "Off", on which std::stod would throw. std::stod stops at the
    // unit, so "67.0Hz" compares as 67.0.
    for (size_t i = 2; i < list.size(); ++i) {
        EXPECT_LT(std::stod(list[i - 1]), std::stod(list[i])) << "index " << i;
    }
}

TEST(DcsList, OffThenOneHundredFourOctalCodes) {
    const std::vector<std::string> list = LoadDcsList();
    ASSERT_EQ(list.size(), 105u);
    const ListCase cases[] = {{0, "Off"},  {1, "023"},  {2, "025"},  {16, "074"},  {17, "114"},
                              {51, "274"}, {52, "306"}, {65, "411"}, {103, "743"}, {104, "754"}};
    for (const ListCase& c : cases) EXPECT_EQ(list[c.index], c.text) << "index " << c.index;
    for (size_t i = 1; i < list.size(); ++i) {
        const std::string& code = list[i];
        ASSERT_EQ(code.size(), 3u) << "index " << i;
        EXPECT_EQ(code.find_first_not_of("01234567"), std::string::npos) << code;
        if (i > 1) {
            // With three digits in every code, text order equals numeric order.
            EXPECT_LT(list[i - 1], code);
        }
    }
}

TEST(TimeOffsetList, WholeHoursFromMinusTwelveToPlusTwelve) {
    const std::vector<std::string> list = BuildTimeOffsetList();
    ASSERT_EQ(list.size(), 25u);
    const ListCase cases[] = {{0, "-12:00"}, {1, "-11:00"}, {11, "-1:00"},  {12, " 0:00"},
                              {13, "+1:00"}, {21, "+9:00"}, {22, "+10:00"}, {24, "+12:00"}};
    for (const ListCase& c : cases) EXPECT_EQ(list[c.index], c.text) << "index " << c.index;
}

TEST(Lists, FillFormsReplaceWhatTheCallerHeld) {
    // 300 entries exceed the longest list (105), so an overload that appended, or overwrote only
    // the front, would leave "stale" behind and fail.
    std::vector<std::string> list(300, "stale");
    LoadCtcssList(list);
    EXPECT_EQ(list, LoadCtcssList());
    LoadDcsList(list);
    EXPECT_EQ(list, LoadDcsList());
    BuildTimeOffsetList(list);
    EXPECT_EQ(list, BuildTimeOffsetList());
}

TEST(BeepOut, RowsMapToTheirStorageSlots) {
    // Each slot 0-7 appears once, so no two rows share storage; row 4, for example, uses slot 6.
    const int slots[] = {0, 1, 3, 2, 6, 4, 5, 7};
    for (int row = 0; row < 8; ++row) EXPECT_EQ(MapBeepOutIndex(row), slots[row]) << "row " << row;
    for (int row : {-1, 8, 100}) EXPECT_EQ(MapBeepOutIndex(row), 0) << "row " << row;
}

}  // namespace
