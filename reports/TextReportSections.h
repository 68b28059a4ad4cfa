// The section builders of the text report and the line list they append to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Plans.h"
#include "model/State.h"

// What the sections are built from; nothing of it is written.
struct ReportSource {
    const RadioData& d;
    int model;
    const MarinePlan& plan;
};

// The report as lines: a section opens with an empty line and its title line, every other line follows
// the one before it. The list starts with one empty line, so the report opens with two.
class ReportLines {
  public:
    void Section(std::string_view name);  // "##### name #####"
    void Line(std::string text) { lines_.push_back(std::move(text)); }
    void Empty() { lines_.emplace_back(); }
    std::vector<std::string> Take() { return std::move(lines_); }

  private:
    std::vector<std::string> lines_{std::string()};
};

// Cells side by side without separators, each cut or filled with blanks to its width.
class CellLine {
  public:
    CellLine& operator()(std::string_view text, int width);
    CellLine& Raw(std::string_view text);            // appended as it is, not widened to a cell
    std::string Text() { return std::move(text_); }  // the line; the cells are handed over

  private:
    std::string text_;
};

void AppendSetupSections(ReportLines& out, const ReportSource& src);
void AppendUsableGroupSection(ReportLines& out, const ReportSource& src);
void AppendCommonSection(ReportLines& out, const ReportSource& src);
void AppendDscSections(ReportLines& out, const ReportSource& src);
void AppendAtisSections(ReportLines& out, const ReportSource& src);

void AppendChannelSections(ReportLines& out, const ReportSource& src);
void AppendIdSections(ReportLines& out, const ReportSource& src);
void AppendExpLmrChannelSection(ReportLines& out, const ReportSource& src, bool isLmr);

// The User MMSI as the DSC page shows it: the first nine characters of the ten-character stored form
// (its digits, without the closing "0").
std::string UserMmsiDigits(std::string_view stored);
