// The channel pages of the printed report: marine, weather and LMR/EXP tables.
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "model/Format.h"
#include "model/Lists.h"
#include "model/ModelCapabilities.h"
#include "reports/PrintSections.h"
#include "reports/ReportCells.h"

namespace {

// One printed column: its title, the dash line under it and where both stand (millimetres).
struct PrintColumn {
    const char* title;
    int dashes;
    // The marine and LMR/EXP lists start with 0 here and get their real x once the model's columns
    // are known.
    float x;
};

// The titles go out as one line and the dashes as the next. Only the last column ends its line, so
// an empty list would advance nothing.
void PrintHeader(PrintDocument& doc, const std::vector<PrintColumn>& columns) {
    for (size_t i = 0; i < columns.size(); ++i)
        doc.PrintAt(columns[i].title, columns[i].x, i + 1 == columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        doc.PrintAt(std::string(static_cast<size_t>(columns[i].dashes), '-'), columns[i].x,
                    i + 1 == columns.size());
    }
}

// A table line: one cell per column at the column's x, the last one ending the line.
class RowPrinter {
  public:
    RowPrinter(PrintDocument& doc, const std::vector<PrintColumn>& columns) : doc_(doc), columns_(columns) {}
    // Places the next cell and returns the printer, so calls chain in column order. Cells past the
    // last column are dropped. A row with too few cells would not end its line and the next row
    // would be drawn over it, so each row must give as many cells as its column builder lists.
    RowPrinter& operator()(std::string_view text) {
        if (next_ < columns_.size()) {
            doc_.PrintAt(text, columns_[next_].x, next_ + 1 == columns_.size());
            ++next_;
        }
        return *this;
    }

