#include "pages/fields/qt/FormBinding.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "pages/fields/qt/FieldEdit.h"
#include "pages/fields/qt/FormLook.h"

namespace pages {

namespace {

// The property the window's F1 reads.
constexpr const char* kHelpContextProperty = "helpContextId";

// Positions in a box are counted in characters; Qt counts UTF-16 units.
int CharsBefore(const QString& s, int units) {
    // A pair is counted at its high surrogate and its low one is passed over. In the text a,
    // emoji, b (four units) 3 units give 2 characters.
    int n = 0;
    for (int i = 0; i < units && i < s.size(); ++i) {
        if (!s[i].isLowSurrogate()) ++n;
    }
    return n;
}

// The way back: in the same text 2 characters give 3 units. A count past the end stops at the
// text's size, and a negative one gives 0.
int UnitsBefore(const QString& s, int chars) {
    int i = 0;
    for (int n = 0; n < chars && i < s.size(); ++n) {
        i += s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
    }
    return i;
}

// The whole area of a check box or option button takes the click, caption or not, as the design's do.
class PageCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class PageOptionButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The code a box's key-down handler sees for a key: letters as their capitals, digits as themselves, and
// the virtual-key codes of the Windows keyboard for the keys that type no character (Tab 9, Enter 13 ...);
// 0 for keys the pages have no code for.
int KeyDownCode(const QKeyEvent& e) {
    const int key = e.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:  // Shift+Tab is the Tab key too
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return 0;
    }
}

constexpr int kEnterCode = 13;

void SetPaletteColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    if (w->palette().color(role) == colour) return;
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

}  // namespace

// One focus model can serve the pages of several bindings: its showFocus finds the binding of the control.
struct FormBinding::FocusDispatch {
    std::vector<FormBinding*> bindings;
    std::function<void(Control&)> fallback;
};

// A named type rather than a lambda, so that the constructor can recognise it in showFocus with
// target() and join its dispatch.
struct FormBinding::FocusShower {
    std::shared_ptr<FocusDispatch> dispatch;
    void operator()(Control& c) const {
        // A copy: showing the focus runs the focus handlers, and a binding may be made meanwhile.
        const std::vector<FormBinding*> bindings = dispatch->bindings;
        for (FormBinding* b : bindings) {
            if (b->widgets_.count(&c)) {
                b->ShowFocus(c);
                return;
            }
        }
        if (dispatch->fallback) dispatch->fallback(c);
    }
};

FormBinding::FormBinding(QWidget* panel, Frame& root, FocusModel& focus, std::function<bool()> isShown)
    : panel_(panel),
      focus_(focus),
      isShown_(std::move(isShown)),
      self_(std::make_shared<FormBinding*>(this)) {
    // The first binding of a model puts the dispatch into showFocus and keeps the former function
    // as fallback; a later one adds itself to that dispatch. Assigning showFocus afterwards would
    // cut off the bindings.
    if (auto* shower = focus_.showFocus.target<FocusShower>()) {
        dispatch_ = shower->dispatch;
    } else {
        dispatch_ = std::make_shared<FocusDispatch>();
        dispatch_->fallback = std::move(focus_.showFocus);
        focus_.showFocus = FocusShower{dispatch_};
    }
    dispatch_->bindings.push_back(this);
    focus_.Attach(root);
    Build(root, panel);
    optionGroups_.clear();
}

FormBinding::~FormBinding() {
    // Dropped first: deleting widgets can still raise signals and events, and UserEdit,
    // eventFilter and the onStateChanged handlers do nothing once self_ is gone.
    self_.reset();
    std::erase(dispatch_->bindings, this);
    // The panel may have deleted the widgets before; the QPointer is then null and delete does
    // nothing. Nested widgets go with their parents.
    for (QPointer<QWidget>& w : topWidgets_) delete w.data();
}

QWidget* FormBinding::WidgetOf(const Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second.data();
}

Control* FormBinding::ControlOf(const QObject* widget) const {
    auto it = controls_.find(widget);
    return it == controls_.end() ? nullptr : it->second;
}

