// The window the message boxes and file dialogs come up over: the modal window in front when there is
// one, else the program's main window. A disabled parent (the main window during a long operation) does
// not disable a dialog window, so a box still takes input then.
#pragma once

class QWidget;

// The program names its main window once it exists; the window is forgotten when it goes.
void SetDialogParent(QWidget* mainWindow);
QWidget* DialogParent();
