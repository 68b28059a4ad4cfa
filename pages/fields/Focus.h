// Which page control has the focus, and the handlers a move of the focus runs: the Validate of a box that
// is left (which can keep the focus in it), then LostFocus of the old control and GotFocus of the new one.
// The window reports the user's focus moves here and shows the moves the program asks for; tests move the
// focus directly.
#pragma once

#include <functional>

#include "pages/fields/Controls.h"

namespace pages {

class FocusModel {
  public:
    // The page control that has the focus, or that had it last while the focus is in a menu, a box or on
    // its way to another control that has not left it yet (Leave): the control the commands validate
    // first. Nothing once the focus has left the pages.
    Control* Focused() const { return focused_; }
    bool Has(const Control& c) const { return focused_ == &c; }

    // Gives every focusable control under root its focus request (Control::SetFocus).
    void Attach(Frame& root);

    // The focus moves to c (a click, Tab, or SetFocus from the program). When the control left is a box with
    // a Validate handler and it cancels, the focus stays there and false is returned. Otherwise LostFocus
    // of the old control and GotFocus of c run. Moving to the control that has the focus runs nothing.
    bool MoveTo(Control& c);
    // The focus goes to a control outside the pages (the settings tree). When the control left is a box
    // with a Validate handler and it cancels, the focus stays there and false is returned. Otherwise its
    // LostFocus runs and nothing is focused, so the control coming back runs its GotFocus.
    bool Leave();
    // The focused control loses the focus without a Validate (its page is put away, or it was checked
    // already): its LostFocus runs and nothing is focused.
    void Release();
    // Forgets the focused control without running anything (new data rebuild every page).
    void Reset() { focused_ = nullptr; }

    // Runs the Validate handler of the focused box, as a command does before it starts; the focus is not
    // moved. True when the command may go on.
    bool ValidateFocused();

    // Set by the window: gives the widget of c the keyboard focus (after the model moved it).
    std::function<void(Control&)> showFocus;

  private:
    Control* focused_ = nullptr;
    bool moving_ = false;
};

}  // namespace pages
