#include "shell/TreeRules.h"

#include <cmath>
#include <string>

#include "model/Format.h"
#include "model/ModelCapabilities.h"
#include "model/TextChars.h"

using pages::ExpChannelText;
using pages::KeyList;
using pages::LmrChannelText;
using pages::TreeKey;

// With oneRecordTwoLists an enabled record is on in exactly one list, LMR when LmrExp is set and
// EXP otherwise; on other models both flags simply equal Enable.
bool LmrListFlag(const ChannelRec& rec, int model) {
    return CapabilitiesOf(model).oneRecordTwoLists ? rec.Enable && rec.LmrExp : rec.Enable;
}
bool ExpListFlag(const ChannelRec& rec, int model) {
    return CapabilitiesOf(model).oneRecordTwoLists ? rec.Enable && !rec.LmrExp : rec.Enable;
}

// The order of the add calls fixes the node indexes, so a node inserted or moved here shifts the
// index of every later one.
TreeBuild BuildTreeNodes(const RadioData& d, int model, const MarinePlan& plan) {
    TreeBuild b;
    auto add = [&](std::string parent, std::string key, std::string text) {
        b.nodes.push_back({std::move(parent), std::move(key), std::move(text)});
    };
    add("", "General", "General");
    add("General", "Usable", "Available CH Group Setup");
    add("General", "Common", "Common Setup");
    add("", "Program", "Programmable Channel");

    struct Group {
        KeyList list;
        const char* text;
        const std::vector<ChannelRec>* table;
    };
    // The order must match setup.UsableGroup, because g indexes both as well as groupNodeIndex;
    // slot 3 belongs to the LMR group below.
    const std::array<Group, 3> groups = {{{KeyList::Usa, "USA", &d.chUsa},
                                          {KeyList::Intl, "INTL", &d.chInt},
                                          {KeyList::Can, "CANADA", &d.chCan}}};
    for (int g = 0; g < 3; ++g) {
        if (!d.setup.UsableGroup[g].Usable) continue;
        const std::string key(TreeKey::Letters(groups[g].list));
        add("Program", key, groups[g].text);
        // Read right after the group node is added, the size is that node's 1-based index: four
        // nodes come before the first usable group, so it gets 5.
        b.groupNodeIndex[g] = static_cast<int>(b.nodes.size());
        const auto& table = *groups[g].table;
        // Marine keys number the records from 0, while the LMR and EXP keys below start at 1.
        for (size_t i = 0; i < table.size(); ++i) {
            add(key, TreeKey::Of(groups[g].list, static_cast<int>(i)), MarineChannelText(table[i], plan));
        }
    }
    add("Program", std::string(TreeKey::Letters(KeyList::Weather)), "Weather");

    const std::string lmrWord = GetStrExpLmr(true, model);
    if (d.setup.UsableGroup[3].Usable) {
        add("", "LMRChannel", lmrWord + " Channel");
        b.groupNodeIndex[3] = static_cast<int>(b.nodes.size());
        for (int n = 1; n <= kExpChannels; ++n) {
            add("LMRChannel", TreeKey::Of(KeyList::Lmr, n),
                LmrChannelText(n, LmrListFlag(d.chExp[n], model), model));
        }
    }
    // Both lists walk the same chExp table, so a channel has a node in each when both groups are
    // usable; the list flags decide how each is labelled.
    if (d.setup.ExpGroup.Usable) {
        add("", "ExpChannel", "EXP Channel");
        for (int n = 1; n <= kExpChannels; ++n) {
            add("ExpChannel", TreeKey::Of(KeyList::Exp, n),
                ExpChannelText(n, ExpListFlag(d.chExp[n], model)));
        }
    }
    return b;
}

// Cutting at the first "(" removes the name set by an earlier call, so names do not pile up:
// "USA(Old)" with the status name "New" becomes "USA(New)", and plain "USA" when the name is empty
// or StatusIcon is set.
std::string GroupNodeText(std::string_view text, const UsableGroupRec& group) {
    std::string t(text.substr(0, text.find('(')));
    if (!group.StatusName.empty() && !group.StatusIcon && (t.empty() || t.back() != ')')) {
        t += "(" + group.StatusName + ")";
    }
    return t;
}

