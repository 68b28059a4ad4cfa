#include "reports/PrintDocument.h"

ReportFont ReportDefaultFont() {
    return {"Courier New", 8.0, false};
}

PrintDocument::PrintDocument(ReportPainter& painter) : painter_(painter) {
    if (Check(painter_.SetFont(ReportDefaultFont()))) {
        lineHeight_ = painter_.LineHeight();
        pageHeight_ = painter_.PageHeight();
    }
}

bool PrintDocument::Check(bool ok) {
    if (!ok) failed_ = true;
    return ok;
}

void PrintDocument::Advance() {
    currentX_ = 0;
    currentY_ += lineHeight_;
}

void PrintDocument::PrintAt(std::string_view text, float x, bool newLine) {
    if (failed_) return;
    currentX_ = (x + kLeftMarginMm) * kTwipsPerMm;
    if (!text.empty()) {
        // The sheet is full: the line goes on at the top of the next one. Only printed text breaks the
        // page, so empty lines at the foot never make an empty sheet.
        if (currentY_ > kPageTitleTop && currentY_ + lineHeight_ > pageHeight_) {
            if (!Check(painter_.NewPage())) return;
            currentY_ = kPageTitleTop;
        }
        if (!Check(painter_.DrawText(currentX_, currentY_, text))) return;
        currentX_ += painter_.TextWidth(text);
    }
    if (newLine) Advance();
}

void PrintDocument::EmptyLine() {
    if (!failed_) Advance();
}

void PrintDocument::NewPage() {
    if (failed_ || !Check(painter_.NewPage())) return;
    currentX_ = 0;
    currentY_ = 0;
}

void PrintDocument::EndDoc() {
    if (!failed_) Check(painter_.EndDoc());
}
