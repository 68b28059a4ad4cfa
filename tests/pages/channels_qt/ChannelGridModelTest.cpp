// The channel list grid on a real table view: the titles in the header, the fixed column as the row header
// with its title in the corner, cell texts, bold font, alignment, the group pictures drawn in the middle of
// their cells, the widths and row height of each list, and one view update per list.
#include <QAbstractButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <chrono>
#include <memory>

#include "model/NewData.h"
#include "model/Plans.h"
#include "model/State.h"
#include "model/TitleColumns.h"
#include "pages/channels/ChannelGrid.h"
#include "pages/channels/WeatherPage.h"
#include "pages/channels/qt/ChannelGridModel.h"
#include "tests/pages/FakePageHost.h"

using namespace pages;

class ChannelGridModelTest : public QObject {
    Q_OBJECT

    FakePageHost host;
    std::unique_ptr<WeatherPage> weather;
    std::unique_ptr<ListGrid> grid;
    std::unique_ptr<ChannelListPage> list;
    std::unique_ptr<ChannelGridModel> model;
    std::unique_ptr<QTableView> view;

    void StartModel(int modelIndex) {
        view.reset();
        model.reset();
        list.reset();
        weather.reset();
        grid.reset();
        ResetProgramState();
        InitChannelPlan();
        LoadWxPlan();
        gModelType = modelIndex;
        using namespace std::chrono;
        BuildNewData(gData, modelIndex, BandExpansionCodes{}, year_month_day{year{2026}, month{6}, day{15}});
        grid = std::make_unique<ListGrid>();
        weather = std::make_unique<WeatherPage>(host);
        list = std::make_unique<ChannelListPage>(host, *grid, *weather);
        model = std::make_unique<ChannelGridModel>(*grid);
        view = std::make_unique<QTableView>();
        AttachChannelGrid(*view, *model);
        list->InitChannelGrid();
        view->resize(1200, 600);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    QVariant Data(int r, int c, int role = Qt::DisplayRole) const { return model->index(r, c).data(role); }

    // The darkest pixels of the view's image inside rect, as their bounding box.
    static QRect DarkBox(const QImage& img, const QRect& rect) {
        QRect box;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (qGray(img.pixel(x, y)) < 100) box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    static int DarkPixels(const QImage& img, const QRect& rect) {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) n += qGray(img.pixel(x, y)) < 100;
        }
        return n;
    }

  private slots:
    void cleanup() {
        view.reset();
        model.reset();
    }

