#include "pages/channels/qt/ChannelGridModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "platform/qt/Fonts.h"
#include "platform/qt/Twips.h"

namespace pages {

namespace {

constexpr int kPictureSize = 13;

// -1 (the default size) stays -1.
int ToPixels(int twips) {
    return twips < 0 ? -1 : TwipsToPixels(twips);
}

Qt::Alignment ToQtAlignment(int code) {
    static const Qt::Alignment kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    static const Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    if (code < 0 || code > 8) return Qt::AlignLeft | Qt::AlignVCenter;
    return kHorizontal[code / 3] | kVertical[code % 3];
}

QColor FromBgr(uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A white box with a dark frame; the ticked one carries the check mark, three pixels thick.
QImage DrawBox(bool ticked) {
    QImage img(kPictureSize, kPictureSize, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(0, 0, kPictureSize - 1, kPictureSize - 1);
    if (ticked) {
        // Top row of the mark for x = 3 .. 9: down to the bottom of the stroke, then up to the right.
        const int tops[] = {5, 6, 7, 6, 5, 4, 3};
        for (int k = 0; k < 7; ++k) p.fillRect(3 + k, tops[k], 1, 3, Qt::black);
    }
    return img;
}

const QImage& BoxImage(bool ticked) {
    static const QImage checked = DrawBox(true);
    static const QImage unchecked = DrawBox(false);
    return ticked ? checked : unchecked;
}

}  // namespace

ChannelGridModel::ChannelGridModel(ListGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
    shown_ = grid_;
    shown_.onChanged = nullptr;
    grid_.onChanged = [this](ListGrid::Change change, int row, int col) { OnGridChanged(change, row, col); };
}

ChannelGridModel::~ChannelGridModel() {
    grid_.onChanged = nullptr;
}

void ChannelGridModel::OnGridChanged(ListGrid::Change change, int row, int col) {
    // While a list is written the grid is hidden: the views keep the last list until it is shown again.
    if (!grid_.Visible()) return;
    if (change == ListGrid::Change::Cell) {
        shown_.SetTextMatrix(row, col, grid_.TextMatrix(row, col));
        shown_.SetPicture(row, col, grid_.Picture(row, col));
        if (row == 0) {
            emit headerDataChanged(Qt::Horizontal, col, col);
        } else if (const int viewRow = ViewRow(row); viewRow >= 0) {
            const QModelIndex i = index(viewRow, col);
            emit dataChanged(i, i);
            if (col == 0 && HasFixedColumn()) emit headerDataChanged(Qt::Vertical, viewRow, viewRow);
        }
        return;
    }
    TakeSnapshot();
}

void ChannelGridModel::TakeSnapshot() {
    beginResetModel();
    shown_ = grid_;
    shown_.onChanged = nullptr;
    endResetModel();
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, shown_.Rows() - TitleRows());
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_.Cols();
}

int ChannelGridModel::GridRow(int viewRow) const {
    return viewRow < 0 || viewRow >= rowCount() ? -1 : viewRow + TitleRows();
}

int ChannelGridModel::ViewRow(int gridRow) const {
    return gridRow < TitleRows() || gridRow >= shown_.Rows() ? -1 : gridRow - TitleRows();
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    return CellRole(GridRow(index.row()), index.column(), role);
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool title = orientation == Qt::Horizontal && section >= 0 && section < shown_.Cols();
    const bool fixed = orientation == Qt::Vertical && HasFixedColumn() && GridRow(section) >= 0;
    if (!title && !fixed) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == PictureRole || role == Qt::DecorationRole) return {};
    return title ? CellRole(0, section, role) : CellRole(GridRow(section), 0, role);
}

QVariant ChannelGridModel::CellRole(int r, int c, int role) const {
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(shown_.TextMatrix(r, c));
        case Qt::FontRole:
            return CellFont();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(ToQtAlignment(shown_.ColAlignment(c)));
        case Qt::DecorationRole:
            switch (shown_.Picture(r, c)) {
                case CellPicture::Checked:
                    return Picture(true);
                case CellPicture::Unchecked:
                    return Picture(false);
                case CellPicture::None:
                    return {};
            }
            return {};
        case Qt::BackgroundRole:
            if (shown_.IsFixed(r, c)) return QApplication::palette().button();
            return {};
        case Qt::ForegroundRole:
            if (shown_.IsFixed(r, c)) return QApplication::palette().buttonText();
            return {};
        case PictureRole:
            return static_cast<int>(shown_.Picture(r, c));
        default:
            return {};
    }
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

const QFont& ChannelGridModel::CellFont() const {
    const bool bold = shown_.Look().fontBold;
    std::optional<QFont>& font = fonts_[bold ? 1 : 0];
    if (!font) font = DesignSansFont(kDefaultFontPointSize, bold);
    return *font;
}

const QPixmap& ChannelGridModel::Picture(bool ticked) const {
    QPixmap& picture = pictures_[ticked ? 1 : 0];
    if (picture.isNull()) picture = QPixmap::fromImage(BoxImage(ticked));
    return picture;
}

int ChannelGridModel::ColumnWidthPixels(int col) const {
    return ToPixels(shown_.ColWidth(col));
}

int ChannelGridModel::RowHeightPixels() const {
    return ToPixels(shown_.RowHeight());
}

QPixmap ChannelGridModel::CheckedPicture() {
    return QPixmap::fromImage(BoxImage(true));
}

QPixmap ChannelGridModel::UncheckedPicture() {
    return QPixmap::fromImage(BoxImage(false));
}

void CentredPictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QVariant picture = index.data(Qt::DecorationRole);
    if (!picture.canConvert<QPixmap>()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell without its picture (background, selection, text), then the picture in the middle.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    opt.icon = QIcon();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QPixmap pm = picture.value<QPixmap>();
    QRect target(QPoint(0, 0), pm.deviceIndependentSize().toSize());
    target.moveCenter(option.rect.center());
    painter->drawPixmap(target.topLeft(), pm);
}

void ApplyGridSizes(QTableView& view, const ChannelGridModel& model) {
    QHeaderView* columns = view.horizontalHeader();
    QHeaderView* rows = view.verticalHeader();
    {
        // The view hears of each resized section on a timer that runs after the next frame, and then
        // lays itself out and paints everything again; it is laid out once below instead, so the first
        // frame of a list is already its last.
        const QSignalBlocker blockColumns(columns);
        const QSignalBlocker blockRows(rows);
        columns->setMinimumSectionSize(1);
        rows->setMinimumSectionSize(1);
        for (int c = 0; c < model.columnCount(); ++c) {
            const int w = model.ColumnWidthPixels(c);
            const int given = w >= 0 ? w : columns->defaultSectionSize();
            // The header's own measure of the title: its text in the header font and the style's margins
            // (a hidden section measures nothing).
            if (c == 0) columns->setSectionHidden(0, false);
            const int size = std::max(given, columns->sectionSizeHint(c));
            if (columns->sectionSize(c) != size) columns->resizeSection(c, size);
            // The fixed column is the row header, which stays at the left however far the rows scroll.
            if (c == 0 && model.HasFixedColumn()) {
                columns->setSectionHidden(0, true);
                rows->setFixedWidth(size);
            }
        }
        rows->setVisible(model.HasFixedColumn());
        const int h = model.RowHeightPixels();
        if (h > 0) {
            // The default size is given to every row at once; a row that kept another size is mended.
            rows->setDefaultSectionSize(h);
            for (int r = 0; r < model.rowCount(); ++r) {
                if (rows->sectionSize(r) != h) rows->resizeSection(r, h);
            }
            // The title row keeps the height of the rows below it.
            columns->setFixedHeight(h);
        }
    }
    view.doItemsLayout();
}

namespace {

// The title of the fixed column, in the corner above the row header, drawn as the header draws a title:
// the table's own corner button draws an empty header section.
class CornerTitle : public QObject {
  public:
    CornerTitle(QTableView& view, QAbstractButton& corner) : QObject(&corner), view_(view), corner_(corner) {
        corner.installEventFilter(this);
    }

