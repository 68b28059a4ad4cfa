// Numbers as ".dat" files hold them: written with "." whatever the locale, read with "." or ",".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The general number form: at most 15 significant digits, trailing zeros dropped, "0" for zero (and for
// a value that is not a finite number).
std::string FormatDatNumber(double v);

// The whole text as a decimal number: an optional sign, digits with at most one "." or "," between or
// before them, an optional exponent. No blanks, nothing after the number.
std::optional<double> ParseDatNumber(std::string_view text);

// The number at the start of the text (a full stop as decimal point), the rest ignored; none when the text
// does not start with one.
std::optional<double> ParseLeadingNumber(std::string_view text);

// "&H" and hexadecimal digits (0 when no digit follows), else the leading decimal number, else 0.
double ParseLeadingHexOrNumber(std::string_view text);

// The nearest whole number within [lo, hi], exact halves to the even neighbour; none outside the range
// or for a value that is not a finite number.
std::optional<int64_t> RoundToRange(double v, int64_t lo, int64_t hi);
