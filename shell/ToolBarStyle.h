// The style of the main window's toolbar: the application's, with the toolbar's background drawn in narrow
// strips. Qt fills a long translucent line with helper threads, whose start and wake-ups cost more than the
// line itself (several milliseconds in the first frame); a line no longer than a strip is filled at once.
// The pixels are the same.
#pragma once

#include <QProxyStyle>

class ToolBarStyle : public QProxyStyle {
  public:
    // A new instance of the application's style underneath; owned by parent.
    explicit ToolBarStyle(QObject* parent);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
