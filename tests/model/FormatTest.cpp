#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "model/DecimalRound.h"
#include "model/Format.h"
#include "model/Lists.h"
#include "tests/model/ExpectedModels.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// ---- The rounding rule ----

TEST(DecimalRounding, HalfAwayFromZeroOnFifteenSignificantDigits) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    // A value is first taken to fifteen significant digits and then rounded as a decimal.
    // 150.00625 is held slightly low, and rounding its binary value would give 150.0062; at
    // fifteen digits it is 150.006250000000, a tie, and becomes 150.0063. 150.00624999 still
    // differs within those digits and stays below the tie.
    const Case cases[] = {
        {150.00625, 4, "150.0063"},  // held as 150.00624999999999..., still a tie
        {150.01875, 4, "150.0188"},  // held as 150.01875000000001...
        {150.03125, 4, "150.0313"},  // exact in binary
        {150.00624999, 4, "150.0062"},
        {150.0062500001, 4, "150.0063"},
        {156.79999999999998, 4, "156.8000"},
        {156.80000000000018, 3, "156.800"},
        {156.0125, 3, "156.013"},
        {0.00005, 4, "0.0001"},
        {0.00004999, 4, "0.0000"},
        {0.0005, 3, "0.001"},
        {199.99995, 4, "200.0000"},  // the carry runs through every digit
        {999.9996, 3, "1000.000"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {1234.5, -2, "1235"},  // a negative count of places counts as none
        {0.0, 4, "0.0000"},
        {-150.00625, 4, "-150.0063"},  // away from zero below zero too
        {-150.00624999, 4, "-150.0062"},
        {-0.00005, 4, "-0.0001"},
        {-0.00004, 4, "0.0000"},  // no sign on a rounded zero
        {-0.0, 3, "0.000"},
        {1e20, 2, "100000000000000000000.00"},
        {1.23456789e-10, 12, "0.000000000123"},
        {kNaN, 4, ""},
        {kInf, 4, ""},
        {-kInf, 4, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundDecimalHalfAway(c.v, c.decimals), c.text) << c.v;
}

TEST(DecimalRounding, UnitsOfTheLastPlace) {
    // The same rounding, returned as a whole number of last places: 150.00625 at four decimals is
    // 1500063 units of 0.0001.
    EXPECT_EQ(RoundDecimalUnits(150.00625, 4), 1500063);
    EXPECT_EQ(RoundDecimalUnits(150.01875, 4), 1500188);
    EXPECT_EQ(RoundDecimalUnits(156.79999999999998, 4), 1568000);
    EXPECT_EQ(RoundDecimalUnits(0.00005, 4), 1);
    EXPECT_EQ(RoundDecimalUnits(-150.00625, 4), -1500063);
    EXPECT_EQ(RoundDecimalUnits(-0.00004, 4), 0);
    // 1e15 at four decimals would need 1e19 units, while a signed 64-bit integer ends near
    // 9.22e18.
    EXPECT_EQ(RoundDecimalUnits(1e15, 4), std::nullopt);  // beyond 64 bits
    EXPECT_EQ(RoundDecimalUnits(kNaN, 4), std::nullopt);
    EXPECT_EQ(RoundDecimalUnits(kInf, 0), std::nullopt);
}

// ---- Frequencies ----

struct FreqTextCase {
    double f;
    const char* text;
};

TEST(FormatFreq, ThreeDecimalsWithThreeIntegerDigits) {
    // Dashes depend on the value before rounding: 0.0004 is positive and shows as "000.000",
    // whereas zero, negative and non-finite values show dashes. The integer part is padded to
    // three digits but may grow to four.
    const FreqTextCase cases[] = {
        {0.0, "---.---"},
        {-1.0, "---.---"},
        {kNaN, "---.---"},
        {156.8, "156.800"},
        {99.5, "099.500"},
        {156.80000000000018, "156.800"},  // channel 16 as built by repeated additions
        {156.79999999999998, "156.800"},
        {158.97500000000068, "158.975"},
        {156.0125, "156.013"},  // half away from zero on the decimal value
        {156.0124, "156.012"},
        {0.001, "000.001"},
        {0.0004, "000.000"},
        {999.9996, "1000.000"},
        {1234.5, "1234.500"},
        {150.0625, "150.063"},  // ties whatever their binary error
        {150.1875, "150.188"},
        {150.3125, "150.313"},
        {0.0005, "000.001"},
        {0.00005, "000.000"},
        {199.9995, "200.000"},
        {199.99949999, "199.999"},
        {kInf, "---.---"},
    };
    for (const FreqTextCase& c : cases) EXPECT_EQ(FormatFreq3(c.f), c.text) << c.f;
}

TEST(FormatFreq, EveryThreeDecimalTieRoundsUp) {
    // Each value half-way between two 1 kHz steps, as the double nearest to it.
    for (int64_t k = 0; k < 400000; ++k) {
        // For k = 156012 this is 312025 / 2000 = 156.0125, which must show as 156.013. The loop
        // covers 0.0005 to 399.9995.
        double f = static_cast<double>(2 * k + 1) / 2000.0;
        // Adding 1000000 and dropping the leading 1 keeps the leading zeros: k = 156012 gives
        // 1156013, then "156013", and the point goes in before the last three digits.
        std::string expected = std::to_string(1000000 + k + 1).substr(1);  // k + 1 thousandths
        expected.insert(expected.size() - 3, ".");
        // A fatal assertion stops at the first wrong value instead of reporting up to 400,000 of
        // them.
        ASSERT_EQ(FormatFreq3(f), expected) << f;
    }
}

TEST(FormatFreq, HiddenFrequencyShowsDashes) {
    // The flag hides even a valid frequency; when it is clear, the usual rule still turns zero
    // into dashes.
    EXPECT_EQ(FormatFreq3If(156.8, true), "---.---");
    EXPECT_EQ(FormatFreq3If(156.8, false), "156.800");
    EXPECT_EQ(FormatFreq3If(0.0, false), "---.---");
}

TEST(FormatFreq, FourDecimalsAfterTheRasterRounding) {
    // The value is rounded to units of 100 Hz and kept if that count is a multiple of 50 (5 kHz)
    // or 125 (12.5 kHz); otherwise it drops to the 5 kHz step below. 150.00625 becomes 1500063, is
    // on neither raster, and shows as 150.0050. 0.00005 becomes 1 unit and drops to "000.0000",
    // not dashes, because the input was positive.
    const FreqTextCase cases[] = {
        {0.0, "---.----"},
        {-3.0, "---.----"},
        {156.0125, "156.0125"},  // 12.5 kHz raster: kept
        {150.0031, "150.0000"},  // off the raster: down to 5 kHz
        {150.00625, "150.0050"},
        {156.025, "156.0250"},
        {158.97500000000068, "158.9750"},
        {99.995, "099.9950"},
        {156.01245, "156.0125"},  // its four decimals lie on the 12.5 kHz raster:
                                  // shown as stored
        {150.00505, "150.0050"},  // 150.0051 is off the raster
        {150.00495, "150.0050"},
        {150.00625, "150.0050"},
        {156.79999999999998, "156.8000"},
        {0.00005, "000.0000"},
        {199.99995, "200.0000"},
        {kNaN, "---.----"},
    };
    for (const FreqTextCase& c : cases) EXPECT_EQ(FormatFreq4(c.f), c.text) << c.f;

    double f = 150.0031;
    EXPECT_EQ(FormatFreq4(f), "150.0000");
    EXPECT_EQ(f, 150.0031);  // showing a value never changes it
}

TEST(FormatFreq, RoundFreqStepKeepsRasterValuesAndMovesOthersDown) {
    struct Case {
        double f, expected;
    };
    // The 100 Hz rounding only decides whether a value is on the raster; a value that passes comes
    // back as stored, so 150.00495 stays 150.00495 and does not become 150.005. Moving down means
    // towards minus infinity, which is why -150.0031 goes to -150.005.
    const Case cases[] = {
        {156.0125, 156.0125},  // 12.5 kHz
        {156.025, 156.025},    // 5 kHz
        {156.80000000000018, 156.80000000000018},
        {150.00004, 150.00004},  // within 50 Hz of the raster
        {150.00005, 150.0},      // a tie: 150.0001, off the raster
        {150.0031, 150.0},
        {150.00625, 150.005},  // 6.25 kHz raster
        {150.0099, 150.005},
        {150.00505, 150.005},    // a tie: 150.0051, off the raster
        {150.00495, 150.00495},  // a tie: 150.0050, on the raster
        {156.01245, 156.01245},  // a tie: 156.0125
        {156.79999999999998, 156.79999999999998},
        {-150.0031, -150.005},
        {0.0, 0.0},
    };
    // Moved values are recomputed and may differ in their last bits, hence the tolerance. The
    // exact comparisons below pin the values that must come back untouched.
    for (const Case& c : cases) EXPECT_NEAR(RoundFreqStep(c.f), c.expected, 1e-9) << c.f;
    EXPECT_EQ(RoundFreqStep(156.0125), 156.0125);
    EXPECT_EQ(RoundFreqStep(150.00495), 150.00495);
    // NaN never equals itself, so it needs isnan where infinity can be compared directly.
    EXPECT_TRUE(std::isnan(RoundFreqStep(kNaN)));
    EXPECT_EQ(RoundFreqStep(kInf), kInf);
    EXPECT_EQ(RoundFreqStep(1e300), 1e300);  // beyond any count of 100 Hz: left as it is
}

TEST(FormatFreq, Step25k) {
    // 25 kHz is 250 units of 100 Hz: 156.025 gives 1560250, a multiple, while 156.0125 gives
    // 1560125, which is not.
    EXPECT_TRUE(IsStep25k(156.025));
    EXPECT_TRUE(IsStep25k(156.80000000000018));
    EXPECT_TRUE(IsStep25k(162.55));
    EXPECT_FALSE(IsStep25k(156.0125));
    EXPECT_FALSE(IsStep25k(156.005));
    EXPECT_FALSE(IsStep25k(kNaN));
    EXPECT_FALSE(IsStep25k(kInf));
    EXPECT_FALSE(IsStep25k(1e300));
    EXPECT_TRUE(IsStep25k(156.02495));   // a tie: 156.0250
    EXPECT_FALSE(IsStep25k(156.02505));  // a tie: 156.0251, as the image stores it
    EXPECT_TRUE(IsStep25k(156.79999999999998));
}

// The texts never take a regional decimal separator, neither the C library's nor the C++ one's.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits, so a stream using this facet
    // would write 1156.8 as "1.156,800".
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormatFreq, DecimalPointWhateverTheLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer behind the
    // returned pointer.
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    // The first installed locale is taken. If none is installed, the C locale stays as it was and
    // only the C++ facet below puts the helpers to the test.
    for (const char* n : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, n) != nullptr) break;
    }
    // The locale owns the facet and deletes it with its last reference, so there is no matching
    // delete here.
    const std::locale savedCpp = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // Four integer digits are used so that a thousands separator would show as well as a decimal
    // comma.
    const std::string f3 = FormatFreq3(1156.8), f4 = FormatFreq4(156.0125);
    const std::vector<std::string> offsets = BuildTimeOffsetList();
    const std::vector<std::string> tones = LoadCtcssList();
    std::locale::global(savedCpp);
    // Must follow the C++ restore, since installing a named global C++ locale also sets the C
    // locale.
    std::setlocale(LC_ALL, savedC.c_str());
    EXPECT_EQ(f3, "1156.800");
    EXPECT_EQ(f4, "156.0125");
    EXPECT_EQ(offsets[24], "+12:00");
    EXPECT_EQ(tones[13], "100.0Hz");
}

