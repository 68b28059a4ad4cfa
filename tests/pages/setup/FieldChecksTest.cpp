// The digit-code and MMSI checks of the setup boxes and their key filter.
#include <gtest/gtest.h>

#include <string>

#include "pages/setup/FieldChecks.h"

namespace pages {
namespace {

// The filter hands a passing key back unchanged and answers 0 for the rest. A key press handler
// writes that result back into its key, and 0 makes the box drop the character. Key 8, backspace,
// has to pass or the user could not correct the text.
TEST(FilterDigitKey, DigitsAndBackspaceOnly) {
    for (int key = 0; key < 256; ++key) {
        const bool passes = (key >= '0' && key <= '9') || key == 8;
        EXPECT_EQ(FilterDigitKey(key), passes ? key : 0) << key;
    }
    EXPECT_EQ(FilterDigitKey(0x0661), 0);  // an Arabic-Indic digit is no BCD digit
}

TEST(FilterDigitKey, PastedTextKeepsOnlyItsDigits) {
    Frame root(nullptr, "root");
    TextBox box(&root, "box");
    box.SetMaxLength(9);
    box.onKeyPress = [](int& key) { key = FilterDigitKey(key); };
    // The pasted text has 17 characters, nine of them digits, and the box takes nine. The last
    // digit only fits if dropped characters use up none of that length.
    box.UserTypes("12 3a-4\r\n5.6\t78x9");
    EXPECT_EQ(box.Text(), "123456789");
}

struct CheckCase {
    std::string text;
    bool accepted;
    std::string stored;  // the field afterwards, from "OLD" or the MMSI below
};

// Blanks around the text are cut before the length is checked, so three blanks count as empty and
// store "". A blank inside the code or a line feed at its end is not cut and refuses the text.
TEST(CheckCodeText, AcceptsEmptyOrExactlyTenDigits) {
    const CheckCase cases[] = {
        {"0123456789", true, "0123456789"},
        {"", true, ""},
        {"   ", true, ""},
        {" 0123456789 ", true, "0123456789"},
        {"123", false, "OLD"},
        {"01234567890", false, "OLD"},
        {"01234a6789", false, "OLD"},
        {"01234 6789", false, "OLD"},
        {"0123456789\n", false, "OLD"},
    };
    Frame root(nullptr, "root");
    TextBox box(&root, "txtATIScode");
    for (const CheckCase& c : cases) {
        for (bool silent : {true, false}) {
            // The value starts afresh for each call, because an accepted text overwrites it.
            std::string value = "OLD";
            box.SetText(c.text);
            EXPECT_EQ(CheckCodeText(silent, 10, box, value), c.accepted) << "'" << c.text << "'";
            EXPECT_EQ(value, c.stored) << "'" << c.text << "'";
            // Refused from Validate the text stays for the user to mend; from LostFocus the stored code
            // comes back. Accepted, the box keeps what the user typed.
            const std::string shown = c.accepted || silent ? c.text : "OLD";
            EXPECT_EQ(box.Text(), shown) << "'" << c.text << "' silent " << silent;
        }
    }
}

// The stored form is always ten characters or empty. Nine digits get a 0 behind them; eight get a
// 0 on both sides, so 12345678 becomes 0123456780. Typing the stored form itself is refused, as
// ten digits are too many.
TEST(CheckMMSIText, StoresTheTenCharacterForm) {
    struct Case {
        int length;
        std::string text;
        bool accepted;
        std::string stored;
    } cases[] = {
        {9, "123456789", true, "1234567890"},
        {8, "12345678", true, "0123456780"},
        {9, "", true, ""},
        {8, "", true, ""},
        {9, "  ", true, ""},
        {8, " 12345678 ", true, "0123456780"},
        {9, "12345", false, "9876543210"},
        {8, "12345", false, "0876543210"},
        {9, "12345678", false, "9876543210"},
        {8, "123456789", false, "0876543210"},
        {9, "1234567890", false, "9876543210"},
        {9, "12345678a", false, "9876543210"},
        {8, "1234-678", false, "0876543210"},
    };
    Frame root(nullptr, "root");
    TextBox box(&root, "txtGMMSI");
    for (const Case& c : cases) {
        const std::string old = c.length == 9 ? "9876543210" : "0876543210";
        for (bool silent : {true, false}) {
            std::string value = old;
            box.SetText(c.text);
            EXPECT_EQ(CheckMMSIText(silent, c.length, box, value), c.accepted)
                << c.length << " '" << c.text << "'";
            EXPECT_EQ(value, c.stored) << c.length << " '" << c.text << "'";
            // A refused text from LostFocus gives way to the stored MMSI's digits, never its stored form.
            const std::string shown =
                c.accepted || silent ? c.text : (c.length == 9 ? "987654321" : "87654321");
            EXPECT_EQ(box.Text(), shown) << c.length << " '" << c.text << "' silent " << silent;
        }
    }
}

// With length 9 the text is the first nine characters; with length 8 the leading 0 is skipped
// first. A stored text too short for this gives what is left, so "0" shows as nothing.
TEST(MmsiBoxText, ShowsTheDigitsOfTheStoredForm) {
    EXPECT_EQ(MmsiBoxText("1234567890", 9), "123456789");
    EXPECT_EQ(MmsiBoxText("0123456780", 8), "12345678");
    EXPECT_EQ(MmsiBoxText("", 9), "");
    EXPECT_EQ(MmsiBoxText("", 8), "");
    EXPECT_EQ(MmsiBoxText("0", 8), "");
    EXPECT_EQ(MmsiBoxText("12345", 9), "12345");
}

// The round trip holds for stored forms ending in 0, as the check writes that last 0 itself.
TEST(MmsiBoxText, ShownDigitsCheckBackToTheSameStoredForm) {
    Frame root(nullptr, "root");
    TextBox box(&root, "box");
    for (const auto& [stored, length] : {std::pair<std::string, int>{"1234567890", 9}, {"0123456780", 8}}) {
        box.SetText(MmsiBoxText(stored, length));
        std::string value;
        ASSERT_TRUE(CheckMMSIText(true, length, box, value));
        EXPECT_EQ(value, stored);
    }
}

}  // namespace
}  // namespace pages