    void Follow(const QAbstractItemModel& model) {
        corner_.setText(model.headerData(0, Qt::Horizontal).toString());
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &corner_ || event->type() != QEvent::Paint || !view_.model()) return false;
        const QAbstractItemModel& model = *view_.model();
        const QHeaderView* header = view_.horizontalHeader();
        const auto title = [&model](Qt::ItemDataRole role) {
            return model.headerData(0, Qt::Horizontal, role);
        };
        QStyleOptionHeader opt;
        opt.initFrom(header);
        opt.state = QStyle::State_Raised | QStyle::State_Horizontal;
        if (header->isEnabled()) opt.state |= QStyle::State_Enabled;
        if (header->window()->isActiveWindow()) opt.state |= QStyle::State_Active;
        opt.rect = corner_.rect();
        opt.orientation = Qt::Horizontal;
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.section = 0;
        opt.text = corner_.text();
        const QVariant alignment = title(Qt::TextAlignmentRole);
        opt.textAlignment =
            alignment.isValid() ? alignment.value<Qt::Alignment>() : header->defaultAlignment();
        if (const QVariant fg = title(Qt::ForegroundRole); fg.canConvert<QBrush>()) {
            opt.palette.setBrush(QPalette::ButtonText, fg.value<QBrush>());
        }
        if (const QVariant bg = title(Qt::BackgroundRole); bg.canConvert<QBrush>()) {
            opt.palette.setBrush(QPalette::Button, bg.value<QBrush>());
            opt.palette.setBrush(QPalette::Window, bg.value<QBrush>());
        }
        QPainter painter(&corner_);
        if (const QVariant font = title(Qt::FontRole); font.canConvert<QFont>()) {
            painter.setFont(font.value<QFont>());
            opt.fontMetrics = QFontMetrics(painter.font());
        }
        header->style()->drawControl(QStyle::CE_Header, &opt, &painter, &corner_);
        return true;
    }

