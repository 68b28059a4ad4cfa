// The printed settings report of File > Print: a setup page, a page for each usable marine channel
// group, the weather page and the LMR/EXP pages, each under a title naming the model, laid out in
// millimetres. It reads the records only; it never changes them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Plans.h"
#include "model/State.h"
#include "model/TitleColumns.h"
#include "reports/PrintDocument.h"

// What the report is drawn from; nothing of it is written.
struct PrintSource {
    const RadioData& d;
    int model;
    const std::string& modelName;
    const MarinePlan& plan;
    const TitleColTable& titleCols;  // the layout of the EXP table of one record in two lists
};

enum class PrintPage { Setup, Usa, Intl, Canada, Wx, ExpLmr, Exp };

// The pages printed for a data set, in their order.
std::vector<PrintPage> PrintedPages(const RadioData& d, int model);

// Every page with its title, a new sheet between two pages; the document is not ended. Stops at the
// first printer failure (doc.Failed()).
void PrintSettingsReport(PrintDocument& doc, const PrintSource& src);
