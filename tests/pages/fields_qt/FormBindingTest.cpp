// The widgets of a form of page controls, driven by real key and mouse events in a real event loop: every
// control gets its widget, the widgets show the controls' state, the user's edits reach the controls (and
// their handlers) once, typed and pasted text passes the key filter, a click that brings the focus keeps
// the selection the box made, every key goes down through the box's key-down handler, and a refused
// Validate shows one real modal box and keeps the focus in its field.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "pages/fields/qt/FieldEdit.h"
#include "pages/fields/qt/FormBinding.h"
#include "platform/Platform.h"
#include "platform/qt/QtPrompter.h"

using namespace pages;

namespace {

// A small page with one control of each kind; the handlers count their runs.
struct Form {
    Frame root{nullptr, "pictT"};
    CheckBox chkT{&root, "chkT", "Tick"};
    std::array<OptionButton, 2> optT{{{&root, "optT", "Wide", 0}, {&root, "optT", "Narrow", 1}}};
    ComboBox cmbT{&root, "cmbT"};
    Label lblT{&root, "lblT", "Rx Frequency"};
    Line linT{&root, "linT", kWindowText};
    TextBox txtFreq{&root, "txtFreq"};  // validated: three characters at least
    Frame pictInner{&root, "pictInner"};
    TextBox txtName{&pictInner, "txtName"};  // a name filter, 12 characters
    CheckBox chkInner{&pictInner, "chkInner", "Inner"};
    Frame pictOver{&root, "pictOver"};

    int chkClicks = 0, optClicks = 0, cmbClicks = 0, nameChanges = 0;
    int validates = 0, freqLost = 0, innerClicks = 0;

    Form() {
        chkT.SetGeometry({360, 240, 1395, 255});
        chkT.SetHelpContext(1028);
        optT[0].SetGeometry({360, 600, 1095, 255});
        optT[1].SetGeometry({1620, 600, 1095, 255});
        optT[0].group = optT[1].group = {&optT[0], &optT[1]};
        cmbT.SetGeometry({360, 960, 1050, 315});
        for (const char* t : {"Off", "0", "1", "2"}) cmbT.AddItem(t, cmbT.ListCount() * 2);
        lblT.SetGeometry({2100, 240, 1350, 255});
        linT.SetGeometry({1335, 120, 300, 15});
        txtFreq.SetGeometry({2100, 600, 1035, 360});
        pictInner.SetGeometry({180, 1500, 5235, 1215});
        txtName.SetGeometry({1200, 0, 3375, 360});
        txtName.SetMaxLength(12);
        chkInner.SetGeometry({0, 600, 1935, 255});
        pictOver.SetGeometry({180, 1500, 2000, 600});

        chkT.onClick = [this] { ++chkClicks; };
        chkInner.onClick = [this] { ++innerClicks; };
        for (OptionButton& o : optT) o.onClick = [this] { ++optClicks; };
        cmbT.onClick = [this] { ++cmbClicks; };
        txtName.onKeyPress = [](int& key) {
            if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
            const bool ok =
                (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == ' ' || key == 8;
            if (!ok) key = 0;
        };
        txtName.onChange = [this] { ++nameChanges; };
        txtName.onGotFocus = [this] { txtName.SelectAll(); };
        txtFreq.onKeyPress = [](int& key) {
            if (!((key >= '0' && key <= '9') || key == '.' || key == 8)) key = 0;
        };
        txtFreq.onValidate = [this](bool& cancel) {
            ++validates;
            if (txtFreq.Text().size() >= 3) return;
            ThePrompter().Show("Data Error!!", "Rx frequency", MsgIcon::Exclamation, MsgButtons::Ok);
            cancel = true;
        };
        txtFreq.onLostFocus = [this] { ++freqLost; };
    }
};

// A window holding the form's panel, shown and active.
struct Harness {
    Form form;
    FocusModel focus;
    QWidget window;
    QWidget* panel = new QWidget(&window);
    bool shown = true;
    std::unique_ptr<FormBinding> binding;

