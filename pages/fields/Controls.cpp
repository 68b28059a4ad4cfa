/*
 * Keeps the state of a page's controls and runs the page's handlers when that state changes. A
 * value setter does nothing when the value is already there; otherwise it stores it, reports
 * through Changed, and then runs onClick or onChange if the control has one, so a handler sees the
 * new state. That early return also ends the chain when a handler sets the same value again. A
 * user's edits to a text box end in the same SetText as the program's own writes.
 */
#include "pages/fields/Controls.h"

#include <algorithm>

#include "model/TextChars.h"

namespace pages {

namespace {

// Line ends, tabs and the other control characters never belong in a one-line box (a name with a line
// end would break the file it is saved in).
bool IsControlChar(int key) {
    // Backspace (8) counts as a control character, so one inside typed or pasted text is skipped;
    // UserTypes deletes only when the filter turns a key into 8.
    return (key >= 0 && key < 0x20) || key == 0x7F;
}

}  // namespace

Control::Control(ControlKind kind, Frame* parent, std::string name, int index)
    : kind_(kind), parent_(parent), name_(std::move(name)), index_(index) {
    // The parent keeps this bare pointer and nothing here takes it back, so a control must live as
    // long as its parent's child list is used.
    if (parent_) parent_->AddChild(this);
}

std::string Control::ObjectName() const {
    return index_ < 0 ? name_ : name_ + "_" + std::to_string(index_);
}

void Control::Changed() {
    if (onStateChanged) onStateChanged(*this);
}

void Control::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Changed();
}

void Control::SetVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    Changed();
}

void Control::SetGeometry(const Twips& g) {
    if (geometry_ == g) return;
    geometry_ = g;
    Changed();
}

void Control::SetLeft(int left) {
    Twips g = geometry_;
    g.left = left;
    SetGeometry(g);
}

void Control::SetTop(int top) {
    Twips g = geometry_;
    g.top = top;
    SetGeometry(g);
}

void Control::SetHelpContext(int context) {
    if (helpContext_ == context) return;
    helpContext_ = context;
    Changed();
}

void Control::SetFont(const FontSpec& f) {
    if (font_ == f) return;
    font_ = f;
    Changed();
}

void Control::SetFocus() {
    if (focusRequest) focusRequest(*this);
}

Frame::Frame(Frame* parent, std::string name, int index)
    : Control(ControlKind::Frame, parent, std::move(name), index) {}

void Frame::ZOrderFront() {
    static int serial = 0;
    // The counter is shared by all frames, so the frame raised last has the highest serial; 0
    // means never raised.
    zSerial_ = ++serial;
    Changed();
}

Label::Label(Frame* parent, std::string name, std::string caption, int index)
    : Control(ControlKind::Label, parent, std::move(name), index), caption_(std::move(caption)) {}

void Label::SetCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    Changed();
}

Line::Line(Frame* parent, std::string name, Colour colour, int index)
    : Control(ControlKind::Line, parent, std::move(name), index), colour_(colour) {}

void Line::SetColour(Colour c) {
    if (colour_ == c) return;
    colour_ = c;
    Changed();
}

CheckBox::CheckBox(Frame* parent, std::string name, std::string caption, int index)
    : Control(ControlKind::CheckBox, parent, std::move(name), index), caption_(std::move(caption)) {}

void CheckBox::SetCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    Changed();
}

void CheckBox::SetValue(int v) {
    if (value_ == v) return;
    value_ = v;
    Changed();
    if (onClick) onClick();
}

OptionButton::OptionButton(Frame* parent, std::string name, std::string caption, int index)
    : Control(ControlKind::OptionButton, parent, std::move(name), index), caption_(std::move(caption)) {}

void OptionButton::SetValue(bool v) {
    if (value_ == v) return;
    value_ = v;
    Changed();
    if (!v) return;
    // The others are cleared before onClick, so the handler finds one option selected. The Changed
    // call above runs earlier, while the old option is still set.
    for (OptionButton* other : group) {
        if (other != this && other->value_) {
            other->value_ = false;
            other->Changed();
        }
    }
    if (onClick) onClick();
}

CommandButton::CommandButton(Frame* parent, std::string name, std::string caption, int index)
    : Control(ControlKind::CommandButton, parent, std::move(name), index), caption_(std::move(caption)) {}

void CommandButton::SetCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    Changed();
}

ComboBox::ComboBox(Frame* parent, std::string name, int index)
    : Control(ControlKind::ComboBox, parent, std::move(name), index) {}

void ComboBox::Clear() {
    items_.clear();
    // Written directly, so emptying the list does not run onClick.
    listIndex_ = -1;
    Changed();
}

