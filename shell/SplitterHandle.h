// The splitter handle between the tree and the page area: an invisible strip with the west-east sizing
// pointer that passes its mouse events, in twips relative to itself, to the main window.
#pragma once

#include <QMouseEvent>
#include <QWidget>
#include <functional>

#include "platform/qt/Twips.h"

class SplitterHandle : public QWidget {
  public:
    explicit SplitterHandle(QWidget* parent) : QWidget(parent) {
        setObjectName("imgSplitter");
        setCursor(Qt::SizeHorCursor);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    std::function<void(double)> onDown, onMove, onUp;

  protected:
    // After a press the moves and the release come here until the button is released, also when the
    // pointer has left the handle.
    void mousePressEvent(QMouseEvent* e) override { Send(onDown, e); }
    void mouseMoveEvent(QMouseEvent* e) override { Send(onMove, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Send(onUp, e); }

  private:
    static void Send(const std::function<void(double)>& f, QMouseEvent* e) {
        if (f) f(PixelsToTwips(e->position().x()));
        e->accept();
    }
};
