// The directory list grid, the entry page with Add and Delete, and the name and MMSI boxes.
#include "pages/setup/IdDirectoryPages.h"

#include <optional>
#include <utility>

#include "model/Format.h"
#include "model/State.h"
#include "pages/channels/TreeNodes.h"
#include "pages/fields/ValidatedTextBox.h"
#include "pages/setup/FieldChecks.h"
#include "pages/setup/SetupShared.h"
#include "platform/Platform.h"

namespace pages {

namespace {

constexpr int kIndividualLength = 9;
constexpr int kGroupLength = 8;

// The span refers to the program's live data, so writing through it edits the directory itself.
std::span<IdEntryRec> Directory(bool isGroup) {
    return isGroup ? gData.GroupIds() : gData.MemoryIds();
}

}  // namespace

// Stops at the first gap: flags on, on, off, on give 2, because used entries are expected to stand
// together at the front.
int GetUsedDirectoryCount(std::span<const IdEntryRec> dir) {
    int used = 0;
    while (used < static_cast<int>(dir.size()) && dir[used].Enable) ++used;
    return used;
}

void RemoveDirectoryEntry(std::span<IdEntryRec> dir, int n) {
    if (n < 1 || n > static_cast<int>(dir.size())) return;
    // With n = 3 in a directory of 10, entries 4 to 10 are copied down to 3 to 9, and entry 10 is
    // then reset. Testing i + 1 < size keeps the read of the next entry inside the span.
    for (size_t i = static_cast<size_t>(n - 1); i + 1 < dir.size(); ++i) dir[i] = dir[i + 1];
    dir.back() = IdEntryRec{};
}

void FillIdGrid(ListGrid& grid, std::span<const IdEntryRec> dir) {
    // One row more than there are entries, since row 0 holds the column titles.
    grid.SetRows(static_cast<int>(dir.size()) + 1);
    for (int i = 1; i <= static_cast<int>(dir.size()); ++i) {
        const IdEntryRec& e = dir[i - 1];
        grid.SetTextMatrix(i, 0, std::to_string(i));
        grid.SetTextMatrix(i, 1, e.TagName);
        // A group's leading "0" is part of these nine characters, whereas the entry page shows it
        // in a separate label.
        grid.SetTextMatrix(i, 2, PadRight(e.Mmsid, 9));
    }
    ClearGridPicture(grid);
}

// Returns the key unchanged to let it through, or 0 to drop it. Backspace (8) has to be listed, or
// typed text could not be erased from the keyboard.
int FilterDirectoryNameKey(int key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) return key;
    switch (key) {
        case '-':
        case '/':
        case '*':
        case '(':
        case ')':
        case '+':
        case '.':
        case ',':
        case ' ':
        case 8:
            return key;
        default:
            return 0;
    }
}

// ---- The list page ----

void IdDirectoryPages::InitIdGrid() {
    MSFlexGrid2.SetLook(ListGridLook());
    // true fills the grid without bringing the list page to the front.
    ShowMemoryIdList(true);
}

void IdDirectoryPages::ShowIdList(const std::string& key) {
    const TreeKey k = TreeKey::AnyCase(key);
    if (!k.IsListNode()) return;
    if (k.List() == KeyList::MemoryIds) ShowMemoryIdList(false);
    if (k.List() == KeyList::GroupIds) ShowGroupIdList(false);
}

void IdDirectoryPages::ShowMemoryIdList(bool noShow) {
    ShowIdListOf(false, noShow);
}

void IdDirectoryPages::ShowGroupIdList(bool noShow) {
    ShowIdListOf(true, noShow);
}

// Rebuilds the shared grid for one directory. The titles come first because they set the column
// count that the rows rely on, and the grid stays hidden until it is filled. With noShow the
// function ends before any panel is switched.
void IdDirectoryPages::ShowIdListOf(bool isGroup, bool noShow) {
    ScopedBusy busy;
    MSFlexGrid2.SetVisible(false);
    gridHelpContext = isGroup ? 2301 : 2300;
    if (isGroup) {
        SetGridTitleGroupId();
    } else {
        SetGridTitleMemoryId();
    }
    FillIdGrid(MSFlexGrid2, Directory(isGroup));
    MSFlexGrid2.SetRowHeight(kListRowHeight);
    MSFlexGrid2.SetVisible(true);
    if (noShow) return;
    host_.DisableAllPanels();
    pictE.ZOrderFront();
    host_.BringToFront(Panel::E);
    host_.SetPanelEnabled(Panel::E, true);
}

namespace {

void SetGridTitleId(ListGrid& grid, const char* nameTitle) {
    grid.SetCols(3);
    const char* titles[3] = {"No.", nameTitle, "MMSI"};
    const int widths[3] = {800, 2500, 2150};
    for (int c = 0; c < 3; ++c) {
        grid.SetColWidth(c, widths[c]);
        grid.SetTextMatrix(0, c, titles[c]);
        grid.SetColAlignment(c, kAlignLeftCenter);
    }
}

}  // namespace

