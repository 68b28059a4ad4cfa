#include "pages/channels/ChannelGrid.h"

#include <algorithm>
#include <cmath>

#include "model/Format.h"
#include "model/Lists.h"
#include "model/ModelCapabilities.h"
#include "model/Rules.h"
#include "model/State.h"
#include "model/TitleColumns.h"
#include "pages/channels/TreeNodes.h"
#include "pages/channels/WeatherPage.h"

namespace pages {

// ---- The grid ----

ListGrid::ListGrid() : cells_(2, std::vector<Cell>(2)), widths_(2, -1), alignments_(2, kAlignGeneral) {}

// The count is held at the fixed rows or above. Kept rows retain their texts and pictures, added
// ones start blank with as many cells as there are columns, and cut ones lose their contents.
void ListGrid::SetRows(int n) {
    n = std::max(n, look_.fixedRows);
    if (n == Rows()) return;
    cells_.resize(static_cast<size_t>(n), std::vector<Cell>(widths_.size()));
    Notify(Change::Layout);
}

// Widths, alignments and each row are resized together so that the table stays rectangular, and
// the listener is told only once all of them agree. New columns start with width -1 and general
// alignment.
void ListGrid::SetCols(int n) {
    n = std::max(n, look_.fixedCols);
    if (n == Cols()) return;
    widths_.resize(static_cast<size_t>(n), -1);
    alignments_.resize(static_cast<size_t>(n), kAlignGeneral);
    for (auto& row : cells_) row.resize(static_cast<size_t>(n));
    Notify(Change::Layout);
}

// A cell outside the grid reads as an empty text. The result is a reference into the grid, so it
// must not be kept across a change of that cell or of the grid's size.
const std::string& ListGrid::TextMatrix(int row, int col) const {
    static const std::string kNone;
    return Has(row, col) ? cells_[row][col].text : kNone;
}

// Writing outside the grid is ignored, and writing the same text again causes no notification, so
// refilling an unchanged list stays quiet.
void ListGrid::SetTextMatrix(int row, int col, std::string text) {
    if (!Has(row, col) || cells_[row][col].text == text) return;
    cells_[row][col].text = std::move(text);
    Notify(Change::Cell, row, col);
}

CellPicture ListGrid::Picture(int row, int col) const {
    return Has(row, col) ? cells_[row][col].picture : CellPicture::None;
}

void ListGrid::SetPicture(int row, int col, CellPicture p) {
    if (!Has(row, col) || cells_[row][col].picture == p) return;
    cells_[row][col].picture = p;
    Notify(Change::Cell, row, col);
}

// A column that does not exist gives -1, the same value as one whose width was not set.
int ListGrid::ColWidth(int col) const {
    return col >= 0 && col < Cols() ? widths_[col] : -1;
}

void ListGrid::SetColWidth(int col, int twips) {
    if (col < 0 || col >= Cols() || widths_[col] == twips) return;
    widths_[col] = twips;
    Notify(Change::Layout);
}

int ListGrid::ColAlignment(int col) const {
    return col >= 0 && col < Cols() ? alignments_[col] : kAlignGeneral;
}

void ListGrid::SetColAlignment(int col, int alignment) {
    if (col < 0 || col >= Cols() || alignments_[col] == alignment) return;
    alignments_[col] = alignment;
    Notify(Change::Layout);
}

void ListGrid::SetRowHeight(int twips) {
    if (rowHeight_ == twips) return;
    rowHeight_ = twips;
    Notify(Change::Layout);
}

void ListGrid::SetLook(const GridLook& look) {
    if (look_ == look) return;
    look_ = look;
    Notify(Change::Layout);
}

void ListGrid::SetVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    Notify(Change::Visible);
}

// Runs at once, after the new value is stored, so a listener reads the new state. A grid without a
// listener works as well.
void ListGrid::Notify(Change c, int row, int col) {
    if (onChanged) onChanged(c, row, col);
}

// ---- Cell texts ----

