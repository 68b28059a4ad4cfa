// What a page shown in the main window must look like: drawn, every visible control inside its panel and
// not cut off by the frames around it, and no caption wider than its control.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

// The faults found, one line each; empty when the page is sound. The controls inside the frames of
// behind (tab pages not in front) are not looked at.
inline std::vector<std::string> PageLayoutFaults(QWidget* panel, const std::vector<QWidget*>& behind = {}) {
    std::vector<std::string> faults;
    auto name = [](const QWidget* w) { return w->objectName().toStdString(); };
    auto isBehind = [&behind](const QWidget* w) {
        for (const QWidget* b : behind) {
            if (b == w || b->isAncestorOf(w)) return true;
        }
        return false;
    };
    const QRect inPanel = panel->rect();
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(panel) || w->objectName().isEmpty() || isBehind(w)) continue;
        // Only the controls themselves; their frames may reach beyond where nothing is drawn.
        if (qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w)) continue;
        if (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) continue;
        const QRect r(w->mapTo(panel, QPoint(0, 0)), w->size());
        if (!inPanel.contains(r)) faults.push_back(name(w) + " outside its panel");
        for (QWidget* p = w->parentWidget(); p && p != panel; p = p->parentWidget()) {
            const QRect frame(p->mapTo(panel, QPoint(0, 0)), p->size());
            if (!frame.contains(r)) faults.push_back(name(w) + " cut off by " + name(p));
        }
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (fm.horizontalAdvance(label->text()) > label->contentsRect().width())
                faults.push_back(name(w) + " caption wider than the label");
            if (!label->text().isEmpty() && fm.height() > label->contentsRect().height())
                faults.push_back(name(w) + " caption taller than the label");
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            if (button->sizeHint().width() > button->width())
                faults.push_back(name(w) + " caption wider than the box");
        }
    }
    return faults;
}

// How many colours the panel shows (sampled every second pixel): an empty page shows one or two.
inline int PanelColours(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}