  private:
    QTableView& view_;
    QAbstractButton& corner_;
};

// The first cell of a new list current and in sight, as the list is opened.
void ShowFirstCell(QTableView& view, const ChannelGridModel& model) {
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->minimum());
    const QModelIndex first = model.index(0, model.FirstScrolledColumn());
    if (first.isValid()) view.setCurrentIndex(first);
}

void ApplyGridLook(QTableView& view, const ChannelGridModel& model) {
    const GridLook& look = model.Look();
    view.setWordWrap(look.wordWrap);
    QPalette pal = view.palette();
    pal.setColor(QPalette::Base, FromBgr(look.backColorBkg));
    // The selection is shown alike whether or not the grid has the focus.
    if (look.highLight == 1) {
        pal.setColor(QPalette::Inactive, QPalette::Highlight,
                     pal.color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     pal.color(QPalette::Active, QPalette::HighlightedText));
    }
    view.setPalette(pal);
    const auto mode = look.allowUserResizing == 0 ? QHeaderView::Fixed : QHeaderView::Interactive;
    view.horizontalHeader()->setSectionResizeMode(mode);
    view.verticalHeader()->setSectionResizeMode(mode);
}

}  // namespace

void AttachChannelGrid(QTableView& view, ChannelGridModel& model) {
    view.setModel(&model);
    view.setItemDelegate(new CentredPictureDelegate(&view));
    // The titles stay above the rows as the header; they are looked at, not clicked.
    QHeaderView* titles = view.horizontalHeader();
    titles->show();
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    // The fixed column beside the rows: a click on it chooses its row, and it stays in the fixed cells'
    // look whatever is chosen. Its title is in the corner, which selects nothing.
    view.verticalHeader()->setSectionsClickable(true);
    view.verticalHeader()->setHighlightSections(false);
    view.setCornerButtonEnabled(false);
    CornerTitle* corner = nullptr;
    if (auto* button = view.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        corner = new CornerTitle(view, *button);
    }
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    auto apply = [&view, &model, corner] {
        ApplyGridLook(view, model);
        ApplyGridSizes(view, model);
        if (corner) corner->Follow(model);
        ShowFirstCell(view, model);
    };
    QObject::connect(&model, &QAbstractItemModel::modelReset, &view, apply);
    if (corner) {
        QObject::connect(&model, &QAbstractItemModel::headerDataChanged, corner,
                         [corner, &model](Qt::Orientation orientation, int first) {
                             if (orientation == Qt::Horizontal && first <= 0) corner->Follow(model);
                         });
    }
    apply();
}

}  // namespace pages
