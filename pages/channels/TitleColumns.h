// The two column tables of the LMR/EXP channel table: one for the printed report (widths in millimetres,
// with the dash line under each title) and one for the EXP list grid (widths in twips). An entry's index
// is the column's identity in both tables; the users choose a cell's content by it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pages {

struct TitleColRec {
    std::string Title;
    bool PrintVisible = false;  // read in the print table only
    bool GridVisible = false;   // read in the grid table only
    std::string Underline;      // UnderlineLen dashes; print table only
    int16_t Width = 0;          // millimetres (print) or twips (grid)
    int16_t UnderlineLen = 0;   // print table only
};

// The entries of both tables, named after their (print) titles.
enum TitleCol : int {
    kTitleCh,
    kTitleChd,
    kTitleEnable,
    kTitleUsa,
    kTitleInt,
    kTitleCan,
    kTitleDisp,
    kTitleRx,
    kTitleTx,
    kTitleLow,
    kTitleUp,
    kTitleMem,
    kTitleVs,
    kTitleChName,
    kTitleWn,
    kTitleRxt,
    kTitleCmp,
    kTitleTxt,
};

constexpr int kTitleColCount = kTitleTxt + 1;

extern std::array<TitleColRec, kTitleColCount> gTitleColPrint;
extern std::array<TitleColRec, kTitleColCount> gTitleColGrid;

// Fills gTitleColPrint. Once at start-up.
void InitTitleColPrint();
// Fills gTitleColGrid; takes its titles from gTitleColPrint, so it runs after InitTitleColPrint.
void InitTitleColGrid();

}  // namespace pages
