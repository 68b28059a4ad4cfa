/*
 * Paints the pictures with QPainter onto transparent pixmaps, so no image files are loaded.
 * ToolbarImage picks a 16 x 16 drawing by index and wraps it in an icon, with small helpers
 * supplying the computer, radio and arrow that the transfer buttons share. DrawLogo and
 * DrawAppIcon are self-contained and paint back to front, so later shapes cover earlier ones.
 */
#include "shell/Logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt/Fonts.h"

namespace {

constexpr int kLogoW = 260, kLogoH = 100;

// A new QPixmap holds undefined pixels, so it must be filled before anything is painted;
// transparent keeps the background visible around the shapes.
QPixmap Blank(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

// A computer screen at x, y (10 x 9 pixels).
void DrawPc(QPainter& p, int x, int y) {
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(170, 210, 255));
    // An outlined drawRect covers one pixel more than the size given, so 9 here makes a screen 10
    // pixels wide. The same holds for the other one-pixel outlines in the toolbar images.
    p.drawRect(x, y, 9, 7);
    p.drawLine(x + 4, y + 8, x + 5, y + 8);
    p.drawLine(x + 2, y + 9, x + 7, y + 9);
}

// A handheld radio at x, y (5 x 12 pixels).
void DrawRadio(QPainter& p, int x, int y) {
    p.setPen(QColor(30, 30, 30));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(x, y + 3, 4, 9);
    p.drawLine(x + 1, y, x + 1, y + 3);
    p.setPen(QColor(120, 220, 120));
    p.drawPoint(x + 2, y + 5);
}

void DrawArrow(QPainter& p, int x1, int x2, int y, QColor color) {
    p.setPen(QPen(color, 2));
    p.drawLine(x1, y, x2, y);
    // The head's strokes run back from the tip at x2, so d points against the direction of travel.
    // An arrow from 6 to 11 has them end at 11 - 3 = 8, one from 12 to 5 at 5 + 3 = 8.
    const int d = x2 > x1 ? -3 : 3;
    p.drawLine(x2, y, x2 + d, y - 3);
    p.drawLine(x2, y, x2 + d, y + 3);
}

QPixmap DrawToolbarImage(int index) {
    QPixmap pm = Blank(16, 16);
    QPainter p(&pm);
    // Without smoothing, one-pixel lines stay sharp at this small size.
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (index) {
        case 1: {  // a blank page with a folded corner
            QPolygon page({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)});
            p.setPen(QColor(60, 60, 60));
            p.setBrush(Qt::white);
            p.drawPolygon(page);
            p.drawPolyline(QPolygon({QPoint(10, 1), QPoint(10, 4), QPoint(13, 4)}));
            break;
        }
        case 2: {  // an opening folder
            p.setPen(QColor(120, 90, 20));
            p.setBrush(QColor(240, 200, 90));
            p.drawRect(1, 4, 11, 9);
            p.drawRect(1, 3, 4, 1);
            p.setBrush(QColor(250, 225, 130));
            p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(12, 13), QPoint(1, 13)}));
            break;
        }
        case 3: {  // a diskette
            p.setPen(QColor(20, 20, 70));
            p.setBrush(QColor(50, 70, 160));
            p.drawRect(1, 1, 13, 13);
            p.setBrush(Qt::white);
            p.drawRect(4, 1, 7, 5);
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(4, 9, 7, 5);
            break;
        }
        case 5: {  // a printer
            p.setPen(QColor(50, 50, 50));
            p.setBrush(Qt::white);
            p.drawRect(4, 1, 7, 5);
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(1, 6, 13, 6);
            p.setBrush(Qt::white);
            p.drawRect(4, 10, 7, 4);
            p.setPen(QColor(0, 160, 0));
            p.drawPoint(12, 8);
            break;
        }
        case 6:
        case 8:  // from the PC to the radio
            DrawPc(p, 0, 3);
            DrawRadio(p, 11, 2);
            // Both indexes share one picture, and the arrow's colour alone tells them apart: a
            // brighter red for 8, a darker one for 6.
            DrawArrow(p, 6, 11, 14, index == 8 ? QColor(200, 40, 40) : QColor(120, 40, 40));
            break;
        case 7:
        case 9:  // from the radio to the PC
            DrawPc(p, 0, 3);
            DrawRadio(p, 11, 2);
            DrawArrow(p, 12, 5, 14, index == 9 ? QColor(30, 110, 210) : QColor(30, 70, 120));
            break;
        default:
            // Indexes without a drawing, 4 among them, give a null pixmap, which ToolbarImage
            // turns into an empty icon.
            return QPixmap();
    }
    return pm;
}

}  // namespace

