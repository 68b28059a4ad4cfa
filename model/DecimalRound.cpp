/*
 * Rounds on decimal digits instead of with binary arithmetic. RoundDecimalHalfAway prints the
 * magnitude in scientific form, lines the digits up around the decimal point, rounds them as
 * characters and puts the sign back; RoundDecimalUnits drops the point from that text and parses
 * the rest, so text and count cannot differ.
 */
#include "model/DecimalRound.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

std::string RoundDecimalHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return "";
    if (decimals < 0) decimals = 0;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string_view sci(buf, res.ptr - buf);  // "d.dddddddddddddde+XX": the 15 significant digits
    size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    // from_chars does not accept a leading plus sign.
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    // digits holds the value as d.ddd x 10^exponent; give it at least one integer digit.
    int intDigits = exponent + 1;
    if (intDigits < 1) {
        // Leading zeros bring small values to one integer digit: 0.05 has the exponent -2, so two
        // zeros go in front and the digits start 005.
        digits.insert(0, static_cast<size_t>(1 - intDigits), '0');
        intDigits = 1;
    }
    size_t keep = static_cast<size_t>(intDigits) + static_cast<size_t>(decimals);
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    bool roundUp = digits[keep] >= '5';  // on the magnitude: half away from zero
    digits.resize(keep);
    if (roundUp) {
        // Carries through nines. 9.996 to 2 places keeps 999, which turns into 000; the 1 put in
        // front and the extra integer digit make it 10.00.
        size_t i = keep;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        } else {
            ++digits[i - 1];
        }
    }
    // A value that rounds to zero shows no sign.
    bool negative = std::signbit(value) && digits.find_first_not_of('0') != std::string::npos;
    std::string text = negative ? "-" : "";
    text += digits.substr(0, static_cast<size_t>(intDigits));
    if (decimals > 0) text += "." + digits.substr(static_cast<size_t>(intDigits));
    return text;
}

std::optional<int64_t> RoundDecimalUnits(double value, int decimals) {
    std::string text = RoundDecimalHalfAway(value, decimals);
    if (text.empty()) return std::nullopt;
    std::string digits;
    for (char c : text) {
        if (c != '.') digits += c;
    }
    int64_t units = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), units);
    // A count too large for 64 bits fails in from_chars and gives nothing, not a cut-off number.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
    return units;
}
