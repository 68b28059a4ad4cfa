// The channel list grid as a Qt table model. The grid's title row (row 0) is the model's horizontal
// header and its fixed column (column 0) also its vertical header, so a view keeps both in sight however
// far the list is scrolled; the model's rows are the listed entries, view row 0 being grid row 1 (GridRow,
// ViewRow map between them), and its columns the grid's. The model shows a copy of the grid taken when a
// list is complete (the grid is shown again), so a view never sees a list half written.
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
    // Horizontal: the titles of grid row 0; vertical: the cells of grid column 0 when the grid has a fixed
    // column. Both in the font, alignment and colours of a fixed cell.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The grid row a view row shows (-1 for an invalid index or row), and the view row of a grid row
    // (-1 for the title row and rows outside the list).
    int GridRow(int viewRow) const;
    int GridRow(const QModelIndex& index) const { return GridRow(index.isValid() ? index.row() : -1); }
    int ViewRow(int gridRow) const;
    // Whether a view shows grid column 0 as its row header, beside the columns it scrolls; the first of
    // those is then column 1.
    bool HasFixedColumn() const { return shown_.Look().fixedCols > 0; }
    int FirstScrolledColumn() const { return HasFixedColumn() ? 1 : 0; }

    // Sizes in pixels for the view as the grid gives them; -1 where the grid keeps the default.
    int ColumnWidthPixels(int col) const;
    int RowHeightPixels() const;
    const GridLook& Look() const { return shown_.Look(); }

    // The 13 x 13 pictures of the group cells.
    static QPixmap CheckedPicture();
    static QPixmap UncheckedPicture();

  private:
    void OnGridChanged(ListGrid::Change change, int row, int col);
    void TakeSnapshot();
    // The rows above the entries: the title row is shown as the header, the others not at all.
    int TitleRows() const { return shown_.Look().fixedRows; }
    QVariant CellRole(int gridRow, int col, int role) const;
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

// Puts the model into the view with the grid's look: the titles in the horizontal header, which does not
// scroll and reacts to no click; the fixed column as the row header, which does not scroll sideways, with
// its title in the corner above it; read-only, the pictures centred, and the column widths and row height
// of each list applied whenever a list is built. Each list opens at its start: scrolled to the top left,
// its first row current in its first scrolled column.
void AttachChannelGrid(QTableView& view, ChannelGridModel& model);
// Applies the column widths and the row height of the model's current list to the view; the header is one
// row high, the row header as wide as the fixed column. A column narrower than its title needs in the
// header's font is widened to it, so no title is cut short.
void ApplyGridSizes(QTableView& view, const ChannelGridModel& model);

}  // namespace pages
