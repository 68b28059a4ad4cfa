/*
 * Sorts the input events of a line edit into those the base class may handle and those that would
 * change the text. Navigation, selection and copying go to QLineEdit. Typed, pasted and committed
 * text goes out through onType, and deletions through onBackspace and onDelete, without the
 * widget's own text being touched. The owner of these callbacks has to apply the edit and set the
 * new text; with a callback unset, that input does nothing.
 */
#include "pages/fields/qt/FieldEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace pages {

namespace {

// Keys that only move the caret, select or copy: the widget handles them itself.
bool IsNavigation(QKeyEvent* e) {
    static constexpr QKeySequence::StandardKey kKeys[] = {
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,
        QKeySequence::SelectAll,
        QKeySequence::Copy,
        QKeySequence::Deselect,
    };
    // matches() compares with the platform's own bindings, so Copy is Ctrl+C on Windows and Cmd+C
    // on macOS.
    for (QKeySequence::StandardKey k : kKeys) {
        if (e->matches(k)) return true;
    }
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

// Text a key types: printable characters, without Ctrl (AltGr may report Ctrl+Alt) or Meta.
bool IsTypedText(QKeyEvent* e) {
    const QString text = e->text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m & Qt::MetaModifier) return false;
    // AltGr+Q on a German Windows keyboard reports Ctrl+Alt with the text @ and passes; Ctrl
    // without Alt is a command and is refused.
    if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)) return false;
    // Checked by code point, since half of a surrogate pair is not printable alone. One control
    // character, such as the tab of the Tab key, rejects the text.
    for (char32_t c : text.toUcs4()) {
        if (!QChar::isPrint(c)) return false;
    }
    return true;
}

bool NoCommandModifier(QKeyEvent* e) {
    return !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    setAcceptDrops(false);
    // Dragging the selection out can end as a move, which would remove text without onDelete.
    setDragEnabled(false);
}

void FieldEdit::PasteFrom(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString text = QApplication::clipboard()->text(mode);
    if (!text.isEmpty() && onType) onType(text);
}

void FieldEdit::CutSelection() {
    if (isReadOnly() || !hasSelectedText()) return;
    // Copied first: the deletion takes away the selection that selectedText() reads.
    QApplication::clipboard()->setText(selectedText());
    if (onDelete) onDelete();
}

void FieldEdit::keyPressEvent(QKeyEvent* e) {
    if (IsNavigation(e)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
    // Paste and Cut are tested before the plain keys, because Shift+Delete is Cut on Windows and
    // NoCommandModifier lets Shift through.
    if (e->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);
    } else if (e->matches(QKeySequence::Cut)) {
        CutSelection();
    } else if (e->key() == Qt::Key_Backspace && NoCommandModifier(e)) {
        if (onBackspace) onBackspace();
    } else if (e->key() == Qt::Key_Delete && NoCommandModifier(e)) {
        if (onDelete) onDelete();
    } else if (IsTypedText(e)) {
        if (onType) onType(e->text());
    } else {
        // Undo, redo, word and line deletions: nothing here; the window may know the key.
        e->ignore();
    }
}

// QLineEdit's handler is not called, as it would insert the committed text itself. A read-only
// edit takes the event and drops the text.
void FieldEdit::inputMethodEvent(QInputMethodEvent* e) {
    // Only committed text counts; a composition in progress is not shown.
    if (!e->commitString().isEmpty() && !isReadOnly() && onType) onType(e->commitString());
    e->accept();
}

QMenu* FieldEdit::CreateContextMenu() {
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    auto add = [menu](const QString& text, const char* name, QKeySequence::StandardKey key, bool enabled) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setEnabled(enabled);
        return a;
    };
    connect(add(tr("Cu&t"), "edit-cut", QKeySequence::Cut, editable && selected), &QAction::triggered, this,
            [this] { CutSelection(); });
    connect(add(tr("&Copy"), "edit-copy", QKeySequence::Copy, selected), &QAction::triggered, this,
            [this] { copy(); });
    const bool clip = !QApplication::clipboard()->text().isEmpty();
    connect(add(tr("&Paste"), "edit-paste", QKeySequence::Paste, editable && clip), &QAction::triggered, this,
            [this] { PasteFrom(QClipboard::Clipboard); });
    connect(add(tr("Delete"), "edit-delete", QKeySequence::Delete, editable && selected), &QAction::triggered,
            this, [this] {
                // Checked again when triggered: with nothing selected, onDelete would act as the
                // Delete key at the caret.
                if (hasSelectedText() && onDelete) onDelete();
            });
    menu->addSeparator();
    connect(add(tr("Select All"), "select-all", QKeySequence::SelectAll, !text().isEmpty()),
            &QAction::triggered, this, [this] { selectAll(); });
    return menu;
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = CreateContextMenu();
    // popup() returns while the menu is still open, so the menu deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    e->accept();
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the primary selection on some desktops: through the filter as well.
    if (e->button() == Qt::MiddleButton) {
        // supportsSelection() is false on Windows, where the middle button then does nothing.
        if (QApplication::clipboard()->supportsSelection()) PasteFrom(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void FieldEdit::dragEnterEvent(QDragEnterEvent* e) {
    // Refused on entry already, so the base class shows no insertion point for text it will not
    // get.
    e->ignore();
}

void FieldEdit::dragMoveEvent(QDragMoveEvent* e) {
    e->ignore();
}

void FieldEdit::dropEvent(QDropEvent* e) {
    e->ignore();
}

}  // namespace pages