// ---- Flags and codes ----

TEST(FlagTexts, SetAndClear) {
    struct Case {
        std::string (*fn)(bool);
        const char* set;
        const char* clear;
    };
    // Where the clear text is dashes, it is as wide as the set text, so columns stay aligned; the
    // trailing space in "N " is part of that.
    const Case cases[] = {
        {GetStrHiLow, "Hi", "Low"}, {GetStrOnOff, "On", "Off"}, {GetStrEnable, "ENABLE", "------"},
        {GetStrTx, "TX", "--"},     {GetStrLow, "LOW", "---"},  {GetStrUp, "UP", "--"},
        {GetStrDup, "DUP", "---"},  {GetStrMem, "MEM", "---"},  {GetStrCmp, "CMP", "---"},
        {GetStrNarrow, "N ", "--"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.fn(true), c.set);
        EXPECT_EQ(c.fn(false), c.clear);
    }
    // True maps to 1, not to -1.
    EXPECT_EQ(BoolToVariant(true), 1);
    EXPECT_EQ(BoolToVariant(false), 0);
    // The first flag decides alone when set. Otherwise the second chooses between blanks and
    // dashes of the same width.
    EXPECT_EQ(GetStrUse(true, true), "USE");
    EXPECT_EQ(GetStrUse(true, false), "USE");
    EXPECT_EQ(GetStrUse(false, true), "   ");
    EXPECT_EQ(GetStrUse(false, false), "---");
}