void FormBinding::Build(Frame& frame, QWidget* parent) {
    std::vector<Frame*> frames;
    for (Control* c : frame.Children()) {
        QWidget* w = Create(*c, parent);
        w->setObjectName(QString::fromStdString(c->ObjectName()));
        // Both maps are filled before the handlers are set and Mirror is called, because Mirror
        // finds the widget through WidgetOf and returns without one.
        widgets_[c] = w;
        controls_[w] = c;
        if (parent == panel_) topWidgets_.emplace_back(w);
        // The control keeps this handler after the binding is gone, so it holds a weak pointer and
        // not the binding itself.
        std::weak_ptr<FormBinding*> weak = self_;
        c->onStateChanged = [weak](Control& changed) {
            if (auto self = weak.lock()) (*self)->Mirror(changed);
        };
        if (c->CanFocus()) w->installEventFilter(this);
        if (c->Kind() == ControlKind::Frame) {
            auto& f = static_cast<Frame&>(*c);
            // Noted as applied so that the Mirror below does not raise the frame in child order;
            // the sorted pass at the end does it. With serials 5 for A and 2 for B, B is raised
            // first and A ends on top.
            zApplied_[&f] = f.ZOrderSerial();
            if (f.ZOrderSerial() > 0) frames.push_back(&f);
        }
        Mirror(*c);
        if (c->Kind() == ControlKind::Frame) Build(static_cast<Frame&>(*c), w);
    }
    // Frames brought to the front before the binding keep their order.
    std::sort(frames.begin(), frames.end(),
              [](const Frame* a, const Frame* b) { return a->ZOrderSerial() < b->ZOrderSerial(); });
    for (Frame* f : frames) WidgetOf(*f)->raise();
}

// Makes the widget and wires its user signals. clicked and activated are not emitted by setChecked
// or setCurrentIndex, so mirroring does not start an edit.
QWidget* FormBinding::Create(Control& c, QWidget* parent) {
    switch (c.Kind()) {
        case ControlKind::Frame: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::NoFrame);
            return f;
        }
        case ControlKind::Label: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            return l;
        }
        case ControlKind::Line: {
            auto* w = new QWidget(parent);
            w->setAutoFillBackground(true);
            // A line is drawn on its container, beneath the controls: one led into a list ends at its edge.
            w->lower();
            return w;
        }
        case ControlKind::CheckBox: {
            auto* box = static_cast<CheckBox*>(&c);
            auto* w = new PageCheckBox(parent);
            connect(w, &QCheckBox::clicked, this, [this, box, w](bool checked) {
                UserEdit(*box, w, [box, checked] { box->SetValue(checked ? 1 : 0); });
            });
            return w;
        }
        case ControlKind::OptionButton: {
            auto* opt = static_cast<OptionButton*>(&c);
            auto* w = new PageOptionButton(parent);
            // One exclusive group per control array.
            const std::string key = std::to_string(reinterpret_cast<uintptr_t>(c.Parent())) + "/" + c.Name();
            QButtonGroup*& group = optionGroups_[key];
            if (!group) group = new QButtonGroup(parent);
            group->addButton(w);
            connect(w, &QRadioButton::clicked, this,
                    [this, opt, w] { UserEdit(*opt, w, [opt] { opt->SetValue(true); }); });
            return w;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<ComboBox*>(&c);
            auto* w = new QComboBox(parent);
            w->setEditable(false);
            connect(w, &QComboBox::activated, this,
                    [this, combo, w](int i) { UserEdit(*combo, w, [combo, i] { combo->SetListIndex(i); }); });
            return w;
        }
        case ControlKind::CommandButton: {
            auto* button = static_cast<CommandButton*>(&c);
            auto* w = new QPushButton(parent);
            w->setAutoDefault(false);
            connect(w, &QPushButton::clicked, this,
                    [this, button, w] { UserEdit(*button, w, [button] { button->Click(); }); });
            return w;
        }
        case ControlKind::TextBox: {
            auto* w = new FieldEdit(parent);
            WireTextBox(static_cast<TextBox&>(c), w);
            return w;
        }
    }
    return new QWidget(parent);
}

