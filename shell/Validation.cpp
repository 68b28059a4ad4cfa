/*
 * Accepts without a main window; otherwise its field tracker decides.
 */
#include "shell/Validation.h"

#include "shell/ActiveField.h"
#include "shell/MainWindow.h"

bool ValidateActiveControl() {
    if (!gMainForm) return true;
    return gMainForm->FieldTracker().CheckTrackedField();
}
