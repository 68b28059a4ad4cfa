#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/Rules.h"
#include "tests/model/ExpectedModels.h"

namespace {

using expected_models::Expected;
using expected_models::InTable;

// Images are built by hand here, byte by byte, so that the rules are tested on their own.
void SetMsbBit(Image& im, int start, int k) {
    // Bit 0 of a bitmap is the highest bit of its first byte. For k = 9 this sets 0x40 in the byte
    // at start + 1. The bit is ORed in, so calls add up and none clears what an earlier one set.
    im[start + k / 8] |= static_cast<uint8_t>(0x80 >> (k % 8));
}
void SetUsable(Image& im, int g) {
    // The group bits run downwards: group 0 (USA) is bit 3 (0x08) and group 3 (LMR/EXP) is bit 0
    // (0x01).
    im[0x5D] |= static_cast<uint8_t>(1 << (3 - g));
}
void EnableMarine(Image& im, int g, int slot) {
    // The enable bitmaps of the three marine groups start at 0x100, 0x140 and 0x180. Each has 240
    // bits in 30 bytes, so slot 239 of USA is the lowest bit of 0x11D.
    SetMsbBit(im, 0x100 + 0x40 * g, slot);
}
void EnableExp(Image& im, int k) {
    // k counts from 0 within LMR/EXP, so k = 2 belongs to channel index 242.
    SetMsbBit(im, 0x1C2, k);
}
void EnableWx(Image& im, int k) {
    // k counts from 0 within weather, so k = 9 belongs to channel index 289.
    SetMsbBit(im, 0x1C0, k);
}
// The image uses both byte orders. The candidate lists from 0x60 are low byte first, while the
// channel words from 0x50 to 0x59 are high byte first and need PutBE and WordBE. Mixing them up
// turns 287 (0x011F) into 0x1F01.
void PutLE(Image& im, int at, int v) {
    im[at] = static_cast<uint8_t>(v & 0xFF);
    im[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
void PutBE(Image& im, int at, int v) {
    im[at] = static_cast<uint8_t>((v >> 8) & 0xFF);
    im[at + 1] = static_cast<uint8_t>(v & 0xFF);
}
int WordBE(const Image& im, int at) {
    return im[at] << 8 | im[at + 1];
}
int WordLE(const Image& im, int at) {
    return im[at] | im[at + 1] << 8;
}
int ListAt(int g, int j) {
    // Each group has ten words of two bytes, so the lists start at 0x60, 0x74 and 0x88 and end
    // before 0x9C. Entry 3 of group 1 is at 0x60 + 20 + 6 = 0x7A.
    return 0x60 + 20 * g + 2 * j;
}
void ClearLists(Image& im) {
    // Two 0xFF bytes form 0xFFFF, the empty entry. Zero bytes would not do, since 0 is a valid
    // channel index.
    for (int at = 0x60; at < 0x9C; ++at) im[at] = 0xFF;
}

// The tables get their full size but no enabled channel, and the candidate lists are empty. A
// fallback found by a test therefore comes from what that test has enabled.
RadioData MakeData() {
    RadioData d;
    d.chUsa.resize(240);
    d.chInt.resize(240);
    d.chCan.resize(240);
    d.chWx.resize(10);
    ClearLists(d.image);
    return d;
}

// ---- Usability tests ----

TEST(ChUsable, FollowsGroupBitAndEnableBitOfEachIndexRange) {
    // Channel 5 is enabled in USA and INTL, but only USA is usable, which separates the group bit
    // from the enable bit. Indexes 4 and 6 are neighbours in the same byte and would pass if the
    // bit order were wrong. The group argument matters for marine indexes only: 242 is usable even
    // with group 9.
    Image im{};
    SetUsable(im, 0);  // USA
    SetUsable(im, 2);  // CANADA; INTL not usable
    SetUsable(im, 3);  // LMR/EXP
    EnableMarine(im, 0, 5);
    EnableMarine(im, 0, 239);
    EnableMarine(im, 1, 5);
    EnableMarine(im, 2, 0);
    EnableExp(im, 2);
    EnableWx(im, 9);
    struct Case {
        int idx, group;
        bool usable;
    } cases[] = {
        {-1, 0, false},  {5, 0, true},    {6, 0, false},   {4, 0, false},     {239, 0, true},
        {5, 1, false},   {0, 2, true},    {5, 2, false},   {0, 3, false},     {5, -1, false},
        {242, 1, true},  {242, 9, true},  {241, 0, false}, {289, 0, true},    {289, 1, true},
        {288, 0, false}, {290, 0, false}, {291, 0, false}, {65535, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsChUsable(im, c.idx, c.group), c.usable) << "idx " << c.idx << " group " << c.group;
    }
}

TEST(ChUsable, LmrExpNeedsGroupThreeWeatherNeedsNoGroup) {
    Image im{};
    EnableExp(im, 0);
    EnableWx(im, 0);
    EXPECT_FALSE(IsChUsable(im, 240, 0));
    EXPECT_TRUE(IsChUsable(im, 280, 0));
    // Index 240 was refused above with its enable bit already set, so the group bit is the only
    // change that can make it usable. Weather has no such bit, and 280 passed without it.
    SetUsable(im, 3);
    EXPECT_TRUE(IsChUsable(im, 240, 0));
}

TEST(ChUsable, EachTestIsFalseOutsideItsRangeEvenWithEveryBitSet) {
    Image im;
    // With all bits set, no bit test can fail, so a false result below can only come from a range
    // check. Without these checks, index 240 of a marine group would be read from the bytes behind
    // its bitmap.
    im.fill(0xFF);
    EXPECT_TRUE(IsMarineChUsable(im, 239, 2));
    EXPECT_FALSE(IsMarineChUsable(im, 240, 0));
    EXPECT_FALSE(IsMarineChUsable(im, -1, 0));
    EXPECT_FALSE(IsMarineChUsable(im, 0, 3));
    EXPECT_TRUE(IsExpChUsable(im, 39));
    EXPECT_FALSE(IsExpChUsable(im, 40));
    EXPECT_FALSE(IsExpChUsable(im, -1));
    EXPECT_TRUE(IsWxChUsable(im, 9));
    EXPECT_FALSE(IsWxChUsable(im, 10));
    EXPECT_FALSE(IsWxChUsable(im, -1));
    EXPECT_FALSE(IsChUsable(im, 290, 0));
    EXPECT_FALSE(IsChUsable(im, 65535, 0));
}

TEST(FindFirstEnabled, MarineThenLmrExpThenNone) {
    RadioData d = MakeData();
    EXPECT_EQ(FindFirstEnabledChAnyGroup(d, 1), -1);
    d.chExp[40].Enable = true;
    // The records of chExp count from 1, so record n has channel index 239 + n: record 40 gives
    // 279 and record 3 gives 242.
    EXPECT_EQ(FindFirstEnabledChAnyGroup(d, 1), 279);
    d.chExp[3].Enable = true;
    EXPECT_EQ(FindFirstEnabledChAnyGroup(d, 1), 242);
    d.chInt[17].Enable = true;
    d.chInt[200].Enable = true;
    d.chUsa[3].Enable = true;
    // A marine channel of the asked group comes before LMR/EXP, and the lowest slot wins, here 17
    // before 200. Group 2 has no enabled marine channel, so it still gets 242.
    EXPECT_EQ(FindFirstEnabledChAnyGroup(d, 1), 17);
    EXPECT_EQ(FindFirstEnabledChAnyGroup(d, 0), 3);
    EXPECT_EQ(FindFirstEnabledChAnyGroup(d, 2), 242);
    // A group outside 0-2 finds nothing, although LMR/EXP channels are enabled and would serve as
    // fallback for a valid group.
    EXPECT_EQ(FindFirstEnabledChAnyGroup(d, 3), -1);
    EXPECT_EQ(FindFirstEnabledChAnyGroup(d, -1), -1);
}

TEST(FindFirstEnabled, UnbuiltTablesAndWeather) {
    RadioData d;  // channel tables not built
    EXPECT_EQ(FindFirstEnabledChAnyGroup(d, 0), -1);
    EXPECT_EQ(FindFirstEnabledWx(d), -1);
    // The list is made longer than the ten weather channels, so the search must stop at ten by its
    // own limit and not at the size of the list.
    d.chWx.resize(12);
    d.chWx[11].Enable = true;  // beyond the ten weather channels
    EXPECT_EQ(FindFirstEnabledWx(d), -1);
    d.chWx[6].Enable = true;
    EXPECT_EQ(FindFirstEnabledWx(d), 6);
}

TEST(ValidateIndex, KeepsUsableIndexOtherwiseFirstEnabled) {
    RadioData d = MakeData();
    SetUsable(d.image, 0);
    SetUsable(d.image, 3);
    // The image enables slot 9 and the records enable slot 4. A result of 9 thus shows that the
    // index was accepted by the image bits, and 4 that it was replaced from the records.
    EnableMarine(d.image, 0, 9);
    EnableExp(d.image, 1);
    EnableWx(d.image, 2);
    d.chUsa[4].Enable = true;
    d.chWx[7].Enable = true;
    EXPECT_EQ(ValidateChIndex(d, 9, 0), 9);
    EXPECT_EQ(ValidateChIndex(d, 241, 0), 241);
    EXPECT_EQ(ValidateChIndex(d, 10, 0), 4);
    EXPECT_EQ(ValidateChIndex(d, 65535, 0), 4);
    EXPECT_EQ(ValidateChIndex(d, 241, 3), -1);  // no such marine group
    // Weather indexes count from 0 here, not from 280. Index 12 is beyond the ten channels and is
    // replaced just like a channel that is not enabled.
    EXPECT_EQ(ValidateWxIndex(d, 2), 2);
    EXPECT_EQ(ValidateWxIndex(d, 3), 7);
    EXPECT_EQ(ValidateWxIndex(d, 12), 7);
}

// ---- Last channel and last group ----

TEST(FixLastChGroup, MovesToNextUsableGroupInCyclicOrder) {
    // From group 1 with 0 and 2 usable the next one is 2, not the lowest, and from group 2 the
    // search wraps to 0. The group stays as it is if no marine group is usable, also when only
    // LMR/EXP (3) is, and a group byte outside 0-2, such as 5, is not touched.
    struct Case {
        int group;
        std::vector<int> usable;
        int expected;
    } cases[] = {
        {0, {0}, 0},    {0, {1, 2}, 1}, {0, {2}, 2}, {1, {0, 2}, 2}, {1, {0}, 0},
        {2, {0, 1}, 0}, {2, {1}, 1},    {1, {}, 1},  {1, {3}, 1},    {5, {0}, 5},
    };
    for (const Case& c : cases) {
        Image im{};
        for (int g : c.usable) SetUsable(im, g);
        im[0x46] = static_cast<uint8_t>(c.group);
        FixLastChGroup(im);
        EXPECT_EQ(im[0x46], c.expected) << "group " << c.group;
    }
}

struct LastChCase {
    const char* name;
    uint8_t mode, group, wx;
    std::function<void(RadioData&)> arrange;
    // The words at 0x50 and 0x52 are preset to 0x1234 and 0x5678, so an expected value of this
    // kind means that the word was not written.
    int expGroup, expWx, expWord50, expWord52;
};

class FixLastChannelModes : public ::testing::TestWithParam<LastChCase> {};

TEST_P(FixLastChannelModes, WritesTheValidatedLastChannel) {
    const LastChCase& c = GetParam();
    RadioData d = MakeData();
    d.image[0x47] = c.mode;
    d.image[0x46] = c.group;
    d.image[0x48] = c.wx;
    // These values differ from the channel in the records on purpose: a result of 40 must come
    // from LastDisplayCH, and an unchanged word can be recognised.
    PutBE(d.image, 0x50, 0x1234);  // as encoded
    PutBE(d.image, 0x52, 0x5678);
    // The case may change image and records here, before the copy is taken, so the comparison at
    // the end covers only what FixLastChannel does.
    c.arrange(d);
    RadioData before = d;
    FixLastChannel(d, 5);
    EXPECT_EQ(d.image[0x46], c.expGroup);
    EXPECT_EQ(d.image[0x48], c.expWx);
    EXPECT_EQ(WordBE(d.image, 0x50), c.expWord50);
    EXPECT_EQ(WordBE(d.image, 0x52), c.expWord52);
    // The records the words were encoded from keep their values.
    EXPECT_EQ(d.setup.Common, before.setup.Common);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixLastChannelModes,
                         ::testing::Values(LastChCase{"UsableLastChannelKept", 0, 0, 0,
                                                      [](RadioData& d) {
                                                          // The channel is kept, yet both words change from
                                                          // their preset values to 40: the function writes the
                                                          // validated index even when it needed no
                                                          // replacement.
                                                          SetUsable(d.image, 0);
                                                          EnableMarine(d.image, 0, 40);
                                                          d.setup.Common.LastDisplayCH = 40;
                                                      },
                                                      0, 0, 40, 40},
                                           LastChCase{"GroupMovesAndChannelIsUsableThere", 0, 0, 0,
                                                      [](RadioData& d) {
                                                          // Group 0 is not usable, so group 1 takes over. The
                                                          // channel is checked in the new group, which shows
                                                          // that the group has to be settled before the
                                                          // channel.
                                                          SetUsable(d.image, 1);
                                                          EnableMarine(d.image, 1, 10);
                                                          d.setup.Common.LastDisplayCH = 10;
                                                      },
                                                      1, 0, 10, 10},
                                           LastChCase{"GroupMovesAndFirstEnabledSlotOfNewGroup", 0, 0, 0,
                                                      [](RadioData& d) {
                                                          // Channel 10 is not enabled in INTL. The replacement
                                                          // is the first enabled slot of the new group, 7, and
                                                          // not slot 2, which belongs to the USA group just
                                                          // left.
                                                          SetUsable(d.image, 1);
                                                          d.chUsa[2].Enable = true;
                                                          d.chInt[7].Enable = true;
                                                          d.chInt[9].Enable = true;
                                                          d.setup.Common.LastDisplayCH = 10;
                                                      },
                                                      1, 0, 7, 7},
                                           LastChCase{"NoMarineChannelFallsToLmrExpChannel3", 0, 2, 0,
                                                      [](RadioData& d) {
                                                          // No marine channel of CANADA is enabled, so the
                                                          // search goes on to LMR/EXP, where record 3 gives
                                                          // 239 + 3 = 242 = 0x00F2. Record 7 comes later and
                                                          // is not used.
                                                          SetUsable(d.image, 2);
                                                          d.chExp[3].Enable = true;
                                                          d.chExp[7].Enable = true;
                                                          d.setup.Common.LastDisplayCH = 32;
                                                      },
                                                      2, 0, 0x00F2, 0x00F2},
                                           LastChCase{"NoEnabledChannelAnywhereKeepsWords", 0, 0, 0,
                                                      [](RadioData& d) {
                                                          // The search ends with -1. It must not be stored, as
                                                          // it would put 0xFFFF into both words, so they keep
                                                          // their encoded values.
                                                          SetUsable(d.image, 0);
                                                          d.setup.Common.LastDisplayCH = 32;
                                                      },
                                                      0, 0, 0x1234, 0x5678},
                                           LastChCase{"GroupByteOutOfRangeKeepsEverything", 0, 7, 0,
                                                      [](RadioData& d) {
                                                          // Group 7 is neither moved to a usable group nor
                                                          // used for a search, so group byte and words stay
                                                          // even though USA has an enabled channel.
                                                          SetUsable(d.image, 0);
                                                          d.chUsa[2].Enable = true;
                                                          d.setup.Common.LastDisplayCH = 32;
                                                      },
                                                      7, 0, 0x1234, 0x5678},
                                           LastChCase{"WeatherIndexOutOfRangeBecomesFirstEnabled", 1, 0, 12,
                                                      [](RadioData& d) {
                                                          // In mode 1 the weather byte 0x48 is validated.
                                                          // Index 12 is out of range and becomes 4, the first
                                                          // enabled record; the word at 0x50 gets the same
                                                          // number, while the one at 0x52 keeps its value.
                                                          d.chWx[4].Enable = true;
                                                          d.chWx[8].Enable = true;
                                                      },
                                                      0, 4, 4, 0x5678},
                                           LastChCase{"WeatherNoneEnabledKeepsBoth", 1, 0, 12,
                                                      [](RadioData&) {}, 0, 12, 0x1234, 0x5678},
                                           LastChCase{"UsableWeatherIndexWrittenAsIndexNotChannel", 1, 0, 3,
                                                      [](RadioData& d) {
                                                          // The image bit makes index 3 usable, so enabled
                                                          // record 0 is not taken. The word at 0x50 gets 3 and
                                                          // not 283, the index of this channel in the common
                                                          // range.
                                                          EnableWx(d.image, 3);
                                                          d.chWx[0].Enable = true;
                                                      },
                                                      0, 3, 3, 0x5678},
                                           LastChCase{"OtherModeKeepsLastChannelBytes", 2, 0, 12,
                                                      [](RadioData& d) {
                                                          // Group 1 and two enabled channels are offered as
                                                          // replacements, but with mode 2 neither the group,
                                                          // the weather index nor the two words may change.
                                                          SetUsable(d.image, 1);
                                                          d.chInt[7].Enable = true;
                                                          d.chWx[1].Enable = true;
                                                      },
                                                      0, 12, 0x1234, 0x5678}),
                         [](const ::testing::TestParamInfo<LastChCase>& info) {
                             // The case name becomes part of the test name, so each one must be
                             // unique and consist of characters that Google Test accepts, without
                             // spaces.
                             return std::string(info.param.name);
                         });

// FixLastChannel may change 0x46, 0x48, 0x50-0x59, the candidate lists and 0x1FA, and of the records
// only PriorityCH of groups 0-2, and those only on the models that correct the priority channels (and
// on an index outside the table).
TEST(FixLastChannelScope, TouchesOnlyTheBytesAndRecordsItMayChange) {
    std::set<int> mayChange{0x46, 0x48, 0x1FA};
    for (int at = 0x50; at <= 0x59; ++at) mayChange.insert(at);
    for (int at = 0x60; at <= 0x9B; ++at) mayChange.insert(at);
    std::mt19937 rng(7);
    for (int model = -1; model <= kModelCount; ++model) {
        for (uint8_t mode : {0, 1, 2}) {
            RadioData d = MakeData();
            for (auto& b : d.image) b = static_cast<uint8_t>(rng());
            d.image[0x47] = mode;
            d.image[0x46] = static_cast<uint8_t>(rng() % 3);
            d.image[0x48] = static_cast<uint8_t>(rng() % 12);
            for (int k = 0; k < 240; k += 17) d.chCan[k].Enable = true;
            d.chWx[5].Enable = true;
            for (int g = 0; g < 3; ++g) d.setup.UsableGroup[g].PriorityCH = 65535;
            d.setup.Common.LastDisplayCH = 100;
            RadioData before = d;
            FixLastChannel(d, model);
            for (int at = 0; at < kImageSize; ++at) {
                if (!mayChange.count(at)) {
                    ASSERT_EQ(d.image[at], before.image[at]) << "model " << model << " offset " << at;
                }
            }
            const bool prioritiesFixed = !InTable(model) || Expected(model).priorityChannelsCorrected;
            for (int g = 0; g < 3; ++g) {
                int word = WordBE(d.image, 0x54 + 2 * g);
                if (prioritiesFixed) {
                    EXPECT_EQ(d.setup.UsableGroup[g].PriorityCH, -1);
                    EXPECT_EQ(word, 0xFFFF);
                } else {
                    EXPECT_EQ(d.setup.UsableGroup[g].PriorityCH, 65535);
                    EXPECT_EQ(word, WordBE(before.image, 0x54 + 2 * g));
                }
                d.setup.UsableGroup[g].PriorityCH = before.setup.UsableGroup[g].PriorityCH;
            }
            d.image = before.image;
            EXPECT_EQ(d, before) << "records changed, model " << model;
        }
    }
}

TEST(FixLastChannelScope, WrapperWorksOnProgramData) {
    ResetProgramState();
    gChUsa.resize(240);
    gImage[0x47] = 0;
    gImage[0x46] = 0;
    SetUsable(gImage, 0);
    gChUsa[12].Enable = true;
    gSetup.UsableGroup[1].PriorityCH = 65535;
    // Model 4 is one of those whose priority channels are corrected, so the -1 below shows that
    // the wrapper passes on the model and works on gSetup itself and not on a copy.
    gModelType = 4;
    FixLastChannel();
    EXPECT_EQ(WordBE(gImage, 0x50), 12);
    EXPECT_EQ(gSetup.UsableGroup[1].PriorityCH, -1);
    ResetProgramState();
}

// ---- Candidate lists and priority channels ----

TEST(PriorityLists, ClearsEveryEntryNotUsableInItsGroup) {
    Image im{};
    ClearLists(im);
    SetUsable(im, 0);  // USA usable, INTL not, CANADA usable, LMR/EXP not
    SetUsable(im, 2);
    EnableMarine(im, 0, 20);
    EnableMarine(im, 1, 20);
    EnableMarine(im, 2, 21);
    EnableExp(im, 0);
    EnableWx(im, 1);
    for (int g = 0; g < 3; ++g) {
        // The same words go into all three lists, so the differences in the result come from the
        // group bits and bitmaps alone. 290 and 291 lie beyond the last weather index, 289.
        PutLE(im, ListAt(g, 0), 291);
        PutLE(im, ListAt(g, 1), 20);
        PutLE(im, ListAt(g, 2), 281);  // enabled weather channel 2
        PutLE(im, ListAt(g, 3), 240);  // LMR/EXP group not usable
        PutLE(im, ListAt(g, 4), 21);
        PutLE(im, ListAt(g, 5), 282);  // weather channel not enabled
        PutLE(im, ListAt(g, 9), 290);
    }
    ValidatePriorityLists(im);
    // Slot 20 survives only in USA and slot 21 only in CANADA. INTL has slot 20 enabled but is not
    // usable, so it loses it. Weather index 281 stays in all three lists because it depends on no
    // group.
    const int expected[3][10] = {
        {0xFFFF, 20, 281, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
        {0xFFFF, 0xFFFF, 281, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
        {0xFFFF, 0xFFFF, 281, 0xFFFF, 21, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
    };
    for (int g = 0; g < 3; ++g) {
        for (int j = 0; j < 10; ++j) EXPECT_EQ(WordLE(im, ListAt(g, j)), expected[g][j]) << g << "/" << j;
    }
    EXPECT_EQ(im[0x9C], 0);  // nothing beyond the lists

    SetUsable(im, 3);
    // The first pass has overwritten this entry with 0xFFFF, so it must be put back. It now stays,
    // although INTL itself is still not usable, since index 240 depends on the LMR/EXP group.
    PutLE(im, ListAt(1, 3), 240);
    ValidatePriorityLists(im);
    EXPECT_EQ(WordLE(im, ListAt(1, 3)), 240);
}

TEST(PriorityLists, ReadGivesFallbacksThenTheChannelWordsInOrder) {
    Image im{};
    ClearLists(im);
    PutLE(im, ListAt(1, 0), 287);  // 1F 01
    PutLE(im, ListAt(1, 2), 290);
    PutLE(im, ListAt(1, 3), 0);
    PutLE(im, ListAt(1, 9), 245);
    PutLE(im, ListAt(0, 0), 5);  // another group's list
    // 0x74 is the list of group 1. Slots 32 and 18, channels 16 and 09, come first, then the
    // entries in their order. 0xFFFF and 290 are left out, while 0 is kept as a valid slot.
    EXPECT_EQ(ReadPriorityChList(im, 0x74), (std::vector<int>{32, 18, 287, 0, 245}));
    EXPECT_EQ(ReadPriorityChList(im, 0x88), (std::vector<int>{32, 18}));
    // A list of 20 bytes does not fit at this offset or at -2, so only the two fallbacks are
    // returned. The bytes there are zero and would show up as channel 0 if they were read.
    EXPECT_EQ(ReadPriorityChList(im, kImageSize - 4), (std::vector<int>{32, 18}));
    EXPECT_EQ(ReadPriorityChList(im, -2), (std::vector<int>{32, 18}));
}

struct PriorityCase {
    const char* name;
    int group, priority;
    // Called with the tested group switched off but the other two usable, so a case that needs the
    // group must call SetUsable again.
    std::function<void(Image&, int g)> arrange;
    int expected;
};

class FixPriority : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(FixPriority, FallsBackAndWritesTheWord) {
    const PriorityCase& c = GetParam();
    RadioData d = MakeData();
    // Each group starts with its own usable priority channel, 60, 61 or 62. The groups that are
    // not tested must keep theirs, so a correction written to the wrong group is noticed.
    for (int g = 0; g < 3; ++g) {
        d.setup.UsableGroup[g].PriorityCH = 60 + g;
        EnableMarine(d.image, g, 60 + g);
        SetUsable(d.image, g);
    }
    // Clears the usable bit of the tested group only; for group 1 the mask is 0xFB. A group that
    // stays unusable keeps its channel 50 unchecked, while the same channel in a usable group is
    // replaced if it is not enabled.
    d.image[0x5D] &= static_cast<uint8_t>(~(1 << (3 - c.group)));
    d.setup.UsableGroup[c.group].PriorityCH = c.priority;
    c.arrange(d.image, c.group);
    FixPriorityCh(d);
    EXPECT_EQ(d.setup.UsableGroup[c.group].PriorityCH, c.expected);
    // The record holds -1 for none, but the word in the image is 0xFFFF, so the two need separate
    // expected values.
    EXPECT_EQ(WordBE(d.image, 0x54 + 2 * c.group), c.expected < 0 ? 0xFFFF : c.expected);
    for (int g = 0; g < 3; ++g) {
        if (g == c.group) continue;
        EXPECT_EQ(d.setup.UsableGroup[g].PriorityCH, 60 + g);
        EXPECT_EQ(WordBE(d.image, 0x54 + 2 * g), 60 + g);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixPriority,
    ::testing::Values(
        PriorityCase{"NoneStaysNoneInUnusableGroup", 1, 65535, [](Image&, int) {}, -1},
        PriorityCase{"NoneStaysNoneInUsableGroup", 2, 65535, [](Image& im, int g) { SetUsable(im, g); }, -1},
        PriorityCase{"MinusOneStaysNone", 0, -1, [](Image& im, int g) { SetUsable(im, g); }, -1},
        PriorityCase{"KeptInUnusableGroup", 1, 50, [](Image&, int) {}, 50},
        PriorityCase{"UsableKept", 2, 50,
                     [](Image& im, int g) {
                         // Slot 32 is enabled too, which shows that the fallbacks are not
                         // consulted while the channel itself is usable.
                         SetUsable(im, g);
                         EnableMarine(im, g, 50);
                         EnableMarine(im, g, 32);
                     },
                     50},
        PriorityCase{"FallsBackToChannel16", 2, 50,
                     [](Image& im, int g) {
                         // Both fallbacks are enabled and 32 wins, because channel 16 comes before
                         // channel 09 in the list.
                         SetUsable(im, g);
                         EnableMarine(im, g, 32);
                         EnableMarine(im, g, 18);
                     },
                     32},
        PriorityCase{"FallsBackToChannel09", 1, 50,
                     [](Image& im, int g) {
                         // Slot 32 is enabled for USA only. The fallbacks are tested in the group
                         // being corrected, here INTL, so the next one, 18, is taken.
                         SetUsable(im, g);
                         EnableMarine(im, g, 18);
                         EnableMarine(im, 0, 32);  // channel 16 usable only in another group
                     },
                     18},
        PriorityCase{"FallsBackToListInOrder", 0, 50,
                     [](Image& im, int g) {
                         // The candidates are 32, 18, 45, 284 and 44, as 291 is dropped on
                         // reading. The first three are not enabled for USA, and 284 is weather
                         // channel 280 + 4, enabled above, so it is chosen before the marine slot
                         // 44.
                         SetUsable(im, g);
                         EnableMarine(im, g, 44);
                         EnableWx(im, 4);
                         PutLE(im, ListAt(g, 0), 291);
                         PutLE(im, ListAt(g, 1), 45);  // not enabled
                         PutLE(im, ListAt(g, 2), 284);
                         PutLE(im, ListAt(g, 3), 44);
                     },
                     284},
        PriorityCase{"ListOfAnotherGroupNotUsed", 2, 50,
                     [](Image& im, int g) {
                         // Weather channel 284 is usable from any group, but it stands in the list
                         // of group 1 while group 2 is corrected. It is therefore never offered as
                         // a candidate, and the result is none.
                         SetUsable(im, g);
                         EnableWx(im, 4);
                         PutLE(im, ListAt(1, 0), 284);
                     },
                     -1},
        PriorityCase{"NothingUsableGivesNone", 1, 50, [](Image& im, int g) { SetUsable(im, g); }, -1}),
    [](const ::testing::TestParamInfo<PriorityCase>& info) { return std::string(info.param.name); });

TEST(PriorityLists, FindUsableOutsideRangesAndGroups) {
    Image im{};
    SetUsable(im, 0);
    EnableMarine(im, 0, 32);
    // An index outside 0-289 counts as no channel and gives -1 at once, although the list offers a
    // usable one. 289 is within the range but not enabled, so there the list is used.
    EXPECT_EQ(FindUsablePriorityCh(im, 290, 0, {32}), -1);
    EXPECT_EQ(FindUsablePriorityCh(im, -5, 0, {32}), -1);
    EXPECT_EQ(FindUsablePriorityCh(im, 289, 0, {32}), 32);
    EXPECT_EQ(FindUsablePriorityCh(im, 10, 0, {}), -1);
    EXPECT_EQ(FindUsablePriorityCh(im, 10, 7, {32}), 10);  // a group without a usable bit
}

// ---- ATIS mode bits ----

TEST(AtisModeBits, OffOneWithoutCallSignsTwoWithThem) {
    struct Case {
        int model;
        uint8_t atisUsable;  // 0x1F9
        // Offset of a byte to set in the call sign table, which has 20 entries of 8 bytes from
        // 0x3100. Only the first bytes of an entry count: byte 2 of entry 19 marks a call sign,
        // byte 3 of entry 5 does not.
        int callSignByte;    // -1: none
        uint8_t expected;
    } cases[] = {
        {0, 0x80, -1, 0x40},
        {0, 0x80, 0x3100, 0x80},
        {3, 0x8F, 0x3100 + 8 * 19 + 2, 0x80},  // killer bits play no part
        {0, 0xF0, -1, 0x55},
        {3, 0xF0, 0x3101, 0xAA},
        {0, 0x50, 0x3100 + 8 * 5 + 3, 0x11},  // Display bytes do not count as a call sign
        {0, 0x00, 0x3100, 0x00},
    };
    for (const Case& c : cases) {
        Image im;
        // 0xFF means an empty call sign entry, so the image starts without any. The mode byte gets
        // 0x3C, so that bits left over from before would show in the result.
        im.fill(0xFF);
        im[0x1F9] = c.atisUsable;
        im[0x1FA] = 0x3C;
        if (c.callSignByte >= 0) im[c.callSignByte] = 0x31;
        UpdateAtisModeBits(im, c.model);
        // Each usable group, from bit 7 down to bit 4 of 0x1F9, controls two bits of 0x1FA from
        // the top: 00 off, 01 without call signs, 10 with them. 0x50 has the second and fourth
        // group on, which gives 00 01 00 01 = 0x11.
        EXPECT_EQ(im[0x1FA], c.expected) << "model " << c.model << " usable " << int(c.atisUsable);
    }
}

TEST(AtisModeBits, OtherModelsLeaveTheByte) {
    for (int model = -1; model <= kModelCount; ++model) {
        if (InTable(model) && Expected(model).atisModeBits) continue;
        Image im;
        im.fill(0xFF);
        im[0x1F9] = 0xF0;
        im[0x1FA] = 0x3C;
        UpdateAtisModeBits(im, model);
        EXPECT_EQ(im[0x1FA], 0x3C) << "model " << model;
    }
}

// ---- Image checks ----

class HexFileLen : public ::testing::Test {
  protected:
    void SetUp() override {
        // The directory name combines the seed of the run with the address of the fixture object,
        // which tells apart fixtures that exist at the same time.
        dir_ = std::filesystem::temp_directory_path() /
               ("km_hexlen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(dir_);
    }
    // Google Test also calls this after a failed assertion, so the files are removed in that case
    // as well.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path MakeFile(size_t size) {
        auto path = dir_ / (std::to_string(size) + ".hex");
        // The stream is a temporary object that is closed at the end of this statement, so the
        // file has its full size on disk before the path is returned. Binary mode keeps the byte
        // count free from line-end conversion.
        std::ofstream(path, std::ios::binary) << std::string(size, '\xFF');
        return path;
    }
    std::filesystem::path dir_;
};

TEST_F(HexFileLen, LengthMustEqualTheModelsImageSize) {
    auto small = MakeFile(8192), big = MakeFile(16384), short16 = MakeFile(16383), empty = MakeFile(0);
    for (int model = -1; model <= kModelCount; ++model) {
        const int size = InTable(model) ? Expected(model).imageSize : 0;
        EXPECT_EQ(IsHexFileLenOk(small, model), size == 8192) << model;
        EXPECT_EQ(IsHexFileLenOk(big, model), size == 16384) << model;
        EXPECT_FALSE(IsHexFileLenOk(short16, model)) << model;
        EXPECT_FALSE(IsHexFileLenOk(empty, model)) << model;
    }
    EXPECT_FALSE(IsHexFileLenOk(dir_ / "missing.hex", 0));
    EXPECT_FALSE(IsHexFileLenOk(dir_, 0));
    gModelType = 1;
    EXPECT_TRUE(IsHexFileLenOk(small));
    gModelType = 5;
    EXPECT_TRUE(IsHexFileLenOk(big));
}

TEST(Checksum, LowByteOfTheSumOfTheRange) {
    Image im{};
    for (int at = 0x42; at <= 0x5E; ++at) im[at] = 0xFF;
    // The bytes just before and after the range hold 1. Taking in either of them would give 0xE4
    // instead of 0xE3. The range of 29 bytes runs from 0x42 to 0x5E.
    im[0x41] = 0x01;
    im[0x5F] = 0x01;
    EXPECT_EQ(CalcChecksum8(im, 0x42, 29), (29 * 255) & 0xFF);  // 0xE3
    im[0x42] = 0x10;
    EXPECT_EQ(CalcChecksum8(im, 0x42, 29), (28 * 255 + 0x10) & 0xFF);
    const uint8_t bytes[] = {0x80, 0x90, 0x05};
    // The sum is 0x115, of which only the low byte 0x15 remains.
    EXPECT_EQ(CalcChecksum8(bytes, 0, 3), 0x15);
    EXPECT_EQ(CalcChecksum8(bytes, 1, 1), 0x90);
    EXPECT_EQ(CalcChecksum8(bytes, 2, 0), 0x05);   // one byte at least
    EXPECT_EQ(CalcChecksum8(bytes, 1, 10), 0x95);  // never reads past the end
    EXPECT_EQ(CalcChecksum8(bytes, 5, 2), 0x00);
}

TEST(DestinationBits, BitFiveFromValueBitFourClearedOthersKept) {
    struct Case {
        uint8_t before;
        int v;
        uint8_t after;
    } cases[] = {{0x00, 1, 0x20}, {0xFF, 1, 0xEF}, {0xFF, 0, 0xCF}, {0x30, -1, 0x00}, {0x04, 2, 0x04}};
    for (const Case& c : cases) {
        Image im{};
        im[0xA8] = c.before;
        SetDestinationBits(im, c.v);
        EXPECT_EQ(im[0xA8], c.after) << "v " << c.v;
        EXPECT_EQ(im[0xA7], 0);
        EXPECT_EQ(im[0xA9], 0);
    }
}

TEST(ExpandCode, EnabledFromBitTwoDigitsFromNibbles) {
    Image im{};
    // 0xFB has bit 2 clear, and clear means enabled. Each nibble of the two code bytes is one
    // digit, and a nibble above 9 reads as 0, so 0x12 0x3A gives "1230" and 0xF9 0x05 gives
    // "0905".
    im[0xA8] = 0xFB;
    im[0xAE] = 0x12;
    im[0xAF] = 0x3A;
    bool enabled = false;
    std::string code = "junk";
    DecodeExpandCode(im, enabled, code);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(code, "1230");
    im[0xA8] = 0x04;
    im[0xAE] = 0xF9;
    im[0xAF] = 0x05;
    DecodeExpandCode(im, enabled, code);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(code, "0905");
}

TEST(ExpandCode, EncodeWritesTheInvertedBitAndFourBcdDigits) {
    struct Case {
        bool enabled;
        std::string code;
        uint8_t ae, af;
        // Often differs from the input, because the text is stored as a four-digit number. Short
        // codes get leading zeros, "98765" keeps its first four digits, and reading stops at a
        // letter, so "12ab" is 12 and "ab12" is 0. Blanks are passed over, fractions are rounded
        // ("9.5" gives 10) and a negative number becomes 0.
        std::string readBack;
    } cases[] = {
        {true, "1234", 0x12, 0x34, "1234"},  {false, "0905", 0x09, 0x05, "0905"},
        {true, "12", 0x00, 0x12, "0012"},    {true, "", 0x00, 0x00, "0000"},
        {true, "98765", 0x98, 0x76, "9876"}, {true, "12ab", 0x00, 0x12, "0012"},
        {true, "ab12", 0x00, 0x00, "0000"},  {true, " 7 1", 0x00, 0x71, "0071"},
        {true, "1.20", 0x00, 0x01, "0001"},  {true, "9.5", 0x00, 0x10, "0010"},
        {true, "-123", 0x00, 0x00, "0000"},
    };
    for (const Case& c : cases) {
        Image im{};
        im.fill(0x5A);
        // The byte starts with all other bits equal to the opposite of the bit to be written, so
        // 0xFB and 0x04 prove that bit 2 alone was changed.
        im[0xA8] = c.enabled ? 0xFF : 0x00;
        EncodeExpandCode(im, c.enabled, c.code);
        EXPECT_EQ(im[0xA8], c.enabled ? 0xFB : 0x04) << c.code;
        EXPECT_EQ(im[0xAE], c.ae) << c.code;
        EXPECT_EQ(im[0xAF], c.af) << c.code;
        EXPECT_EQ(im[0xAD], 0x5A);
        EXPECT_EQ(im[0xB0], 0x5A);
        // Starts with the wrong value, so the check below passes only if decoding really writes
        // the flag.
        bool enabled = !c.enabled;
        std::string code;
        DecodeExpandCode(im, enabled, code);
        EXPECT_EQ(enabled, c.enabled) << c.code;
        EXPECT_EQ(code, c.readBack);
    }
}

// ---- Record utilities ----

TEST(CopyChRec, CopiesTheMarinePartOnly) {
    // Each field is given a value other than its default, so a field that is not copied can be
    // told from one that is. A field added to ChannelRec should be set here too, and listed below
    // if it is not part of the copy.
    ChannelRec src;
    src.Position = 7;
    src.Enable = true;
    src.LowPower = true;
    src.TXPower = 2;
    src.ClockShift = true;
    src.PowUp = true;
    src.Duplex = true;
    src.DuplexAllowed = true;
    src.TxEnable = true;
    src.DispayA = true;
    src.ScanMemory = true;
    src.ChTag = "HARBOUR";
    src.Scramble = 5;
    src.RxOnly = true;
    src.Narrow = true;
    src.TxDCS = 3;
    src.RxDCS = 4;
    src.TxCTCSS = 5;
    src.RxCTCSS = 6;
    src.RxComp = true;
    src.CHDisplayL = "AB";
    src.CHDisplayR = "CD";
    src.Txfreq = 156.05;
    src.Rxfreq = 160.65;
    src.ScrambleAllowed = true;
    src.LmrExp = true;
    src.Group = {true, true, true};

    ChannelRec dst;
    // A value that is neither the default nor that of the source. It shows that the fields outside
    // the marine part are left alone and not cleared.
    dst.CHDisplayL = "ZZ";
    CopyChRec(dst, src);
    // The expected result is the source with the fields that are not copied put back to those of
    // the untouched target. What is not listed below, such as Scramble and RxOnly, is thereby
    // expected to be copied.
    ChannelRec marine = src;
    ChannelRec untouched;
    untouched.CHDisplayL = "ZZ";
    marine.Narrow = untouched.Narrow;
    marine.TxDCS = untouched.TxDCS;
    marine.RxDCS = untouched.RxDCS;
    marine.TxCTCSS = untouched.TxCTCSS;
    marine.RxCTCSS = untouched.RxCTCSS;
    marine.RxComp = untouched.RxComp;
    marine.CHDisplayL = untouched.CHDisplayL;
    marine.CHDisplayR = untouched.CHDisplayR;
    marine.Txfreq = untouched.Txfreq;
    marine.Rxfreq = untouched.Rxfreq;
    marine.ScrambleAllowed = untouched.ScrambleAllowed;
    marine.LmrExp = untouched.LmrExp;
    marine.Group = untouched.Group;
    EXPECT_EQ(dst, marine);
}

TEST(ExpRecInUse, LmrByEnableExpByGroups) {
    // For an LMR record only Enable decides, so three set groups do not make a disabled one count
    // as in use. For an EXP record only the groups decide, and one of them is enough even if
    // Enable is false.
    struct Case {
        bool lmr, enable;
        std::array<bool, 3> groups;
        bool inUse;
    } cases[] = {
        {true, true, {false, false, false}, true},   {true, false, {true, true, true}, false},
        {false, true, {false, false, false}, false}, {false, false, {false, false, true}, true},
        {false, false, {true, false, false}, true},  {false, false, {false, false, false}, false},
    };
    for (const Case& c : cases) {
        ChannelRec rec;
        rec.LmrExp = c.lmr;
        rec.Enable = c.enable;
        rec.Group = c.groups;
        EXPECT_EQ(IsExpRecInUse(rec), c.inUse) << "lmr " << c.lmr << " enable " << c.enable;
    }
}

TEST(GroupFlags, SetDefaultAndClear) {
    ChannelRec rec;
    SetGroupFlags(rec, {true, false, true});
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{true, false, true}));
    // The default replaces all three flags and does not add to them: the first flag, set just
    // before, is off afterwards and only the third stays on.
    SetGroupFlagsDefault(rec);
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{false, false, true}));
    ClearGroupFlags(rec);
    EXPECT_EQ(rec.Group, (std::array<bool, 3>{false, false, false}));
}

TEST(EmptyGroups, OnlyGroupsWithoutEnabledChannelsBecomeUnusable) {
    RadioData d = MakeData();
    // All groups start as usable, so a false value below was written by ClearEmptyGroups. The
    // LMR/EXP group is held in two places, UsableGroup[3] and ExpGroup, and both have to be
    // cleared.
    for (auto& g : d.setup.UsableGroup) g.Usable = true;
    d.setup.ExpGroup.Usable = true;
    // One enabled channel in the last slot is enough to keep INTL, so the search must cover the
    // whole table.
    d.chInt[239].Enable = true;
    ClearEmptyGroups(d);
    EXPECT_FALSE(d.setup.UsableGroup[0].Usable);
    EXPECT_TRUE(d.setup.UsableGroup[1].Usable);
    EXPECT_FALSE(d.setup.UsableGroup[2].Usable);
    EXPECT_FALSE(d.setup.UsableGroup[3].Usable);
    EXPECT_FALSE(d.setup.ExpGroup.Usable);
    // A group number outside the known ones is not reported as empty, so a caller that clears
    // empty groups does not act on it.
    EXPECT_FALSE(IsGroupTableEmpty(d, 4));
    EXPECT_FALSE(IsGroupTableEmpty(d, -1));
}

}  // namespace
