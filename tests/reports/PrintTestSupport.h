// What the printed report tests share: a painter that records every text with its sheet and position,
// can be told to fail at one call, and reads its sheets back as lines of cells in millimetres.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/State.h"
#include "model/TitleColumns.h"
#include "reports/PrintPainter.h"
#include "reports/PrintReport.h"
#include "tests/reports/ReportData.h"

namespace print_test {

using report_data::NewData;
using report_data::ResetForPrint;

inline constexpr float kLineHeight = 180;   // twips: 9 pt
inline constexpr float kCharWidth = 96;     // twips: an 8 pt fixed-pitch character
inline constexpr float kTallSheet = 1.0e7;  // holds any table on one sheet

struct Drawn {
    int sheet;
    float x, y;  // twips
    std::string text;
};

class RecordingPainter : public ReportPainter {
  public:
    enum class Call { SetFont, Draw, NewPage, EndDoc };

    explicit RecordingPainter(float pageHeight = kTallSheet) : pageHeight_(pageHeight) {}

    // Fails the n-th call (from 1) of a kind; every later call of any kind works as before.
    void FailAt(Call call, int n) {
        failCall_ = call;
        failAt_ = n;
    }

    bool SetFont(const ReportFont& f) override {
        fonts.push_back(f);
        return Pass(Call::SetFont);
    }
    bool DrawText(float x, float y, std::string_view text) override {
        if (!Pass(Call::Draw)) return false;
        drawn.push_back({sheets - 1, x, y, std::string(text)});
        return true;
    }
    float TextWidth(std::string_view text) override { return kCharWidth * static_cast<float>(text.size()); }
    float LineHeight() override { return kLineHeight; }
    float PageHeight() override { return pageHeight_; }
    bool NewPage() override {
        if (!Pass(Call::NewPage)) return false;
        ++sheets;
        return true;
    }
    bool EndDoc() override {
        if (!Pass(Call::EndDoc)) return false;
        ended = true;
        return true;
    }
    void Abort() override { ++aborts; }

    std::vector<ReportFont> fonts;
    std::vector<Drawn> drawn;
    int sheets = 1;
    bool ended = false;
    int aborts = 0;
    std::vector<std::string> log;  // the kinds of call in order, for the failure tests

  private:
    bool Pass(Call call) {
        static constexpr const char* kNames[] = {"font", "draw", "page", "end"};
        log.emplace_back(kNames[static_cast<int>(call)]);
        if (call != failCall_) return true;
        return ++counts_ != failAt_;
    }

    float pageHeight_;
    Call failCall_ = Call::SetFont;
    int failAt_ = 0;
    int counts_ = 0;
};

// A text and where it starts, in millimetres from the left margin.
struct Cell {
    float x;
    std::string text;
    bool operator==(const Cell& o) const { return std::fabs(x - o.x) < 1e-3f && text == o.text; }
};
inline std::ostream& operator<<(std::ostream& os, const Cell& c) {
    return os << "{" << c.x << ", \"" << c.text << "\"}";
}
using Row = std::vector<Cell>;  // an empty row is an empty line

inline float ToMm(float xTwips) {
    return xTwips / 56.7f - 10.0f;
}

// The lines of one sheet from the title's top down, one row per line height; lines without text are
// empty rows. Trailing empty lines are not seen.
inline std::vector<Row> SheetRows(const RecordingPainter& p, int sheet, float top = 283.5f) {
    std::vector<Row> rows;
    for (const Drawn& d : p.drawn) {
        if (d.sheet != sheet) continue;
        const float line = (d.y - top) / kLineHeight;
        EXPECT_NEAR(line, std::round(line), 1e-3) << "text off the line raster: " << d.text;
        EXPECT_GE(line, -1e-3) << "text above the title: " << d.text;
        const size_t k = static_cast<size_t>(std::lround(line));
        if (rows.size() <= k) rows.resize(k + 1);
        rows[k].push_back({ToMm(d.x), d.text});
    }
    return rows;
}

// Texts of one row, in the order drawn.
inline std::vector<std::string> Texts(const Row& row) {
    std::vector<std::string> out;
    for (const Cell& c : row) out.push_back(c.text);
    return out;
}

inline void ExpectRows(const std::vector<Row>& actual, const std::vector<Row>& expected, size_t from = 0) {
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_LT(from + i, actual.size()) << "missing line " << from + i;
        EXPECT_EQ(actual[from + i], expected[i]) << "line " << from + i;
    }
}

// Every marine group, the LMR/EXP group and the EXP half usable.
inline void MakeAllUsable(RadioData& d) {
    for (UsableGroupRec& g : d.setup.UsableGroup) g.Usable = true;
    d.setup.ExpGroup.Usable = true;
}

inline void MakeNoneUsable(RadioData& d) {
    for (UsableGroupRec& g : d.setup.UsableGroup) g.Usable = false;
    d.setup.ExpGroup.Usable = false;
}

// Draws the report of a data set on a recording painter (not ended).
struct PrintRun {
    RadioData d;
    int model;
    std::string modelName;
    RecordingPainter painter;

    PrintRun(RadioData data, int m, std::string name, float pageHeight = kTallSheet)
        : d(std::move(data)), model(m), modelName(std::move(name)), painter(pageHeight) {}
    PrintSource Source() const { return {d, model, modelName, gChannelPlan, gTitleColPrint}; }
    void Print() {
        PrintDocument doc(painter);
        PrintSettingsReport(doc, Source());
        doc.EndDoc();
    }
    // Per sheet: the text of its first line (the page title) and the first text below it (the section).
    std::vector<std::string> FirstLines() const { return Heads(true); }
    std::vector<std::string> Sections() const { return Heads(false); }

  private:
    std::vector<std::string> Heads(bool title) const {
        std::vector<std::string> out;
        for (int s = 0; s < painter.sheets; ++s) {
            const std::vector<Row> rows = SheetRows(painter, s);
            size_t k = title ? 0 : 1;
            while (k < rows.size() && rows[k].empty()) ++k;
            out.push_back(k < rows.size() ? rows[k][0].text : std::string());
        }
        return out;
    }
};

}  // namespace print_test
