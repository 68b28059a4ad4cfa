// The two MMSI directory pages: the list page (pictE), a grid of every entry of the individual or the
// group directory, and the entry page (pictG), which edits one entry and adds or deletes entries. The
// entry is named by the key the page is shown for: "SM n" (individual, 1-40) or "SG n" (group, 1-10). The
// used entries of a directory always come first. The controls and the grid live here without a window.
// The settings tree builds no node for these pages (the README's "What it does not do"), so they are never
// shown in this program. They are still set up with every new data set like the other pages; that set-up
// fills the grid and empties the entry boxes but leaves the records alone, so what a read brings in is kept.
#pragma once

#include <span>
#include <string>

#include "model/Records.h"
#include "pages/PageHost.h"
#include "pages/channels/ChannelGrid.h"
#include "pages/fields/Controls.h"

namespace pages {

inline constexpr const char* kIdMmsiHint = "Numeric Only. Indispensable 9 figures.";
inline constexpr const char* kIdNameHint = "A maximum of 10 characters.";

// The count of used entries: the entries before the first one that is not used.
int GetUsedDirectoryCount(std::span<const IdEntryRec> dir);
// Removes entry n (1-based) of dir: the later entries move up one place and the last one is left free.
// An n outside the directory changes nothing.
void RemoveDirectoryEntry(std::span<IdEntryRec> dir, int n);
// The rows of a directory grid: row i the entry number, its name and its MMSI's first nine characters.
void FillIdGrid(ListGrid& grid, std::span<const IdEntryRec> dir);
// The name box's keys: digits, letters, "-", "/", "*", "(", ")", "+", ".", ",", blank and Backspace.
int FilterDirectoryNameKey(int key);

class IdDirectoryPages {
  public:
    explicit IdDirectoryPages(PageHost& host);
    IdDirectoryPages(const IdDirectoryPages&) = delete;
    IdDirectoryPages& operator=(const IdDirectoryPages&) = delete;

    // The list page: its grid fills the panel.
    Frame pictE;
    ListGrid MSFlexGrid2;
    int gridHelpContext = 0;

    // The entry page; its controls sit in pictGG.
    Frame pictG;
    Frame pictGG;
    CheckBox chkGEnable;  // "Add"
    CheckBox chkGDelete;  // "Delete"
    Label lblTag;
    TextBox txtGPosi;
    Label lblMmsi;
    Label lblGroup;  // the group MMSI's leading "0"
    TextBox txtGMMSI;

    // Every new data set: the grid's look and the individual directory in it, the entry controls emptied.
    void InitIdGrid();
    void ClearIdEntry();

    // "SM" or "SG" (any case): that directory's list page; any other key: nothing.
    void ShowIdList(const std::string& key);
    void ShowMemoryIdList(bool noShow);
    void ShowGroupIdList(bool noShow);
    void SetGridTitleMemoryId();
    void SetGridTitleGroupId();

    // The entry page for "SM n" / "SG n"; a key that names no entry shows nothing.
    void ShowMemoryIdEntry(const std::string& key);
    void ShowGroupIdEntry(const std::string& key);
    void SetDirectoryPanelMode(bool isGroup);
    // Deletes the selected entry and shows the entry page again for the same key.
    void DeleteDirectoryEntry();

    void chkGEnable_Click();
    void chkGDelete_Click();
    void txtGPosi_GotFocus();
    void txtGPosi_KeyPress(int& key);
    void txtGPosi_Change();
    void txtGPosi_Validate(bool& cancel);
    void txtGMMSI_KeyPress(int& key);

    // The entry page's part of the check before every command: the MMSI box. True when the command may
    // go on.
    bool ValidateIdEntryPage();

  private:
    void Place();
    void WireHandlers();
    bool PageEnabled() const { return host_.IsPanelEnabled(Panel::G); }
    // The directory and entry of the key shown; nullptr when it names none.
    struct Selection {
        std::span<IdEntryRec> dir;
        bool isGroup = false;
        int n = 0;
        IdEntryRec* entry = nullptr;
    };
    Selection Selected() const;
    void ShowIdEntry(const std::string& key, bool isGroup);
    void ShowIdListOf(bool isGroup, bool noShow);
    // The entry page of the selected key shown again.
    void ShowSelectedEntry();
    // The MMSI box's check into the selected entry; an MMSI emptied deletes its entry.
    bool CheckMmsiBox(bool silent, Selection& sel);
    // The MMSI box: a validated box storing into the selected entry's MMSI.
    void BindMmsiBox();

    PageHost& host_;
    // The key of the entry shown, which the handlers edit: the tree has no node of its own for it.
    std::string shownKey_;
};

}  // namespace pages
