// The surface the printed report is drawn on: a printer's document in the program, a recording fake in
// tests. Positions and lengths are twips from the top left corner of the printable area of a sheet.
#pragma once

#include <string>
#include <string_view>

struct ReportFont {
    std::string name;  // a Windows face name: "Courier New", "Arial"
    double size = 0;   // points
    bool bold = false;

    bool operator==(const ReportFont&) const = default;
};

class ReportPainter {
  public:
    virtual ~ReportPainter() = default;
    // The output calls give false when the printer failed; the document is then given up.
    virtual bool SetFont(const ReportFont& font) = 0;
    // Text (UTF-8) whose line starts at y: the line's top, not its baseline.
    virtual bool DrawText(float x, float y, std::string_view text) = 0;
    virtual float TextWidth(std::string_view text) = 0;
    virtual float LineHeight() = 0;  // of the current font
    virtual float PageHeight() = 0;  // of the printable area
    virtual bool NewPage() = 0;
    // Sends the document to the printer.
    virtual bool EndDoc() = 0;
    // Drops the document: nothing of it is printed.
    virtual void Abort() = 0;
};
