// The window the message boxes and file dialogs come up over: the modal window in front when there is
// one, else the program's main window. A disabled parent (the main window during a long operation) does
// not disable a dialog window, so a box still takes input then.
#pragma once

class QDialog;
class QWidget;

// The program names its main window once it exists; the window is forgotten when it goes.
void SetDialogParent(QWidget* mainWindow);
QWidget* DialogParent();

// Runs dialog modally (exec) and, once it has closed, makes the window it was shown over (its parent's
// window) the active one again when that is still there and shown. Not every window manager gives the
// activation back by itself, and the keys would then reach no window until a click. The dialog may be
// gone on return (deleted with its parent while it was up); it is not touched after its loop ends.
int RunModal(QDialog& dialog);
