// The focus model: a Validate of the box left runs before the focus moves and can keep it there; then the
// old control's LostFocus and the new one's GotFocus run. Moves made while a Validate shows its box are not
// the user's and validate nothing.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "pages/fields/Focus.h"

namespace pages {
namespace {

// A page with a validated box, a plain box, a check box and a label; every handler writes to the log.
struct Page {
    Frame root{nullptr, "pict"};
    TextBox freq{&root, "txtCRF"};
    Frame inner{&root, "pictCC"};
    TextBox name{&inner, "txtCTag"};
    CheckBox scan{&inner, "chkCScan", "Scan Memory"};
    Label label{&inner, "lblCTag", "CH Name"};
    FocusModel focus;
    std::vector<std::string> log;
    bool refuse = false;
    // Run inside the Validate, as a message box moves the window's focus.
    std::function<void()> duringValidate;

    Page() {
        for (Control* c : std::initializer_list<Control*>{&freq, &name, &scan}) {
            c->onGotFocus = [this, c] { log.push_back("got " + c->Name()); };
            c->onLostFocus = [this, c] { log.push_back("lost " + c->Name()); };
        }
        freq.onValidate = [this](bool& cancel) {
            log.push_back("validate");
            if (duringValidate) duringValidate();
            cancel = refuse;
        };
        focus.showFocus = [this](Control& c) { log.push_back("show " + c.Name()); };
        focus.Attach(root);
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST(FocusTest, AMoveValidatesTheBoxLeftThenRunsLostAndGotFocus) {
    Page p;
    EXPECT_TRUE(p.focus.MoveTo(p.freq));
    EXPECT_EQ(p.Take(), (Log{"show txtCRF", "got txtCRF"}));
    EXPECT_TRUE(p.focus.MoveTo(p.name));
    EXPECT_EQ(p.Take(), (Log{"validate", "lost txtCRF", "show txtCTag", "got txtCTag"}));
    EXPECT_TRUE(p.focus.Has(p.name));
    // A box without a Validate handler is left without one.
    EXPECT_TRUE(p.focus.MoveTo(p.scan));
    EXPECT_EQ(p.Take(), (Log{"lost txtCTag", "show chkCScan", "got chkCScan"}));
    // Moving to the control that has the focus only shows it again.
    EXPECT_TRUE(p.focus.MoveTo(p.scan));
    EXPECT_EQ(p.Take(), (Log{"show chkCScan"}));
}

TEST(FocusTest, ACancelledValidateKeepsTheFocusAndRunsNoLostFocus) {
    Page p;
    p.focus.MoveTo(p.freq);
    p.Take();
    p.refuse = true;
    EXPECT_FALSE(p.focus.MoveTo(p.scan));
    EXPECT_EQ(p.Take(), (Log{"validate", "show txtCRF"}));
    EXPECT_EQ(p.focus.Focused(), &p.freq);
    // Every further try validates again (the field still holds the refused text).
    EXPECT_FALSE(p.focus.MoveTo(p.name));
    EXPECT_EQ(p.Take(), (Log{"validate", "show txtCRF"}));
    p.refuse = false;
    EXPECT_TRUE(p.focus.MoveTo(p.name));
    EXPECT_EQ(p.Take(), (Log{"validate", "lost txtCRF", "show txtCTag", "got txtCTag"}));
}

TEST(FocusTest, FocusMovesWhileAValidateShowsItsBoxValidateNothing) {
    for (bool refuse : {true, false}) {
        Page p;
        p.focus.MoveTo(p.freq);
        p.Take();
        p.refuse = refuse;
        // The box takes the window's focus and gives it back when it closes: to the control clicked, or
        // to the box being validated.
        std::vector<bool> results;
        p.duringValidate = [&] {
            results.push_back(p.focus.MoveTo(p.scan));
            results.push_back(p.focus.MoveTo(p.freq));
            results.push_back(p.focus.ValidateFocused());
        };
        EXPECT_EQ(p.focus.MoveTo(p.scan), !refuse);
        EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
        const Log expected =
            refuse ? Log{"validate", "show txtCRF", "show txtCRF"}
                   : Log{"validate", "show txtCRF", "lost txtCRF", "show chkCScan", "got chkCScan"};
        EXPECT_EQ(p.Take(), expected) << refuse;
        EXPECT_EQ(p.focus.Focused(), refuse ? static_cast<Control*>(&p.freq) : &p.scan);
    }
}

TEST(FocusTest, ACommandValidatesTheFocusedBoxWithoutMovingTheFocus) {
    Page p;
    EXPECT_TRUE(p.focus.ValidateFocused());  // nothing focused
    p.focus.MoveTo(p.freq);
    p.Take();
    p.refuse = true;
    p.duringValidate = [&] { p.focus.MoveTo(p.name); };  // the message box's focus moves
    EXPECT_FALSE(p.focus.ValidateFocused());
    EXPECT_EQ(p.Take(), (Log{"validate", "show txtCRF"}));
    p.refuse = false;
    EXPECT_TRUE(p.focus.ValidateFocused());
    EXPECT_EQ(p.Take(), (Log{"validate"}));
    EXPECT_TRUE(p.focus.Has(p.freq));
    p.focus.MoveTo(p.scan);
    p.Take();
    EXPECT_TRUE(p.focus.ValidateFocused());  // a check box has nothing to validate
    EXPECT_TRUE(p.Take().empty());
}

// The focus goes to the settings tree: the box is validated and left as for any other control, so a command
// has nothing left to validate and coming back is a move of its own.
TEST(FocusTest, LeavingThePagesValidatesAndLosesTheFocusAndComingBackGetsIt) {
    for (bool box : {true, false}) {
        Page p;
        Control& c = box ? static_cast<Control&>(p.freq) : p.scan;
        p.focus.MoveTo(c);
        p.Take();
        EXPECT_TRUE(p.focus.Leave());
        const Log left = box ? Log{"validate", "lost txtCRF"} : Log{"lost chkCScan"};
        EXPECT_EQ(p.Take(), left);
        EXPECT_EQ(p.focus.Focused(), nullptr);
        EXPECT_TRUE(p.focus.Leave());  // left already
        p.refuse = true;
        EXPECT_TRUE(p.focus.ValidateFocused());
        EXPECT_TRUE(p.Take().empty());
        EXPECT_TRUE(p.focus.MoveTo(c));
        EXPECT_EQ(p.Take(), (Log{"show " + c.Name(), "got " + c.Name()}));
    }
}

TEST(FocusTest, ARefusedLeaveKeepsTheFocusInTheBox) {
    Page p;
    p.focus.MoveTo(p.freq);
    p.Take();
    p.refuse = true;
    // The message box takes the window's focus and gives it back to the tree: no second check.
    std::vector<bool> during;
    p.duringValidate = [&] { during.push_back(p.focus.Leave()); };
    EXPECT_FALSE(p.focus.Leave());
    EXPECT_EQ(during, std::vector<bool>{false});
    EXPECT_EQ(p.Take(), (Log{"validate", "show txtCRF"}));
    EXPECT_TRUE(p.focus.Has(p.freq));
    // Still the box the commands validate, and every further try checks again.
    EXPECT_FALSE(p.focus.ValidateFocused());
    p.Take();
    EXPECT_FALSE(p.focus.Leave());
    EXPECT_EQ(p.Take(), (Log{"validate", "show txtCRF"}));
    p.refuse = false;
    p.duringValidate = nullptr;
    EXPECT_TRUE(p.focus.Leave());
    EXPECT_EQ(p.Take(), (Log{"validate", "lost txtCRF"}));
}

TEST(FocusTest, ReleaseRunsLostFocusAndResetRunsNothing) {
    Page p;
    p.focus.MoveTo(p.name);
    p.Take();
    p.focus.Release();
    EXPECT_EQ(p.Take(), (Log{"lost txtCTag"}));
    EXPECT_EQ(p.focus.Focused(), nullptr);
    p.focus.Release();
    EXPECT_TRUE(p.Take().empty());
    p.focus.MoveTo(p.freq);
    p.Take();
    p.focus.Reset();
    EXPECT_TRUE(p.Take().empty());
    EXPECT_EQ(p.focus.Focused(), nullptr);
    // After a reset the old box is not validated: new data rebuilt the pages.
    p.focus.MoveTo(p.scan);
    EXPECT_EQ(p.Take(), (Log{"show chkCScan", "got chkCScan"}));
}

TEST(FocusTest, SetFocusOfAnAttachedControlMovesTheModelsFocus) {
    Page p;
    p.scan.SetFocus();  // inside a frame
    EXPECT_TRUE(p.focus.Has(p.scan));
    p.freq.SetFocus();
    p.refuse = true;
    p.name.SetFocus();  // the program's moves validate too
    EXPECT_TRUE(p.focus.Has(p.freq));
    p.label.SetFocus();  // a label takes no focus
    EXPECT_TRUE(p.focus.Has(p.freq));
    EXPECT_FALSE(p.label.focusRequest);
}

}  // namespace
}  // namespace pages
