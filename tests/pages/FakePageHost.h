// A main window for page tests: the selected key, node texts, panels, status texts and flags are plain
// values the test sets and reads.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/State.h"
#include "pages/PageHost.h"
#include "pages/channels/TreeNodes.h"

namespace pages {

class FakePageHost : public PageHost {
  public:
    std::string selectedKey;
    // The channel node texts written, by key, as the tree's rule gives them for the data and the mark.
    std::map<std::string, std::string> channelNodeTexts;
    int rebuildTreeCount = 0;
    int updateGroupNodeTextCount = 0;
    bool treeHasFocus = false;
    std::map<Panel, bool> enabled;
    Panel front = Panel::General;
    int disableAllCount = 0;
    std::map<int, std::string> status;
    FocusModel focus;
    bool dataChanged = false;
    bool fieldEdited = false;
    // The check before a command: validateActiveControl decides (true when unset).
    std::function<bool()> validateActiveControl;
    int validateCount = 0;
    // The transfer dialog: the modes asked for; onTransfer plays the dialog.
    std::vector<int> transferModes;
    std::function<void(int)> onTransfer;
    int showSelectedNodeCount = 0;
    int refreshMemoryIdNodesCount = 0;
    int refreshGroupIdNodesCount = 0;
    // Runs after the panels are disabled, as the window hides the DSC and ATIS tab strips there.
    std::function<void()> onDisableAll;

    std::string SelectedKey() const override { return selectedKey; }
    void MarkChannelNode(const std::string& key, bool marked) override {
        if (auto text = ChannelNodeText(TreeKey(key), marked, gData, gModelType, gChannelPlan)) {
            channelNodeTexts[key] = *text;
        }
    }
    // The text written to the node of key; "" when none was.
    std::string NodeText(const std::string& key) const {
        auto it = channelNodeTexts.find(key);
        return it == channelNodeTexts.end() ? std::string() : it->second;
    }
    void RebuildTree() override { ++rebuildTreeCount; }
    void UpdateGroupNodeText() override { ++updateGroupNodeTextCount; }
    bool TreeHasFocus() const override { return treeHasFocus; }
    void DisableAllPanels() override {
        ++disableAllCount;
        for (auto& [p, on] : enabled) on = false;
        if (onDisableAll) onDisableAll();
    }
    void BringToFront(Panel p) override { front = p; }
    void SetPanelEnabled(Panel p, bool on) override { enabled[p] = on; }
    bool IsPanelEnabled(Panel p) const override {
        auto it = enabled.find(p);
        return it != enabled.end() && it->second;
    }
    void SetStatusText(int panel, const std::string& text) override { status[panel] = text; }
    FocusModel& Focus() override { return focus; }
    void MarkDataChanged() override { dataChanged = true; }
    bool DataChanged() const override { return dataChanged; }
    void SetFieldEdited(bool edited) override { fieldEdited = edited; }
    bool FieldEdited() const override { return fieldEdited; }
    bool ValidateActiveControl() override {
        ++validateCount;
        return validateActiveControl ? validateActiveControl() : true;
    }
    void RunTransfer(int mode) override {
        transferModes.push_back(mode);
        if (onTransfer) onTransfer(mode);
    }
    void ShowSelectedNode() override { ++showSelectedNodeCount; }
    void RefreshMemoryIdNodes() override { ++refreshMemoryIdNodesCount; }
    void RefreshGroupIdNodes() override { ++refreshGroupIdNodesCount; }
};

}  // namespace pages