TEST(CodeTexts, KnownValuesAndEmptyOtherwise) {
    struct Case {
        std::string (*fn)(int);
        int value;
        const char* text;
    };
    // Codes outside a function's known set give an empty text. The scrambler differs: values below
    // 4 show dashes, and from 4 on the text is the value less 4 in two columns, so 6 gives " 2".
    const Case cases[] = {
        {GetStrSeconds, 0, "--"},
        {GetStrSeconds, 1, "1Sec"},
        {GetStrSeconds, 3, "3Sec"},
        {GetStrSeconds, 4, ""},
        {GetStrSeconds, -1, ""},
        {GetStrTxPoDisplay, 0, "Lo Po Only"},
        {GetStrTxPoDisplay, 1, "Lo Po on Changing CH"},
        {GetStrTxPoDisplay, 2, "Last TX Po"},
        {GetStrTxPoDisplay, 3, ""},
        {GetStrOnOff03, 0, "Off"},
        {GetStrOnOff03, 3, "On"},
        {GetStrOnOff03, 1, ""},
        {GetStrMagVar, 0, "True"},
        {GetStrMagVar, 1, "Mag"},
        {GetStrMagVar, 2, ""},
        {GetStrScramble, 6, " 2"},
        {GetStrScramble, 4, " 0"},
        {GetStrScramble, 7, " 3"},
        {GetStrScramble, 3, "--"},
        {GetStrScramble, 0, "--"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.value), c.text) << "value " << c.value;
}

