// What the pages need of the main window: the page panels, the selected tree node and its texts, the
// status bar, the focus and the form-level flags. The main window implements it; page tests use a fake.
#pragma once

#include <array>
#include <string>

#include "pages/fields/Focus.h"
#include "pages/fields/ValidatedTextBox.h"

namespace pages {

// The page panels of the data area.
enum class Panel { General, Usable, Common, DSC, ATIS, Grey, B, C, D, E, G };

class PageHost {
  public:
    virtual ~PageHost() = default;

    // The key of the selected tree node; "" when none is selected.
    virtual std::string SelectedKey() const = 0;
    // The node of a channel key ("PU 16", "L 3", "E 7") shows the tree's text for it with the "[Enable]"
    // mark or without; nothing when the tree has no such node.
    virtual void MarkChannelNode(const std::string& key, bool marked) = 0;
    // The settings tree built again from the records, then its group node texts: a channel group made
    // usable or not gains or loses its branch. The node of the page on view stays the tree's node.
    virtual void RebuildTree() = 0;
    // The group node texts follow the groups' status names.
    virtual void UpdateGroupNodeText() = 0;
    // Whether the settings tree has the keyboard focus.
    virtual bool TreeHasFocus() const = 0;

    // Every page panel disabled (and the DSC and ATIS tab strips hidden); the panels' order is kept.
    virtual void DisableAllPanels() = 0;
    virtual void BringToFront(Panel p) = 0;
    virtual void SetPanelEnabled(Panel p, bool on) = 0;
    // A panel's own enabled flag: the record of which page is shown.
    virtual bool IsPanelEnabled(Panel p) const = 0;

    // Status bar panel 1-3.
    virtual void SetStatusText(int panel, const std::string& text) = 0;

    // The page controls' focus.
    virtual FocusModel& Focus() = 0;

    // Form-level flags: unsaved edits (the pages only ever set it: an edit was stored), and whether the
    // focused checked text box was changed since it got the focus.
    virtual void MarkDataChanged() = 0;
    virtual bool DataChanged() const = 0;
    virtual void SetFieldEdited(bool edited) = 0;
    virtual bool FieldEdited() const = 0;

    // The check of the focused field of the shown page that every command runs first; true when the
    // command may go on.
    virtual bool ValidateActiveControl() = 0;
    // The transfer dialog in a transfer mode (gTransferMode), shown modally: returns when it has closed.
    virtual void RunTransfer(int mode) = 0;
    // The page of the selected tree node shown again from the records.
    virtual void ShowSelectedNode() = 0;
    // The "[Enable]" marks of the individual ("SM") and group ("SG") directory entry nodes follow the
    // entries; nothing when the tree has no such node.
    virtual void RefreshMemoryIdNodes() = 0;
    virtual void RefreshGroupIdNodes() = 0;
};

// The status hint and the form's flags as the validated text boxes of the pages use them.
inline FieldFlags PageFieldFlags(PageHost& host) {
    return {
        .showHint = [&host](const std::string& hint) { host.SetStatusText(1, hint); },
        .edited = [&host] { return host.FieldEdited(); },
        .setEdited = [&host](bool on) { host.SetFieldEdited(on); },
        .markDataChanged = [&host] { host.MarkDataChanged(); },
    };
}

}  // namespace pages