    Harness() {
        window.resize(420, 260);
        panel->setGeometry(0, 0, 420, 260);
        binding = BindForm(panel, form.root, focus, [this] { return shown; });
        window.show();
        window.activateWindow();
    }
    bool Active() { return QTest::qWaitForWindowActive(&window); }
    template <class W>
    W* Get(const Control& c) {
        return binding->WidgetAs<W>(c);
    }
    FieldEdit* Edit(const TextBox& box) { return Get<FieldEdit>(box); }
};

// Counts the message boxes that come up and closes each with OK from a timer, as a user would.
class BoxCloser : public QObject {
  public:
    BoxCloser() { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }
    int shown = 0;
    QString text, title;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
            ++shown;
            QTimer::singleShot(50, this, [this] { CloseTheBox(); });
        }
        return false;
    }

  private:
    void CloseTheBox() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            text = box->text();
            title = box->windowTitle();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    }
};

}  // namespace

class FormBindingTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlGetsItsWidget() {
        Harness h;
        Form& f = h.form;
        f.txtFreq.SetLocked(true);
        f.txtFreq.SetBackColour(kButtonFace);
        f.lblT.SetVisible(false);

        auto* chk = h.Get<QCheckBox>(f.chkT);
        QVERIFY(chk);
        QCOMPARE(chk, h.panel->findChild<QCheckBox*>("chkT"));
        QCOMPARE(chk->parentWidget(), h.panel);
        QCOMPARE(chk->text(), QString("Tick"));
        QCOMPARE(chk->property("helpContextId").toInt(), 1028);
        QCOMPARE(chk->geometry(), QRect(24, 16, 93, 17));  // twips / 15, rounded
        QCOMPARE(chk->font().family(), QString("Liberation Sans"));
        QVERIFY(chk->font().bold());
        QCOMPARE(chk->font().pointSizeF(), 9.0);
        QVERIFY(h.panel->findChild<QRadioButton*>("optT_0"));
        QVERIFY(h.panel->findChild<QRadioButton*>("optT_1"));
        auto* cmb = h.Get<QComboBox>(f.cmbT);
        QVERIFY(cmb && !cmb->isEditable());
        QCOMPARE(cmb->count(), 4);
        QCOMPARE(cmb->currentIndex(), -1);
        QCOMPARE(cmb->itemData(3).toLongLong(), 6LL);
        auto* lbl = h.Get<QLabel>(f.lblT);
        QVERIFY(lbl && lbl->isHidden());
        QCOMPARE(lbl->text(), QString("Rx Frequency"));