namespace {

// A frequency of the record is brought onto the raster before it is shown, as the record's own value.
std::string RecordFreq4(double& f) {
    // Only a positive finite value is rounded; zero, a negative value, NaN and infinity reach the
    // formatter as they are. Because f refers to the record, merely showing the LMR or EXP list
    // can change its stored frequencies.
    if (f > 0 && std::isfinite(f)) f = RoundFreqStep(f);
    return FormatFreq4(f);
}

// Loaded once for a whole fill and passed to the rows, so that the lists are not loaded again for
// each record.
struct ToneLists {
    std::vector<std::string> ctcss = LoadCtcssList();
    std::vector<std::string> dcs = LoadDcsList();
};

void SetTitles(ListGrid& grid, std::initializer_list<std::pair<const char*, int>> columns) {
    // The columns must exist before the loop, since widths and texts for missing columns are
    // dropped.
    grid.SetCols(static_cast<int>(columns.size()));
    int c = 0;
    for (const auto& [title, width] : columns) {
        grid.SetColWidth(c, width);
        grid.SetTextMatrix(0, c, title);
        ++c;
    }
    for (c = 0; c < grid.Cols(); ++c) grid.SetColAlignment(c, kAlignLeftCenter);
}

// The columns of the marine lists (SetGridTitleMarine), named after their titles ("TX" the transmit
// flag); without the model's name columns the list ends after MEM.
enum MarineCol : int {
    kMarineCh,
    kMarineRx,
    kMarineTx,
    kMarineTxFlag,
    kMarineLow,
    kMarineUp,
    kMarineDup,
    kMarineMem,
    kMarineVs,
    kMarineChName,
};

// The columns of the LMR list (SetGridTitleProg), named after their titles; the short list
// (SetGridTitleProgBasic) has those up to MEM.
enum ProgCol : int {
    kProgCh,
    kProgEnable,
    kProgDisp,
    kProgRx,
    kProgTx,
    kProgLow,
    kProgUp,
    kProgMem,
    kProgVs,
    kProgChName,
    kProgWn,
    kProgRxTone,
    kProgComp,
    kProgTxTone,
};

// The columns of the LMR list and of the short list; the short list ends after MEM.
void FillProgRow(ListGrid& grid, int r, ChannelRec& rec, const ToneLists* tones) {
    grid.SetTextMatrix(r, kProgCh, std::to_string(r));
    grid.SetTextMatrix(r, kProgEnable, EnableText(rec.Enable));
    grid.SetTextMatrix(r, kProgDisp, ChannelDisplayText(rec));
    grid.SetTextMatrix(r, kProgRx, RecordFreq4(rec.Rxfreq));
    grid.SetTextMatrix(r, kProgTx, RecordFreq4(rec.Txfreq));
    grid.SetTextMatrix(r, kProgLow, GetStrLow(rec.LowPower));
    grid.SetTextMatrix(r, kProgUp, GetStrUp(rec.PowUp));
    grid.SetTextMatrix(r, kProgMem, GetStrMem(rec.ScanMemory));
    // A null tones pointer marks the short list, which has no columns beyond this point; the tone
    // texts below need the lists.
    if (!tones) return;
    grid.SetTextMatrix(r, kProgVs, GetStrScramble(rec.Scramble));
    grid.SetTextMatrix(r, kProgChName, rec.ChTag);
    grid.SetTextMatrix(r, kProgWn, GetStrNarrow(rec.Narrow));
    grid.SetTextMatrix(r, kProgRxTone, GetStrTone(rec, true, tones->ctcss, tones->dcs));
    grid.SetTextMatrix(r, kProgComp, GetStrCmp(rec.RxComp));
    grid.SetTextMatrix(r, kProgTxTone, GetStrTone(rec, false, tones->ctcss, tones->dcs));
}

void FillProgRows(ListGrid& grid, std::span<ChannelRec> chans, bool basic) {
    const ToneLists tones;
    // Row 0 holds the titles, so chans[0] goes to row 1 and n records need n + 1 rows.
    grid.SetRows(static_cast<int>(chans.size()) + 1);
    for (size_t i = 0; i < chans.size(); ++i) {
        FillProgRow(grid, static_cast<int>(i) + 1, chans[i], basic ? nullptr : &tones);
    }
    // Setting a text leaves the cell's picture alone, so tick pictures from an EXP list shown
    // earlier in the same grid would remain without this.
    ClearGridPicture(grid);
}

// The cell of entry `entry` of the grid column table for record r.
void FillExpCell(ListGrid& grid, int r, int col, int entry, ChannelRec& rec, const ToneLists& tones) {
    std::string text;
    switch (entry) {
        case kTitleCh:
            text = std::to_string(r);
            break;
        case kTitleChd:
        case kTitleDisp:
            text = ChannelDisplayText(rec);
            break;
        case kTitleEnable:
            text = EnableText(rec.Enable);
            break;
        case kTitleUsa:
        case kTitleInt:
        case kTitleCan: {
            // The three group titles must stay consecutive and in the order of Group: kTitleInt
            // gives index 1 and so Group[1]. A record that belongs to the LMR list shows its
            // groups unticked here, even if their flags are set.
            const bool ticked = !rec.LmrExp && rec.Group[entry - kTitleUsa];
            grid.SetPicture(r, col, ticked ? CellPicture::Checked : CellPicture::Unchecked);
            break;
        }
        case kTitleRx:
            text = RecordFreq4(rec.Rxfreq);
            break;
        case kTitleTx:
            text = RecordFreq4(rec.Txfreq);
            break;
        case kTitleLow:
            text = GetStrLow(rec.LowPower);
            break;
        case kTitleUp:
            text = GetStrUp(rec.PowUp);
            break;
        case kTitleMem:
            text = GetStrMem(rec.ScanMemory);
            break;
        case kTitleVs:
            text = GetStrScramble(rec.Scramble);
            break;
        case kTitleChName:
            text = rec.ChTag;
            break;
        case kTitleWn:
            text = GetStrNarrow(rec.Narrow);
            break;
        case kTitleRxt:
            text = GetStrTone(rec, true, tones.ctcss, tones.dcs);
            break;
        case kTitleCmp:
            text = GetStrCmp(rec.RxComp);
            break;
        case kTitleTxt:
            text = GetStrTone(rec, false, tones.ctcss, tones.dcs);
            break;
        default:
            break;
    }
    // Group cells and unknown entries arrive with an empty text, which wipes whatever another list
    // had written in that cell.
    grid.SetTextMatrix(r, col, std::move(text));
}

}  // namespace