  private:
    PrintDocument& doc_;
    // Held by reference: the column list must outlive the row, so the row functions keep it in a
    // local for the whole table.
    const std::vector<PrintColumn>& columns_;
    size_t next_ = 0;
};

// The running sum of the steps up to and including entry n.
float StepSum(const std::vector<int>& steps, int n) {
    int sum = 0;
    // A list shorter than n adds nothing more, so columns past its end would share the last
    // position.
    for (int i = 0; i <= n && i < static_cast<int>(steps.size()); ++i) sum += steps[static_cast<size_t>(i)];
    return static_cast<float>(sum);
}

// Marine tables: the n-th printed column stands at the sum of the step entries 1 to n.
std::vector<PrintColumn> MarineColumns(int model) {
    std::vector<PrintColumn> columns = {{"CH", 3, 0},  {"RX(MHz)", 7, 0}, {"TX(MHz)", 7, 0}, {"TX", 2, 0},
                                        {"LOW", 3, 0}, {"UP", 2, 0},      {"DUP", 3, 0}};
    const ModelCapabilities& caps = CapabilitiesOf(model);
    if (caps.scanMemoryColumn) columns.push_back({"MEM", 3, 0});
    if (caps.scramblerColumn) columns.push_back({"VS", 2, 0});
    if (caps.nameColumn) columns.push_back({"CH Name", 12, 0});
    const std::vector<int> steps = GetMarineColumnWidths();
    for (size_t n = 0; n < columns.size(); ++n) columns[n].x = StepSum(steps, static_cast<int>(n));
    return columns;
}

void PrintMarineChannelHeader(PrintDocument& doc, const PrintSource& src) {
    PrintHeader(doc, MarineColumns(src.model));
}

void PrintMarineChannelRows(PrintDocument& doc, const PrintSource& src, std::span<const ChannelRec> table) {
    const std::vector<PrintColumn> columns = MarineColumns(src.model);
    for (const ChannelRec& rec : table) {
        if (doc.Failed()) return;
        if (!rec.Enable) continue;
        // A record that names no plan slot has no label or frequencies to print.
        if (rec.Position < 0 || static_cast<size_t>(rec.Position) >= src.plan.size()) continue;
        const ChannelPlanRec& p = src.plan[static_cast<size_t>(rec.Position)];
        RowPrinter row(doc, columns);
        row(p.Label)(FormatFreq3(rec.Duplex ? p.RxFreqDup : p.RxFreq))(FormatFreq3If(p.TxFreq, rec.RxOnly))(
            GetStrTx(rec.TxEnable))(GetStrLow(rec.LowPower))(GetStrUp(rec.PowUp))(GetStrDup(rec.Duplex));
        if (CapabilitiesOf(src.model).scanMemoryColumn) row(GetStrMem(rec.ScanMemory));
        if (CapabilitiesOf(src.model).scramblerColumn) row(GetStrScramble(rec.Scramble));
        if (CapabilitiesOf(src.model).nameColumn) row(rec.ChTag);
    }
}

void PrintMarineSection(PrintDocument& doc, const PrintSource& src, std::string_view title,
                        std::span<const ChannelRec> table) {
    doc.PrintAt(title, 0, true);
    PrintMarineChannelHeader(doc, src);
    PrintMarineChannelRows(doc, src, table);
}

std::vector<PrintColumn> WxColumns(int model) {
    std::vector<PrintColumn> columns = {{"CH", 2, 0}, {"ENABLE", 5, 9}};
    const ModelCapabilities& caps = CapabilitiesOf(model);
    if (caps.scanMemoryColumn) columns.push_back({"MEM", 3, 28});
    if (caps.nameColumn) columns.push_back({"CH Name", 12, caps.scanMemoryColumn ? 40.0f : 28.0f});
    return columns;
}

void PrintWxChannelHeader(PrintDocument& doc, const PrintSource& src) {
    PrintHeader(doc, WxColumns(src.model));
}

void PrintWxChannelRows(PrintDocument& doc, const PrintSource& src, std::span<const ChannelRec> table) {
    const std::vector<PrintColumn> columns = WxColumns(src.model);
    int number = 0;
    for (const ChannelRec& rec : table) {
        if (doc.Failed()) return;
        RowPrinter row(doc, columns);
        row(std::to_string(++number))(GetStrEnable(rec.Enable));
        if (CapabilitiesOf(src.model).scanMemoryColumn) row(GetStrMem(rec.ScanMemory));
        if (CapabilitiesOf(src.model).nameColumn) row(rec.ChTag);
    }
}

// The fixed LMR/EXP layout: each column is reached with its own entry of the step list.
std::vector<PrintColumn> ExpLmrColumns(int model) {
    struct StepColumn {
        PrintColumn column;
        int step;
    };
    std::vector<StepColumn> columns = {{{"CH", 2, 0}, 0},      {{"CHD", 4, 0}, 1},     {{"ENABLE", 6, 0}, 2},
                                       {{"RX(MHz)", 8, 0}, 3}, {{"TX(MHz)", 8, 0}, 4}, {{"LOW", 3, 0}, 5},
                                       {{"UP", 2, 0}, 7}};
    if (!CapabilitiesOf(model).landMobileTones) {
        columns.push_back({{"MEM", 3, 0}, 8});
    } else {
        if (!CapabilitiesOf(model).scanMemoryColumn) {
            columns.push_back({{"VS", 2, 0}, 8});
        } else {
            columns.push_back({{"MEM", 3, 0}, 8});
            columns.push_back({{"VS", 2, 0}, 9});
        }
        columns.push_back({{"CH Name", 12, 0}, 11});
        columns.push_back({{"W/N", 2, 0}, 12});
        columns.push_back({{"RXT", 7, 0}, 13});
        columns.push_back({{"CMP", 3, 0}, 14});
        columns.push_back({{"TXT", 7, 0}, 15});
    }
    const std::vector<int> steps = GetExpLmrColumnWidths();
    std::vector<PrintColumn> out;
    float x = 0;
    for (const StepColumn& c : columns) {
        if (c.step < static_cast<int>(steps.size()))
            x += static_cast<float>(steps[static_cast<size_t>(c.step)]);
        out.push_back({c.column.title, c.column.dashes, x});
    }
    return out;
}

struct ToneLists {
    std::vector<std::string> ctcss;
    std::vector<std::string> dcs;
};

void PrintExpLmrHeader(PrintDocument& doc, const PrintSource& src) {
    PrintHeader(doc, ExpLmrColumns(src.model));
}

void PrintExpLmrRows(PrintDocument& doc, const PrintSource& src, std::span<const ChannelRec> table,
                     bool isLmr) {
    const std::vector<PrintColumn> columns = ExpLmrColumns(src.model);
    ToneLists tones;
    const ModelCapabilities& caps = CapabilitiesOf(src.model);
    if (caps.landMobileTones) tones = {LoadCtcssList(), LoadDcsList()};
    int number = 0;
    for (const ChannelRec& rec : table) {
        if (doc.Failed()) return;
        // With one record in one of two lists, the LMR page marks only its own half enabled.
        const bool enabled = caps.oneRecordTwoLists ? rec.Enable && rec.LmrExp == isLmr : rec.Enable;
        RowPrinter row(doc, columns);
        row(std::to_string(++number))(ChannelDisplayCell(rec))(GetStrEnable(enabled))(
            FormatFreq4(rec.Rxfreq))(FormatFreq4(rec.Txfreq))(GetStrLow(rec.LowPower))(GetStrUp(rec.PowUp));
        if (!caps.landMobileTones) {
            row(GetStrMem(rec.ScanMemory));
            continue;
        }
        if (caps.scanMemoryColumn) row(GetStrMem(rec.ScanMemory));
        row(GetStrScramble(rec.Scramble))(Pad12OrDashes(rec.ChTag))(GetStrNarrow(rec.Narrow))(
            GetStrTone(rec, true, tones.ctcss, tones.dcs))(GetStrCmp(rec.RxComp))(
            GetStrTone(rec, false, tones.ctcss, tones.dcs));
    }
}

// The EXP table of a model with one record in two lists, laid out by the print column table.
void PrintExpColumnTitles(PrintDocument& doc, const PrintSource& src) {
    // The first pass prints the titles and the second the underlines, each starting again at the
    // margin.
    for (bool dashes : {false, true}) {
        float x = 0;
        for (const TitleColRec& col : src.titleCols) {
            // A hidden column takes no width either, so the visible ones close up.
            if (!col.PrintVisible) continue;
            doc.PrintAt(dashes ? col.Underline : col.Title, x, false);
            x += static_cast<float>(col.Width);
        }
        // The loop does not know which visible column is the last, so an empty text ends the line.
        doc.PrintAt("", x, true);
    }
}

// The first argument of cell and groupCell is an index into titleCols, which must hold at least 18
// entries. The titles skip hidden columns but the rows do not look at PrintVisible, so the entries
// used here and the visible ones must stay the same set for values to stand under their titles.
// Entries 2 and 6 get no cell and add no width.
void PrintExpColumnRows(PrintDocument& doc, const PrintSource& src, std::span<const ChannelRec> table,
                        bool isLmr) {
    const ToneLists tones{LoadCtcssList(), LoadDcsList()};
    int number = 0;
    for (const ChannelRec& rec : table) {
        if (doc.Failed()) return;
        // Each cell stands at the sum of the widths of the table entries of the cells before it.
        float x = 0;
        // Each call moves x on after placing its text, so the cells must be called in their order
        // on paper.
        auto cell = [&](int entry, std::string_view text, bool last = false) {
            doc.PrintAt(text, x, last);
            x += static_cast<float>(src.titleCols[static_cast<size_t>(entry)].Width);
        };
        // A group flag counts only when the record belongs to the half being printed; for a record
        // of the other half all three group cells get false.
        auto groupCell = [&](int entry, int group) {
            cell(entry, GetStrUse(rec.Group[static_cast<size_t>(group)] && rec.LmrExp == isLmr, false));
        };
        cell(0, std::to_string(++number));
        cell(1, ChannelDisplayCell(rec));
        groupCell(3, 0);
        groupCell(4, 1);
        groupCell(5, 2);
        cell(7, FormatFreq4(rec.Rxfreq));
        cell(8, FormatFreq4(rec.Txfreq));
        cell(9, GetStrLow(rec.LowPower));
        cell(10, GetStrUp(rec.PowUp));
        cell(11, GetStrMem(rec.ScanMemory));
        cell(12, GetStrScramble(rec.Scramble));
        cell(13, Pad12OrDashes(rec.ChTag));
        cell(14, GetStrNarrow(rec.Narrow));
        cell(15, GetStrTone(rec, true, tones.ctcss, tones.dcs));
        cell(16, GetStrCmp(rec.RxComp));
        // Only this cell ends the line; one added after it would land on the next row.
        cell(17, GetStrTone(rec, false, tones.ctcss, tones.dcs), true);
    }
}

}  // namespace

