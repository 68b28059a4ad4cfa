#include "pages/channels/TitleColumns.h"

namespace pages {

std::array<TitleColRec, kTitleColCount> gTitleColPrint;
std::array<TitleColRec, kTitleColCount> gTitleColGrid;

namespace {

struct PrintColumn {
    const char* title;
    int16_t widthMm;
    int16_t dashes;
};

// Index order is the column identity: 0 number, 1 display (print), 2 enable, 3-5 groups, 6 display
// (grid), 7-8 frequencies, 9-12 flags and scrambler, 13 name, 14 bandwidth, 15-17 tones.
constexpr std::array<PrintColumn, kTitleColCount> kPrintColumns = {{
    {"CH", 8, 2},
    {"CHD", 10, 3},
    {"ENABLE", 13, 6},
    {"USA", 7, 3},
    {"INT", 7, 3},
    {"CAN", 7, 3},
    {"DISP", 10, 3},
    {"RX(MHz)", 19, 8},
    {"TX(MHz)", 19, 8},
    {"LOW", 7, 3},
    {"UP", 7, 2},
    {"MEM", 7, 3},
    {"VS", 7, 2},
    {"CH Name", 22, 12},
    {"W/N", 7, 3},
    {"RXT", 15, 7},
    {"CMP", 7, 3},
    {"TXT", 15, 7},
}};

constexpr std::array<int16_t, kTitleColCount> kGridWidths = {800, 800, 1000, 600, 600,  600, 800, 1000, 1000,
                                                             600, 600, 600,  600, 2000, 600, 800, 600,  800};

}  // namespace

void InitTitleColPrint() {
    for (int i = 0; i < kTitleColCount; ++i) {
        TitleColRec& e = gTitleColPrint[i];
        e.Title = kPrintColumns[i].title;
        e.Width = kPrintColumns[i].widthMm;
        e.UnderlineLen = kPrintColumns[i].dashes;
    }
    for (TitleColRec& e : gTitleColPrint) {
        e.Underline = std::string(static_cast<size_t>(e.UnderlineLen), '-');
        e.PrintVisible = true;
        e.GridVisible = false;
    }
    // The display text is printed under "CHD"; the enable mark is not printed.
    gTitleColPrint[kTitleDisp].PrintVisible = false;
    gTitleColPrint[kTitleEnable].PrintVisible = false;
}

void InitTitleColGrid() {
    for (int i = 0; i < kTitleColCount; ++i) {
        TitleColRec& e = gTitleColGrid[i];
        e.GridVisible = true;
        e.Title = gTitleColPrint[i].Title;
        e.PrintVisible = false;
        e.Underline.clear();
        e.UnderlineLen = 0;
    }
    // The grid shows the display text under "DISP" and no enable column.
    gTitleColGrid[kTitleChd].GridVisible = false;
    gTitleColGrid[kTitleEnable].GridVisible = false;
    gTitleColGrid[kTitleInt].Title = "INTL";
    gTitleColGrid[kTitleRx].Title = "RX[MHz]";
    gTitleColGrid[kTitleTx].Title = "TX[MHz]";
    gTitleColGrid[kTitleRxt].Title = "RxTone";
    gTitleColGrid[kTitleCmp].Title = "Comp";
    gTitleColGrid[kTitleTxt].Title = "TxTone";
    for (int i = 0; i < kTitleColCount; ++i) gTitleColGrid[i].Width = kGridWidths[i];
}

}  // namespace pages
