#include "model/TitleColumns.h"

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

TitleColTable MakePrintTable() {
    TitleColTable table;
    for (int i = 0; i < kTitleColCount; ++i) {
        TitleColRec& e = table[i];
        e.Title = kPrintColumns[i].title;
        e.Width = kPrintColumns[i].widthMm;
        e.UnderlineLen = kPrintColumns[i].dashes;
    }
    for (TitleColRec& e : table) {
        e.Underline = std::string(static_cast<size_t>(e.UnderlineLen), '-');
        e.PrintVisible = true;
        e.GridVisible = false;
    }
    // The display text is printed under "CHD"; the enable mark is not printed.
    table[kTitleDisp].PrintVisible = false;
    table[kTitleEnable].PrintVisible = false;
    return table;
}

TitleColTable MakeGridTable(const TitleColTable& print) {
    TitleColTable table;
    for (int i = 0; i < kTitleColCount; ++i) {
        TitleColRec& e = table[i];
        e.GridVisible = true;
        e.Title = print[i].Title;
        e.PrintVisible = false;
        e.Underline.clear();
        e.UnderlineLen = 0;
    }
    // The grid shows the display text under "DISP" and no enable column.
    table[kTitleChd].GridVisible = false;
    table[kTitleEnable].GridVisible = false;
    table[kTitleInt].Title = "INTL";
    table[kTitleRx].Title = "RX[MHz]";
    table[kTitleTx].Title = "TX[MHz]";
    table[kTitleRxt].Title = "RxTone";
    table[kTitleCmp].Title = "Comp";
    table[kTitleTxt].Title = "TxTone";
    for (int i = 0; i < kTitleColCount; ++i) table[i].Width = kGridWidths[i];
    return table;
}

}  // namespace

// In this order: the grid table is made from the print table.
const TitleColTable gTitleColPrint = MakePrintTable();
const TitleColTable gTitleColGrid = MakeGridTable(gTitleColPrint);
