// The ".dat" parser, the profile-style lookup of section MAIN, the code page conversion and the number
// forms of the files.
#include <gtest/gtest.h>

#include <cmath>

#include "files/Cp1252.h"
#include "files/DatNumbers.h"
#include "files/IniParser.h"

namespace {

TEST(IniParser, KeepsSectionsAndKeysAsTheFileHoldsThem) {
    IniFile ini;
    ParseIniText(
        "before=1\r\n[ one ] trailing\r\n a = x \r\n\r\nno equals\r\n=nokey\r\nb=#y\r\n[ONE]\r\nA=second\r\n"
        "[]\r\nlost=1\r\n[open\r\nlost2=1\r\n[two]\nk[1]=v\r[last]",
        ini);
    const auto& s = ini.Sections();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].Name, "ONE");
    ASSERT_EQ(s[0].Keys.size(), 2u);
    EXPECT_EQ(s[0].Keys[0].Key, "A");
    EXPECT_EQ(s[0].Keys[0].Value, "x");
    EXPECT_EQ(s[0].Keys[1].Value, "y");
    EXPECT_TRUE(s[0].Keys[1].Marked);
    // "[]" and "[open" are no headers; they and their keys are skipped until the next header.
    EXPECT_EQ(s[1].Name, "ONE");
    ASSERT_EQ(s[1].Keys.size(), 1u);
    EXPECT_EQ(s[2].Name, "TWO");
    ASSERT_EQ(s[2].Keys.size(), 1u);
    EXPECT_EQ(s[2].Keys[0].Key, "K[1]");  // a key line stays a key line even with "["
    EXPECT_EQ(s[3].Name, "LAST");
    EXPECT_TRUE(s[3].Keys.empty());

    // The first section of the name that holds the key, the first key of the name in it.
    EXPECT_EQ(GetIniValue(ini, "one", "a"), "x");
    EXPECT_EQ(GetIniValue(ini, "One", "B"), "y");
    EXPECT_EQ(GetIniValue(ini, "ONE", "lost"), "");
    EXPECT_EQ(GetIniValue(ini, "nothing", "a"), "");
}

TEST(IniParser, ADuplicateKeyOrSectionDoesNotHideTheFirst) {
    IniFile ini;
    ParseIniText("[S]\r\nk=1\r\nk=2\r\n[S]\r\nk=3\r\nm=4\r\n", ini);
    EXPECT_EQ(GetIniValue(ini, "S", "k"), "1");
    EXPECT_EQ(GetIniValue(ini, "S", "m"), "4");  // found in the second section of the name
}

TEST(IniParser, TheProfileLookupReadsTheFirstSectionOnly) {
    IniFile ini;
    const std::string longValue(200, '7');
    using namespace std::string_literals;
    ParseIniText(
        "[MAIN]\r\nMODEL=##X\r\nSEL1=\r\nLONG=" + longValue + "\r\nNUL=a\0b\r\n[MAIN]\r\nMODELTYPE=5\r\n"s,
        ini);
    EXPECT_EQ(GetIniString(ini, "MAIN", "MODEL"), "#X");  // the profile value keeps its marks; one is removed
    EXPECT_EQ(GetIniString(ini, "MAIN", "SEL1"), "");
    EXPECT_EQ(GetIniString(ini, "MAIN", "MODELTYPE"), "");  // not in the first MAIN section
    EXPECT_EQ(GetIniString(ini, "MAIN", "LONG"), longValue.substr(0, 127));
    EXPECT_EQ(GetIniString(ini, "MAIN", "NUL"), "a");  // the service's buffer ends at a NUL
    EXPECT_EQ(GetIniString(ini, "OTHER", "MODEL"), "");
}

TEST(IniParser, TrimAtNul) {
    EXPECT_EQ(TrimAtNul(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(TrimAtNul(std::string("\0abc", 4)), "");
    EXPECT_EQ(TrimAtNul("abc"), "");  // no NUL at all
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    EXPECT_EQ(Cp1252ToUtf8("\x80\xE9\x9F"),
              "\xE2\x82\xAC\xC3\xA9\xC5\xB8");  // euro sign, e acute, Y diaeresis
}

TEST(Cp1252, WhatItCannotHoldBecomesAQuestionMark) {
    EXPECT_EQ(Utf8ToCp1252("a\xE6\x97\xA5z"), "a?z");  // one character, one mark
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");  // outside the basic plane
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");              // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");         // overlong form
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");    // surrogate
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC 5"), "\x80 5");
}

TEST(DatNumbers, FrequenciesAreWrittenInTheGeneralForm) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {156.05, "156.05"},
        {156.0 + 0.05 * 17, "156.85"},
        {161.6375, "161.6375"},
        {0.1 + 0.2, "0.3"},
        {-12.5, "-12.5"},
        {1e-5, "1E-05"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {NAN, "0"},
        {INFINITY, "0"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(FormatDatNumber(v), text) << v;
}

TEST(DatNumbers, NumbersAreReadWithAFullStopOrAComma) {
    const std::pair<const char*, double> good[] = {
        {"156.05", 156.05}, {"156,05", 156.05}, {"-3", -3},      {"+7", 7},
        {".5", 0.5},        {"5.", 5},          {"1E-05", 1e-5}, {"2e3", 2000},
    };
    for (const auto& [text, v] : good) {
        auto r = ParseDatNumber(text);
        ASSERT_TRUE(r) << text;
        EXPECT_EQ(*r, v) << text;
    }
    for (const char* bad : {"", " 1", "1 ", "1.2.3", "1,2,3", "abc", "1x", "&H10", "1e999", "-", ".", "e5"}) {
        EXPECT_FALSE(ParseDatNumber(bad)) << bad;
    }
    EXPECT_EQ(ParseLeadingNumber("12abc").value_or(-1), 12);
    EXPECT_EQ(ParseLeadingNumber("12,5").value_or(-1), 12);  // the leading form knows only the full stop
    EXPECT_FALSE(ParseLeadingNumber("x12"));
    EXPECT_EQ(ParseLeadingHexOrNumber("&HfF"), 255);
    EXPECT_EQ(ParseLeadingHexOrNumber("&H"), 0);
    EXPECT_EQ(ParseLeadingHexOrNumber("none"), 0);
    EXPECT_EQ(RoundToRange(2.5, 0, 9).value_or(-1), 2);
    EXPECT_EQ(RoundToRange(3.5, 0, 9).value_or(-1), 4);
    EXPECT_FALSE(RoundToRange(9.6, 0, 9));
    EXPECT_FALSE(RoundToRange(NAN, 0, 9));
}

}  // namespace
