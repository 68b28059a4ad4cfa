#include "shell/ToolBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace {

// Qt fills fewer than 96 spans at once without its helper threads; a horizontal line is a span per pixel.
constexpr int kStripWidth = 64;

}  // namespace

ToolBarStyle::ToolBarStyle(QObject* parent) : QProxyStyle(QApplication::style()->name()) {
    setParent(parent);
}

void ToolBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element != CE_ToolBar) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect all = option->rect;
    for (int x = all.left(); x <= all.right(); x += kStripWidth) {
        painter->save();
        painter->setClipRect(QRect(x, all.top(), kStripWidth, all.height()), Qt::IntersectClip);
        QProxyStyle::drawControl(element, option, painter, widget);
        painter->restore();
    }
}
