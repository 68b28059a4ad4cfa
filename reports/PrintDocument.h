// The print primitive of the printed report: text placed at a position in millimetres from the left
// margin on the current line, lines advancing by the line height, page breaks and the end of the
// document, over a ReportPainter. A line that no longer fits on the sheet continues at the top of the
// next one. After the first printer failure every call does nothing and Failed() tells.
#pragma once

#include <string_view>

#include "reports/PrintPainter.h"

inline constexpr float kTwipsPerMm = 56.7f;  // the report's own factor, not 1440 / 25.4
inline constexpr float kLeftMarginMm = 10.0f;
inline constexpr float kPageTitleTop = 283.5f;  // twips: 5 mm

// No font is chosen by the report itself; the printer's default is this one (Liberation Mono on
// screen and paper): fixed pitch like the dash lines under the titles, and small enough that a
// 12-character name and a 7-character tone stay inside their columns.
ReportFont ReportDefaultFont();

class PrintDocument {
  public:
    // Sets the default font on the painter.
    explicit PrintDocument(ReportPainter& painter);

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void SetCurrentY(float y) { currentY_ = y; }

    // text at x mm from the margin; newLine ends the line, otherwise the position stays behind the text.
    void PrintAt(std::string_view text, float x, bool newLine);
    void EndLine() { PrintAt("", 0, true); }
    void EmptyLine();
    void NewPage();
    void EndDoc();

    bool Failed() const { return failed_; }

  private:
    bool Check(bool ok);
    void Advance();

    ReportPainter& painter_;
    float currentX_ = 0;
    float currentY_ = 0;
    float lineHeight_ = 0;
    float pageHeight_ = 0;
    bool failed_ = false;
};
