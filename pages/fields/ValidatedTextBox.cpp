/*
 * Ties the four events of a text box to one Binding, which asks the page's callbacks what to do.
 * Entering the box clears the edited flag and a counted Change sets it. While it is set, Validate
 * and LostFocus run the check.
 */
#include "pages/fields/ValidatedTextBox.h"

#include <memory>
#include <utility>

#include "platform/Platform.h"

namespace pages {

namespace {

struct Binding {
    TextBox& box;
    FieldFlags flags;
    ValidatedField field;

    bool Checkable() const { return !box.Locked() && (!field.checkable || field.checkable()); }

    void GotFocus() {
        if (box.Locked()) return;
        flags.showHint(field.hint);
        box.SelectAll();
        flags.setEdited(false);
    }

    void Change() {
        if (box.Locked() || !field.changeCounts()) return;
        flags.setEdited(true);
        flags.markDataChanged();
    }

    void LostFocus() {
        if (!Checkable() || !flags.edited()) return;
        const std::optional<bool> accepted = field.check(false);
        flags.setEdited(false);
        // Tests that there was a result, not what it was: a refused text gets afterCheck as well.
        if (accepted && field.afterCheck) field.afterCheck();
    }

    void Validate(bool& cancel) {
        if (!Checkable() || !flags.edited()) return;
        const std::optional<bool> accepted = field.check(true);
        if (!accepted) return;
        if (*accepted) {
            flags.setEdited(false);
            if (field.afterCheck) field.afterCheck();
            return;
        }
        ThePrompter().Show("Data Error!!", field.title(), MsgIcon::Exclamation, MsgButtons::Ok);
        cancel = true;
    }
};

}  // namespace

void BindValidatedTextBox(TextBox& box, FieldFlags flags, ValidatedField field) {
    // The four handlers share ownership, so the Binding lives until the last of them is replaced
    // or destroyed.
    auto b = std::make_shared<Binding>(Binding{box, std::move(flags), std::move(field)});
    box.onGotFocus = [b] { b->GotFocus(); };
    box.onChange = [b] { b->Change(); };
    box.onLostFocus = [b] { b->LostFocus(); };
    box.onValidate = [b](bool& cancel) { b->Validate(cancel); };
}

}  // namespace pages
