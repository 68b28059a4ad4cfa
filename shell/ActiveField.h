// The page field whose check runs before a command. A click in the tree or a toolbar button moves the
// focus away from the field before the command runs, so the field to check is the page field that had the
// focus last, not the widget that has it now.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class ActiveFieldTracker : public QObject {
    Q_OBJECT
  public:
    // Fields inside pageArea are tracked; focus elsewhere (tree, grid outside it, menus) keeps the last one.
    ActiveFieldTracker(QWidget* pageArea, QObject* parent = nullptr);

    // The check of a field: true when its value is accepted (and stored), false after its own message.
    using Check = std::function<bool()>;
    void SetCheck(QWidget* field, Check check);
    void RemoveCheck(QWidget* field);

    // Runs the check of the tracked field once. A refused field gets the focus back and stays tracked;
    // an accepted one that no longer has the focus is forgotten, so the next command does not check it
    // again.
    bool CheckTrackedField();

    QWidget* TrackedField() const { return field_; }
    void Forget() { field_.clear(); }

  private:
    void OnFocusChanged(QWidget* old, QWidget* now);

    QPointer<QWidget> pageArea_;
    QPointer<QWidget> field_;
    QHash<QWidget*, Check> checks_;
};
