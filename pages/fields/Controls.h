// The controls of a page without a window: their values, lists, texts and enabled, visible and locked
// states, and the handlers they run. A value set by the program runs the control's handler at once, inside
// the setting call, as a value changed by the user does; the pages rely on that (a display that ticks a box
// runs the box's handler, which its guards then ignore). The Qt side only mirrors this state and passes the
// user's own edits in (pages/fields/qt).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pages {

// Colours as the pages name them: system colours (0x80000000 + index) or 0x00BBGGRR values.
using Colour = uint32_t;
constexpr Colour kWindowText = 0x80000008;        // an enabled joining line
constexpr Colour kInactiveCaption = 0x80000003;   // a disabled joining line
constexpr Colour kWindowBackground = 0x80000005;  // an editable text box
constexpr Colour kButtonFace = 0x8000000F;        // a locked text box

// A joining line takes the window-text colour while the item it leads to is enabled, else the greyed one.
inline Colour GetEnableColor(bool enabled) {
    return enabled ? kWindowText : kInactiveCaption;
}

// A rectangle in twips, relative to the control's container.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Twips&) const = default;
};

struct FontSpec {
    double pointSize = 9;
    bool bold = true;
    bool operator==(const FontSpec&) const = default;
};

class Frame;

enum class ControlKind { Frame, Label, Line, CheckBox, OptionButton, ComboBox, TextBox, CommandButton };

class Control {
  public:
    // index >= 0 for an element of a control array; its object name is then name + "_" + index.
    Control(ControlKind kind, Frame* parent, std::string name, int index = -1);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    Frame* Parent() const { return parent_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    std::string ObjectName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    const Twips& Geometry() const { return geometry_; }
    void SetGeometry(const Twips& g);
    void SetLeft(int left);
    void SetTop(int top);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context);
    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& f);
    // Takes part in the tab order; labels, lines and frames do not.
    virtual bool CanFocus() const { return false; }

    // Focus handlers, run by the page set's focus model (pages/fields/Focus.h).
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // Asks whatever shows the control to give it the focus; set by the focus model.
    std::function<void(Control&)> focusRequest;
    void SetFocus();

    // Called after every change of state, so that a window can show it.
    std::function<void(Control&)> onStateChanged;

  protected:
    void Changed();

  private:
    ControlKind kind_;
    Frame* parent_;
    std::string name_;
    int index_;
    bool enabled_ = true;
    bool visible_ = true;
    Twips geometry_;
    int helpContext_ = 0;
    FontSpec font_;
};

// A container: a page panel or a frame inside one. It holds its children in the order they were made.
class Frame : public Control {
  public:
    Frame(Frame* parent, std::string name, int index = -1);
    const std::vector<Control*>& Children() const { return children_; }
    void AddChild(Control* c) { children_.push_back(c); }
    // Brings the frame in front of its siblings; a window raises its widget.
    void ZOrderFront();
    int ZOrderSerial() const { return zSerial_; }

  private:
    std::vector<Control*> children_;
    int zSerial_ = 0;
};

class Label : public Control {
  public:
    Label(Frame* parent, std::string name, std::string caption, int index = -1);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    // Centred text; otherwise left-aligned.
    bool centred = false;

  private:
    std::string caption_;
};

// A line between two controls; only its colour changes.
class Line : public Control {
  public:
    Line(Frame* parent, std::string name, Colour colour, int index = -1);
    Colour GetColour() const { return colour_; }
    void SetColour(Colour c);

  private:
    Colour colour_;
};

class CheckBox : public Control {
  public:
    CheckBox(Frame* parent, std::string name, std::string caption, int index = -1);
    bool CanFocus() const override { return true; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    // 0 unticked, 1 ticked. Setting another value runs onClick.
    int Value() const { return value_; }
    bool Ticked() const { return value_ != 0; }
    void SetValue(int v);
    std::function<void()> onClick;

  private:
    std::string caption_;
    int value_ = 0;
};

class OptionButton : public Control {
  public:
    OptionButton(Frame* parent, std::string name, std::string caption, int index = -1);
    bool CanFocus() const override { return true; }
    const std::string& Caption() const { return caption_; }
    // Selecting an option clears the other options of its group and runs onClick; clearing runs nothing.
    bool Value() const { return value_; }
    void SetValue(bool v);
    std::function<void()> onClick;
    // The options that exclude each other (one group per control array).
    std::vector<OptionButton*> group;

