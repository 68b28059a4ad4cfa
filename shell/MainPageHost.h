// What the pages see of the main window: its tree, its page panels, its status bar and its form-level
// flags, and the one focus model of every page control.
#pragma once

#include "pages/PageHost.h"

class MainWindow;

class MainPageHost : public pages::PageHost {
  public:
    explicit MainPageHost(MainWindow& window) : w_(window) {}

    std::string SelectedKey() const override;
    void MarkChannelNode(const std::string& key, bool marked) override;
    void RebuildTree() override;
    void UpdateGroupNodeText() override;
    bool TreeHasFocus() const override;

    void DisableAllPanels() override;
    void BringToFront(pages::Panel p) override;
    void SetPanelEnabled(pages::Panel p, bool on) override;
    bool IsPanelEnabled(pages::Panel p) const override;

    void SetStatusText(int panel, const std::string& text) override;
    pages::FocusModel& Focus() override { return focus_; }
    void MarkDataChanged() override;
    bool DataChanged() const override;
    void SetFieldEdited(bool edited) override;
    bool FieldEdited() const override;

    bool ValidateActiveControl() override;
    void RunTransfer(int mode) override;
    void ShowSelectedNode() override;
    // Empty on purpose: the tree builds no directory entry nodes (the README's "What it does not do"), so
    // there is no mark to follow; the directory entry page, never shown here, still calls them.
    void RefreshMemoryIdNodes() override {}
    void RefreshGroupIdNodes() override {}

  private:
    MainWindow& w_;
    pages::FocusModel focus_;
};
