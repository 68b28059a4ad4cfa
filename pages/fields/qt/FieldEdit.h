// The widget of a page text box. It edits nothing itself: what the user types, pastes (keys, the context
// menu, the middle button, an input method) or deletes is handed on, so that all of it passes the box's key
// filter; the text shown is what the box holds. Drops and undo, which would bypass the filter, are refused.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>

class QMenu;

namespace pages {

class FieldEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit FieldEdit(QWidget* parent = nullptr);

    // Typed, pasted or committed text, at the widget's caret and selection.
    std::function<void(const QString& text)> onType;
    std::function<void()> onBackspace;
    // Delete, or the deletion that a cut makes.
    std::function<void()> onDelete;

    // Cut, copy, paste, delete and select all; no undo.
    QMenu* CreateContextMenu();
    void PasteFrom(QClipboard::Mode mode);
    void CutSelection();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

}  // namespace pages
