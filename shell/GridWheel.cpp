#include "shell/GridWheel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QWheelEvent>

#include "shell/ShellRules.h"

namespace {

// Where a wheel over the grid lands: its cells and, beside them, a table's row header.
QWidget* RowHeaderArea(const QAbstractItemView* grid) {
    const auto* table = qobject_cast<const QTableView*>(grid);
    return table ? table->verticalHeader()->viewport() : nullptr;
}

}  // namespace

GridWheel::~GridWheel() {
    for (int i = 0; i < kSlots; ++i) UnhookGridWheel(i);
}

void GridWheel::HookGridWheel(QAbstractItemView* grid, int index) {
    if (index < 0 || index >= kSlots || !grid || grids_[index]) return;
    grids_[index] = grid;
    grid->viewport()->installEventFilter(this);
    if (QWidget* rowHeader = RowHeaderArea(grid)) rowHeader->installEventFilter(this);
}

void GridWheel::UnhookGridWheel(int index) {
    if (index < 0 || index >= kSlots || !grids_[index]) return;
    grids_[index]->viewport()->removeEventFilter(this);
    if (QWidget* rowHeader = RowHeaderArea(grids_[index])) rowHeader->removeEventFilter(this);
    grids_[index].clear();
}

QAbstractItemView* GridWheel::HookedGrid(int index) const {
    return index >= 0 && index < kSlots ? grids_[index].data() : nullptr;
}

bool GridWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    for (const auto& grid : grids_) {
        if (!grid || (grid->viewport() != watched && RowHeaderArea(grid) != watched)) continue;
        const int step = WheelRowStep(static_cast<QWheelEvent*>(event)->angleDelta().y());
        // A notification without vertical rotation (a sideways tilt) is left to the grid.
        if (step == 0) return false;
        QScrollBar* bar = grid->verticalScrollBar();
        const int before = bar->singleStep();
        if (grid->verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
            // One row in pixels, taken from the row at the top of the view.
            const QModelIndex top = grid->indexAt(QPoint(0, 0));
            const int rowHeight = top.isValid() ? grid->visualRect(top).height() : before;
            bar->setSingleStep(rowHeight > 0 ? rowHeight : before);
        }
        bar->triggerAction(step < 0 ? QAbstractSlider::SliderSingleStepSub
                                    : QAbstractSlider::SliderSingleStepAdd);
        bar->setSingleStep(before);
        return true;  // the grid's own scroll of several rows is not wanted
    }
    return false;
}
