// The one rounding rule of the frequencies, for the texts that show them and the image that stores them:
// the value is taken to 15 significant digits, so that the error of a value built in binary
// (156.79999999999998, or 150.00625 held as 150.0062499999999943) does not decide, and that decimal value
// is rounded half away from zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The value rounded to `decimals` places (a negative count counts as 0) as fixed-point text: "-" for a
// value that stays below zero, at least one integer digit, then "." and exactly `decimals` digits (no
// point for 0 places). 150.00625 to 4 places gives "150.0063", -0.00005 gives "-0.0001". "" when the
// value is not finite. The separator is always ".", whatever the locale.
std::string RoundDecimalHalfAway(double value, int decimals);

// The same rounded value counted in units of the last place (150.00625 to 4 places gives 1500063);
// nothing when the value is not finite or the count does not fit 64 bits.
std::optional<int64_t> RoundDecimalUnits(double value, int decimals);
