/*
 * Remembers the last focused widget inside the page area and runs its stored check on demand.
 * Focus changes feed field_, SetCheck fills checks_, and CheckTrackedField joins the two; a field
 * without a check passes.
 */
#include "shell/ActiveField.h"

#include <QApplication>

ActiveFieldTracker::ActiveFieldTracker(QWidget* pageArea, QObject* parent)
    : QObject(parent), pageArea_(pageArea) {
    connect(qApp, &QApplication::focusChanged, this, &ActiveFieldTracker::OnFocusChanged);
}

void ActiveFieldTracker::SetCheck(QWidget* field, Check check) {
    if (!field) return;
    if (!checks_.contains(field)) {
        // Connected when the field has no entry yet, so replacing a check adds no second
        // connection; the pointer serves just as a key.
        connect(field, &QObject::destroyed, this, [this, field] { checks_.remove(field); });
    }
    checks_.insert(field, std::move(check));
}

void ActiveFieldTracker::RemoveCheck(QWidget* field) {
    checks_.remove(field);
}

void ActiveFieldTracker::OnFocusChanged(QWidget*, QWidget* now) {
    if (now && pageArea_ && pageArea_->isAncestorOf(now)) field_ = now;
}

bool ActiveFieldTracker::CheckTrackedField() {
    QWidget* field = field_;
    if (!field) return true;
    // A field whose page was put away is no longer the focused field of the page shown.
    if (!field->isEnabledTo(field->window()) || !field->isVisibleTo(field->window())) {
        field_.clear();
        return true;
    }
    auto it = checks_.constFind(field);
    if (it == checks_.constEnd() || !*it) {
        if (!field->hasFocus()) field_.clear();
        return true;
    }
    // Copied because the check may change checks_ and invalidate the iterator.
    const Check check = *it;
    if (check()) {
        if (field_ == field && !field->hasFocus()) field_.clear();
        return true;
    }
    if (field->isEnabled() && field->isVisible()) field->setFocus(Qt::OtherFocusReason);
    // Set again, since the check may have moved the focus to another page field.
    field_ = field;
    return false;
}
