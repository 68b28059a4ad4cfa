// The memory image of a new data set: every byte erased to FF, the defaults common to all models, then
// the selected model's code words and its own defaults; the common settings are decoded at once.
#pragma once

#include <string>

#include "model/State.h"

// All 16384 bytes become FF (also for the 8 KB model); imageLast becomes 16383, or 8191 when !is16k.
void ClearImage(RadioData& d, bool is16k);

// Builds the default image of a model index 0-6 and decodes its common settings into d.setup. For an
// index outside 0-6 only the decoding runs, on the image as it is.
void NewDefaultImage(RadioData& d, int model, const BandExpansionCodes& codes);
// The same on gData, gModelType and gBandExpCodes.
void NewDefaultImage();

// The band-expansion code as four BCD digits at 0xAE-0xAF; a code that is not four decimal digits
// writes 0000.
void WriteBandExpansionCode(Image& image, const std::string& code);

void WriteCommonDefaults(Image& image, const std::string& bandExpCode);
void WriteDefaults7200(Image& image);
void WriteDefaults340(Image& image);
void WriteDefaults480(Image& image);
void WriteDefaults6000(Image& image);
void WriteDefaults490(Image& image, const std::string& bandExpCode);
void WriteDefaults510(Image& image, const std::string& bandExpCode);
void WriteDefaults511(Image& image, const std::string& bandExpCode);