void UpdateGroupNodeTexts(std::vector<std::string>& texts, const std::array<int, 4>& groupNodeIndex,
                          const RadioSetupRec& setup, int model) {
    if (!CapabilitiesOf(model).statusNames) return;
    for (int g = 0; g < 4; ++g) {
        const int idx = groupNodeIndex[g];
        // Indexes are 1-based, so 5 means texts[4]; a group without a node in range is passed
        // over.
        if (idx < 1 || idx > static_cast<int>(texts.size())) continue;
        texts[idx - 1] = GroupNodeText(texts[idx - 1], setup.UsableGroup[g]);
    }
}

int GetSelectedExpChannelNo(std::string_view key) {
    const TreeKey k(key);
    if (k.List() == KeyList::Lmr || k.List() == KeyList::Exp) {
        const double n = k.Number();
        // Tested before the cast, so a number too large for a 16-bit channel number gives -1, the
        // same answer as a key from another list.
        if (std::fabs(n) > 32767) return -1;
        return static_cast<int>(RoundHalfEven(n));
    }
    return -1;
}

std::optional<std::string> DrillDownTarget(std::string_view selectedKey, std::string_view column0Text,
                                           int currentRow, const MarinePlan& plan) {
    const TreeKey key(selectedKey);
    // The marine rows name their channel by its plan label: the number is the label's slot.
    if (key.IsMarine())
        return std::string(TreeKey::Letters(key.List())) + FindChannelNoByName(column0Text, plan);
    // Here the row number itself is the channel number, since these lists count from 1; row 7
    // leads to the key of channel 7.
    if (key.List() == KeyList::Lmr || key.List() == KeyList::Exp) return TreeKey::Of(key.List(), currentRow);
    return std::nullopt;
}

// Works only while the list node itself is selected, not one of its entries; row 0 is a valid
// entry.
std::optional<std::string> DirectoryDrillDownTarget(std::string_view selectedKey, int currentRow) {
    const TreeKey key(selectedKey);
    const bool isDirectory = key.List() == KeyList::MemoryIds || key.List() == KeyList::GroupIds;
    if (currentRow < 0 || !isDirectory || !key.IsListNode()) return std::nullopt;
    return TreeKey::Of(key.List(), currentRow);
}

PageCall DispatchNode(const std::optional<std::string>& key, const std::optional<std::string>& parentKey) {
    PageCall call;
    if (!key) return call;
    call.key = *key;
    if (!parentKey) {
        const std::string k = ToUpperAscii(*key);
        const TreeKey root = TreeKey::AnyCase(*key);
        const bool isExpRoot =
            root.IsListNode() && (root.List() == KeyList::Lmr || root.List() == KeyList::Exp);
        if (k == "PROGRAM") {
            call.proc = PageProc::ProgramRoot;
        } else if (k == "DSCSETTING") {  // a key the tree never builds, as the directory nodes below
            call.proc = PageProc::DscRoot;
        } else if (isExpRoot) {
            call.proc = PageProc::ExpList;
            call.isLmr = root.List() == KeyList::Lmr;
        }
        return call;
    }
    const std::string p = ToUpperAscii(*parentKey);
    const TreeKey parent = TreeKey::AnyCase(*parentKey);
    const KeyList list = parent.IsListNode() ? parent.List() : KeyList::None;
    if (p == "GENERAL") {
        call.proc = PageProc::Setup;
    } else if (p == "PROGRAM") {
        call.proc = PageProc::ChannelList;
    } else if (list == KeyList::Usa || list == KeyList::Intl || list == KeyList::Can) {
        call.proc = PageProc::MarineChannel;
        call.group = parent.GroupIndex();
        const double n = TreeKey(*key).Number();
        call.record = std::fabs(n) < 1e9 ? RoundHalfEven(n) : -1;
    } else if (list == KeyList::Lmr || list == KeyList::Exp) {
        call.proc = PageProc::ExpChannel;
        call.isLmr = list == KeyList::Lmr;
    } else if (p == "DSCSETTING") {
        call.proc = PageProc::IdList;
    } else if (list == KeyList::MemoryIds) {
        call.proc = PageProc::MemoryIdEntry;
    } else if (list == KeyList::GroupIds) {
        call.proc = PageProc::GroupIdEntry;
    }
    return call;
}
