// Counting and cutting texts by characters: what a character is, also in a damaged text, and the cuts
// and fills the boxes, the image's text fields and the reports make with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TextChars.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(TextChars, ACharacterIsASequenceAndEveryStrayByteIsOneOfItsOwn) {
    struct Case {
        const char* text;
        Pieces chars;
    };
    const Case cases[] = {
        {"", {}},
        {"a\xC3\xA9"
         "b",
         {"a", "\xC3\xA9", "b"}},
        {"\xE6\x97\xA5\xF0\x9F\x98\x80", {"\xE6\x97\xA5", "\xF0\x9F\x98\x80"}},
        {"\x80"
         "A",
         {"\x80", "A"}},                       // a continuation byte at the start
        {"A\x80\x80", {"A", "\x80", "\x80"}},  // continuation bytes no lead announced
        {"\xC3"
         "A",
         {"\xC3", "A"}},                       // a sequence cut short does not swallow the next character
        {"A\xE2\x82", {"A", "\xE2", "\x82"}},  // nor is it merged at the end of the text
        {"\xFF\x80", {"\xFF", "\x80"}},        // no lead byte at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitChars(c.text), c.chars) << c.text;
        EXPECT_EQ(CountChars(c.text), static_cast<int>(c.chars.size())) << c.text;
        EXPECT_EQ(DecodeChars(c.text).size(), c.chars.size()) << c.text;
    }
}

TEST(TextChars, CutsAndFillsCountCharactersNotBytes) {
    const std::string ete = "\xC3\x89T\xC3\x89";  // "ÉTÉ"
    EXPECT_EQ(FirstChars(ete, 2), "\xC3\x89T");
    EXPECT_EQ(LastChars(ete, 2), "T\xC3\x89");
    EXPECT_EQ(FirstChars(ete, 9), ete);
    EXPECT_EQ(LastChars(ete, 9), ete);
    EXPECT_EQ(FirstChars(ete, 0), "");
    EXPECT_EQ(LastChars(ete, -1), "");

    EXPECT_EQ(PadRight("\xC3\xA9", 3), "\xC3\xA9  ");
    EXPECT_EQ(PadRight("\xC3\xA9xy", 2), "\xC3\xA9x");
    EXPECT_EQ(PadRight("", 2), "  ");
    EXPECT_EQ(PadLeft("\xC3\xA9", 3), "  \xC3\xA9");
    EXPECT_EQ(PadLeft("AB\xC3\xA9", 2), "B\xC3\xA9");
    EXPECT_EQ(PadLeft("", 2), "  ");
    EXPECT_EQ(PadLeft("AB", 0), "");

    // A damaged text is cut between its stray bytes as between characters.
    EXPECT_EQ(FirstChars("\x80"
                         "AB",
                         1),
              "\x80");
    EXPECT_EQ(LastChars("A\x80", 1), "\x80");
    EXPECT_EQ(PadRight("\xC3", 2), "\xC3 ");
}

TEST(TextChars, CodePointsRoundTrip) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(DecodeChars(text), (std::vector<char32_t>{U'a', U'\u00E9', U'\u20AC', U'\U0001F600'}));
    EXPECT_EQ(EncodeChars(DecodeChars(text)), text);
    EXPECT_EQ(DecodeChars("\x80"), (std::vector<char32_t>{0x80}));
}

TEST(TextChars, LetterCaseChangesOnlyTheAsciiLetters) {
    // Digits, signs, the bytes beside the letter ranges and every byte of a UTF-8 sequence stay as they are.
    const std::string mixed = "az AZ 09 @[`{ _-. \xC3\xA9\xC3\x89 \xE0\xFF";
    EXPECT_EQ(ToUpperAscii(mixed), "AZ AZ 09 @[`{ _-. \xC3\xA9\xC3\x89 \xE0\xFF");
    EXPECT_EQ(ToLowerAscii(mixed), "az az 09 @[`{ _-. \xC3\xA9\xC3\x89 \xE0\xFF");
    EXPECT_EQ(ToUpperAscii(""), "");
    EXPECT_EQ(ToUpperAscii('q'), 'Q');
    EXPECT_EQ(ToUpperAscii('\xE9'), '\xE9');
    EXPECT_EQ(ToLowerAscii('Q'), 'q');
    EXPECT_EQ(ToLowerAscii('\xC9'), '\xC9');
}

TEST(TextChars, ComparingIgnoringCaseFoldsOnlyTheAsciiLetters) {
    EXPECT_TRUE(EqualsIgnoringCaseAscii("Europe_01FE.ini", "EUROPE_01fe.INI"));
    EXPECT_TRUE(EqualsIgnoringCaseAscii("", ""));
    EXPECT_FALSE(EqualsIgnoringCaseAscii("ab", "abc"));
    EXPECT_FALSE(EqualsIgnoringCaseAscii("\xC3\xA9", "\xC3\x89"));  // "é" and "É" are other bytes
    EXPECT_FALSE(EqualsIgnoringCaseAscii("@", "`"));                // 0x40 and 0x60 are no letters

    EXPECT_TRUE(LessIgnoringCaseAscii("alpha", "Bravo"));
    EXPECT_FALSE(LessIgnoringCaseAscii("Bravo", "alpha"));
    EXPECT_FALSE(LessIgnoringCaseAscii("AB", "ab"));
    EXPECT_FALSE(LessIgnoringCaseAscii("ab", "AB"));
    EXPECT_TRUE(LessIgnoringCaseAscii("ab", "ABC"));
    // Letters compare as small letters: "_" (0x5F) sorts before "A" as before "a".
    EXPECT_TRUE(LessIgnoringCaseAscii("_", "A"));
    // Other bytes by their unsigned value: a UTF-8 lead byte after every ASCII character.
    EXPECT_TRUE(LessIgnoringCaseAscii("z", "\xC3\xA9"));
}

}  // namespace