// Gives the slot number with a leading space, so a label found in slot 16 returns " 16". If a
// label occurs twice the lowest slot wins, and an unknown name gives an empty string.
std::string FindChannelNoByName(std::string_view name, const MarinePlan& plan) {
    for (size_t slot = 0; slot < plan.size(); ++slot) {
        if (plan[slot].Label == name) return " " + std::to_string(slot);
    }
    return {};
}

std::string FindChannelNoByName(std::string_view name) {
    return FindChannelNoByName(name, gChannelPlan);
}

// Keeps the order of the source and copies only the records that are on. dst is cleared first, so
// src must not be a view of it.
int CopyEnabledChannels(std::vector<ChannelRec>& dst, std::span<const ChannelRec> src) {
    dst.clear();
    for (const ChannelRec& rec : src) {
        if (!rec.Enable) continue;
        ChannelRec copy;
        CopyChRec(copy, rec);
        dst.push_back(std::move(copy));
    }
    return static_cast<int>(dst.size());
}

void SetGridTitleMarine(ListGrid& grid, int model) {
    grid.SetCols(CapabilitiesOf(model).marineListNameColumns ? 10 : 8);
    const std::pair<const char*, int> columns[] = {
        {"CH", 800}, {"RX[MHz]", 1000}, {"TX[MHz]", 1000}, {"TX", 600}, {"LOW", 600},
        {"UP", 600}, {"DUP", 600},      {"MEM", 600},      {"VS", 600}, {"CH Name", 2000}};
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetColWidth(c, columns[c].second);
        grid.SetTextMatrix(0, c, columns[c].first);
    }
    for (int c = 0; c < grid.Cols(); ++c) grid.SetColAlignment(c, kAlignLeftCenter);
}

void SetGridTitleProg(ListGrid& grid) {
    // The order must match ProgCol, because titles are placed by position and cells by those
    // numbers: "RX[MHz]" is the fourth title and kProgRx is 3.
    SetTitles(grid, {{"CH", 800},
                     {"ENABLE", 1000},
                     {"DISP", 800},
                     {"RX[MHz]", 1000},
                     {"TX[MHz]", 1000},
                     {"LOW", 600},
                     {"UP", 600},
                     {"MEM", 600},
                     {"VS", 600},
                     {"CH Name", 2000},
                     {"W/N", 600},
                     {"RxTone", 800},
                     {"Comp", 600},
                     {"TxTone", 800}});
}

