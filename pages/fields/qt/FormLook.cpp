#include "pages/fields/qt/FormLook.h"

#include <cmath>

#include "platform/qt/Fonts.h"

namespace pages {

namespace {

int Pixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / 15.0));
}

}  // namespace

QRect TwipsToPixelRect(const Twips& t) {
    return {Pixels(t.left), Pixels(t.top), Pixels(t.width), Pixels(t.height)};
}

QColor ToQColor(Colour c, const QPalette& palette) {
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
