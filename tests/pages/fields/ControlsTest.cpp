// The controls without a window: a value set by the program runs the handler only when it changes, option
// groups and lists keep one selection at most, and the user's typing and pasting pass the key filter and
// the maximum length character by character.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/fields/Controls.h"

namespace pages {
namespace {

// Counts a control's handler runs and state notifications.
struct Counts {
    int handler = 0;
    int state = 0;
};

template <class C>
void Watch(C& c, Counts& n) {
    c.onStateChanged = [&n](Control&) { ++n.state; };
}

TEST(ControlsTest, ProgramValuesRunTheHandlerOnlyOnARealChange) {
    Frame root(nullptr, "root");
    CheckBox box(&root, "chk", "Box");
    ComboBox combo(&root, "cmb");
    TextBox text(&root, "txt");
    OptionButton opt(&root, "opt", "Wide", 0);
    opt.group = {&opt};
    combo.AddItem("Off", 0);
    combo.AddItem("On", 1);
    Counts b, c, t, o;
    box.onClick = [&b] { ++b.handler; };
    combo.onClick = [&c] { ++c.handler; };
    text.onChange = [&t] { ++t.handler; };
    opt.onClick = [&o] { ++o.handler; };
    Watch(box, b);
    Watch(combo, c);
    Watch(text, t);
    Watch(opt, o);

    // A window is told of every change and of nothing else.
    struct Step {
        std::function<void()> set;
        Counts* counts;
        int handlerRuns;  // in all, after the step
        int states;       // notifications of the step
    };
    const Step steps[] = {
        {[&] { box.SetValue(1); }, &b, 1, 1},       {[&] { box.SetValue(1); }, &b, 1, 0},
        {[&] { box.SetValue(0); }, &b, 2, 1},       {[&] { combo.SetListIndex(1); }, &c, 1, 1},
        {[&] { combo.SetListIndex(1); }, &c, 1, 0}, {[&] { text.SetText("ABC"); }, &t, 1, 1},
        {[&] { text.SetText("ABC"); }, &t, 1, 0},   {[&] { opt.SetValue(true); }, &o, 1, 1},
        {[&] { opt.SetValue(true); }, &o, 1, 0},    {[&] { opt.SetValue(false); }, &o, 1, 1},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const int before = steps[i].counts->state;
        steps[i].set();
        EXPECT_EQ(steps[i].counts->handler, steps[i].handlerRuns) << "step " << i;
        EXPECT_EQ(steps[i].counts->state - before, steps[i].states) << "step " << i;
    }
    EXPECT_FALSE(opt.Value());
}

TEST(ControlsTest, AnOptionClearsTheOthersOfItsGroupWithoutRunningTheirHandlers) {
    Frame root(nullptr, "root");
    OptionButton wide(&root, "optCWide", "Wide", 0);
    OptionButton narrow(&root, "optCWide", "Narrow", 1);
    OptionButton other(&root, "optOther", "Other");
    wide.group = narrow.group = {&wide, &narrow};
    other.group = {&other};
    std::vector<std::string> log;
    for (OptionButton* o : {&wide, &narrow, &other}) {
        o->onClick = [&log, o] { log.push_back("click " + o->ObjectName()); };
        o->onStateChanged = [&log](Control& c) { log.push_back("state " + c.ObjectName()); };
    }
    other.SetValue(true);
    wide.SetValue(true);
    narrow.SetValue(true);
    EXPECT_FALSE(wide.Value());
    EXPECT_TRUE(narrow.Value());
    EXPECT_TRUE(other.Value());  // another group
    const std::vector<std::string> expected = {
        "state optOther",   "click optOther",   "state optCWide_0", "click optCWide_0",
        "state optCWide_1", "state optCWide_0", "click optCWide_1",
    };
    EXPECT_EQ(log, expected);
}

TEST(ControlsTest, AComboIndexOutsideTheListSelectsNothing) {
    Frame root(nullptr, "root");
    ComboBox combo(&root, "cmbScramble");
    int clicks = 0;
    combo.onClick = [&] { ++clicks; };
    for (long d : {0, 4, 5}) combo.AddItem(std::to_string(d), d);
    EXPECT_EQ(combo.ListIndex(), -1);  // a fill selects nothing
    EXPECT_EQ(combo.SelectedData(), 0);

    struct Case {
        int set;
        int index;
        long data;
        int clicks;
    };
    const Case cases[] = {
        {3, -1, 0, 0},  // nothing selected yet: still nothing, no click
        {1, 1, 4, 1},  {-2, -1, 0, 2}, {2, 2, 5, 3}, {100, -1, 0, 4}, {-1, -1, 0, 4},
    };
    for (const Case& c : cases) {
        combo.SetListIndex(c.set);
        EXPECT_EQ(combo.ListIndex(), c.index) << c.set;
        EXPECT_EQ(combo.SelectedData(), c.data) << c.set;
        EXPECT_EQ(clicks, c.clicks) << c.set;
    }
    combo.SetListIndex(2);
    combo.Clear();  // a refill selects nothing and runs nothing
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(clicks, 5);
}

// A box with a name filter (capitals, digits, blank; small letters become capitals) that logs the keys it
// is given.
struct NameBox {
    Frame root{nullptr, "root"};
    TextBox box{&root, "txtCTag"};
    std::vector<int> keys;
    int changes = 0;
    NameBox() {
        box.SetMaxLength(12);
        box.onKeyPress = [this](int& key) {
            keys.push_back(key);
            if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
            const bool ok =
                (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == ' ' || key == 8;
            if (!ok) key = 0;
        };
        box.onChange = [this] { ++changes; };
    }
};

TEST(ControlsTest, TheMaximumLengthLimitsTypingOnly) {
    NameBox n;
    n.box.SetText("ABCDEFGHIJKLMNOP");  // the program's text is kept whole
    EXPECT_EQ(n.box.Text(), "ABCDEFGHIJKLMNOP");
    n.box.SetText("ABCDEFGHIJK");
    n.box.selStart = 11;
    EXPECT_TRUE(n.box.UserTypes("L"));
    EXPECT_FALSE(n.box.UserTypes("M"));  // a 13th character
    EXPECT_EQ(n.box.Text(), "ABCDEFGHIJKL");
    // Over the limit (a long text from the program): nothing can be added, a selection can be replaced.
    n.box.SetText("ABCDEFGHIJKLMNOP");
    n.box.selStart = 0;
    EXPECT_FALSE(n.box.UserTypes("Z"));
    n.box.selStart = 0;
    n.box.selLength = 5;
    EXPECT_TRUE(n.box.UserTypes("Z"));
    EXPECT_EQ(n.box.Text(), "ZFGHIJKLMNOP");
    // A paste keeps what fits.
    n.box.SetText("ABCDEFGHIJ");
    n.box.selStart = 10;
    n.box.selLength = 0;
    EXPECT_TRUE(n.box.UserTypes("XYZW"));
    EXPECT_EQ(n.box.Text(), "ABCDEFGHIJXY");
    EXPECT_EQ(n.box.selStart, 12);
}

TEST(ControlsTest, PastedTextPassesTheFilterCharacterByCharacterWithoutLineEnds) {
    struct Case {
        const char* text;
        int selStart, selLength;
        const char* pasted;
        const char* result;
        std::vector<int> keysSeen;
        int caret;
        int changes;  // one per kept character, as typing makes them
    };
    const Case cases[] = {
        {"", 0, 0, "ab-1\r\n2", "AB12", {'a', 'b', '-', '1', '2'}, 4, 4},
        {"XY", 1, 0, "line\none", "XLINEONEY", {'l', 'i', 'n', 'e', 'o', 'n', 'e'}, 8, 7},
        {"XYZ", 0, 2, "\t q", " QZ", {' ', 'q'}, 2, 2},  // the first kept character replaces the selection
        {"OLD", 0, 3, "\r\n-", "OLD", {'-'}, 0, 0},      // nothing kept: the selection stays
        {"", 0, 0, "A\bB\177C", "ABC", {'A', 'B', 'C'}, 3, 3},  // no control character reaches the filter
    };
    for (const Case& c : cases) {
        NameBox n;
        n.box.SetText(c.text);
        n.box.selStart = c.selStart;
        n.box.selLength = c.selLength;
        n.changes = 0;
        EXPECT_EQ(n.box.UserTypes(c.pasted), c.changes > 0) << c.pasted;
        EXPECT_EQ(n.box.Text(), c.result) << c.text << " + " << c.pasted;
        EXPECT_EQ(n.keys, c.keysSeen) << c.pasted;
        EXPECT_EQ(n.box.selStart, c.caret) << c.pasted;
        EXPECT_EQ(n.changes, c.changes) << c.pasted;
    }
}

TEST(ControlsTest, BackspaceAndDeleteRemoveTheSelectionOrOneCharacter) {
    struct Case {
        int selStart, selLength;
        bool backspace;  // else Delete
        const char* result;
        int caret;
    };
    const Case cases[] = {
        {3, 0, true, "Aé", 2},  {2, 0, true, "AC", 1},   {0, 0, true, "AéC", 0}, {1, 1, true, "AC", 1},
        {1, 0, false, "AC", 1}, {3, 0, false, "AéC", 3}, {0, 3, false, "", 0},
    };
    for (const Case& c : cases) {
        Frame root(nullptr, "root");
        TextBox box(&root, "txt");
        box.SetText("AéC");  // "é" takes two bytes
        box.selStart = c.selStart;
        box.selLength = c.selLength;
        c.backspace ? box.UserBackspace() : box.UserDelete();
        EXPECT_EQ(box.Text(), c.result) << c.selStart << "," << c.selLength << "," << c.backspace;
        EXPECT_EQ(box.selStart, c.caret);
        EXPECT_EQ(box.selLength, 0);
    }
}

TEST(ControlsTest, AFilterThatRefusesBackspaceKeepsTheTextAndLockedBoxesTakeNothing) {
    NameBox n;
    n.box.SetText("AB");
    n.box.selStart = 2;
    n.box.onKeyPress = [](int& key) { key = 0; };
    n.box.UserBackspace();
    EXPECT_EQ(n.box.Text(), "AB");
    n.box.onKeyPress = nullptr;
    n.box.SetLocked(true);
    EXPECT_FALSE(n.box.UserTypes("C"));
    n.box.UserBackspace();
    n.box.UserDelete();
    EXPECT_EQ(n.box.Text(), "AB");
}

TEST(ControlsTest, CharactersCountAsOneWhateverTheirUtf8Length) {
    struct Case {
        const char* text;
        int maxLength;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"éé", 3, "ü", "ééü"},   // two bytes each
        {"€€", 3, "€€", "€€€"},  // three bytes each; the paste keeps what fits
        {"a😀", 3, "b😀", "a😀b"},  // four bytes
        // A byte that is no UTF-8 sequence is one character, and the characters after it stay characters.
        {"\351AB", 3, "C", "\351AB"},
    };
    for (const Case& c : cases) {
        Frame root(nullptr, "root");
        TextBox box(&root, "txt");
        box.SetMaxLength(c.maxLength);
        box.SetText(c.text);
        box.selStart = 99;  // past the end: typed at the end
        box.UserTypes(c.typed);
        EXPECT_EQ(box.Text(), c.result) << c.text;
    }
    Frame root(nullptr, "root");
    TextBox box(&root, "txt");
    box.SetText("a€b");
    box.SelectAll();
    EXPECT_EQ(box.selStart, 0);
    EXPECT_EQ(box.selLength, 3);
    box.SetText("x");  // the selection follows a shorter text
    EXPECT_EQ(box.selLength, 1);
}

TEST(ControlsTest, NamesContainersAndZOrder) {
    Frame root(nullptr, "pictC");
    Frame inner(&root, "pictCC");
    CheckBox group(&inner, "chkCGroup", "[USA]", 0);
    Label label(&inner, "lblCTag", "CH Name");
    EXPECT_EQ(group.ObjectName(), "chkCGroup_0");
    EXPECT_EQ(label.ObjectName(), "lblCTag");
    EXPECT_EQ(inner.Parent(), &root);
    EXPECT_EQ(inner.Children(), (std::vector<Control*>{&group, &label}));
    EXPECT_TRUE(group.CanFocus());
    EXPECT_FALSE(label.CanFocus());
    EXPECT_FALSE(inner.CanFocus());
    Frame other(&root, "pictCCC1");
    inner.ZOrderFront();
    other.ZOrderFront();
    EXPECT_GT(other.ZOrderSerial(), inner.ZOrderSerial());
    int states = 0;
    group.onStateChanged = [&](Control&) { ++states; };
    group.SetHelpContext(1028);  // a window shows help contexts that a display changes
    group.SetHelpContext(1028);
    EXPECT_EQ(states, 1);
}

}  // namespace
}  // namespace pages