void SetGridTitleProgBasic(ListGrid& grid) {
    SetTitles(grid, {{"CH", 800},
                     {"ENABLE", 1000},
                     {"DISP", 800},
                     {"RX[MHz]", 1000},
                     {"TX[MHz]", 1000},
                     {"LOW", 600},
                     {"UP", 600},
                     {"MEM", 600}});
}

void SetGridTitleExp(ListGrid& grid) {
    // The grid is first made wide enough for the whole table, since the number of visible entries
    // is known only after the loop, and is then cut to that number. Hidden entries take no column:
    // if entry 1 is hidden, entry 2 goes to column 1. FillExpChGrid counts the same way, which
    // keeps cells under their titles.
    grid.SetCols(kTitleColCount);
    int n = 0;
    for (const TitleColRec& e : gTitleColGrid) {
        if (!e.GridVisible) continue;
        grid.SetTextMatrix(0, n, e.Title);
        grid.SetColWidth(n, e.Width);
        grid.SetColAlignment(n, kAlignLeftCenter);
        ++n;
    }
    grid.SetCols(n);
}

void FillMarineChGrid(ListGrid& grid, std::span<const ChannelRec> chans, const MarinePlan& plan) {
    std::vector<ChannelRec> list;
    const int count = CopyEnabledChannels(list, chans);
    // Rows follow the channels that are on, not the table: three of them make four rows, and none
    // leaves just the title row.
    grid.SetRows(count + 1);
    static const ChannelPlanRec kNoSlot;
    for (int i = 1; i <= count; ++i) {
        const ChannelRec& rec = list[i - 1];
        // A slot outside the plan (a damaged file) shows no label and no frequencies.
        const bool inPlan = rec.Position >= 0 && rec.Position < static_cast<int>(plan.size());
        const ChannelPlanRec& p = inPlan ? plan[rec.Position] : kNoSlot;
        grid.SetTextMatrix(i, kMarineCh, p.Label);
        // Labels and frequencies come from the plan slot named by Position, while the flags come
        // from the record. Duplex selects which of the slot's two receive frequencies is shown.
        grid.SetTextMatrix(i, kMarineRx, FormatFreq3(rec.Duplex ? p.RxFreqDup : p.RxFreq));
        grid.SetTextMatrix(i, kMarineTx, FormatFreq3If(p.TxFreq, rec.RxOnly));
        grid.SetTextMatrix(i, kMarineTxFlag, GetStrTx(rec.TxEnable));
        grid.SetTextMatrix(i, kMarineLow, GetStrLow(rec.LowPower));
        grid.SetTextMatrix(i, kMarineUp, GetStrUp(rec.PowUp));
        grid.SetTextMatrix(i, kMarineDup, GetStrDup(rec.Duplex));
        grid.SetTextMatrix(i, kMarineMem, GetStrMem(rec.ScanMemory));
        if (grid.Cols() > kMarineVs) {
            grid.SetTextMatrix(i, kMarineVs, GetStrScramble(rec.Scramble));
            grid.SetTextMatrix(i, kMarineChName, rec.ChTag);
        }
    }
    ClearGridPicture(grid);
}

void FillProgChGrid(ListGrid& grid, std::span<ChannelRec> chans) {
    FillProgRows(grid, chans, false);
}

void FillProgChGridBasic(ListGrid& grid, std::span<ChannelRec> chans) {
    FillProgRows(grid, chans, true);
}

void FillExpChGrid(ListGrid& grid, std::span<ChannelRec> chans) {
    const ToneLists tones;
    grid.SetRows(static_cast<int>(chans.size()) + 1);
    for (size_t i = 0; i < chans.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        int col = 0;
        for (int entry = 0; entry < kTitleColCount; ++entry) {
            if (!gTitleColGrid[entry].GridVisible) continue;
            // The column advances only for visible entries, whereas entry keeps its place in the
            // title table and selects the content.
            FillExpCell(grid, r, col++, entry, chans[i], tones);
        }
    }
}

// Leaves the title row and the CH column alone. In a grid with fewer than four columns the extra
// writes are ignored.
void ClearGridPicture(ListGrid& grid) {
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = 1; c <= 3; ++c) grid.SetPicture(r, c, CellPicture::None);
    }
}

