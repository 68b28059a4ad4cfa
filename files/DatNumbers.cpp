/*
 * Writes and reads decimal numbers with std::to_chars and std::from_chars, which ignore the
 * locale. Reading takes two steps: a scan measures how much of the text is a number, then that
 * stretch alone is converted. The public readers differ in whether the number must fill the text
 * and whether a comma may be the decimal point.
 */
#include "files/DatNumbers.h"

#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the number at the start of text: [sign] digits [sep digits] [exponent], at least one digit
// in the mantissa; 0 when there is none.
size_t ScanNumber(std::string_view text, bool commaToo) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && (text[i] == '.' || (commaToo && text[i] == ','))) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    // A sign or a separator alone is no number, while "5." and ".5" both pass with one digit.
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is looked at through j and taken over only when it has digits, so "2e+"
        // counts as "2" with the length 1.
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < text.size() && IsDigit(text[j])) ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return i;
}

std::optional<double> Convert(std::string_view number) {
    std::string s(number);
    for (char& c : s) {
        if (c == ',') c = '.';
    }
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over.
    size_t start = !s.empty() && s[0] == '+' ? 1 : 0;
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data() + start, s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range) return std::nullopt;
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::string FormatDatNumber(double v) {
    // The test for zero also catches negative zero, which would otherwise be written as "-0".
    if (!std::isfinite(v) || v == 0) return "0";
    char buf[64];
    // Fifteen digits drop the binary remainder: 0.1 + 0.2 is written as "0.3". 1e20 becomes
    // "1E+20" after the loop below.
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    if (ec != std::errc()) return "0";
    std::string s(buf, ptr);
    for (char& c : s) {
        if (c == 'e') c = 'E';
    }
    return s;
}

std::optional<double> ParseDatNumber(std::string_view text) {
    size_t n = ScanNumber(text, true);
    if (n == 0 || n != text.size()) return std::nullopt;
    return Convert(text);
}

std::optional<double> ParseLeadingNumber(std::string_view text) {
    // A comma ends the number here, so "3,5" gives 3.
    size_t n = ScanNumber(text, false);
    if (n == 0) return std::nullopt;
    return Convert(text.substr(0, n));
}

double ParseLeadingHexOrNumber(std::string_view text) {
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        double v = 0;
        for (size_t i = 2; i < text.size() && HexValue(text[i]) >= 0; ++i) {
            // "&H1F" gives 1, then 1 * 16 + 15 = 31.
            v = v * 16 + HexValue(text[i]);
            if (v > 1e18) break;  // far outside every field; keeps the value finite
        }
        return v;
    }
    return ParseLeadingNumber(text).value_or(0.0);
}

std::optional<int64_t> RoundToRange(double v, int64_t lo, int64_t hi) {
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::nearbyint(v);  // the default rounding mode takes halves to the even neighbour
    // Tested after rounding, so with hi = 255 the value 255.4 passes and 255.5, rounded to 256,
    // does not. It also comes before the cast, because converting a double that the integer type
    // cannot hold is undefined.
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return std::nullopt;
    return static_cast<int64_t>(r);
}
