// The channel list page (pictB): one read-only grid that lists a marine table (its enabled channels) or
// the 40 LMR/EXP records, rebuilt from the records each time its node is selected. The grid is held
// without a window; the Qt side shows it through a table model (pages/channels/qt).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Plans.h"
#include "model/Records.h"
#include "pages/PageHost.h"

namespace pages {

class WeatherPage;

// The picture a cell shows, centred: none, a ticked box or an empty box (13 x 13 pixels).
enum class CellPicture { None, Checked, Unchecked };

// Column alignments by their grid codes: 0-2 left top/centre/bottom, 3-5 centre, 6-8 right, 9 general.
constexpr int kAlignLeftCenter = 1;
constexpr int kAlignCenterCenter = 4;
constexpr int kAlignGeneral = 9;

// The look of a grid that stays from one list to the next.
struct GridLook {
    int fixedRows = 1;
    int fixedCols = 1;
    bool wordWrap = false;
    int highLight = 1;  // 0 never, 1 always, 2 while the grid has the focus
    bool allowBigSelection = true;
    int allowUserResizing = 0;  // 0 none
    int mergeCells = 0;
    uint32_t backColorBkg = 0x808080;  // 0x00BBGGRR, the area beyond the cells
    bool fontBold = false;
    bool operator==(const GridLook&) const = default;
};

// A grid without a window: rows and columns of text cells with an optional picture, column widths in
// twips and alignments, one row height for every row, and the look above. A cell outside the grid reads
// empty and ignores writes. Resizing keeps the cells that remain; new cells are empty. A new grid has two
// rows and two columns, and never fewer than its fixed rows and columns, so the title row always exists.
class ListGrid {
  public:
    ListGrid();

    // What changed, so that a window can follow: the shape, the look, widths or heights (Layout), or one
    // cell (Cell, with its row and column), or the visibility.
    enum class Change { Layout, Cell, Visible };
    std::function<void(Change, int row, int col)> onChanged;

    int Rows() const { return static_cast<int>(cells_.size()); }
    void SetRows(int n);
    int Cols() const { return static_cast<int>(widths_.size()); }
    void SetCols(int n);

    const std::string& TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string text);
    CellPicture Picture(int row, int col) const;
    void SetPicture(int row, int col, CellPicture p);

    // Twips; -1 for the default width.
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);
    // The height of every row in twips; -1 for the default height.
    int RowHeight() const { return rowHeight_; }
    void SetRowHeight(int twips);

    const GridLook& Look() const { return look_; }
    void SetLook(const GridLook& look);
    bool IsFixed(int row, int col) const { return row < look_.fixedRows || col < look_.fixedCols; }

    // Hidden while a list is written, shown again when it is complete.
    bool Visible() const { return visible_; }
    void SetVisible(bool on);

  private:
    struct Cell {
        std::string text;
        CellPicture picture = CellPicture::None;
    };
    bool Has(int row, int col) const { return row >= 0 && row < Rows() && col >= 0 && col < Cols(); }
    void Notify(Change c, int row = -1, int col = -1);

    std::vector<std::vector<Cell>> cells_;
    std::vector<int> widths_;
    std::vector<int> alignments_;
    int rowHeight_ = -1;
    GridLook look_;
    bool visible_ = true;
};

// The height of every list row, in twips.
constexpr int kListRowHeight = 350;

// The slot of the marine plan whose label is exactly name, as " " and the slot number (" 32" for "16"),
// the number part of the marine tree keys; "" when no label matches.
std::string FindChannelNoByName(std::string_view name, const MarinePlan& plan);
std::string FindChannelNoByName(std::string_view name);  // on gChannelPlan

// Copies (the marine fields of) the enabled records of src, in table order, into dst; returns their count.
int CopyEnabledChannels(std::vector<ChannelRec>& dst, std::span<const ChannelRec> src);

// Columns, titles, widths and alignments of the four lists. The marine list has its "VS" and "CH Name"
// columns where the model's row asks for them.
void SetGridTitleMarine(ListGrid& grid, int model);
void SetGridTitleProg(ListGrid& grid);
void SetGridTitleProgBasic(ListGrid& grid);
void SetGridTitleExp(ListGrid& grid);  // from gTitleColGrid

// The rows. Marine: one row per enabled record, looked up in the plan by its Position. LMR/EXP: row r from
// record r of chans (chans[r - 1], the records 1-40); their frequencies are moved onto the raster in the
// records, as the texts show them.
void FillMarineChGrid(ListGrid& grid, std::span<const ChannelRec> chans, const MarinePlan& plan);
void FillProgChGrid(ListGrid& grid, std::span<ChannelRec> chans);
void FillProgChGridBasic(ListGrid& grid, std::span<ChannelRec> chans);
void FillExpChGrid(ListGrid& grid, std::span<ChannelRec> chans);  // in the columns of gTitleColGrid
// No picture in columns 1-3 of rows 1 to Rows - 1 (a later list reuses the cells of an EXP list).
void ClearGridPicture(ListGrid& grid);
// The look of the list grids: one fixed row and column, bold, white behind the cells, no resizing.
GridLook ListGridLook();

// The page procedures of the channel list page and of the two blank root pages.
class ChannelListPage {
  public:
    // The weather node of the "Programmable Channel" branch leads to the weather page.
    ChannelListPage(PageHost& host, ListGrid& grid, WeatherPage& weather);
    ChannelListPage(const ChannelListPage&) = delete;
    ChannelListPage& operator=(const ChannelListPage&) = delete;

    // Every new data set: the grid's look, and the USA list in the grid without showing the page.
    void InitChannelGrid();
    // "PU", "PI", "PC" (any case): that marine list; "PW": the weather page; any other key: nothing.
    void ShowChannelList(const std::string& key);
    void ShowUsaChannelList(bool noShow);
    void ShowIntlChannelList();
    void ShowCanadaChannelList();
    void ShowExpChannelList(bool isLmr);
    void ShowProgramRootPanel();
    void ShowDscRootPanel();

  private:
    void ShowMarineList(std::span<const ChannelRec> table, bool noShow);
    // The end of every list: one row height, the grid shown, and the page in front unless noShow.
    void FinishList(bool noShow);
    void ShowBlankPage();

    PageHost& host_;
    ListGrid& grid_;
    WeatherPage& weather_;
};

}  // namespace pages