void FormBinding::WireTextBox(TextBox& box, FieldEdit* edit) {
    edit->onType = [this, &box, edit](const QString& text) {
        // SyncSelection stands inside the edit, after the focus check: the GotFocus that check may
        // run can change the selection, and the typed text has to go where the selection is then.
        UserEdit(box, edit, [this, &box, edit, t = text.toStdString()] {
            SyncSelection(box, edit);
            box.UserTypes(t);
        });
    };
    edit->onBackspace = [this, &box, edit] {
        UserEdit(box, edit, [this, &box, edit] {
            SyncSelection(box, edit);
            box.UserBackspace();
        });
    };
    edit->onDelete = [this, &box, edit] {
        UserEdit(box, edit, [this, &box, edit] {
            SyncSelection(box, edit);
            box.UserDelete();
        });
    };
    // The box knows the caret and selection the user makes, for its key filter and the next edit.
    auto sync = [this, &box, edit] {
        // While Mirror writes, the box is the source: setText puts the widget's caret at the end,
        // and that must not be read back.
        if (self_ && !mirroring_) SyncSelection(box, edit);
    };
    connect(edit, &QLineEdit::cursorPositionChanged, this, sync);
    connect(edit, &QLineEdit::selectionChanged, this, sync);
}

void FormBinding::SyncSelection(TextBox& box, const FieldEdit* edit) {
    const QString t = edit->text();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = edit->hasSelectedText() ? edit->selectionLength() : 0;
    box.selStart = CharsBefore(t, start);
    // Taken as a difference of two positions, so that pairs count once. In a, emoji, b with the
    // emoji selected, Qt reports start 1 and length 2; the box gets start 1 and length 1.
    box.selLength = CharsBefore(t, start + length) - box.selStart;
}

void FormBinding::UserEdit(Control& c, QWidget* w, const std::function<void()>& edit) {
    if (!self_) return;
    // For a check box, an option button or a list Qt has already changed the widget by now; a
    // refused edit is undone by the mirroring below.
    if (AcceptsUserEdit(c, w)) edit();
    // The widget shows what the control holds now: the edit, what its handlers made of it, or nothing.
    if (c.Kind() == ControlKind::OptionButton) {
        MirrorGroupOf(c);
    } else {
        Mirror(c);
    }
}

bool FormBinding::AcceptsUserEdit(Control& c, QWidget* w) {
    if (!Shown() || focus_.Has(c)) return true;
    // The focus came here without the model hearing of it (moved by Qt while a control was disabled).
    if (!w->hasFocus()) return false;
    // Asked again after the move, since a LostFocus or GotFocus handler may have sent the focus on
    // to another control.
    return focus_.MoveTo(c) && focus_.Has(c);
}

void FormBinding::ShowFocus(Control& c) {
    if (QWidget* w = WidgetOf(c)) w->setFocus(Qt::OtherFocusReason);
}

bool FormBinding::OnFocusIn(Control& c, QWidget* w, int reason) {
    // The program's own changes (a focused control disabled or hidden) move Qt's focus: not the user's.
    if (mirroring_ || !Shown() || focus_.Has(c)) return false;
    const bool moved = focus_.MoveTo(c);
    if (!moved && reason == Qt::MouseFocusReason) {
        // The click that brought the focus here must not act on this control either.
        refusedPress_ = w;
        QTimer::singleShot(0, this, [this] { refusedPress_.clear(); });
    }
    if (moved && reason == Qt::MouseFocusReason && c.Kind() == ControlKind::TextBox && focus_.Has(c)) {
        // The press that follows puts the widget's caret where the mouse is; a box that selected its text
        // as it got the focus gets that selection back when the click ends, so typing replaces the text.
        const auto& box = static_cast<const TextBox&>(c);
        if (box.selLength > 0) focusClick_ = {w, box.selStart, box.selLength};
    }
    // Sent back (a Validate kept it in its box): this widget must not behave as focused.
    return !w->hasFocus();
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
    if (!self_) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    Control* c = ControlOf(watched);
    if (!w || !c) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            return OnFocusIn(*c, w, static_cast<QFocusEvent*>(event)->reason());
        case QEvent::FocusOut:
            if (focusClick_.widget == w) focusClick_ = {};
            return false;
        case QEvent::KeyPress:
            if (focusClick_.widget == w) focusClick_ = {};
            if (c->Kind() != ControlKind::TextBox) return false;
            return OnKeyDown(static_cast<TextBox&>(*c), static_cast<FieldEdit*>(w),
                             *static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // Only the left button's focus click gets the selection back: the middle button pastes at its
            // caret, the right one leaves the selection alone for its menu.
            if (focusClick_.widget == w && event->type() != QEvent::Wheel &&
                static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
                focusClick_ = {};
            }
            if (refusedPress_ == w) {
                refusedPress_.clear();
                if (event->type() != QEvent::Wheel) eatRelease_ = w;
                return true;
            }
            if (event->type() != QEvent::Wheel) eatRelease_.clear();
            return false;
        case QEvent::ContextMenu:
            return refusedPress_ == w || eatRelease_ == w;
        case QEvent::MouseMove:
            return eatRelease_ == w && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        case QEvent::MouseButtonRelease:
            if (eatRelease_ == w) {
                eatRelease_.clear();
                return true;
            }
            if (focusClick_.widget == w && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                OnFocusClickReleased(static_cast<TextBox&>(*c), static_cast<FieldEdit*>(w));
            }
            return false;
        default:
            return false;
    }
}