std::vector<int> ParseColumnSteps(std::string_view list) {
    std::vector<int> steps;
    for (const std::string& part : SplitComma(list)) {
        // strtod skips leading blanks, so a number after a comma and a space still reads
        // correctly; a part that is no number gives 0.
        const double v = std::strtod(part.c_str(), nullptr);
        // By default nearbyint rounds halves to the even number: 2.5 becomes 2 and 3.5 becomes 4.
        steps.push_back(static_cast<int>(std::nearbyint(v)));
    }
    return steps;
}

// Ten steps serve at most ten marine columns, seven fixed and three optional.
std::vector<int> GetMarineColumnWidths() {
    return ParseColumnSteps("0, 12, 17, 17, 8, 9, 8, 9, 9, 8");
}

// ExpLmrColumns addresses these entries by index, so inserting one here means renumbering the
// steps there.
std::vector<int> GetExpLmrColumnWidths() {
    return ParseColumnSteps("0, 8, 10, 17, 19, 19, 8, 10, 7, 10, 10, 7, 22, 7, 15, 7, 15");
}

void PrintUsaChannelSection(PrintDocument& doc, const PrintSource& src) {
    PrintMarineSection(doc, src, "##### Programable USA Channel #####", src.d.chUsa);
}

void PrintIntlChannelSection(PrintDocument& doc, const PrintSource& src) {
    PrintMarineSection(doc, src, "##### Programable International Channel #####", src.d.chInt);
}

void PrintCanadaChannelSection(PrintDocument& doc, const PrintSource& src) {
    PrintMarineSection(doc, src, "##### Programable Canada Channel #####", src.d.chCan);
}

void PrintWxChannelSection(PrintDocument& doc, const PrintSource& src) {
    doc.PrintAt("##### Programable WX Channel #####", 0, true);
    PrintWxChannelHeader(doc, src);
    PrintWxChannelRows(doc, src, src.d.chWx);
}

// Both halves read the same ExpTable. isLmr picks the title and, where one record serves two
// lists, the half whose records count as enabled or in a group.
void PrintExpLmrChannelSection(PrintDocument& doc, const PrintSource& src, bool isLmr) {
    doc.PrintAt("##### Programable " + GetStrExpLmr(isLmr, src.model) + " Channel #####", 0, true);
    if (CapabilitiesOf(src.model).oneRecordTwoLists && !isLmr) {
        PrintExpColumnTitles(doc, src);
        PrintExpColumnRows(doc, src, src.d.ExpTable(), isLmr);
    } else {
        PrintExpLmrHeader(doc, src);
        PrintExpLmrRows(doc, src, src.d.ExpTable(), isLmr);
    }
}