    // The title row is the header; the rows are the entries, view row n being grid row n + 1.
    void titlesInTheHeaderEntriesInTheRows() {
        StartModel(0);
        for (auto& rec : gChUsa) rec.Enable = false;
        gChUsa[32].Enable = gChUsa[33].Enable = true;
        list->ShowChannelList("PU");
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->columnCount(), 10);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("CH"));
        QCOMPARE(model->headerData(9, Qt::Horizontal).toString(), QString("CH Name"));
        QCOMPARE(Data(0, 0).toString(), QString("16"));
        QCOMPARE(Data(1, 0).toString(), QString("16A"));
        const std::pair<int, int> gridRows[] = {{-1, -1}, {0, 1}, {1, 2}, {2, -1}};
        for (const auto& [viewRow, gridRow] : gridRows) QCOMPARE(model->GridRow(viewRow), gridRow);
        QCOMPARE(model->GridRow(QModelIndex()), -1);
        QCOMPARE(model->GridRow(model->index(1, 4)), 2);
        const std::pair<int, int> viewRows[] = {{0, -1}, {1, 0}, {2, 1}, {3, -1}};
        for (const auto& [gridRow, viewRow] : viewRows) QCOMPARE(model->ViewRow(gridRow), viewRow);

        // The header looks as the title row did: bold, left and centred, in the fixed cells' colours, one
        // row high; a click on it chooses nothing. The fixed column is the row header, in the same look,
        // instead of a column among the others; its title is in the corner.
        QHeaderView* header = view->horizontalHeader();
        QVERIFY(!header->isHidden());
        QVERIFY(!header->sectionsClickable());
        QCOMPARE(header->height(), 23);
        QVERIFY(!view->verticalHeader()->isHidden());
        QVERIFY(view->isColumnHidden(0));
        QVERIFY(!view->isColumnHidden(1));
        QCOMPARE(model->FirstScrolledColumn(), 1);
        QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QString("16"));
        QCOMPARE(model->headerData(1, Qt::Vertical).toString(), QString("16A"));
        const std::pair<Qt::Orientation, int> fixedCells[] = {
            {Qt::Horizontal, 0}, {Qt::Horizontal, 3}, {Qt::Vertical, 0}, {Qt::Vertical, 1}};
        for (const auto& [orientation, section] : fixedCells) {
            QVERIFY(model->headerData(section, orientation, Qt::FontRole).value<QFont>().bold());
            QCOMPARE(model->headerData(section, orientation, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     Qt::AlignLeft | Qt::AlignVCenter);
            QCOMPARE(model->headerData(section, orientation, Qt::BackgroundRole).value<QBrush>(),
                     QApplication::palette().button());
            QCOMPARE(model->headerData(section, orientation, Qt::ForegroundRole).value<QBrush>(),
                     QApplication::palette().buttonText());
            QVERIFY(!model->headerData(section, orientation, Qt::DecorationRole).isValid());
        }

        // Every entry can be selected, none edited; the channel column keeps the fixed cells' colour.
        QVERIFY(model->flags(model->index(0, 1)) & Qt::ItemIsSelectable);
        QVERIFY(!(model->flags(model->index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(Data(0, 0, Qt::BackgroundRole).isValid());
        QVERIFY(!Data(0, 3, Qt::BackgroundRole).isValid());
        for (int r = 0; r < 2; ++r) {
            QVERIFY(Data(r, 2, Qt::FontRole).value<QFont>().bold());
            QCOMPARE(Data(r, 2, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     Qt::AlignLeft | Qt::AlignVCenter);
        }

        // An empty list has no rows and keeps its titles.
        gChUsa[32].Enable = gChUsa[33].Enable = false;
        list->ShowChannelList("PU");
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("RX[MHz]"));
    }

    void widthsAndRowHeightOfEachList() {
        StartModel(0);
        struct Case {
            bool lmr;
            QList<int> widths;  // pixels: twips / 15
        };
        const Case cases[] = {
            {true, {53, 67, 53, 67, 67, 40, 40, 40, 40, 133, 40, 53, 40, 53}},
            {false, {53, 40, 40, 40, 53, 67, 67, 40, 40, 40, 40, 133, 40, 53, 40, 53}},
        };
        for (const Case& c : cases) {
            list->ShowExpChannelList(c.lmr);
            QCOMPARE(model->columnCount(), static_cast<int>(c.widths.size()));
            QCOMPARE(model->rowCount(), 40);
            for (int col = 0; col < c.widths.size(); ++col) {
                QCOMPARE(model->ColumnWidthPixels(col), c.widths[col]);
                // The fixed column is the row header, as wide as the column.
                QCOMPARE(col == 0 ? view->verticalHeader()->width() : view->columnWidth(col), c.widths[col]);
            }
            QCOMPARE(model->RowHeightPixels(), 23);  // 350 twips
            for (int r : {0, 1, 39}) {
                QCOMPARE(view->rowHeight(r), 23);
                QCOMPARE(view->verticalHeader()->sectionSize(r), 23);
            }
            QCOMPARE(view->horizontalHeader()->height(), 23);
        }
        list->ShowUsaChannelList(false);
        QCOMPARE(view->columnWidth(9), 133);
        QCOMPARE(view->columnWidth(1), 67);
    }

    void oneViewUpdatePerList() {
        StartModel(0);
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy cells(model.get(), &QAbstractItemModel::dataChanged);
        list->ShowExpChannelList(false);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(cells.count(), 0);
        list->ShowExpChannelList(true);
        QCOMPARE(resets.count(), 2);
        // A cell written while the list is shown updates that cell alone (channel 5 is view row 4), a
        // title that section of the header.
        grid->SetTextMatrix(5, 9, "NEW NAME");
        QCOMPARE(resets.count(), 2);
        QCOMPARE(cells.count(), 1);
        QCOMPARE(cells.at(0).at(0).value<QModelIndex>(), model->index(4, 9));
        QCOMPARE(Data(4, 9).toString(), QString("NEW NAME"));
        QSignalSpy titles(model.get(), &QAbstractItemModel::headerDataChanged);
        grid->SetTextMatrix(0, 9, "NAME");
        QCOMPARE(cells.count(), 1);
        QCOMPARE(titles.count(), 1);
        QCOMPARE(titles.at(0).at(1).toInt(), 9);
        QCOMPARE(model->headerData(9, Qt::Horizontal).toString(), QString("NAME"));
        // A cell of the fixed column is the row header's too.
        grid->SetTextMatrix(5, 0, "5X");
        QCOMPARE(titles.count(), 2);
        QCOMPARE(titles.at(1).at(0).value<Qt::Orientation>(), Qt::Vertical);
        QCOMPARE(titles.at(1).at(1).toInt(), 4);
        QCOMPARE(titles.at(1).at(2).toInt(), 4);
        QCOMPARE(model->headerData(4, Qt::Vertical).toString(), QString("5X"));
    }

    // The view is laid out for a new list before it draws it: the first frame of a list has its scroll
    // ranges, and no second frame follows to mend them.
    void viewIsLaidOutForANewListAtOnce() {
        StartModel(0);
        for (auto& rec : gChUsa) rec.Enable = true;
        view->resize(400, 300);
        list->ShowUsaChannelList(false);
        QApplication::processEvents();
        const int marineRows = view->verticalScrollBar()->maximum();
        QVERIFY(marineRows > 0);
        for (bool lmr : {true, false}) {
            list->ShowExpChannelList(lmr);
            const int vertical = view->verticalScrollBar()->maximum();
            const int horizontal = view->horizontalScrollBar()->maximum();
            QVERIFY(vertical < marineRows);
            QVERIFY(horizontal > 0);
            QApplication::processEvents();
            QCOMPARE(view->verticalScrollBar()->maximum(), vertical);
            QCOMPARE(view->horizontalScrollBar()->maximum(), horizontal);
        }
    }

    void groupPicturesAreBoxesInTheMiddleOfTheirCells() {
        StartModel(0);
        gChExp[3].LmrExp = false;
        gChExp[3].Group = {false, true, false};
        gChExp[4].LmrExp = true;
        gChExp[4].Group = {true, true, true};
        list->ShowExpChannelList(false);
        // Channel 3 is view row 2, channel 4 view row 3.
        QCOMPARE(Data(2, 2, ChannelGridModel::PictureRole).toInt(), static_cast<int>(CellPicture::Checked));
        for (int c : {1, 3}) {
            QCOMPARE(Data(2, c, ChannelGridModel::PictureRole).toInt(),
                     static_cast<int>(CellPicture::Unchecked));
        }
        for (int c : {1, 2, 3}) {
            QCOMPARE(Data(3, c, ChannelGridModel::PictureRole).toInt(),
                     static_cast<int>(CellPicture::Unchecked));
            QCOMPARE(Data(3, c).toString(), QString());
            QCOMPARE(Data(3, c, Qt::DecorationRole).value<QPixmap>().size(), QSize(13, 13));
        }
        QVERIFY(!Data(3, 4, Qt::DecorationRole).isValid());

        // The two pictures: the same framed box, the ticked one with a mark inside.
        const QImage ticked = ChannelGridModel::CheckedPicture().toImage();
        const QImage empty = ChannelGridModel::UncheckedPicture().toImage();
        const QRect inside(1, 1, 11, 11);
        QVERIFY(DarkPixels(ticked, inside) >= 15);
        QCOMPARE(DarkPixels(empty, inside), 0);
        QCOMPARE(DarkBox(empty, QRect(0, 0, 13, 13)), QRect(0, 0, 13, 13));

        // Drawn in the middle of the cell, the cell's own text area left blank.
        view->clearSelection();
        view->setCurrentIndex(QModelIndex());
        const QImage shot = view->viewport()->grab().toImage();
        for (int c : {1, 2, 3}) {
            const QRect cell = view->visualRect(model->index(2, c)).adjusted(1, 1, -2, -2);
            const QRect box = DarkBox(shot, cell);
            QCOMPARE(box.size(), QSize(13, 13));
            QVERIFY(qAbs(box.center().x() - cell.center().x()) <= 1);
            QVERIFY(qAbs(box.center().y() - cell.center().y()) <= 1);
            const int mark = DarkPixels(shot, box.adjusted(1, 1, -1, -1));
            QCOMPARE(mark > 0, c == 2);
        }

        // A marine list reuses the rows without pictures.
        list->ShowUsaChannelList(false);
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 1; c <= 3; ++c) QVERIFY(!Data(r, c, Qt::DecorationRole).isValid());
        }
    }

    // Every title is shown whole in its column: the header's text in its own font and the style's margins
    // fit the column. The Windows style has wider header margins than the default one: "Comp" then needs
    // more than its 600 twips.
    void noTitleIsCutShort() {
        struct Case {
            int model;
            const char* list;   // "PU", "LMR" or "EXP"
            const char* style;  // nullptr: the application's
            QString lastTitle;
        };
        const Case cases[] = {{0, "PU", nullptr, "CH Name"},   {0, "LMR", nullptr, "TxTone"},
                              {0, "EXP", nullptr, "TxTone"},   {1, "PU", nullptr, "MEM"},
                              {1, "LMR", nullptr, "MEM"},      {5, "EXP", nullptr, "TxTone"},
                              {0, "PU", "Windows", "CH Name"}, {0, "LMR", "Windows", "TxTone"},
                              {0, "EXP", "Windows", "TxTone"}, {1, "EXP", "Windows", "MEM"}};
        for (const Case& k : cases) {
            StartModel(k.model);
            QHeaderView* header = view->horizontalHeader();
            if (k.style) {
                QStyle* style = QStyleFactory::create(k.style);
                QVERIFY(style);
                style->setParent(view.get());
                header->setStyle(style);
            }
            if (QString(k.list) == "PU") {
                list->ShowChannelList("PU");
            } else {
                list->ShowExpChannelList(QString(k.list) == "LMR");
            }
            QApplication::processEvents();
            const QString what = QString("model %1 %2 %3").arg(k.model).arg(k.list, k.style ? k.style : "");
            QVERIFY2(!header->isHidden(), qPrintable(what));
            QCOMPARE(model->headerData(model->columnCount() - 1, Qt::Horizontal).toString(), k.lastTitle);
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString title = model->headerData(c, Qt::Horizontal).toString();
                const QFont font = model->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>();
                const int need = QFontMetrics(font).horizontalAdvance(title) + 2 * margin;
                // The fixed column's title is over the row header.
                const int has = c == 0 ? view->verticalHeader()->width() : header->sectionSize(c);
                QVERIFY2(need <= has,
                         qPrintable(
                             QString("%1: \"%2\" needs %3 px, has %4").arg(what, title).arg(need).arg(has)));
            }
        }
    }

    // The corner above the row header shows the fixed column's title as the header shows a title: the
    // same background, the text drawn, the title row's height; it follows the title.
    void fixedColumnTitleInTheCorner() {
        StartModel(0);
        list->ShowExpChannelList(true);
        QApplication::processEvents();
        auto* corner = view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(corner && corner->isVisible());
        QCOMPARE(corner->text(), QString("CH"));
        QHeaderView* header = view->horizontalHeader();
        QCOMPARE(corner->size(), QSize(view->verticalHeader()->width(), header->height()));
        QCOMPARE(corner->geometry().right() + 1, header->x());
        const QImage shot = view->grab().toImage();
        // "UP" (column 6) is as short a title as "CH": 30 px in, both show their background alone.
        const QPoint up = header->pos() + QPoint(header->sectionViewportPosition(6), 0);
        const int middle = header->height() / 2;
        QCOMPARE(shot.pixel(corner->pos() + QPoint(30, middle)), shot.pixel(up + QPoint(30, middle)));
        const QRect text(corner->pos() + QPoint(2, 2), QSize(24, header->height() - 4));
        QVERIFY(DarkPixels(shot, text) >= 10);
        grid->SetTextMatrix(0, 0, "No.");
        QCOMPARE(corner->text(), QString("No."));
    }

    void modelFollowsTheGridItWasGiven() {
        StartModel(1);
        list->ShowExpChannelList(false);
        QCOMPARE(model->columnCount(), 8);  // the short list of model 1
        QCOMPARE(model->headerData(7, Qt::Horizontal).toString(), QString("MEM"));
        gChExp[2].Rxfreq = 155.0004;
        list->ShowExpChannelList(true);
        QCOMPARE(Data(1, 3).toString(), QString("155.0000"));  // channel 2
    }
};

QTEST_MAIN(ChannelGridModelTest)
#include "ChannelGridModelTest.moc"