void IdDirectoryPages::SetGridTitleMemoryId() {
    SetGridTitleId(MSFlexGrid2, "STATION NAME");
}

void IdDirectoryPages::SetGridTitleGroupId() {
    SetGridTitleId(MSFlexGrid2, "GROUP NAME");
}

// ---- The entry page ----

void IdDirectoryPages::ClearIdEntry() {
    // Busy is held so that emptying the name box is not taken for an edit and stored as a blank
    // name. With the key cleared, Selected() finds no entry for later handlers to change.
    ScopedBusy busy;
    shownKey_.clear();
    chkGEnable.SetValue(0);
    txtGPosi.SetText("");
    txtGMMSI.SetText("");
}

void IdDirectoryPages::ShowMemoryIdEntry(const std::string& key) {
    ShowIdEntry(key, false);
}

void IdDirectoryPages::ShowGroupIdEntry(const std::string& key) {
    ShowIdEntry(key, true);
}

void IdDirectoryPages::SetDirectoryPanelMode(bool isGroup) {
    lblGroup.SetVisible(isGroup);
    // A group MMSI is typed as eight digits, its leading "0" being shown by lblGroup. The box
    // moves right by 150, the width of that label, to make room for it.
    txtGMMSI.SetMaxLength(isGroup ? kGroupLength : kIndividualLength);
    txtGMMSI.SetLeft(isGroup ? 150 : 0);
}

// Loads entry n of the directory into the controls, sets what may be edited and raises the page. A
// key whose number lies outside the directory returns before anything changes, so the page and
// shownKey_ stay as they were.
void IdDirectoryPages::ShowIdEntry(const std::string& key, bool isGroup) {
    const std::span<IdEntryRec> dir = Directory(isGroup);
    const int n = TreeKey(key).Entry();
    if (n < 1 || n > static_cast<int>(dir.size())) return;
    // While busy, the change and click handlers ignore the values set below; otherwise loading
    // would count as the user's editing.
    ScopedBusy busy;
    shownKey_ = key;
    SetDirectoryPanelMode(isGroup);
    lblTag.SetCaption(isGroup ? "Group Name" : "Station Name");
    const int used = GetUsedDirectoryCount(dir);
    const IdEntryRec& entry = dir[n - 1];
    txtGPosi.SetText(entry.TagName);
    // The box shows the MMSI's digits: the stored form changes only when the user edits them.
    txtGMMSI.SetText(MmsiBoxText(entry.Mmsid, isGroup ? kGroupLength : kIndividualLength));
    chkGEnable.SetHelpContext(isGroup ? 2305 : 2304);
    chkGDelete.SetHelpContext(isGroup ? 2305 : 2304);
    txtGPosi.SetHelpContext(isGroup ? 2307 : 2306);
    txtGMMSI.SetHelpContext(isGroup ? 2309 : 2308);

    // With 3 used entries, 1 to 3 can be edited and deleted, 4 can be added, and 5 onwards offer
    // neither. This keeps the used entries without gaps.
    const bool isUsed = n <= used;
    const bool firstFree = n == used + 1;
    chkGEnable.SetValue(isUsed ? 1 : 0);
    // The entry before must already have an MMSI, so that blank entries cannot pile up. Entry 1
    // has none before it, and testing n == 1 first avoids reading dir[-1].
    chkGEnable.SetEnabled(firstFree && (n == 1 || !dir[n - 2].Mmsid.empty()));
    chkGDelete.SetValue(isUsed ? 0 : 1);
    chkGDelete.SetEnabled(isUsed);
    for (Control* c : std::initializer_list<Control*>{&txtGPosi, &lblTag, &txtGMMSI, &lblMmsi}) {
        c->SetEnabled(isUsed);
    }

    if (isGroup) {
        host_.RefreshGroupIdNodes();
    } else {
        host_.RefreshMemoryIdNodes();
    }
    host_.DisableAllPanels();
    pictG.ZOrderFront();
    host_.BringToFront(Panel::G);
    host_.SetPanelEnabled(Panel::G, true);
}

// Works out the selection afresh from shownKey_ on each call. The entry pointer names a place in
// the directory, not a particular station: after a removal the same pointer refers to the entry
// that moved up.
IdDirectoryPages::Selection IdDirectoryPages::Selected() const {
    Selection sel;
    const TreeKey key = TreeKey::AnyCase(shownKey_);
    if (key.List() != KeyList::MemoryIds && key.List() != KeyList::GroupIds) return sel;
    sel.isGroup = key.List() == KeyList::GroupIds;
    sel.dir = Directory(sel.isGroup);
    sel.n = key.Entry();
    if (sel.n >= 1 && sel.n <= static_cast<int>(sel.dir.size())) sel.entry = &sel.dir[sel.n - 1];
    return sel;
}

