// The sections of the printed report, each drawn through the print primitive.
#pragma once

#include <string_view>
#include <vector>

#include "reports/PrintReport.h"

// Positions on the setup page, in millimetres from the left margin.
inline constexpr float kSetupValueX = 50;
inline constexpr float GroupColumnX(int i) {
    return 50.0f + 30.0f * static_cast<float>(i);
}

void PrintPageTitle(PrintDocument& doc, const PrintSource& src);
void PrintSetupPage(PrintDocument& doc, const PrintSource& src);
void PrintUsableGroupSection(PrintDocument& doc, const PrintSource& src);
void PrintCommonSection(PrintDocument& doc, const PrintSource& src);
void PrintAtisSections(PrintDocument& doc, const PrintSource& src);
void PrintAtisCommonSection(PrintDocument& doc, const PrintSource& src);

void PrintUsaChannelSection(PrintDocument& doc, const PrintSource& src);
void PrintIntlChannelSection(PrintDocument& doc, const PrintSource& src);
void PrintCanadaChannelSection(PrintDocument& doc, const PrintSource& src);
void PrintWxChannelSection(PrintDocument& doc, const PrintSource& src);
void PrintExpLmrChannelSection(PrintDocument& doc, const PrintSource& src, bool isLmr);

// The column step lists of the marine and the fixed LMR/EXP tables (millimetres).
std::vector<int> GetMarineColumnWidths();
std::vector<int> GetExpLmrColumnWidths();
// A comma-separated list of numbers, each rounded to the nearest whole number (blanks ignored).
std::vector<int> ParseColumnSteps(std::string_view list);