TEST(CodeTexts, ExpOrLmrByModel) {
    for (int model = 0; model < kModelCount; ++model) {
        EXPECT_EQ(GetStrExpLmr(true, model), expected_models::Expected(model).lmrWord ? "LMR" : "EXP")
            << "model " << model;
        EXPECT_EQ(GetStrExpLmr(false, model), "EXP") << "model " << model;
    }
    EXPECT_EQ(GetStrExpLmr(true, kModelCount), "EXP");
    EXPECT_EQ(GetStrExpLmr(true, -1), "EXP");
}

// ---- Channel index ----

TEST(ChannelText, EveryRangeOfTheIndex) {
    // A local plan keeps this test independent of the program-wide one.
    MarinePlan plan{};
    InitChannelPlan(plan);
    struct Case {
        int32_t index;
        int model;
        const char* text;
    };
    // Indexes below 240 take their name from the plan. 240 to 279 are forty numbered channels,
    // index less 239, so 279 gives 40, with the prefix chosen by model. Negative indexes and those
    // from 280 up read as "Off", including both ends of the 32-bit range.
    const Case cases[] = {
        {-1, 5, "Off"},   {INT32_MIN, 5, "Off"}, {0, 5, "00"},      {18, 0, "09"},         {32, 5, "16"},
        {33, 5, "16A"},   {239, 0, "119A"},      {240, 5, "LMR1"},  {240, 0, "EXP1"},      {240, 2, "LMR1"},
        {240, 3, "EXP1"}, {279, 6, "LMR40"},     {279, 1, "EXP40"}, {280, 5, "Off"},       {285, 5, "Off"},
        {289, 0, "Off"},  {290, 5, "Off"},       {65535, 5, "Off"}, {INT32_MAX, 5, "Off"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetStrChannel(c.index, plan, c.model), c.text) << c.index << " model " << c.model;
    }
}

