// Real widgets for a tree of page controls (pages/fields/Controls.h). Every control under the root gets one
// widget inside the panel, named by its object name and carrying its help context; the widget shows the
// control's state whenever it changes, and hands in only the user's own edits, keys and focus moves. The
// page's handlers run in the controls, never in the widgets.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "pages/fields/Controls.h"
#include "pages/fields/Focus.h"

class QButtonGroup;
class QComboBox;
class QKeyEvent;

namespace pages {

class FieldEdit;

class FormBinding : public QObject {
    Q_OBJECT

  public:
    // root stands for panel: its children become the panel's child widgets (the panel's own state is the
    // host's). isShown says whether panel is the page shown now; a focus move into a page that is not is
    // not reported to the focus model. root is attached to focus, and focus shows its moves on these
    // widgets. The controls must outlive the binding; the widgets go with it.
    FormBinding(QWidget* panel, Frame& root, FocusModel& focus, std::function<bool()> isShown = {});
    ~FormBinding() override;

    QWidget* Panel() const { return panel_; }
    QWidget* WidgetOf(const Control& c) const;
    Control* ControlOf(const QObject* widget) const;
    template <class W>
    W* WidgetAs(const Control& c) const {
        return qobject_cast<W*>(WidgetOf(c));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct FocusDispatch;
    struct FocusShower;

    void Build(Frame& frame, QWidget* parent);
    QWidget* Create(Control& c, QWidget* parent);
    void WireTextBox(TextBox& box, FieldEdit* edit);
    void Mirror(Control& c);
    void MirrorKind(Control& c, QWidget* w);
    void MirrorGroupOf(Control& c);
    void MirrorComboItems(const ComboBox& combo, QComboBox* w);
    void MirrorText(TextBox& box, FieldEdit* edit);
    void ShowFocus(Control& c);
    bool OnFocusIn(Control& c, QWidget* w, int reason);
    // The release of the click that brought the focus to a box.
    void OnFocusClickReleased(TextBox& box, FieldEdit* edit);
    // A key going down in a box: its key-down handler sees it before the widget (and Qt's Tab) does. True
    // when the handler dropped it.
    bool OnKeyDown(TextBox& box, FieldEdit* edit, const QKeyEvent& e);
    // Whether an edit the user made on w may reach c: c has the focus, or gets it now.
    bool AcceptsUserEdit(Control& c, QWidget* w);
    void SyncSelection(TextBox& box, const FieldEdit* edit);
    void UserEdit(Control& c, QWidget* w, const std::function<void()>& edit);
    bool Shown() const { return !isShown_ || isShown_(); }

    QPointer<QWidget> panel_;
    FocusModel& focus_;
    std::function<bool()> isShown_;
    std::shared_ptr<FormBinding*> self_;  // the controls' hooks reach the binding only while it lives
    std::shared_ptr<FocusDispatch> dispatch_;
    std::vector<QPointer<QWidget>> topWidgets_;
    std::unordered_map<const Control*, QPointer<QWidget>> widgets_;
    std::unordered_map<const QObject*, Control*> controls_;
    std::unordered_map<const ComboBox*, std::vector<ComboBox::Item>> comboItems_;
    std::unordered_map<const Frame*, int> zApplied_;
    std::unordered_map<std::string, QButtonGroup*> optionGroups_;
    int mirroring_ = 0;
    // A click on a widget whose focus move was refused must not act on it: its press and release are eaten.
    QPointer<QWidget> refusedPress_;
    QPointer<QWidget> eatRelease_;
    // The selection a box's GotFocus made when a click brought the focus: the click's own caret must not
    // undo it.
    struct FocusClick {
        QPointer<QWidget> widget;
        int start = 0, length = 0;
    };
    FocusClick focusClick_;
};

// The same as a FormBinding of its own.
std::unique_ptr<FormBinding> BindForm(QWidget* panel, Frame& root, FocusModel& focus,
                                      std::function<bool()> isShown = {});

}  // namespace pages
