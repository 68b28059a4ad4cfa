// The memory image of a new data set: every byte erased to FF, the defaults common to all models, then
// the selected model's code words and its own defaults; the common settings are decoded at once.
#pragma once

#include <string>

#include "model/State.h"

// All 16384 bytes become FF (also for the 8 KB model); imageLast becomes 16383, or 8191 when !is16k.
void ClearImage(RadioData& d, bool is16k);

// Builds the default image of a model index and decodes its common settings into d.setup. For any other
// index only the decoding runs, on the image as it is.
void NewDefaultImage(RadioData& d, int model, const BandExpansionCodes& codes);
// The same on gData, gModelType and gBandExpCodes.
void NewDefaultImage();

// The band-expansion code as four BCD digits at 0xAE-0xAF; a code that is not four decimal digits
// writes 0000.
void WriteBandExpansionCode(Image& image, const std::string& code);

void WriteCommonDefaults(Image& image, const std::string& bandExpCode);
// The model's own defaults after the common ones: its code words, and what its capability row asks of a
// new image (byte 0x4D, the erased DSC bytes, band expansion with bandExpCode). Nothing for an index that
// is not a model index.
void WriteModelDefaults(Image& image, int model, const std::string& bandExpCode);