TEST(ChannelText, NoArgumentFormsUseTheProgramWidePlanAndModel) {
    ResetProgramState();
    InitChannelPlan();
    gModelType = 0;
    EXPECT_EQ(GetStrChannel(32), "16");
    EXPECT_EQ(GetStrChannel(241), "EXP2");
    EXPECT_EQ(GetStrExpLmr(true), "EXP");
    // Changing the model alone must change the prefix; the plan is not rebuilt.
    gModelType = 5;
    EXPECT_EQ(GetStrChannel(241), "LMR2");
    EXPECT_EQ(GetStrExpLmr(true), "LMR");
    // Stops the model and plan set here from reaching later tests.
    ResetProgramState();
}

// ---- Tones ----

class ToneText : public ::testing::Test {
  protected:
    // Built afresh for each test. List positions start at 1 in the channel records, and 0 means no
    // tone.
    std::vector<std::string> ctcss = LoadCtcssList();
    std::vector<std::string> dcs = LoadDcsList();
};

TEST_F(ToneText, DcsCodesNormalAndInverted) {
    const struct {
        int value;
        // The list holds 104 codes, each usable in two forms: 1 to 104 are normal, and 105 to 208
        // are the same codes inverted. 208 less 104 is position 104, hence "754I".
        const char* text;
    } cases[] = {{1, "023N"}, {104, "754N"}, {105, "023I"}, {208, "754I"}, {0, ""}, {-5, ""}, {209, ""}};
    for (const auto& c : cases) EXPECT_EQ(GetStrDcs(c.value, dcs), c.text) << "value " << c.value;
    // A value that is valid for the full list must give an empty text, not an out-of-range read,
    // when the list is empty.
    EXPECT_EQ(GetStrDcs(1, std::vector<std::string>{}), "");
}

TEST_F(ToneText, CtcssBeforeDcsOnTheChosenSide) {
    struct Case {
        int16_t txCtcss, txDcs, rxCtcss, rxDcs;
        const char* tx;
        const char* rx;
    };
    // A positive CTCSS position wins; otherwise a positive DCS position is used, and with neither
    // the text is seven dashes. Negative positions count as none, so -1 with DCS 1 gives "023N".
    // Position 51 is past the fifty tones and gives an empty text, not dashes.
    const Case cases[] = {
        {0, 0, 0, 0, "-------", "-------"},  {13, 0, 0, 0, "100.0Hz", "-------"},
        {0, 0, 50, 0, "-------", "254.1Hz"}, {1, 1, 0, 105, "67.0Hz", "023I"},  // both on TX: the tone wins
        {0, 104, 2, 208, "754N", "69.3Hz"},  {51, 0, 0, 209, "", ""},           // beyond the lists
        {-1, 1, 0, -3, "023N", "-------"},
    };
    for (const Case& c : cases) {
        ChannelRec ch;
        ch.TxCTCSS = c.txCtcss;
        ch.TxDCS = c.txDcs;
        ch.RxCTCSS = c.rxCtcss;
        ch.RxDCS = c.rxDcs;
        // The second argument picks the side: false for transmit, true for receive.
        EXPECT_EQ(GetStrTone(ch, false, ctcss, dcs), c.tx) << c.txCtcss << "/" << c.txDcs;
        EXPECT_EQ(GetStrTone(ch, true, ctcss, dcs), c.rx) << c.rxCtcss << "/" << c.rxDcs;
    }
}

// ---- Fixed-width texts ----

