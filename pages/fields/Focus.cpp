/*
 * Moves the focus between controls in a fixed order: Validate of the old one, the switch of
 * focused_, LostFocus, showFocus, GotFocus. AttachTree routes the focus requests of the controls,
 * in nested frames too, to the same MoveTo. MoveTo and Leave hold moving_ while Validate and
 * LostFocus run, so a move to another control asked for by those handlers is refused.
 */
#include "pages/fields/Focus.h"

namespace pages {

namespace {

void AttachTree(Frame& frame, FocusModel& model) {
    for (Control* c : frame.Children()) {
        if (c->Kind() == ControlKind::Frame) {
            AttachTree(static_cast<Frame&>(*c), model);
        } else if (c->CanFocus()) {
            c->focusRequest = [&model](Control& target) { model.MoveTo(target); };
        }
    }
}

bool RunValidate(Control* c) {
    if (!c || c->Kind() != ControlKind::TextBox) return true;
    auto* box = static_cast<TextBox*>(c);
    if (!box->onValidate) return true;
    bool cancel = false;
    box->onValidate(cancel);
    return !cancel;
}

}  // namespace

void FocusModel::Attach(Frame& root) {
    AttachTree(root, *this);
}

bool FocusModel::MoveTo(Control& c) {
    if (focused_ == &c) {
        if (showFocus) showFocus(c);
        return true;
    }
    // A message box shown by a Validate handler moves the window's focus too; those moves are not the
    // user's and must not validate again.
    if (moving_) return false;
    moving_ = true;
    Control* old = focused_;
    const bool accepted = RunValidate(old);
    if (!accepted) {
        moving_ = false;
        if (old && showFocus) showFocus(*old);
        return false;
    }
    // Switched before LostFocus runs, so the handler already finds the new control in Focused().
    focused_ = &c;
    if (old && old->onLostFocus) old->onLostFocus();
    moving_ = false;
    if (showFocus) showFocus(c);
    // moving_ is false again here, so showFocus may have led to another move; GotFocus is then
    // left out for c.
    if (focused_ == &c && c.onGotFocus) c.onGotFocus();
    return true;
}

bool FocusModel::Leave() {
    if (moving_) return false;
    if (!focused_) return true;
    moving_ = true;
    Control* old = focused_;
    if (!RunValidate(old)) {
        moving_ = false;
        if (showFocus) showFocus(*old);
        return false;
    }
    focused_ = nullptr;
    if (old->onLostFocus) old->onLostFocus();
    moving_ = false;
    return true;
}

void FocusModel::Release() {
    Control* old = focused_;
    focused_ = nullptr;
    if (old && old->onLostFocus) old->onLostFocus();
}

bool FocusModel::ValidateFocused() {
    // A command started while a move is under way goes on without a second check.
    if (moving_) return true;
    moving_ = true;
    const bool ok = RunValidate(focused_);
    moving_ = false;
    if (!ok && focused_ && showFocus) showFocus(*focused_);
    return ok;
}

}  // namespace pages
