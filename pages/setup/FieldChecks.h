// The checks of the fixed-length digit boxes (codes and MMSIs) and the one key filter they share. A check
// runs when the box is left: an accepted text is stored into the record field, a refused one is left in the
// box (silent = false: the stored value is shown again instead).
#pragma once

#include <string>

#include "pages/fields/Controls.h"

namespace pages {

// "0" to "9" and Backspace pass; every other key, typed or pasted, is dropped (0).
int FilterDigitKey(int key);

// The text without its leading and trailing blanks is accepted when it is empty or exactly length digits;
// that trimmed text is then stored into value.
bool CheckCodeText(bool silent, int length, TextBox& box, std::string& value);

// The same test for an MMSI of length 9 (individual) or 8 (group) digits, stored in its ten-character form:
// nine digits and "0", or "0", eight digits and "0"; an empty box stores "". A refused text is replaced by
// the stored MMSI's digits when not silent.
bool CheckMMSIText(bool silent, int length, TextBox& box, std::string& value);

// The digits an MMSI box shows for a stored MMSI: the first nine characters (individual, length 9), or the
// eight after the leading "0" (group, length 8). "" stays "".
std::string MmsiBoxText(const std::string& stored, int length);

}  // namespace pages
