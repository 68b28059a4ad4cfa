// What a page shown in the main window must look like: drawn, every visible control inside its panel and
// not cut off by the frames around it, no two controls on top of each other, and no caption wider than its
// control.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

// What a control draws, in its own coordinates: a label its text, a check box or option button its box
// and caption (centred on its height), any other control all of itself.
inline QRect DrawnRect(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty()) return {};
        return label->fontMetrics().boundingRect(label->contentsRect(), static_cast<int>(label->alignment()),
                                                 label->text());
    }
    if (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QPushButton*>(w)) {
        const bool option = qobject_cast<const QRadioButton*>(w);
        const int box = w->style()->pixelMetric(
            option ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, w);
        const int height = std::min(w->height(), std::max(box, w->fontMetrics().height()));
        return {0, (w->height() - height) / 2, std::min(w->width(), w->sizeHint().width()), height};
    }
    return w->rect();
}

// A separator line: a bare widget that only paints itself.
inline bool IsLine(const QWidget* w) {
    return w->metaObject() == &QWidget::staticMetaObject;
}

// Whether a is stacked over b (neither holding the other): compared where their parent chains meet.
inline bool StackedOver(const QWidget* a, const QWidget* b) {
    for (const QWidget* x = a; x; x = x->parentWidget()) {
        for (const QWidget* y = b; y; y = y->parentWidget()) {
            if (x->parentWidget() && x->parentWidget() == y->parentWidget()) {
                const QObjectList& order = x->parentWidget()->children();
                return order.indexOf(x) > order.indexOf(y);
            }
        }
    }
    return false;
}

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
    std::vector<std::pair<QWidget*, QRect>> drawn;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(panel) || w->objectName().isEmpty() || isBehind(w)) continue;
        // Only the controls themselves; their frames may reach beyond where nothing is drawn.
        if (qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w)) continue;
        if (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) continue;
        const QPoint at = w->mapTo(panel, QPoint(0, 0));
        const QRect r(at, w->size());
        if (!inPanel.contains(r)) faults.push_back(name(w) + " outside its panel");
        for (QWidget* p = w->parentWidget(); p && p != panel; p = p->parentWidget()) {
            const QRect frame(p->mapTo(panel, QPoint(0, 0)), p->size());
            if (!frame.contains(r)) faults.push_back(name(w) + " cut off by " + name(p));
        }
        // Nothing may be drawn over another control, except that lines may meet each other and run on
        // beneath a control (as into a list) but never across a caption.
        const QRect ink = DrawnRect(w).translated(at);
        for (const auto& [other, otherInk] : drawn) {
            if (!ink.intersects(otherInk) || other->isAncestorOf(w) || w->isAncestorOf(other)) continue;
            if (IsLine(w) && IsLine(other)) continue;
            if (IsLine(w) != IsLine(other)) {
                QWidget* line = IsLine(w) ? w : other;
                QWidget* control = IsLine(w) ? other : w;
                if (!qobject_cast<QLabel*>(control) && !StackedOver(line, control)) continue;
            }
            faults.push_back(name(w) + " overlaps " + name(other));
        }
        drawn.emplace_back(w, ink);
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
