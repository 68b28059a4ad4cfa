// The channel list grid as a Qt table model. Row 0 holds the column titles and row n the n-th listed
// entry, as in the grid itself, so a view's row numbers are the list's entry numbers. The model shows a
// copy of the grid taken when a list is complete (the grid is shown again), so a view never sees a list
// half written.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <optional>

#include "pages/channels/ChannelGrid.h"

class QTableView;

namespace pages {

class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The cell's picture as an int of CellPicture.
    static constexpr int PictureRole = Qt::UserRole + 1;

    // Becomes the grid's listener (ListGrid::onChanged) for its lifetime.
    explicit ChannelGridModel(ListGrid& grid, QObject* parent = nullptr);
    ~ChannelGridModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Sizes in pixels for the view; -1 where the grid keeps the default.
    int ColumnWidthPixels(int col) const;
    int RowHeightPixels() const;
    const GridLook& Look() const { return shown_.Look(); }

    // The 13 x 13 pictures of the group cells.
    static QPixmap CheckedPicture();
    static QPixmap UncheckedPicture();

  private:
    void OnGridChanged(ListGrid::Change change, int row, int col);
    void TakeSnapshot();
    // Made once, on first use: a view asks for them for every cell it draws.
    const QFont& CellFont() const;
    const QPixmap& Picture(bool ticked) const;

    ListGrid& grid_;
    ListGrid shown_;                         // what the views see
    mutable std::optional<QFont> fonts_[2];  // regular, bold
    mutable QPixmap pictures_[2];            // unchecked, checked
};

// Draws a cell's picture in the middle of the cell instead of at its left edge.
class CentredPictureDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Puts the model into the view with the grid's look: no headers (row 0 is the title row), read-only, the
// pictures centred, and the column widths and row height of each list applied whenever a list is built.
void AttachChannelGrid(QTableView& view, ChannelGridModel& model);
// Applies the column widths and the row height of the model's current list to the view.
void ApplyGridSizes(QTableView& view, const ChannelGridModel& model);

}  // namespace pages