TEST(FixedWidth, PaddingAndCutting) {
    struct Case {
        std::string (*fn)(std::string_view);
        const char* in;
        const char* out;
    };
    // The padding functions put dashes only for an empty text, so a single space is padded as
    // ordinary content. DashIfBlank also treats all-space text as empty, but returns anything else
    // untrimmed.
    const Case cases[] = {
        {Pad4OrDashes, "", "----"},
        {Pad4OrDashes, "ABCDE", "ABCD"},
        {Pad4OrDashes, "AB", "AB  "},
        {Pad4OrDashes, " ", "    "},
        {Pad12OrDashes, "", "------------"},
        {Pad12OrDashes, "DISTRESS", "DISTRESS    "},
        {Pad12OrDashes, "ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
        {Pad12OrDashesVar, "", "------------"},
        {Pad12OrDashesVar, "HOME", "HOME        "},
        {Pad9OrDashesVar, "", "---------"},
        {Pad9OrDashesVar, "1234567890", "123456789"},
        {Pad9OrDashesVar, "123", "123      "},
        {DashIfBlank, "", "----"},
        {DashIfBlank, "   ", "----"},
        {DashIfBlank, " A ", " A "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << "\"" << c.in << "\"";

    EXPECT_EQ(PadRight("ABC", 5), "ABC  ");
    EXPECT_EQ(PadRight("ABCDEF", 3), "ABC");
    // Zero and negative widths both give an empty text.
    EXPECT_EQ(PadRight("ABC", 0), "");
    EXPECT_EQ(PadRight("ABC", -2), "");
    // The label is fitted to the width less one and ": " follows, so the result is one longer than
    // the width: 9 + 2 = 11 for a width of 10.
    EXPECT_EQ(PadPrnLabel("TX TOT", 10), "TX TOT   : ");
    EXPECT_EQ(PadPrnLabel("TX TOT", 10).size(), 11u);
    EXPECT_EQ(PadPrnLabel("LONG LABEL", 5), "LONG: ");
    EXPECT_EQ(PadPrnLabel("X", 1), ": ");
}

TEST(FixedWidth, WidthsCountCharactersNotBytes) {
    // É takes two bytes in UTF-8, so cutting by bytes would keep too few letters or split one.
    // When editing these literals, note that a letter from A to F right after \x89 would be read
    // as part of the escape.
    EXPECT_EQ(PadRight("\xC3\x89T\xC3\x89", 2), "\xC3\x89T");  // "ÉTÉ" cut to "ÉT"
    EXPECT_EQ(PadRight("\xC3\x89", 3), "\xC3\x89  ");
    EXPECT_EQ(Pad4OrDashes("CAF\xC3\x89S"), "CAF\xC3\x89");
}

// ---- Other texts ----

TEST(SplitComma, TrimmedPiecesBetweenCommas) {
    struct Case {
        const char* in;
        std::vector<std::string> parts;
    };
    // The number of pieces is the number of commas plus one, so an empty text still gives one
    // empty piece. Spaces are trimmed at the ends of a piece and kept inside it.
    const Case cases[] = {
        {"", {""}},      {"abc", {"abc"}},  {"a,,b", {"a", "", "b"}}, {" 1 , 2,3 ", {"1", "2", "3"}},
        {",", {"", ""}}, {"a,", {"a", ""}}, {"  x y  ", {"x y"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitComma(c.in), c.parts) << "\"" << c.in << "\"";

    // The vector starts longer than the result to show that old entries are dropped, not just
    // overwritten.
    std::vector<std::string> parts(5, "stale");
    SplitComma("p,q", parts);
    EXPECT_EQ(parts, (std::vector<std::string>{"p", "q"}));
}

TEST(RadioCase, OnlyTheRadiosLowerCaseLetters) {
    // Only B, D, N, O, Q, R, T and Y have a lower-case form here, so the A in "BOAT" stays a
    // capital. The next two lines split the whole alphabet between the two groups.
    EXPECT_EQ(ToRadioCase("BOAT"), "boAt");
    EXPECT_EQ(ToRadioCase("BDNOQRTY"), "bdnoqrty");
    EXPECT_EQ(ToRadioCase("ACEFGHIJKLMPSUVWXZ"), "ACEFGHIJKLMPSUVWXZ");
    EXPECT_EQ(ToRadioCase("bdn 16-A"), "bdn 16-A");
    EXPECT_EQ(ToRadioCase(""), "");
}

}  // namespace
