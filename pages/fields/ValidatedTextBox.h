// A text box whose text is checked when it is left and stored only when it passes. GotFocus shows the
// box's hint, selects its text and clears the window's field-edited flag; a Change that the page counts as
// the user's edit sets that flag and the data-changed flag. Only an edited field is checked: Validate (run
// before the focus moves and before every command) checks it and, on a refusal, shows one "Data Error!!"
// titled with the field's title and keeps the focus and the text as typed; LostFocus checks without a
// message and shows the stored value again for a refused text. An accepted check clears the flag, so a box
// left normally is stored by its Validate and its LostFocus finds nothing to do; a refusal leaves it set,
// so every later attempt to leave checks again. A locked box is no edit field: none of this runs for it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "pages/fields/Controls.h"

namespace pages {

// What the box needs of its window: the status hint and the form's two flags.
struct FieldFlags {
    std::function<void(const std::string& hint)> showHint;
    std::function<bool()> edited;
    std::function<void(bool on)> setEdited;
    std::function<void()> markDataChanged;
};

// What a page says about one of its validated boxes.
struct ValidatedField {
    std::string hint;
    // The title of the error box, asked when the box is shown.
    std::function<std::string()> title;
    // Whether a Change is the user's edit, not the program filling the page.
    std::function<bool()> changeCounts;
    // Whether the box is checked when it is left; when not, LostFocus and Validate do nothing and the flag
    // stays as it is. Unset: always.
    std::function<bool()> checkable;
    // The check of the text into its record: silent keeps a refused text in the box, otherwise the stored
    // value is shown again. True when accepted; nullopt when there is no record to check into (Validate
    // then does nothing, LostFocus only clears the flag).
    std::function<std::optional<bool>(bool silent)> check;
    // Runs after LostFocus checked (whatever the result) and after Validate accepted. May be unset.
    std::function<void()> afterCheck;
};

// Gives box its GotFocus, Change, LostFocus and Validate handlers; its key filter stays the page's.
void BindValidatedTextBox(TextBox& box, FieldFlags flags, ValidatedField field);

}  // namespace pages
