#include "platform/qt/DialogFrame.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <array>

namespace {

constexpr int kFrameElementsPerSide = 4;  // the window icon and three buttons

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

QFont Larger(QFont font) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 4 / 3);
    else
        font.setPixelSize(font.pixelSize() * 4 / 3);
    return font;
}

std::array<QFont, 2> TitleBarFonts() {
    return {Bold(QFontDatabase::systemFont(QFontDatabase::TitleFont)), Bold(Larger(QApplication::font()))};
}

}  // namespace

int TitleFitWidth(const QString& title, const QScreen* screen) {
    int width = 0;
    for (const QFont& font : TitleBarFonts()) {
        const QFontMetrics fm(font);
        // A frame button with the room around it, or the window icon, is about a title line high.
        const int element = fm.height() * 5 / 4 + 2;
        width = std::max(width, fm.horizontalAdvance(title) + 2 * kFrameElementsPerSide * element +
                                    2 * fm.averageCharWidth());
    }
    if (screen) width = std::min(width, screen->availableGeometry().width() * 2 / 3);
    return width;
}