void ComboBox::AddItem(const std::string& text, long itemData) {
    items_.push_back({text, itemData});
    Changed();
}

void ComboBox::SetListIndex(int i) {
    // Done before the comparison: with 3 items, index 3 becomes -1, which runs onClick if an item
    // was selected and does nothing if none was.
    if (i < -1 || i >= ListCount()) i = -1;
    if (listIndex_ == i) return;
    listIndex_ = i;
    Changed();
    if (onClick) onClick();
}

long ComboBox::SelectedData() const {
    return listIndex_ >= 0 ? items_[listIndex_].itemData : 0;
}

TextBox::TextBox(Frame* parent, std::string name, int index)
    : Control(ControlKind::TextBox, parent, std::move(name), index) {}

void TextBox::SetText(const std::string& t) {
    if (text_ == t) return;
    text_ = t;
    const int len = CountChars(text_);
    // The start is cut first because the length depends on it: start 4 and length 2 in a text cut
    // to 5 characters become 4 and 1.
    selStart = std::min(selStart, len);
    selLength = std::min(selLength, len - selStart);
    Changed();
    if (onChange) onChange();
}

void TextBox::SetMaxLength(int n) {
    if (maxLength_ == n) return;
    maxLength_ = n;
    Changed();
}

void TextBox::SetLocked(bool on) {
    if (locked_ == on) return;
    locked_ = on;
    Changed();
}

void TextBox::SetBackColour(Colour c) {
    if (backColour_ == c) return;
    backColour_ = c;
    Changed();
}

void TextBox::SelectAll() {
    selStart = 0;
    selLength = CountChars(text_);
    Changed();
}

bool TextBox::UserTypes(const std::string& typed) {
    if (locked_) return false;
    bool kept = false;
    for (char32_t ch : DecodeChars(typed)) {
        int key = static_cast<int>(ch);
        if (IsControlChar(key)) continue;
        // The filter gets the key by reference, and its result is tested again below, since it may
        // turn a character into 8, 0 or a control character.
        if (onKeyPress) onKeyPress(key);
        if (key == 8) {
            DeleteBack();
            kept = true;
            continue;
        }
        if (key <= 0 || IsControlChar(key)) continue;
        // Read afresh for each character, because onChange may have replaced the text or moved the
        // caret.
        std::vector<char32_t> cps = DecodeChars(text_);
        const int start = std::clamp(selStart, 0, static_cast<int>(cps.size()));
        const int length = std::clamp(selLength, 0, static_cast<int>(cps.size()) - start);
        // The selection is about to go, so it does not count: with a maximum of 12, a full box
        // takes a character if 3 are selected (9 remain) and drops it if none are.
        if (maxLength_ > 0 && static_cast<int>(cps.size()) - length >= maxLength_) continue;
        cps.erase(cps.begin() + start, cps.begin() + start + length);
        cps.insert(cps.begin() + start, static_cast<char32_t>(key));
        // The caret is set before SetText, so onChange already sees it behind the new character.
        selStart = start + 1;
        selLength = 0;
        kept = true;
        SetText(EncodeChars(cps));
    }
    return kept;
}

int TextBox::UserKeyDown(int keyCode) {
    if (onKeyDown) onKeyDown(keyCode);
    if (keyCode == 13 && !locked_ && onKeyPress) {
        // A copy, so what the filter does to it does not alter the key returned to the window.
        int key = 13;
        onKeyPress(key);
    }
    return keyCode;
}

void TextBox::UserBackspace() {
    if (locked_) return;
    int key = 8;
    if (onKeyPress) onKeyPress(key);
    if (key == 8) DeleteBack();
}

void TextBox::UserDelete() {
    if (!locked_) DeleteAt(false);
}

void TextBox::DeleteBack() {
    DeleteAt(true);
}

void TextBox::DeleteAt(bool before) {
    std::vector<char32_t> cps = DecodeChars(text_);
    const int size = static_cast<int>(cps.size());
    int start = std::clamp(selStart, 0, size);
    int length = std::clamp(selLength, 0, size - start);
    // With nothing selected, one character goes: in "abc" with the caret at 2, Backspace removes
    // "b" and Delete removes "c". At the edge of the text there is none to remove.
    if (length == 0) {
        if (before ? start == 0 : start == size) return;
        if (before) --start;
        length = 1;
    }
    cps.erase(cps.begin() + start, cps.begin() + start + length);
    selStart = start;
    selLength = 0;
    SetText(EncodeChars(cps));
}

}  // namespace pages
