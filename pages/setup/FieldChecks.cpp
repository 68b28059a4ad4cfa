/*
 * Checks and filters digit input for the setup pages. A key filter admits single characters, and
 * the two check functions then trim the whole text, test it and store it in the caller's field.
 * The MMSI check also turns the digits into the stored form, and MmsiBoxText turns that form back
 * for display.
 */
#include "pages/setup/FieldChecks.h"

#include <algorithm>

namespace pages {

namespace {

constexpr int kBackspace = 8;

std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Empty, or exactly length decimal digits: nothing else may reach a BCD field of the image.
bool IsDigitCode(const std::string& text, int length) {
    // Empty passes on purpose, since it clears the field.
    if (text.empty()) return true;
    return static_cast<int>(text.size()) == length &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int FilterDigitKey(int key) {
    return (key >= '0' && key <= '9') || key == kBackspace ? key : 0;
}

bool CheckCodeText(bool silent, int length, TextBox& box, std::string& value) {
    const std::string t = TrimBlanks(box.Text());
    if (IsDigitCode(t, length)) {
        value = t;
        return true;
    }
    if (!silent) box.SetText(value);
    return false;
}

bool CheckMMSIText(bool silent, int length, TextBox& box, std::string& value) {
    const std::string t = TrimBlanks(box.Text());
    if (IsDigitCode(t, length)) {
        std::string v = t;
        if (!v.empty()) {
            // Group "12345678" becomes "012345678" here, then "0123456780" below; individual
            // "123456789" only gains the final "0".
            if (length == 8) v = "0" + v;
            if (v.size() == 9) v += "0";
        }
        value = v;
        return true;
    }
    if (!silent) box.SetText(MmsiBoxText(value, length));
    return false;
}

std::string MmsiBoxText(const std::string& stored, int length) {
    // The size test matters, as substr(1) on an empty string throws.
    if (length == 8) return stored.size() > 1 ? stored.substr(1, 8) : std::string();
    return stored.substr(0, 9);
}

}  // namespace pages
