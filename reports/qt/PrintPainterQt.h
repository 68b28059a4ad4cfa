// The printed report's painter on a QPrinter: twips from the printable area's corner become device
// pixels, and the Windows face names the report asks for become the faces the program ships with.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <optional>

#include "reports/PrintPainter.h"

class QPrinter;

// The face that stands for a Windows face name: Liberation Mono for "Courier New", Liberation Sans for
// "Arial"; any other name is asked for as it is.
QFont ReportQFont(const ReportFont& font);

class QtReportPainter : public ReportPainter {
  public:
    // Starts the document on the printer; Started() tells whether it could.
    explicit QtReportPainter(QPrinter& printer);
    ~QtReportPainter() override;

    bool Started() const { return started_; }

    bool SetFont(const ReportFont& font) override;
    bool DrawText(float x, float y, std::string_view text) override;
    float TextWidth(std::string_view text) override;
    float LineHeight() override;
    float PageHeight() override;
    bool NewPage() override;
    bool EndDoc() override;
    void Abort() override;

  private:
    bool PrinterOk() const;
    double ToDeviceX(float twips) const { return twips * dpiX_ / 1440.0; }
    double ToDeviceY(float twips) const { return twips * dpiY_ / 1440.0; }
    float FromDeviceX(double px) const { return static_cast<float>(px * 1440.0 / dpiX_); }
    float FromDeviceY(double px) const { return static_cast<float>(px * 1440.0 / dpiY_); }

    QPrinter& printer_;
    QPainter painter_;
    bool started_ = false;
    double dpiX_ = 1;
    double dpiY_ = 1;
    std::optional<QFontMetricsF> metrics_;
};