QSize LogoSize() {
    return {kLogoW, kLogoH};
}

QPixmap DrawLogo() {
    QPixmap pm = Blank(kLogoW, kLogoH);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The two colours are repeated as numbers in the mix calls for the waves below; change them
    // together, or the waves will no longer blend with the sky.
    QLinearGradient sky(0, 0, 0, kLogoH);
    sky.setColorAt(0, QColor(18, 52, 110));
    sky.setColorAt(1, QColor(30, 110, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0, 0, kLogoW, kLogoH), 12, 12);
    // Three waves along the bottom.
    for (int i = 0; i < 3; ++i) {
        QPainterPath wave;
        const double y = 72 + i * 8;
        wave.moveTo(8, y);
        for (int x = 8; x < kLogoW - 8; x += 24) {
            // Each 24 pixel step is one crest and one trough. The control points lie 6 pixels off
            // the line, but a quadratic curve reaches half that, so the wave swings 3 pixels each
            // way.
            wave.quadTo(x + 6, y - 6, x + 12, y);
            wave.quadTo(x + 18, y + 6, x + 24, y);
        }
        // An opaque pen of the wave's colour over the sky at its height: a translucent wide stroke takes
        // many times longer to draw, and the logo is in the first frame.
        const double a = (220 - i * 50) / 255.0, t = y / kLogoH;
        auto mix = [a, t](int wave, int top, int bottom) {
            return static_cast<int>(wave * a + (top + (bottom - top) * t) * (1 - a) + 0.5);
        };
        // For the first wave, a = 220 / 255 and t = 0.72. Red is 170 * 0.863 + 26.64 * 0.137 +
        // 0.5, cut to 150, and the whole colour is (150, 203, 241). Later waves have a smaller a
        // and sink further into the sky.
        p.setPen(QPen(QColor(mix(170, 18, 30), mix(220, 52, 110), mix(255, 110, 170)), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
    // A mast with radio waves.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    // The mast's top at (34, 22) is also the centre of the arcs, which have radii 8, 14 and 20. Qt
    // counts arc angles in sixteenths of a degree, so they run from 30 to 150 degrees, above the
    // mast.
    p.drawLine(34, 62, 34, 22);
    p.setPen(QPen(QColor(255, 210, 90), 2));
    for (int r = 8; r <= 20; r += 6) p.drawArc(QRectF(34 - r, 22 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    p.setFont(DesignSansFont(24, true));
    p.setPen(Qt::white);
    p.drawText(QRect(64, 10, kLogoW - 72, 38), Qt::AlignLeft | Qt::AlignVCenter, "KM704");
    p.setFont(DesignSansFont(10));
    p.setPen(QColor(220, 235, 255));
    p.drawText(QRect(64, 46, kLogoW - 72, 20), Qt::AlignLeft | Qt::AlignVCenter, "KV510 Series");
    return pm;
}

QPixmap DrawAppIcon() {
    QPixmap pm = Blank(32, 32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(11, 3, 11, 10);
    p.setPen(QColor(20, 20, 20));
    p.setBrush(QColor(45, 60, 80));
    p.drawRoundedRect(QRectF(7, 9, 16, 21), 3, 3);
    p.setBrush(QColor(150, 220, 150));
    p.drawRect(QRectF(10, 12, 10, 6));
    p.setBrush(QColor(200, 200, 200));
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(10 + c * 4, 21 + r * 4, 2, 2));
    }
    p.setPen(QPen(QColor(255, 190, 60), 2));
    p.setBrush(Qt::NoBrush);
    // Both quarter arcs are centred on (23, 6), with radii 6 and 10, and open to the upper right.
    p.drawArc(QRectF(17, 0, 12, 12), 0, 90 * 16);
    p.drawArc(QRectF(13, -4, 20, 20), 0, 90 * 16);
    return pm;
}

QIcon ToolbarImage(int index) {
    QPixmap pm = DrawToolbarImage(index);
    return pm.isNull() ? QIcon() : QIcon(pm);
}