void FormBinding::OnFocusClickReleased(TextBox& box, FieldEdit* edit) {
    const FocusClick click = focusClick_;
    focusClick_ = {};
    // A drag that began with the focus click keeps what it selected.
    if (edit->hasSelectedText() || !focus_.Has(box)) return;
    box.selStart = click.start;
    box.selLength = click.length;
    Mirror(box);
}

bool FormBinding::OnKeyDown(TextBox& box, FieldEdit* edit, const QKeyEvent& e) {
    const int code = KeyDownCode(e);
    // Without a key-down handler only Enter has a use: the key filter sees it.
    if (code == 0 || (!box.onKeyDown && code != kEnterCode)) return false;
    int left = code;
    UserEdit(box, edit, [this, &box, edit, code, &left] {
        SyncSelection(box, edit);
        left = box.UserKeyDown(code);
    });
    // A dropped key goes no further: a dropped Tab does not move the focus once more.
    return left == 0;
}

void FormBinding::MirrorGroupOf(Control& c) {
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf(c));
    if (!button || !button->group()) {
        Mirror(c);
        return;
    }
    for (QAbstractButton* b : button->group()->buttons()) {
        if (Control* member = ControlOf(b)) Mirror(*member);
    }
}

void FormBinding::Mirror(Control& c) {
    QWidget* w = WidgetOf(c);
    if (!w) return;
    // A counter, because a change made here can lead to another Mirror before this one ends. The
    // blocker stops signals but not focus events, which is why OnFocusIn looks at mirroring_.
    ++mirroring_;
    {
        const QSignalBlocker block(w);
        w->setProperty(kHelpContextProperty, c.HelpContext());
        QRect r = TwipsToPixelRect(c.Geometry());
        if (c.Kind() == ControlKind::Line) r.setSize(r.size().expandedTo({1, 1}));
        if (w->geometry() != r) w->setGeometry(r);
        const QFont f = ControlFont(c.Font());
        if (w->font() != f) w->setFont(f);
        MirrorKind(c, w);
        w->setEnabled(c.Enabled());
        w->setHidden(!c.Visible());
    }
    --mirroring_;
}

