// The validated text box with the focus model: however the focus leaves it, an edit is checked once; a
// refusal gives one message per try and keeps the box; a box with nothing to check is left without one.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pages/fields/Focus.h"
#include "pages/fields/ValidatedTextBox.h"
#include "platform/Platform.h"
#include "platform/testing/FakePrompter.h"

namespace pages {
namespace {

// A message box takes the window's focus while it is up; during plays what that does to the focus model.
class FocusTakingPrompter : public FakePrompter {
  public:
    std::function<void()> during;
    MsgResult Show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override {
        if (during) during();
        return FakePrompter::Show(text, title, icon, buttons);
    }
};

// A page with one code box of three or four digits (empty is accepted too) and a check box; an accepted
// code is written back into the box with four digits, as the frequency boxes put theirs on the raster.
struct Form {
    Frame root{nullptr, "pict"};
    TextBox box{&root, "txtCode"};
    CheckBox other{&root, "chkOther", "Other"};
    FocusModel focus;
    FocusTakingPrompter prompter;
    std::string status;
    bool edited = false;
    bool dataChanged = false;
    std::string stored = "1234";
    bool checkable = true;
    bool hasRecord = true;
    std::vector<bool> checks;  // the silent flag of every check run

    Form() {
        InstallPrompter(&prompter);
        FieldFlags flags{.showHint = [this](const std::string& h) { status = h; },
                         .edited = [this] { return edited; },
                         .setEdited = [this](bool on) { edited = on; },
                         .markDataChanged = [this] { dataChanged = true; }};
        ValidatedField field;
        field.hint = "Four figures.";
        field.title = [] { return "Code"; };
        field.changeCounts = [] { return true; };
        field.checkable = [this] { return checkable; };
        field.check = [this](bool silent) -> std::optional<bool> {
            checks.push_back(silent);
            if (!hasRecord) return std::nullopt;
            const std::string t = box.Text();
            if (t.empty() || t.size() == 3 || t.size() == 4) {
                stored = t.size() == 3 ? "0" + t : t;
                box.SetText(stored);
                return true;
            }
            if (!silent) box.SetText(stored);
            return false;
        };
        BindValidatedTextBox(box, flags, field);
        focus.Attach(root);
    }
    ~Form() { InstallPrompter(nullptr); }

    void Type(const std::string& text) {
        focus.MoveTo(box);
        box.UserTypes(text);  // replaces the whole text, which GotFocus selected
    }
};

using WayOut = std::function<bool(Form&)>;
struct Way {
    const char* name;
    WayOut leave;
};
const std::vector<Way> kWaysOut = {
    {"another control", [](Form& f) { return f.focus.MoveTo(f.other); }},
    {"the settings tree", [](Form& f) { return f.focus.Leave(); }},
    {"a command", [](Form& f) { return f.focus.ValidateFocused(); }},
};

TEST(ValidatedTextBoxTest, AnEditIsCheckedOnceHoweverTheFocusLeaves) {
    for (const Way& way : kWaysOut) {
        Form f;
        f.Type("567");
        EXPECT_EQ(f.status, "Four figures.");
        EXPECT_TRUE(f.edited && f.dataChanged) << way.name;
        EXPECT_TRUE(way.leave(f)) << way.name;
        // The check wrote the box again, and still no edit is left open for LostFocus to check.
        EXPECT_EQ(f.stored, "0567") << way.name;
        EXPECT_EQ(f.box.Text(), "0567") << way.name;
        EXPECT_FALSE(f.edited) << way.name;
        f.focus.Release();
        EXPECT_EQ(f.checks, std::vector<bool>{true}) << way.name;
        // Through again without typing: nothing to check.
        f.focus.MoveTo(f.box);
        EXPECT_TRUE(way.leave(f)) << way.name;
        f.focus.Release();
        EXPECT_EQ(f.checks.size(), 1u) << way.name;
        EXPECT_TRUE(f.prompter.boxes.empty()) << way.name;
    }
}

TEST(ValidatedTextBoxTest, EveryRefusedTryShowsOneMessageAndKeepsTheBox) {
    Form f;
    f.Type("56");
    // While the message is up its box has the focus and hands it back: those moves check nothing.
    f.prompter.during = [&f] {
        EXPECT_FALSE(f.focus.Leave());
        EXPECT_FALSE(f.focus.MoveTo(f.other));
    };
    for (const Way& way : kWaysOut) {
        EXPECT_FALSE(way.leave(f)) << way.name;
        EXPECT_TRUE(f.focus.Has(f.box)) << way.name;
        EXPECT_EQ(f.box.Text(), "56") << way.name;
        EXPECT_TRUE(f.edited) << way.name;
    }
    ASSERT_EQ(f.prompter.boxes.size(), kWaysOut.size());
    for (const ShownBox& b : f.prompter.boxes) {
        EXPECT_EQ(b.text, "Data Error!!");
        EXPECT_EQ(b.title, "Code");
        EXPECT_EQ(b.icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(f.checks, std::vector<bool>(kWaysOut.size(), true));
    // Lost without a Validate (the page is put away): the stored code comes back without a message.
    f.focus.Release();
    EXPECT_EQ(f.box.Text(), "1234");
    EXPECT_EQ(f.stored, "1234");
    EXPECT_FALSE(f.edited);
    EXPECT_EQ(f.prompter.boxes.size(), kWaysOut.size());
}

TEST(ValidatedTextBoxTest, ABoxWithNothingToCheckIsLeftWithoutAMessage) {
    struct Case {
        const char* name;
        bool checkable, hasRecord;
        std::vector<bool> checks;  // run by Validate, then LostFocus
        bool editedAfter;
    };
    const Case cases[] = {
        // Not checked now (the program is busy): the edit stays open for the next time the box is left.
        {"not checkable", false, true, {}, true},
        // No record to check into: Validate lets the focus go, LostFocus closes the edit.
        {"no record", true, false, {true, false}, false},
    };
    for (const Case& c : cases) {
        Form f;
        f.Type("56");
        f.checkable = c.checkable;
        f.hasRecord = c.hasRecord;
        EXPECT_TRUE(f.focus.Leave()) << c.name;
        EXPECT_EQ(f.checks, c.checks) << c.name;
        EXPECT_EQ(f.edited, c.editedAfter) << c.name;
        EXPECT_EQ(f.box.Text(), "56") << c.name;
        EXPECT_EQ(f.stored, "1234") << c.name;
        EXPECT_TRUE(f.prompter.boxes.empty()) << c.name;
    }
}

// A locked box shows what the program put there: it takes no hint, no selection and no check, and the
// program's writes are no edit.
TEST(ValidatedTextBoxTest, ALockedBoxIsNoEditField) {
    Form f;
    f.box.SetLocked(true);
    f.box.SetText("156.8000");
    EXPECT_FALSE(f.edited || f.dataChanged);
    f.status = "tree hint";
    f.edited = true;  // as a check would find it
    f.focus.MoveTo(f.box);
    EXPECT_EQ(f.status, "tree hint");
    EXPECT_EQ(f.box.selLength, 0);
    EXPECT_TRUE(f.edited);
    EXPECT_TRUE(f.focus.Leave());
    EXPECT_TRUE(f.checks.empty());
    EXPECT_TRUE(f.prompter.boxes.empty());
}

}  // namespace
}  // namespace pages