        auto* line = h.Get<QWidget>(f.linT);
        QCOMPARE(line->geometry(), QRect(89, 8, 20, 1));
        const QPalette app = QApplication::palette();
        QCOMPARE(line->palette().color(QPalette::Window), app.color(QPalette::Active, QPalette::WindowText));
        f.linT.SetColour(kInactiveCaption);
        QCOMPARE(line->palette().color(QPalette::Window),
                 app.color(QPalette::Disabled, QPalette::WindowText));
        f.linT.SetColour(0x00408000);  // blue, green, red
        QCOMPARE(line->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x40));

        FieldEdit* freq = h.Edit(f.txtFreq);
        QVERIFY(freq->isReadOnly());
        QCOMPARE(freq->palette().color(QPalette::Base), app.color(QPalette::Active, QPalette::Button));
        f.txtFreq.SetLocked(false);
        f.txtFreq.SetBackColour(kWindowBackground);
        QVERIFY(!freq->isReadOnly());
        QCOMPARE(freq->palette().color(QPalette::Base), app.color(QPalette::Active, QPalette::Base));
        QVERIFY(!freq->acceptDrops());

        auto* inner = h.Get<QFrame>(f.pictInner);
        QVERIFY(inner);
        QCOMPARE(inner->frameShape(), QFrame::NoFrame);
        QCOMPARE(h.Edit(f.txtName)->parentWidget(), inner);
        QCOMPARE(h.Edit(f.txtName)->geometry(), QRect(80, 0, 225, 24));

        // State that the program changes later: help context, geometry, enabled, visible, z-order.
        f.chkT.SetHelpContext(2500);
        QCOMPARE(chk->property("helpContextId").toInt(), 2500);
        f.chkT.SetTop(660);
        QCOMPARE(chk->y(), 44);
        f.chkT.SetEnabled(false);
        QVERIFY(!chk->isEnabled());
        f.lblT.SetVisible(true);
        QVERIFY(!lbl->isHidden());
        f.lblT.SetCaption("Tx Frequency");
        QCOMPARE(lbl->text(), QString("Tx Frequency"));
        auto* over = h.Get<QFrame>(f.pictOver);
        QCOMPARE(h.panel->children().indexOf(over) > h.panel->children().indexOf(inner), true);
        f.pictInner.ZOrderFront();
        QVERIFY(h.panel->children().indexOf(inner) > h.panel->children().indexOf(over));

        // The widgets go with the binding.
        QPointer<QCheckBox> guard(chk);
        h.binding.reset();
        QVERIFY(guard.isNull());
        f.chkT.SetValue(1);  // no widget is left to show it
    }

    void aButtonRunsItsHandlerOncePerClick() {
        Frame root{nullptr, "pictB"};
        CommandButton cmdB{&root, "cmdB", "Clear"};
        cmdB.SetGeometry({240, 240, 1200, 360});
        int clicks = 0;
        cmdB.onClick = [&clicks] { ++clicks; };
        FocusModel focus;
        QWidget window;
        window.resize(200, 100);
        auto binding = BindForm(&window, root, focus, [] { return true; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* button = binding->WidgetAs<QPushButton>(cmdB);
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Clear"));
        QCOMPARE(button->objectName(), QString("cmdB"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(focus.Focused(), &cmdB);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicks, 2);
        cmdB.SetCaption("Reset");
        QCOMPARE(button->text(), QString("Reset"));
        cmdB.SetEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
    }

    void aClickRunsTheHandlerOnceAndProgramValuesOnlyShow() {
        Harness h;
        QVERIFY(h.Active());
        Form& f = h.form;
        auto* chk = h.Get<QCheckBox>(f.chkT);
        QTest::mouseClick(chk, Qt::LeftButton);
        QCOMPARE(f.chkClicks, 1);
        QCOMPARE(f.chkT.Value(), 1);
        QVERIFY(chk->isChecked());
        QCOMPARE(h.focus.Focused(), &f.chkT);
        f.chkT.SetValue(0);  // the program's value: the handler runs in the control, once
        QCOMPARE(f.chkClicks, 2);
        QVERIFY(!chk->isChecked());
        QTest::keyClick(chk, Qt::Key_Space);
        QCOMPARE(f.chkClicks, 3);
        QCOMPARE(f.chkT.Value(), 1);

        // A handler that refuses the edit: the widget shows the control's value, not the click.
        f.chkT.onClick = [&f] {
            ++f.chkClicks;
            f.chkT.SetValue(1);
        };
        QTest::mouseClick(chk, Qt::LeftButton);
        QCOMPARE(f.chkT.Value(), 1);
        QVERIFY(chk->isChecked());

        auto* wide = h.Get<QRadioButton>(f.optT[0]);
        auto* narrow = h.Get<QRadioButton>(f.optT[1]);
        QTest::mouseClick(narrow, Qt::LeftButton);
        QCOMPARE(f.optClicks, 1);
        QVERIFY(f.optT[1].Value() && !f.optT[0].Value());
        QTest::mouseClick(narrow, Qt::LeftButton);  // already selected: no change, no handler
        QCOMPARE(f.optClicks, 1);
        f.optT[0].SetValue(true);
        QCOMPARE(f.optClicks, 2);
        QVERIFY(wide->isChecked() && !narrow->isChecked());
        f.optT[0].SetValue(false);  // none selected, which an exclusive group alone would not allow
        QVERIFY(!wide->isChecked() && !narrow->isChecked());

        auto* cmb = h.Get<QComboBox>(f.cmbT);
        cmb->setFocus();
        QCOMPARE(h.focus.Focused(), &f.cmbT);
        QTest::keyClick(cmb, Qt::Key_Down);
        QCOMPARE(f.cmbT.ListIndex(), 0);
        QCOMPARE(f.cmbClicks, 1);
        QTest::keyClick(cmb, Qt::Key_Down);
        QCOMPARE(f.cmbT.ListIndex(), 1);
        QCOMPARE(f.cmbClicks, 2);
        f.cmbT.SetListIndex(3);
        QCOMPARE(cmb->currentIndex(), 3);
        QCOMPARE(f.cmbClicks, 3);
        f.cmbT.SetListIndex(40);  // outside the list: nothing selected
        QCOMPARE(cmb->currentIndex(), -1);
        QCOMPARE(f.cmbClicks, 4);
        // A refill shows the new list.
        f.cmbT.Clear();
        f.cmbT.AddItem("A", 1);
        f.cmbT.AddItem("B", 2);
        QCOMPARE(cmb->count(), 2);
        QCOMPARE(cmb->itemText(1), QString("B"));
        QCOMPARE(cmb->currentIndex(), -1);
        QCOMPARE(f.cmbClicks, 4);
    }

    void typingPassesTheKeyFilter() {
        Harness h;
        QVERIFY(h.Active());
        Form& f = h.form;
        FieldEdit* name = h.Edit(f.txtName);
        name->setFocus();
        QCOMPARE(h.focus.Focused(), &f.txtName);
        QTest::keyClicks(name, "ab-c1");
        QCOMPARE(f.txtName.Text(), std::string("ABC1"));
        QCOMPARE(name->text(), QString("ABC1"));
        QCOMPARE(name->cursorPosition(), 4);
        QCOMPARE(f.nameChanges, 4);
        // The caret the user moves is where the next key goes.
        QTest::keyClick(name, Qt::Key_Left);
        QTest::keyClick(name, Qt::Key_Left);
        QTest::keyClick(name, 'x');
        QCOMPARE(f.txtName.Text(), std::string("ABXC1"));
        QCOMPARE(name->cursorPosition(), 3);
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(f.txtName.Text(), std::string("ABC1"));
        QTest::keyClick(name, Qt::Key_Delete);
        QCOMPARE(f.txtName.Text(), std::string("AB1"));
        QTest::keyClick(name, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(name, 'z');  // replaces the selection
        QCOMPARE(f.txtName.Text(), std::string("ABZ"));
        QCOMPARE(name->text(), QString("ABZ"));
        // Undo would bring back what was there before; it does nothing here.
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name->text(), QString("ABZ"));

        // The maximum length stops the 13th typed character; a long text from the program stays whole.
        f.txtName.SetText("");
        QTest::keyClicks(name, "abcdefghijklm");
        QCOMPARE(f.txtName.Text(), std::string("ABCDEFGHIJKL"));
        QCOMPARE(name->text(), QString("ABCDEFGHIJKL"));
        f.txtName.SetText("A NAME LONGER THAN TWELVE");
        QCOMPARE(name->text(), QString("A NAME LONGER THAN TWELVE"));
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClick(name, 'x');
        QCOMPARE(f.txtName.Text(), std::string("A NAME LONGER THAN TWELVE"));
    }

    // A click that brings the focus to a box keeps the selection the box made as it got the focus, so
    // what is typed replaces the text; a click into the focused box places the caret, and a drag that
    // begins with the focus click selects what it covers.
    void aFocusClickKeepsTheSelectionTheBoxMade() {
        Harness h;
        QVERIFY(h.Active());
        Form& f = h.form;
        FieldEdit* name = h.Edit(f.txtName);
        const int y = name->height() / 2;
        f.txtName.SetText("ABCDEFGHIJKL");  // full: a key typed at a caret would be dropped
        QTest::mouseClick(name, Qt::LeftButton);
        QCOMPARE(h.focus.Focused(), &f.txtName);
        QCOMPARE(name->selectedText(), QString("ABCDEFGHIJKL"));
        QCOMPARE(f.txtName.selLength, 12);
        QTest::keyClicks(name, "xy");
        QCOMPARE(f.txtName.Text(), std::string("XY"));
        QCOMPARE(name->text(), QString("XY"));

        QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(2, y));
        QVERIFY(!name->hasSelectedText());
        QCOMPARE(name->cursorPosition(), 0);
        QTest::keyClick(name, 'z');
        QCOMPARE(f.txtName.Text(), std::string("ZXY"));

        QTest::mouseClick(h.Get<QWidget>(f.chkInner), Qt::LeftButton);
        f.txtName.SetText("ABCDEF");
        int x = 0;
        while (x < name->width() && name->cursorPositionAt(QPoint(x, y)) < 3) ++x;
        QTest::mousePress(name, Qt::LeftButton, {}, QPoint(2, y));
        QTest::mouseMove(name, QPoint(x, y));
        QTest::mouseRelease(name, Qt::LeftButton, {}, QPoint(x, y));
        QCOMPARE(h.focus.Focused(), &f.txtName);
        QCOMPARE(name->selectedText(), QString("ABC"));
        QTest::keyClick(name, 'q');
        QCOMPARE(f.txtName.Text(), std::string("QDEF"));

        // A box that selects nothing as it gets the focus takes the click's caret.
        f.txtFreq.SetText("146.0000");
        FieldEdit* freq = h.Edit(f.txtFreq);
        QTest::mouseClick(freq, Qt::LeftButton, {}, QPoint(2, freq->height() / 2));
        QCOMPARE(h.focus.Focused(), &f.txtFreq);
        QVERIFY(!freq->hasSelectedText());
        QCOMPARE(f.txtFreq.selLength, 0);
    }

    // Every key a box gets goes down through its key-down handler first, with its key code; a key the
    // handler drops goes no further (a dropped Tab leaves the focus where the handler put it), one it
    // leaves does what it always does.
    void keysGoDownThroughTheBoxHandlerFirst() {
        Harness h;
        QVERIFY(h.Active());
        Form& f = h.form;
        FieldEdit* name = h.Edit(f.txtName);
        std::vector<int> seen;
        bool dropTab = true;
        f.txtName.onKeyDown = [&](int& code) {
            seen.push_back(code);
            if (code == 'Q' || (code == 9 && dropTab)) code = 0;
        };
        name->setFocus();
        QTest::keyClicks(name, "aq1 b");
        QCOMPARE(f.txtName.Text(), std::string("A1 B"));
        QTest::keyClick(name, Qt::Key_Left);
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(f.txtName.Text(), std::string("A1B"));
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClick(name, Qt::Key_Return);
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(h.focus.Focused(), &f.txtName);
        QCOMPARE(seen, (std::vector<int>{'A', 'Q', '1', ' ', 'B', 37, 8, 46, 13, 9}));
        QCOMPARE(f.txtName.Text(), std::string("A1"));

        dropTab = false;
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h.Get<QWidget>(f.chkInner));
        QCOMPARE(h.focus.Focused(), &f.chkInner);
    }

    void pastedTextPassesTheKeyFilter() {
        Harness h;
        QVERIFY(h.Active());
        Form& f = h.form;
        FieldEdit* name = h.Edit(f.txtName);
        name->setFocus();
        QApplication::clipboard()->setText("ch 16\r\nwx*1");
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.txtName.Text(), std::string("CH 16WX1"));
        QCOMPARE(name->text(), QString("CH 16WX1"));
        QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);  // the other paste key
        QCOMPARE(f.txtName.Text(), std::string("CH 16WX1CH 1"));   // what fits of it

        // The context menu's paste.
        f.txtName.SetText("");
        QApplication::clipboard()->setText("a\nb");
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), name->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(name, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(!menu->findChild<QAction*>("edit-undo"));
        auto* paste = menu->findChild<QAction*>("edit-paste");
        QVERIFY(paste && paste->isEnabled());
        paste->trigger();
        menu->close();
        QCOMPARE(f.txtName.Text(), std::string("AB"));
        QCOMPARE(name->text(), QString("AB"));

        // Text an input method commits.
        QInputMethodEvent commit;
        commit.setCommitString("c\r\n7?");
        QApplication::sendEvent(name, &commit);
        QCOMPARE(f.txtName.Text(), std::string("ABC7"));

        // Cut goes through the control too.
        name->selectAll();
        QTest::keyClick(name, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f.txtName.Text(), std::string(""));
        QCOMPARE(QApplication::clipboard()->text(), QString("ABC7"));
    }

    void aRefusedValidateShowsOneRealBoxAndKeepsTheFocus() {
        QtPrompter prompter;
        InstallPrompter(&prompter);
        BoxCloser closer;
        Harness h;
        QVERIFY(h.Active());
        Form& f = h.form;
        FieldEdit* freq = h.Edit(f.txtFreq);
        freq->setFocus();
        QTest::keyClicks(freq, "1a5");  // "a" is filtered out
        QCOMPARE(f.txtFreq.Text(), std::string("15"));

        auto* chk = h.Get<QCheckBox>(f.chkT);
        QTest::mouseClick(chk, Qt::LeftButton);
        QTest::qWait(200);  // the box's close and the window's activation settle
        QCOMPARE(closer.shown, 1);
        QCOMPARE(closer.text, QString("Data Error!!"));
        QCOMPARE(closer.title, QString("Rx frequency"));
        QCOMPARE(f.validates, 1);
        QCOMPARE(f.freqLost, 0);
        QCOMPARE(h.focus.Focused(), &f.txtFreq);
        QCOMPARE(h.window.focusWidget(), freq);
        // The window is active again and its focus comes back to the box: nothing is validated again.
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QCOMPARE(QApplication::focusWidget(), freq);
        QCOMPARE(f.validates, 1);
        // The click that was refused did not reach the check box.
        QCOMPARE(f.chkClicks, 0);
        QVERIFY(!chk->isChecked());

        // Tab tries again: one more box, and the focus stays.
        QTest::keyClick(freq, Qt::Key_Tab);
        QTest::qWait(200);
        QCOMPARE(closer.shown, 2);
        QCOMPARE(f.validates, 2);
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        QCOMPARE(QApplication::focusWidget(), freq);
        QCOMPARE(f.validates, 2);

        // Mended, the box is left: one Validate, no box.
        QTest::keyClick(freq, Qt::Key_End);
        QTest::keyClick(freq, '0');
        QTest::mouseClick(chk, Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(closer.shown, 2);
        QCOMPARE(f.validates, 3);
        QCOMPARE(f.freqLost, 1);
        QCOMPARE(h.focus.Focused(), &f.chkT);
        QCOMPARE(f.chkClicks, 1);
        InstallPrompter(nullptr);
    }

    void focusFollowsThePageShownAndTheProgram() {
        Harness h;
        QVERIFY(h.Active());
        Form& f = h.form;
        Control* const before = h.focus.Focused();
        h.shown = false;  // the host says this page is put away: its focus moves are not reported
        h.Edit(f.txtName)->setFocus();
        QCOMPARE(QApplication::focusWidget(), h.Edit(f.txtName));
        QCOMPARE(h.focus.Focused(), before);
        h.shown = true;
        f.chkInner.SetFocus();  // the program's move is shown on the widget
        QCOMPARE(QApplication::focusWidget(), h.Get<QWidget>(f.chkInner));
        QCOMPARE(h.focus.Focused(), &f.chkInner);
        // A second binding on the same focus model: each shows the moves to its own controls.
        Form other;
        QWidget otherPanel(&h.window);
        auto second = BindForm(&otherPanel, other.root, h.focus);
        otherPanel.show();
        other.chkT.SetFocus();
        QCOMPARE(QApplication::focusWidget(), second->WidgetOf(other.chkT));
        f.chkT.SetFocus();
        QCOMPARE(QApplication::focusWidget(), h.Get<QWidget>(f.chkT));
        second.reset();
        f.chkInner.SetFocus();
        QCOMPARE(QApplication::focusWidget(), h.Get<QWidget>(f.chkInner));

        // The program disables the focused control: Qt moves its focus on by itself, and the model hears
        // of it with the user's first edit there.
        f.chkInner.SetEnabled(false);
        QWidget* moved = QApplication::focusWidget();
        QCOMPARE(moved, h.Get<QWidget>(f.chkT));
        QCOMPARE(h.focus.Focused(), &f.chkInner);
        QTest::keyClick(moved, Qt::Key_Space);
        QCOMPARE(h.focus.Focused(), &f.chkT);
        QCOMPARE(f.chkClicks, 1);
    }

    void tabOrderFollowsCreationOrder() {
        Harness h;
        QVERIFY(h.Active());
        Form& f = h.form;
        f.txtFreq.SetText("146.0000");  // valid: the Validate lets the focus go
        h.Get<QWidget>(f.chkT)->setFocus();
        const std::vector<Control*> order = {&f.optT[0], &f.cmbT,     &f.txtFreq,
                                             &f.txtName, &f.chkInner, &f.chkT};
        for (Control* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), h.binding->WidgetOf(*next));
            QCOMPARE(h.focus.Focused(), next);
        }
    }
};

QTEST_MAIN(FormBindingTest)
#include "FormBindingTest.moc"
