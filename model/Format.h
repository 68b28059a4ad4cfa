// The texts through which every page, grid and report shows a value, so that a value reads the same
// everywhere. Number texts always use "." as the decimal separator.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Plans.h"
#include "model/TextChars.h"

// Frequencies in MHz; zero or less (or not a number) means no frequency and shows as dashes. Texts and
// raster tests round as the image does (RoundDecimalHalfAway): 150.00625 is 150.0063, 156.0125 is 156.013.
std::string FormatFreq3(double f);  // "156.800", "099.500"
std::string FormatFreq3If(double f, bool hide);
std::string FormatFreq4(double f);  // shown after RoundFreqStep; f itself is not changed
// Moves a frequency whose four decimals lie off the 5 kHz and 12.5 kHz rasters down to the 5 kHz raster.
double RoundFreqStep(double f);
bool IsStep25k(double f);

// Flags and codes.
int BoolToVariant(bool flag);
std::string GetStrHiLow(bool flag);
std::string GetStrOnOff(bool flag);
std::string GetStrEnable(bool flag);
std::string GetStrUse(bool flag, bool blank);
std::string GetStrTx(bool flag);
std::string GetStrLow(bool flag);
std::string GetStrUp(bool flag);
std::string GetStrDup(bool flag);
std::string GetStrMem(bool flag);
std::string GetStrCmp(bool flag);
std::string GetStrNarrow(bool flag);
std::string GetStrSeconds(int resumeTime);
std::string GetStrTxPoDisplay(int txPoDisplay);
std::string GetStrOnOff03(int weather);
std::string GetStrMagVar(int magneticVariation);
std::string GetStrScramble(int scramble);
std::string GetStrExpLmr(bool isLmr, int model);
std::string GetStrExpLmr(bool isLmr);  // on gModelType

// Channel index texts: plan labels, "LMR1".."LMR40" or "EXP1".."EXP40", otherwise "Off".
std::string GetStrChannel(int32_t index, const MarinePlan& plan, int model);
std::string GetStrChannel(int32_t index);  // on gChannelPlan and gModelType

// The tone of one side of a channel: its CTCSS tone, else its DCS code, else seven dashes.
std::string GetStrTone(const ChannelRec& tones, bool isRx, std::span<const std::string> ctcssList,
                       std::span<const std::string> dcsList);
// DCS value 1-104 "023N" .. ; 105-208 the inverted code "023I" ..; any other value "".
std::string GetStrDcs(int value, std::span<const std::string> dcsList);

// An LMR/EXP channel's display number as the radio shows it, in its letter forms (ToRadioCase): the left
// half cut or filled with blanks to two characters, and the right half with a blank before it, cut to its
// last two characters. The text is the two put together ("HELo", "A  5").
struct DisplayHalves {
    std::string left, right;
};
DisplayHalves ChannelDisplayHalves(const ChannelRec& rec);
std::string ChannelDisplayText(const ChannelRec& rec);

// Fixed-width texts; widths count characters, not bytes (PadRight in model/TextChars.h).
std::string PadPrnLabel(std::string_view text, int w);
std::string Pad4OrDashes(std::string_view text);
std::string Pad12OrDashes(std::string_view text);
std::string Pad12OrDashesVar(std::string_view text);
std::string Pad9OrDashesVar(std::string_view text);
std::string DashIfBlank(std::string_view text);

// The pieces between commas, each trimmed of blanks; always at least one piece.
void SplitComma(std::string_view text, std::vector<std::string>& parts);
std::vector<std::string> SplitComma(std::string_view text);

// The letter forms of the radio's display: upper-case B, D, N, O, Q, R, T, Y become lower case.
std::string ToRadioCase(std::string_view text);
