// The mouse wheel of the list grids: every wheel notification over a grid's cells or its row header
// scrolls exactly one row, whatever its size. Two slots, one per grid, hooked when the main window loads and
// unhooked when it closes.
#pragma once

#include <QAbstractItemView>
#include <QObject>
#include <QPointer>
#include <array>

class GridWheel : public QObject {
    Q_OBJECT
  public:
    static constexpr int kSlots = 2;
    using QObject::QObject;
    ~GridWheel() override;

    // Slots 0 and 1; any other index is ignored, and so is a slot that is hooked already.
    void HookGridWheel(QAbstractItemView* grid, int index);
    void UnhookGridWheel(int index);
    QAbstractItemView* HookedGrid(int index) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::array<QPointer<QAbstractItemView>, kSlots> grids_{};
};
