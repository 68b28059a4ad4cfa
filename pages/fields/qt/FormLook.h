// How a page control's design values look on screen: twips as pixels, the pages' colours as Qt colours,
// the design font.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

#include "pages/fields/Controls.h"

namespace pages {

// Each value rounded to the nearest pixel on its own (platform/qt/Twips.h).
QRect TwipsToPixelRect(const Twips& t);

// System colours by the role they stand for in palette (an unknown one gives the window text colour);
// other values are 0x00BBGGRR.
QColor ToQColor(Colour c, const QPalette& palette);

QFont ControlFont(const FontSpec& f);

}  // namespace pages
