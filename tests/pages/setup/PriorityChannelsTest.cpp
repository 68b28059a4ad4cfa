// The priority channel choices of the marine groups and the two in-place sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/setup/PriorityChannels.h"
#include "tests/pages/setup/SetupPageFixture.h"

namespace pages {
namespace {

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

struct IntSortCase {
    Ints list;
    // How many elements from the front take part, which may be fewer than the list holds or more.
    int n;
    Ints sorted;
};

// Elements from n on must stay where they are: with n = 3 the 0 behind 9, 5, 1 keeps its place
// although it is the smallest. An n beyond the end is cut to the size of the list.
TEST(SortIntegerList, SortsTheFirstNAscending) {
    const IntSortCase cases[] = {
        {{5, 3, 9, 1}, 4, {1, 3, 5, 9}},
        {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}, 11, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{4, 4, 1, 4, 1}, 5, {1, 1, 4, 4, 4}},
        {{1, 2, 3}, 3, {1, 2, 3}},
        {{7, 2}, 1, {7, 2}},              // one element: nothing to do
        {{7, 2}, 0, {7, 2}},              // none
        {{9, 5, 1, 0}, 3, {1, 5, 9, 0}},  // the element at n is not read
        {{3, 1, 2}, 10, {1, 2, 3}},       // n past the end sorts what there is
    };
    for (const IntSortCase& c : cases) {
        Ints list = c.list;
        SortIntegerList(list, c.n);
        EXPECT_EQ(list, c.sorted) << "n = " << c.n;
    }
}

struct TextSortCase {
    Texts list;
    int n;
    Texts sorted;
};

// A plain comparison of characters would put the lower case names before all the upper case ones.
// Here KV510-usa and kv510-eur stay together and the text after the hyphen decides. Texts that
// differ only in case keep the order they came in.
TEST(SortStringList, SortsTheFirstNDescendingIgnoringCase) {
    const TextSortCase cases[] = {
        {{"b", "A", "c"}, 3, {"c", "b", "A"}},
        {{"abc", "ABC"}, 2, {"abc", "ABC"}},  // equal: never exchanged
        {{"ABC", "abc"}, 2, {"ABC", "abc"}},
        {{"x", "a", "X", "b", "x"}, 5, {"x", "X", "x", "b", "a"}},  // equal ones not exchanged
        {{"KV510-usa", "kv490-eur", "KV490-usa", "kv510-eur"},
         4,
         {"KV510-usa", "kv510-eur", "KV490-usa", "kv490-eur"}},
        {{"a", "b", "c"}, 2, {"b", "a", "c"}},
        {{"a", "b"}, 1, {"a", "b"}},
        {{}, 0, {}},
    };
    for (const TextSortCase& c : cases) {
        Texts list = c.list;
        SortStringList(list, c.n);
        EXPECT_EQ(list, c.sorted) << "n = " << c.n;
    }
}

TEST(SwapValues, ExchangesIntegersAndTexts) {
    int a = 1, b = 2;
    SwapValues(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string s = "first", t = "second";
    SwapValues(s, t);
    EXPECT_EQ(s, "second");
    EXPECT_EQ(t, "first");
}

class PriorityListTest : public ::testing::Test {
  protected:
    void SetUp() override { StartNewData(0); }
};

struct CandidateCase {
    const char* what;
    Ints words;  // the image list; fewer than ten are filled with FF FF
    Ints candidates;
};

// The list holds 16-bit words, and an unused place reads as 65535. That falls under the same limit
// as 290, so no separate test for empty places is needed. Slots 18 and 32, channels 09 and 16, are
// added only where missing, so ten words holding neither give twelve candidates.
TEST_F(PriorityListTest, CandidatesComeFromTheImageWithChannels09And16Added) {
    const CandidateCase cases[] = {
        {"empty list", {}, {18, 32}},
        {"holds both", {32, 250, 18, 285}, {18, 32, 250, 285}},
        // The added channels are sorted among the others, not left at the end.
        {"lacks both", {100, 5}, {5, 18, 32, 100}},
        {"lacks 16", {18, 240, 2}, {2, 18, 32, 240}},
        {"duplicates kept", {40, 40, 18}, {18, 32, 40, 40}},
        {"290 and above are no channel", {289, 290, 0xFFFE, 0x7FFF, 0}, {0, 18, 32, 289}},
        {"a word of two bytes", {0x0101}, {18, 32, 257}},
        {"ten words", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18, 32}},
    };
    for (const CandidateCase& c : cases) {
        WritePriorityList(kPriorityListIntl, c.words);
        EXPECT_EQ(GetGroupChannelList(kPriorityListIntl), c.candidates) << c.what;
    }
}

TEST_F(PriorityListTest, EachGroupReadsItsOwnList) {
    WritePriorityList(kPriorityListUsa, {2});
    WritePriorityList(kPriorityListIntl, {4});
    WritePriorityList(kPriorityListCanada, {6});
    EXPECT_EQ(GetGroupChannelList(kPriorityListUsa), (Ints{2, 18, 32}));
    EXPECT_EQ(GetGroupChannelList(kPriorityListIntl), (Ints{4, 18, 32}));
    EXPECT_EQ(GetGroupChannelList(kPriorityListCanada), (Ints{6, 18, 32}));
}

// The left half is cut to its first two characters or filled up to two with blanks behind; the
// right half gives its last two and is not filled. So L and 5 become "L 5", and ABC and 123 become
// "Ab23". B, R, T and Y turn to lower case, while A and L stay as they are.
TEST(PriorityExpChannelText, ShowsTheDisplayHalvesInTheRadiosLetters) {
    struct Case {
        const char* left;
        const char* right;
        const char* text;
    };
    const Case cases[] = {
        {"L", "5", "L 5"}, {"BR", "12", "br12"}, {"", "", "  "},         {"AB", "", "Ab"},
        {"", "7", "  7"},  {"T", "Y", "t y"},    {"ABC", "123", "Ab23"},
    };
    for (const Case& c : cases) {
        ChannelRec rec;
        rec.CHDisplayL = c.left;
        rec.CHDisplayR = c.right;
        EXPECT_EQ(PriorityExpChannelText(rec), c.text) << c.left << "/" << c.right;
    }
}

class PriorityComboTest : public PriorityListTest {
  protected:
    ComboBox combo{nullptr, "cmbUsablePri", 0};
};

// The item data carries the slot number, with -1 for Off, so the choice need not be read back from
// the text. Filling selects nothing, which leaves that to the caller. The second fill shows that
// the old items are removed first.
TEST_F(PriorityComboTest, OffersTheEnabledCandidatesAfterOff) {
    WritePriorityList(kPriorityListUsa, {});
    gChUsa[18].Enable = gChUsa[32].Enable = true;
    FillPriorityCombo(combo, "USA");
    EXPECT_EQ(ItemTexts(combo), (Texts{"Off", "09", "16"}));
    EXPECT_EQ(ItemData(combo), (std::vector<long>{-1, 18, 32}));
    EXPECT_EQ(combo.ListIndex(), -1);

    gChUsa[18].Enable = gChUsa[32].Enable = false;
    FillPriorityCombo(combo, "USA");
    EXPECT_EQ(ItemTexts(combo), (Texts{"Off"}));
}

TEST_F(PriorityComboTest, OffersLmrExpChannelsByTheirDisplayButNoWeatherChannel) {
    // All four numbers are valid candidates, but the combo is stricter. 250 is looked up in the
    // expansion table as entry 11, 239 lower, and is offered only while that entry is enabled. 285
    // is left out.
    WritePriorityList(kPriorityListIntl, {32, 250, 18, 285});
    for (ChannelRec& rec : gChInt) rec.Enable = false;
    gChInt[18].Enable = gChInt[32].Enable = true;
    for (ChannelRec& rec : gData.ExpTable()) rec.Enable = false;
    gChExp[11].Enable = true;
    gChExp[11].CHDisplayL = "BR";
    gChExp[11].CHDisplayR = "12";
    FillPriorityCombo(combo, "INTL");
    EXPECT_EQ(ItemTexts(combo), (Texts{"Off", "09", "16", "br12"}));
    EXPECT_EQ(ItemData(combo), (std::vector<long>{-1, 18, 32, 250}));

    gChExp[11].Enable = false;
    FillPriorityCombo(combo, "INTL");
    EXPECT_EQ(ItemData(combo), (std::vector<long>{-1, 18, 32}));
}

// The caption picks both the priority list and the channel table, whatever its case. A caption of
// no marine group leaves just Off. With all channels disabled first, the added 18 and 32 drop out
// and each group shows its single channel.
TEST_F(PriorityComboTest, TheCaptionChoosesTheGroup) {
    WritePriorityList(kPriorityListUsa, {2});
    WritePriorityList(kPriorityListIntl, {4});
    WritePriorityList(kPriorityListCanada, {6});
    for (auto* table : {&gChUsa, &gChInt, &gChCan}) {
        for (ChannelRec& rec : *table) rec.Enable = false;
    }
    gChUsa[2].Enable = true;
    gChInt[4].Enable = true;
    gChCan[6].Enable = true;
    gChInt[2].Enable = true;  // another group's candidate is not offered
    struct Case {
        const char* caption;
        std::vector<long> data;
    };
    const Case cases[] = {
        {"USA", {-1, 2}}, {"usa", {-1, 2}}, {"INTL", {-1, 4}}, {"CANADA", {-1, 6}},
        {"LMR CH", {-1}}, {"EXP CH", {-1}}, {"", {-1}},        {"X", {-1}},
    };
    for (const Case& c : cases) {
        FillPriorityCombo(combo, c.caption);
        EXPECT_EQ(ItemData(combo), c.data) << c.caption;
    }
}

// The data is in ascending slot order, and a slot is not the channel number: slot 5 reads 02A and
// slot 100 reads 50.
TEST_F(PriorityComboTest, TheAddedChannelsStandInChannelOrder) {
    WritePriorityList(kPriorityListCanada, {100, 5});
    for (int slot : {5, 18, 32, 100}) gChCan[slot].Enable = true;
    FillPriorityCombo(combo, "CANADA");
    EXPECT_EQ(ItemData(combo), (std::vector<long>{-1, 5, 18, 32, 100}));
    EXPECT_EQ(ItemTexts(combo), (Texts{"Off", "02A", "09", "16", "50"}));
}

}  // namespace
}  // namespace pages
