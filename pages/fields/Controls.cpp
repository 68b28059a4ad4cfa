#include "pages/fields/Controls.h"

#include <algorithm>

namespace pages {

namespace {

// UTF-8 text as code points and back: the key filters work on characters, not bytes.
std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = 1;
        // A broken sequence counts its lead byte as one character and does not swallow the next ones.
        for (int k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
        }
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t c : cps) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Line ends, tabs and the other control characters never belong in a one-line box (a name with a line
// end would break the file it is saved in).
bool IsControlChar(int key) {
    return (key >= 0 && key < 0x20) || key == 0x7F;
}

}  // namespace

Control::Control(ControlKind kind, Frame* parent, std::string name, int index)
    : kind_(kind), parent_(parent), name_(std::move(name)), index_(index) {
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
    listIndex_ = -1;
    Changed();
}

void ComboBox::AddItem(const std::string& text, long itemData) {
    items_.push_back({text, itemData});
    Changed();
}

void ComboBox::SetListIndex(int i) {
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
    const int len = static_cast<int>(Decode(text_).size());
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
    selLength = static_cast<int>(Decode(text_).size());
    Changed();
}

bool TextBox::UserTypes(const std::string& typed) {
    if (locked_) return false;
    bool kept = false;
    for (char32_t ch : Decode(typed)) {
        int key = static_cast<int>(ch);
        if (IsControlChar(key)) continue;
        if (onKeyPress) onKeyPress(key);
        if (key == 8) {
            DeleteBack();
            kept = true;
            continue;
        }
        if (key <= 0 || IsControlChar(key)) continue;
        std::vector<char32_t> cps = Decode(text_);
        const int start = std::clamp(selStart, 0, static_cast<int>(cps.size()));
        const int length = std::clamp(selLength, 0, static_cast<int>(cps.size()) - start);
        if (maxLength_ > 0 && static_cast<int>(cps.size()) - length >= maxLength_) continue;
        cps.erase(cps.begin() + start, cps.begin() + start + length);
        cps.insert(cps.begin() + start, static_cast<char32_t>(key));
        selStart = start + 1;
        selLength = 0;
        kept = true;
        SetText(Encode(cps));
    }
    return kept;
}

int TextBox::UserKeyDown(int keyCode) {
    if (onKeyDown) onKeyDown(keyCode);
    if (keyCode == 13 && !locked_ && onKeyPress) {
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
    std::vector<char32_t> cps = Decode(text_);
    const int size = static_cast<int>(cps.size());
    int start = std::clamp(selStart, 0, size);
    int length = std::clamp(selLength, 0, size - start);
    if (length == 0) {
        if (before ? start == 0 : start == size) return;
        if (before) --start;
        length = 1;
    }
    cps.erase(cps.begin() + start, cps.begin() + start + length);
    selStart = start;
    selLength = 0;
    SetText(Encode(cps));
}

}  // namespace pages