void IdDirectoryPages::ShowSelectedEntry() {
    const Selection sel = Selected();
    // A copy is passed because ShowIdEntry takes a reference and assigns to shownKey_ itself.
    if (sel.entry) ShowIdEntry(std::string(shownKey_), sel.isGroup);
}

void IdDirectoryPages::DeleteDirectoryEntry() {
    if (!PageEnabled() || gBusy) return;
    {
        ScopedBusy busy;
        const Selection sel = Selected();
        if (sel.entry) {
            RemoveDirectoryEntry(sel.dir, sel.n);
            // The key keeps its number, so deleting entry 3 of 5 shows the former entry 4, and
            // deleting the last used entry shows a free one.
            ShowSelectedEntry();
        }
    }
    host_.MarkDataChanged();
}

void IdDirectoryPages::chkGEnable_Click() {
    if (!PageEnabled() || gBusy) return;
    const Selection sel = Selected();
    if (chkGEnable.Value() == 1 && sel.entry) {
        // Only the flag is set here; showing the page again then enables the name and MMSI boxes
        // and exchanges the state of Add and Delete.
        sel.entry->Enable = true;
        ShowSelectedEntry();
    }
    host_.MarkDataChanged();
}

void IdDirectoryPages::chkGDelete_Click() {
    if (!PageEnabled() || gBusy || !chkGDelete.Ticked()) return;
    if (ThePrompter().Show("Are you sure ?", gAppTitle, MsgIcon::Critical, MsgButtons::YesNo) ==
        MsgResult::Yes) {
        DeleteDirectoryEntry();
    } else {
        // Takes the tick back after a refusal. Should this raise another click, the Ticked() test
        // above ends it without a second question.
        chkGDelete.SetValue(0);
    }
}

void IdDirectoryPages::txtGPosi_GotFocus() {
    host_.SetStatusText(1, kIdNameHint);
    txtGPosi.SelectAll();
}

void IdDirectoryPages::txtGPosi_KeyPress(int& key) {
    key = FilterDirectoryNameKey(key);
}

void IdDirectoryPages::txtGPosi_Change() {
    // A name is stored as it is typed, so that no command and no close can miss it.
    if (gBusy || !PageEnabled()) return;
    const Selection sel = Selected();
    // Comparing first keeps an unchanged text from marking the data as changed.
    if (!sel.entry || sel.entry->TagName == txtGPosi.Text()) return;
    sel.entry->TagName = txtGPosi.Text();
    host_.MarkDataChanged();
}

void IdDirectoryPages::txtGPosi_Validate(bool&) {
    const Selection sel = Selected();
    if (sel.entry) sel.entry->TagName = txtGPosi.Text();
}

void IdDirectoryPages::txtGMMSI_KeyPress(int& key) {
    key = FilterDigitKey(key);
}

// Needs sel.entry to be set; the caller tests it. A refused text returns at once and leaves the
// stored MMSI alone, while an accepted empty one removes the whole entry.
bool IdDirectoryPages::CheckMmsiBox(bool silent, Selection& sel) {
    const bool accepted =
        CheckMMSIText(silent, sel.isGroup ? kGroupLength : kIndividualLength, txtGMMSI, sel.entry->Mmsid);
    if (!accepted || !sel.entry->Mmsid.empty()) return accepted;
    // An entry without an MMSI would end the directory in the radio and drop the entries after it.
    if (PageEnabled() && !gBusy) {
        DeleteDirectoryEntry();
    } else {
        // DeleteDirectoryEntry does nothing while busy or with the page disabled, so in that case
        // the entry is removed directly and the page is not redrawn.
        RemoveDirectoryEntry(sel.dir, sel.n);
        host_.MarkDataChanged();
    }
    return true;
}

// One binding serves both directories: title and check call Selected() when they run, so they
// follow whichever entry is shown at that moment. With no entry selected the check gives nullopt
// instead of a verdict.
void IdDirectoryPages::BindMmsiBox() {
    ValidatedField field;
    field.hint = kIdMmsiHint;
    field.title = [this] {
        return Selected().isGroup ? "Group Directory MMSI" : "Individual Directory MMSI";
    };
    // Only the user's edits count: the program fills the box while busy.
    field.changeCounts = [this] { return !gBusy && PageEnabled(); };
    field.check = [this](bool silent) -> std::optional<bool> {
        Selection sel = Selected();
        if (!sel.entry) return std::nullopt;
        return CheckMmsiBox(silent, sel);
    };
    BindValidatedTextBox(txtGMMSI, PageFieldFlags(host_), std::move(field));
}

bool IdDirectoryPages::ValidateIdEntryPage() {
    if (!PageEnabled() || !host_.Focus().Has(txtGMMSI)) return true;
    bool cancel = false;
    // Runs the box's own validation for a command that arrives while the box still has the focus;
    // a cancel there holds the command back.
    txtGMMSI.onValidate(cancel);
    return !cancel;
}

}  // namespace pages
