// The settings tree without a window: which nodes a data set gives, their keys and texts, the status
// suffix of the group nodes, the numbers in keys, and the page a node leads to.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Plans.h"
#include "model/State.h"
#include "pages/channels/ChannelGrid.h"
#include "pages/channels/TreeNodes.h"

struct TreeNodeSpec {
    std::string parentKey;  // "" for a root node
    std::string key;
    std::string text;
};

// The nodes in the order they are added: node n (1-based, its Index) is nodes[n - 1]. groupNodeIndex holds
// the Index of the USA, INTL and CANADA group nodes and of the LMR root; 0 while absent.
struct TreeBuild {
    std::vector<TreeNodeSpec> nodes;
    std::array<int, 4> groupNodeIndex{};
};

// The node texts and the reading of keys, shared with the pages.
using pages::EnableText;
using pages::KeyNumber;
using pages::MarineChannelText;
using pages::RoundHalfEven;
// The marks of LMR/EXP record rec in the LMR and in the EXP list.
bool LmrListFlag(const ChannelRec& rec, int model);
bool ExpListFlag(const ChannelRec& rec, int model);

TreeBuild BuildTreeNodes(const RadioData& d, int model, const MarinePlan& plan);

// The group node text with its status suffix as UpdateGroupNodeText leaves it: cut before its first "(",
// then "(" + name + ")" when the group has a status name and its status icon is off.
std::string GroupNodeText(std::string_view text, const UsableGroupRec& group);
// Applies GroupNodeText to the four group nodes of texts (texts[i] is node i + 1); nothing for a model
// without status names.
void UpdateGroupNodeTexts(std::vector<std::string>& texts, const std::array<int, 4>& groupNodeIndex,
                          const RadioSetupRec& setup, int model);

// The LMR/EXP channel number of a selected key: the key's number for keys beginning "E" or "L", -1 for
// the marine channel keys and every other key.
int GetSelectedExpChannelNo(std::string_view key);

// The slot number of a plan label, as the channel list page finds it for its rows.
using pages::FindChannelNoByName;
// The key a drill-down from the channel list grid selects, from the key of the selected node, the text of
// column 0 of the grid's current row and the row's number; none when the selected key has no list rows.
std::optional<std::string> DrillDownTarget(std::string_view selectedKey, std::string_view column0Text,
                                           int currentRow, const MarinePlan& plan);
// The key a drill-down from the directory grid selects: the entry of the current row under the selected
// "SM" or "SG" node; none for any other node or without a current row.
std::optional<std::string> DirectoryDrillDownTarget(std::string_view selectedKey, int currentRow);

// The page procedure the dispatcher runs for a node.
enum class PageProc {
    General,        // ShowGeneralPanel
    ProgramRoot,    // ShowProgramRootPanel
    ExpList,        // ShowExpChannelList(isLmr)
    Setup,          // ShowSetupPanel(key)
    ChannelList,    // ShowChannelList(key)
    MarineChannel,  // DispP_CH(record of the group's table)
    ExpChannel,     // DispExpChannelChild(key, isLmr)
    // The DSC root and the directory nodes, like the "DSC" and "ATIS" keys of Setup: BuildTreeNodes makes no
    // such node (the README's "What it does not do"), so these pages are never shown in this program.
    DscRoot,        // ShowDscRootPanel
    IdList,         // ShowIdList(key)
    MemoryIdEntry,  // ShowMemoryIdEntry(key)
    GroupIdEntry,   // ShowGroupIdEntry(key)
};

// The page procedure a node leads to, with what it takes.
struct PageCall {
    PageProc proc = PageProc::General;
    std::string key;  // the node's own key, for the procedures that take it
    bool isLmr = false;
    int group = 0;    // MarineChannel: the channel group, 0 USA, 1 INTL, 2 CANADA
    long record = 0;  // the key's number, rounded
};

// The dispatch table: a root by its own key, a child by its parent's key, both in upper case. No node
// (nullopt key) shows the General page.
PageCall DispatchNode(const std::optional<std::string>& key, const std::optional<std::string>& parentKey);
