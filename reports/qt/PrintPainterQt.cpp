/*
 * Draws report pages on a QPrinter, converting twips to device pixels: 1440 twips at 600 dpi
 * become 600 pixels. The constructor begins the document, and SetFont must come before text is
 * drawn or measured, because it creates the metrics. EndDoc or Abort closes the document.
 */
#include "reports/qt/PrintPainterQt.h"

#include <QPrinter>
#include <QString>

#include "platform/qt/Fonts.h"

QFont ReportQFont(const ReportFont& font) {
    if (font.name == "Courier New") {
        QFont f = DesignMonoFont(font.size);
        f.setBold(font.bold);
        return f;
    }
    if (font.name == "Arial") return DesignSansFont(font.size, font.bold);
    QFont f(QString::fromStdString(font.name));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    return f;
}

QtReportPainter::QtReportPainter(QPrinter& printer) : printer_(printer) {
    // If begin succeeds but the printer reports an error, started_ stays false while the painter
    // is active; the destructor then aborts it. The resolution stays at 1, so conversions never
    // divide by zero.
    started_ = painter_.begin(&printer_) && PrinterOk();
    if (started_) {
        dpiX_ = printer_.logicalDpiX();
        dpiY_ = printer_.logicalDpiY();
    }
}

QtReportPainter::~QtReportPainter() {
    if (painter_.isActive()) Abort();
}

bool QtReportPainter::PrinterOk() const {
    return printer_.printerState() != QPrinter::Error && printer_.printerState() != QPrinter::Aborted;
}

bool QtReportPainter::SetFont(const ReportFont& font) {
    if (!started_) return false;
    const QFont f = ReportQFont(font);
    painter_.setFont(f);
    // The metrics are tied to the printer so that widths and heights come out in its pixels, not
    // the screen's.
    metrics_.emplace(f, &printer_);
    return PrinterOk();
}

bool QtReportPainter::DrawText(float x, float y, std::string_view text) {
    if (!started_ || !metrics_) return false;
    // y is the top of the line, but drawText takes the baseline, hence the added ascent.
    const QPointF baseline(ToDeviceX(x), ToDeviceY(y) + metrics_->ascent());
    painter_.drawText(baseline, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return PrinterOk();
}

float QtReportPainter::TextWidth(std::string_view text) {
    if (!metrics_) return 0;
    return FromDeviceX(
        metrics_->horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
}

float QtReportPainter::LineHeight() {
    return metrics_ ? FromDeviceY(metrics_->lineSpacing()) : 0;
}

float QtReportPainter::PageHeight() {
    return FromDeviceY(printer_.height());
}

bool QtReportPainter::NewPage() {
    return started_ && printer_.newPage() && PrinterOk();
}

bool QtReportPainter::EndDoc() {
    if (!started_ || !painter_.isActive()) return false;
    return painter_.end() && PrinterOk();
}

void QtReportPainter::Abort() {
    // Aborting comes first, since ending the painter alone would complete the document normally.
    printer_.abort();
    if (painter_.isActive()) painter_.end();
}