GridLook ListGridLook() {
    GridLook look;
    // One fixed row and one fixed column hold the titles and the first column; SetRows and SetCols
    // then cannot go below them.
    look.fixedRows = 1;
    look.fixedCols = 1;
    look.wordWrap = true;
    look.highLight = 1;
    look.allowBigSelection = false;
    look.allowUserResizing = 0;
    look.mergeCells = 4;
    look.backColorBkg = 0xFFFFFF;
    look.fontBold = true;
    return look;
}

// ---- The page ----

ChannelListPage::ChannelListPage(PageHost& host, ListGrid& grid, WeatherPage& weather)
    : host_(host), grid_(grid), weather_(weather) {}

// The look is set before the list is filled. Passing true fills the grid with the USA list without
// changing which page is in front.
void ChannelListPage::InitChannelGrid() {
    grid_.SetLook(ListGridLook());
    ShowUsaChannelList(true);
}

// The key is matched in any letter case, and one that is not a list node does nothing. LMR and EXP
// keys also change nothing here; their lists are built by ShowExpChannelList.
void ChannelListPage::ShowChannelList(const std::string& key) {
    const TreeKey k = TreeKey::AnyCase(key);
    if (!k.IsListNode()) return;
    switch (k.List()) {
        case KeyList::Usa:
            ShowUsaChannelList(false);
            break;
        case KeyList::Intl:
            ShowIntlChannelList();
            break;
        case KeyList::Can:
            ShowCanadaChannelList();
            break;
        case KeyList::Weather:
            weather_.ShowWxPanel();
            break;
        default:
            break;
    }
}

void ChannelListPage::ShowUsaChannelList(bool noShow) {
    ShowMarineList(gChUsa, noShow);
}

void ChannelListPage::ShowIntlChannelList() {
    ShowMarineList(gChInt, false);
}

void ChannelListPage::ShowCanadaChannelList() {
    ShowMarineList(gChCan, false);
}

void ChannelListPage::ShowMarineList(std::span<const ChannelRec> table, bool noShow) {
    // The grid stays hidden while titles and rows are rebuilt, and FinishList shows it again.
    grid_.SetVisible(false);
    SetGridTitleMarine(grid_, gModelType);
    FillMarineChGrid(grid_, table, gChannelPlan);
    FinishList(noShow);
}

void ChannelListPage::ShowExpChannelList(bool isLmr) {
    grid_.SetVisible(false);
    const std::span<ChannelRec> records = gData.ExpTable();
    // The records are passed as changeable because filling rounds their frequencies in place.
    if (CapabilitiesOf(gModelType).basicExpList) {
        SetGridTitleProgBasic(grid_);
        FillProgChGridBasic(grid_, records);
    } else if (isLmr) {
        SetGridTitleProg(grid_);
        FillProgChGrid(grid_, records);
    } else {
        SetGridTitleExp(grid_);
        FillExpChGrid(grid_, records);
    }
    // A model whose records belong to one of the two lists: the LMR list marks only its own records.
    if (CapabilitiesOf(gModelType).oneRecordTwoLists && isLmr) {
        // Overwrites the ENABLE texts just filled, which looked at Enable alone: a record that is
        // on but has LmrExp false now shows as off. This suits the full and the short list alike,
        // since ENABLE is the same column in both. Row r belongs to gChExp[r].
        for (int r = 1; r <= kExpChannels; ++r) {
            grid_.SetTextMatrix(r, kProgEnable, EnableText(gChExp[r].Enable && gChExp[r].LmrExp));
        }
    }
    FinishList(false);
}

void ChannelListPage::FinishList(bool noShow) {
    grid_.SetRowHeight(kListRowHeight);
    grid_.SetVisible(true);
    // With noShow the list is ready in the grid, but the panels keep their order and enabled
    // flags.
    if (noShow) return;
    // Disabling all panels first leaves B as the only enabled one, and the field check before
    // commands depends on that flag to know the shown page.
    host_.DisableAllPanels();
    host_.BringToFront(Panel::B);
    host_.SetPanelEnabled(Panel::B, true);
}

void ChannelListPage::ShowProgramRootPanel() {
    ShowBlankPage();
}

void ChannelListPage::ShowDscRootPanel() {
    ShowBlankPage();
}

void ChannelListPage::ShowBlankPage() {
    // With only the grey panel enabled, PageSet::ValidateActiveControl finds no page to check and
    // lets commands go on.
    host_.DisableAllPanels();
    host_.BringToFront(Panel::Grey);
    host_.SetPanelEnabled(Panel::Grey, true);
}

}  // namespace pages
