/*
 * Converts a control's design geometry, colour and font into Qt values without keeping state; a
 * system colour depends on the palette passed in, so it must be converted again when that palette
 * changes.
 */
#include "pages/fields/qt/FormLook.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"

namespace pages {

QRect TwipsToPixelRect(const Twips& t) {
    return {TwipsToPixels(t.left), TwipsToPixels(t.top), TwipsToPixels(t.width), TwipsToPixels(t.height)};
}

QColor ToQColor(Colour c, const QPalette& palette) {
    // The top bit marks a system colour and is tested before the bytes are split; 0x000000FF has
    // it clear and becomes pure red.
    if (c & 0x80000000u) {
        switch (c) {
            case kInactiveCaption:
                return palette.color(QPalette::Disabled, QPalette::WindowText);
            case kWindowBackground:
                return palette.color(QPalette::Active, QPalette::Base);
            case kButtonFace:
                return palette.color(QPalette::Active, QPalette::Button);
            case kWindowText:
            default:
                return palette.color(QPalette::Active, QPalette::WindowText);
        }
    }
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QFont ControlFont(const FontSpec& f) {
    return DesignSansFont(f.pointSize, f.bold);
}

}  // namespace pages