void FormBinding::MirrorKind(Control& c, QWidget* w) {
    switch (c.Kind()) {
        case ControlKind::Frame: {
            auto& f = static_cast<Frame&>(c);
            int& applied = zApplied_[&f];
            // Raised only for a new serial; otherwise a mere change of size or state would bring
            // the frame to the front.
            if (applied != f.ZOrderSerial()) {
                applied = f.ZOrderSerial();
                w->raise();
            }
            break;
        }
        case ControlKind::Label: {
            auto& l = static_cast<Label&>(c);
            auto* label = static_cast<QLabel*>(w);
            const QString text = QString::fromStdString(l.Caption());
            if (label->text() != text) label->setText(text);
            label->setAlignment(Qt::AlignTop | (l.centred ? Qt::AlignHCenter : Qt::AlignLeft));
            break;
        }
        case ControlKind::Line:
            SetPaletteColour(w, QPalette::Window,
                             ToQColor(static_cast<Line&>(c).GetColour(), QApplication::palette()));
            break;
        case ControlKind::CheckBox: {
            auto& box = static_cast<CheckBox&>(c);
            auto* check = static_cast<QCheckBox*>(w);
            const QString text = QString::fromStdString(box.Caption());
            if (check->text() != text) check->setText(text);
            check->setChecked(box.Ticked());
            break;
        }
        case ControlKind::OptionButton: {
            auto& opt = static_cast<OptionButton&>(c);
            auto* radio = static_cast<QRadioButton*>(w);
            const QString text = QString::fromStdString(opt.Caption());
            if (radio->text() != text) radio->setText(text);
            if (radio->isChecked() == opt.Value()) break;
            // An exclusive group keeps one button checked; none checked is a state the control can have.
            QButtonGroup* group = radio->group();
            const bool exclusive = group && group->exclusive();
            // Lifted for checking as well as unchecking, so that setting one button does not
            // change the others behind their controls.
            if (exclusive) group->setExclusive(false);
            radio->setChecked(opt.Value());
            if (exclusive) group->setExclusive(true);
            break;
        }
        case ControlKind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(c);
            auto* list = static_cast<QComboBox*>(w);
            MirrorComboItems(combo, list);
            // Compared after the items are in place: Qt selects the first item added to an empty
            // combo box by itself.
            if (list->currentIndex() != combo.ListIndex()) list->setCurrentIndex(combo.ListIndex());
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = static_cast<QPushButton*>(w);
            const QString text = QString::fromStdString(static_cast<CommandButton&>(c).Caption());
            if (button->text() != text) button->setText(text);
            break;
        }
        case ControlKind::TextBox:
            MirrorText(static_cast<TextBox&>(c), static_cast<FieldEdit*>(w));
            break;
    }
}

void FormBinding::MirrorComboItems(const ComboBox& combo, QComboBox* w) {
    // Lists are filled one item at a time: append what is new, rebuild only when the list changed before.
    std::vector<ComboBox::Item>& shown = comboItems_[&combo];
    const std::vector<ComboBox::Item>& items = combo.Items();
    // What is shown must be the start of the new list. With A, B shown, A, B, C adds C, while A,
    // X, C clears and adds three. The size is tested first, as std::equal would read past the end
    // of a shorter list.
    if (shown.size() > items.size() || !std::equal(shown.begin(), shown.end(), items.begin()) ||
        w->count() != static_cast<int>(shown.size())) {
        w->clear();
        shown.clear();
    }
    for (size_t i = shown.size(); i < items.size(); ++i) {
        w->addItem(QString::fromStdString(items[i].text), QVariant::fromValue<qlonglong>(items[i].itemData));
        shown.push_back(items[i]);
    }
}

void FormBinding::MirrorText(TextBox& box, FieldEdit* edit) {
    const QString t = QString::fromStdString(box.Text());
    if (edit->text() != t) edit->setText(t);
    edit->setAlignment(Qt::AlignVCenter | (box.centred ? Qt::AlignHCenter : Qt::AlignLeft));
    if (edit->isReadOnly() != box.Locked()) edit->setReadOnly(box.Locked());
    SetPaletteColour(edit, QPalette::Base, ToQColor(box.BackColour(), QApplication::palette()));
    const int start = UnitsBefore(t, box.selStart);
    const int end = UnitsBefore(t, box.selStart + std::max(0, box.selLength));
    if (end > start) {
        // Setting the same selection again would put the caret at its end and turn round one the
        // user extends to the left.
        if (edit->selectionStart() != start || edit->selectionLength() != end - start) {
            edit->setSelection(start, end - start);
        }
    } else if (edit->hasSelectedText() || edit->cursorPosition() != start) {
        edit->setCursorPosition(start);
    }
}

std::unique_ptr<FormBinding> BindForm(QWidget* panel, Frame& root, FocusModel& focus,
                                      std::function<bool()> isShown) {
    // The widgets' handlers hold pointers and references to the controls under root, so these have
    // to exist as long as the binding does.
    return std::make_unique<FormBinding>(panel, root, focus, std::move(isShown));
}

}  // namespace pages
