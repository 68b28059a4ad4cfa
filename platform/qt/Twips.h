// The design unit of the windows: 15 twips to the pixel (96 dpi). Twips become whole pixels rounded to the
// nearest one, halves away from zero, each value on its own; pixels become twips exactly.
#pragma once

#include <cmath>

constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double PixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}
