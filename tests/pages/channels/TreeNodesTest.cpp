// The tree's node keys as the pages, the dispatcher and the tree build read and write them, and the
// channel node texts.
#include <gtest/gtest.h>

#include <string>

#include "model/State.h"
#include "pages/channels/TreeNodes.h"
#include "tests/pages/channels/EnableMark.h"

namespace pages {
namespace {

// Pins how the text of a node key turns into a list, an entry number and a node label. TreeKey
// sorts a key by its leading letters and reads the entry from what follows, and TreeKey::Of writes
// keys that must read back the same. ChannelNodeText takes such a key to a channel record and
// gives nullopt when the key, the record or its plan position leads nowhere. No page is needed:
// the tests use literal keys and a locally built RadioData and MarinePlan.
TEST(TreeKeyTest, ListsByTheirLettersInTheTreesCase) {
    struct Case {
        const char* key;
        KeyList list;
        bool listNode;
    };
    // Belonging to a list and being its list node are separate answers: PU and LMRChannel are list
    // nodes, while SMx and a bare E belong to a list without being its node. A leading blank or
    // small letters put a key outside every list.
    const Case cases[] = {
        {"PU", KeyList::Usa, true},        {"PU 16", KeyList::Usa, false},
        {"PI 3", KeyList::Intl, false},    {"PC", KeyList::Can, true},
        {"PW", KeyList::Weather, true},    {"SM 2", KeyList::MemoryIds, false},
        {"SG", KeyList::GroupIds, true},   {"SMx", KeyList::MemoryIds, false},
        {"L 3", KeyList::Lmr, false},      {"LMRChannel", KeyList::Lmr, true},
        {"E 7", KeyList::Exp, false},      {"ExpChannel", KeyList::Exp, true},
        {"E", KeyList::Exp, false},        {"pu 3", KeyList::None, false},
        {"l 3", KeyList::None, false},     {"General", KeyList::None, false},
        {"Program", KeyList::None, false}, {"", KeyList::None, false},
        {" PU 3", KeyList::None, false},   {"P", KeyList::None, false},
    };
    for (const Case& c : cases) {
        const TreeKey key(c.key);
        EXPECT_EQ(key.List(), c.list) << c.key;
        EXPECT_EQ(key.IsListNode(), c.listNode) << c.key;
    }
    EXPECT_TRUE(TreeKey("PC 4").IsMarine());
    EXPECT_FALSE(TreeKey("PW").IsMarine());
}

// The plain constructor gives None for "pu 3"; AnyCase accepts such letters, and the number is
// read as usual, so "sm 4" names entry 4.
TEST(TreeKeyTest, AnyCaseTakesTheLettersInEveryCase) {
    EXPECT_EQ(TreeKey::AnyCase("pu").List(), KeyList::Usa);
    EXPECT_TRUE(TreeKey::AnyCase("pu").IsListNode());
    EXPECT_TRUE(TreeKey::AnyCase("Sg").IsListNode());
    EXPECT_EQ(TreeKey::AnyCase("sm 4").Entry(), 4);
    EXPECT_TRUE(TreeKey::AnyCase("lmrchannel").IsListNode());
    EXPECT_TRUE(TreeKey::AnyCase("EXPCHANNEL").IsListNode());
    EXPECT_FALSE(TreeKey::AnyCase("pu 1").IsListNode());
}

// The number is read from the third character on whatever the letters; an entry needs digits there.
TEST(TreeKeyTest, NumbersAndEntries) {
    struct Case {
        const char* key;
        double number;
        int entry;
    };
    // Number gives 0 when it finds no digits, so only Entry tells "SM" (-1) from "SM 0" (0).
    // Blanks between digits are skipped, so "PC 2 3" is entry 23, and "PU 16x" stops at the x.
    // Halves go to the even neighbour: 1.5 and 2.5 both give entry 2.
    const Case cases[] = {
        {"PU 32", 32, 32},  {"L 7", 7, 7},         {"E  5", 5, 5},
        {"SM 0", 0, 0},     {"SM 41", 41, 41},     {"SM", 0, -1},
        {"SM x", 0, -1},    {"SM -1", -1, -1},     {"SG x1", 0, -1},
        {"PU", 0, -1},      {"LMRChannel", 0, -1}, {"PU 1.5", 1.5, 2},
        {"PC 2.5", 2.5, 2}, {"PC 2 3", 23, 23},    {"PU 16x", 16, 16},
        {"L 12", 12, 12},   {"PU\t4", 4, 4},       {"E 9999999", 9999999, -1},
    };
    for (const Case& c : cases) {
        const TreeKey key(c.key);
        EXPECT_EQ(key.Number(), c.number) << c.key;
        EXPECT_EQ(key.Entry(), c.entry) << c.key;
    }
}

// A number too long for a double names no entry, and reading it does not throw.
TEST(TreeKeyTest, HugeNumbersNameNoEntry) {
    // Four hundred nines lie beyond the largest double, about 1.8e308, so the number overflows
    // with either sign.
    EXPECT_EQ(TreeKey("PU " + std::string(400, '9')).Entry(), -1);
    EXPECT_EQ(TreeKey("PU -" + std::string(400, '9')).Entry(), -1);
    EXPECT_EQ(TreeKey("PU +3").Entry(), 3);
}

TEST(TreeKeyTest, KeysOfEntriesReadBack) {
    for (KeyList list : {KeyList::Usa, KeyList::Intl, KeyList::Can, KeyList::Lmr, KeyList::Exp,
                         KeyList::MemoryIds, KeyList::GroupIds}) {
        // A one-letter list still has its number at the third character, as in "L 3", so one
        // reading rule serves both key lengths.
        const std::string text = TreeKey::Of(list, 17);
        const TreeKey key(text);
        EXPECT_EQ(key.List(), list) << text;
        EXPECT_EQ(key.Entry(), 17) << text;
        EXPECT_FALSE(key.IsListNode()) << text;
    }
    EXPECT_EQ(TreeKey::Of(KeyList::Usa, 16), "PU 16");
    EXPECT_EQ(TreeKey::Of(KeyList::Lmr, 3), "L 3");
    EXPECT_EQ(TreeKey::Of(KeyList::MemoryIds, 2), "SM 2");
    EXPECT_EQ(TreeKey::Letters(KeyList::Weather), "PW");
    EXPECT_EQ(TreeKey::Letters(KeyList::None), "");
}

TEST(ChannelNodeTextTest, TextsOfTheChannelNodes) {
    RadioData d;
    MarinePlan plan;
    InitChannelPlan(plan);
    InitChTable(d.chUsa, plan);
    InitChTable(d.chCan, plan);
    EXPECT_EQ(ChannelNodeText(TreeKey("PU 32"), true, d, 4, plan),
              std::optional<std::string>("CH16" + kEnableMark));
    EXPECT_EQ(ChannelNodeText(TreeKey("PC 3"), false, d, 4, plan), std::optional<std::string>("CH01A"));
    EXPECT_EQ(ChannelNodeText(TreeKey("L 4"), true, d, 4, plan),
              std::optional<std::string>("LMR4" + kEnableMark));
    EXPECT_EQ(ChannelNodeText(TreeKey("L 4"), false, d, 0, plan), std::optional<std::string>("EXP4"));
    EXPECT_EQ(ChannelNodeText(TreeKey("E 40"), true, d, 5, plan),
              std::optional<std::string>("EXP40" + kEnableMark));
    // Keys of no channel, and records outside their table or the plan.
    for (const char* key : {"PU", "PU 240", "PI 3", "L 0", "E 41", "PW", "SM 1", "General"}) {
        EXPECT_EQ(ChannelNodeText(TreeKey(key), true, d, 4, plan), std::nullopt) << key;
    }
    d.chUsa[5].Position = -1;
    EXPECT_EQ(ChannelNodeText(TreeKey("PU 5"), true, d, 4, plan), std::nullopt);
}

}  // namespace
}  // namespace pages