  private:
    std::string caption_;
    bool value_ = false;
};

// A push button: a click (or Space/Enter on it) runs onClick.
class CommandButton : public Control {
  public:
    CommandButton(Frame* parent, std::string name, std::string caption, int index = -1);
    bool CanFocus() const override { return true; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    void Click() {
        if (onClick) onClick();
    }
    std::function<void()> onClick;

  private:
    std::string caption_;
};

// A drop-down list without typing.
class ComboBox : public Control {
  public:
    ComboBox(Frame* parent, std::string name, int index = -1);
    bool CanFocus() const override { return true; }
    struct Item {
        std::string text;
        long itemData = 0;
        bool operator==(const Item&) const = default;
    };
    void Clear();
    void AddItem(const std::string& text, long itemData);
    const std::vector<Item>& Items() const { return items_; }
    int ListCount() const { return static_cast<int>(items_.size()); }
    // -1 for no selection. Setting another index runs onClick; an index outside the list selects nothing.
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int i);
    // The item data of the selected item; 0 with no selection.
    long SelectedData() const;
    std::function<void()> onClick;

  private:
    std::vector<Item> items_;
    int listIndex_ = -1;
};

class TextBox : public Control {
  public:
    TextBox(Frame* parent, std::string name, int index = -1);
    bool CanFocus() const override { return true; }
    // Setting another text runs onChange. The maximum length limits only what the user types; a text set
    // by the program is kept whole.
    const std::string& Text() const { return text_; }
    void SetText(const std::string& t);
    int MaxLength() const { return maxLength_; }  // 0: no limit
    void SetMaxLength(int n);
    bool Locked() const { return locked_; }
    void SetLocked(bool on);
    Colour BackColour() const { return backColour_; }
    void SetBackColour(Colour c);
    bool centred = false;
    // The caret and the selection, in characters; the window keeps them up to date with its own.
    int selStart = 0;
    int selLength = 0;
    void SelectAll();

    // The user's typing: each character (or 8 for Backspace) passes the key filter, which may change it or
    // drop it (0). Pasted text passes the same filter, character by character.
    std::function<void(int& key)> onKeyPress;
    // Every key as it goes down, before the box acts on it or Tab moves the focus, by its key code
    // (letters as their capitals, digits, Backspace 8, Tab 9, Enter 13 ...): the handler may act on the
    // key and drop it (0), and a dropped key goes no further.
    std::function<void(int& keyCode)> onKeyDown;
    std::function<void()> onChange;
    // Before the focus leaves the box (or a command runs): cancel keeps the focus in the box.
    std::function<void(bool& cancel)> onValidate;
    bool CausesValidationCheck() const { return static_cast<bool>(onValidate); }

    // The user typed or pasted text at the caret (replacing the selection): every character goes through
    // onKeyPress and the maximum length; the text that results is set (running onChange once per kept
    // character, as typing does). Control characters (line ends, tabs) are dropped before the filter sees
    // them. Returns false when nothing was kept.
    bool UserTypes(const std::string& typed);
    // The user deleted the selection, or the character before the caret when nothing is selected.
    void UserBackspace();
    // The user pressed keyCode: onKeyDown sees it first; an Enter it leaves then reaches onKeyPress as
    // character 13 (never the text: the box has one line). Returns the key onKeyDown left, for the window's
    // own use of it (Tab: the next control).
    int UserKeyDown(int keyCode);
    // The user pressed Delete (or cut the selection): the selection, or the character after the caret, is
    // deleted. Delete is no character, so the key filter does not see it.
    void UserDelete();

  private:
    void DeleteBack();
    void DeleteAt(bool before);

    std::string text_;
    int maxLength_ = 0;
    bool locked_ = false;
    Colour backColour_ = kWindowBackground;
};

}  // namespace pages
