// An event filter that hands the events to a function: the window's key preview over the whole
// application, kept apart from the filters on its own controls.
#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

class EventHook : public QObject {
  public:
    using Handler = std::function<bool(QObject*, QEvent*)>;
    EventHook(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return handler_ && handler_(watched, event);
    }

  private:
    Handler handler_;
};
