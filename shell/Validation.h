// The check that every command of the main window runs first.
#pragma once

// Runs the check of the page field that had the focus last (the same check as when the field is left);
// the check stores an accepted value and shows its own message when it refuses one. True when the value
// was accepted or no field with a check was focused.
bool ValidateActiveControl();
