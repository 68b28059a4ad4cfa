#include "shell/TreeRules.h"

#include <cmath>
#include <string>

#include "model/Format.h"
#include "model/ModelCapabilities.h"

namespace {

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool IsMarinePrefix(std::string_view key) {
    return StartsWith(key, "PU") || StartsWith(key, "PI") || StartsWith(key, "PC");
}

std::string PlanLabel(const MarinePlan& plan, int slot) {
    if (slot < 0 || slot >= static_cast<int>(plan.size())) return {};
    return plan[slot].Label;
}

}  // namespace

std::string EnableText(bool flag) {
    return flag ? "[Enable]" : "";
}

std::string MarineChannelText(const ChannelRec& rec, const MarinePlan& plan) {
    return "CH" + PlanLabel(plan, rec.Position) + EnableText(rec.Enable);
}

bool LmrListFlag(const ChannelRec& rec, int model) {
    return CapabilitiesOf(model).oneRecordTwoLists ? rec.Enable && rec.LmrExp : rec.Enable;
}
bool ExpListFlag(const ChannelRec& rec, int model) {
    return CapabilitiesOf(model).oneRecordTwoLists ? rec.Enable && !rec.LmrExp : rec.Enable;
}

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
        const char* key;
        const char* text;
        const std::vector<ChannelRec>* table;
    };
    const std::array<Group, 3> groups = {
        {{"PU", "USA", &d.chUsa}, {"PI", "INTL", &d.chInt}, {"PC", "CANADA", &d.chCan}}};
    for (int g = 0; g < 3; ++g) {
        if (!d.setup.UsableGroup[g].Usable) continue;
        add("Program", groups[g].key, groups[g].text);
        b.groupNodeIndex[g] = static_cast<int>(b.nodes.size());
        const auto& table = *groups[g].table;
        for (size_t i = 0; i < table.size(); ++i) {
            add(groups[g].key, std::string(groups[g].key) + " " + std::to_string(i),
                MarineChannelText(table[i], plan));
        }
    }
    add("Program", "PW", "Weather");

    const std::string lmrWord = GetStrExpLmr(true, model);
    if (d.setup.UsableGroup[3].Usable) {
        add("", "LMRChannel", lmrWord + " Channel");
        b.groupNodeIndex[3] = static_cast<int>(b.nodes.size());
        for (int n = 1; n <= kExpChannels; ++n) {
            add("LMRChannel", "L " + std::to_string(n),
                lmrWord + std::to_string(n) + EnableText(LmrListFlag(d.chExp[n], model)));
        }
    }
    if (d.setup.ExpGroup.Usable) {
        add("", "ExpChannel", "EXP Channel");
        for (int n = 1; n <= kExpChannels; ++n) {
            add("ExpChannel", "E " + std::to_string(n),
                "EXP" + std::to_string(n) + EnableText(ExpListFlag(d.chExp[n], model)));
        }
    }
    return b;
}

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
        if (idx < 1 || idx > static_cast<int>(texts.size())) continue;
        texts[idx - 1] = GroupNodeText(texts[idx - 1], setup.UsableGroup[g]);
    }
}

double KeyNumber(std::string_view key) {
    if (key.size() <= 2) return 0;
    std::string_view s = key.substr(2);
    // Blanks, tabs and line feeds are skipped wherever they stand, as the system's conversion does.
    std::string digits;
    bool seenDigit = false, seenPoint = false, seenSign = false;
    for (char c : s) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if ((c == '-' || c == '+') && !seenDigit && !seenPoint && !seenSign) {
            seenSign = true;
            digits += c;
        } else if (c >= '0' && c <= '9') {
            seenDigit = true;
            digits += c;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            digits += c;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0;
    return std::stod(digits);
}

long RoundHalfEven(double v) {
    return static_cast<long>(std::nearbyint(v));
}

int GetSelectedExpChannelNo(std::string_view key) {
    if (IsMarinePrefix(key)) return -1;
    if (StartsWith(key, "E") || StartsWith(key, "L")) {
        const double n = KeyNumber(key);
        if (std::fabs(n) > 32767) return -1;
        return static_cast<int>(RoundHalfEven(n));
    }
    return -1;
}

std::optional<std::string> DrillDownTarget(std::string_view selectedKey, std::string_view column0Text,
                                           int currentRow, const MarinePlan& plan) {
    if (IsMarinePrefix(selectedKey)) {
        return std::string(selectedKey.substr(0, 2)) + FindChannelNoByName(column0Text, plan);
    }
    if (StartsWith(selectedKey, "E")) return "E " + std::to_string(currentRow);
    if (StartsWith(selectedKey, "L")) return "L " + std::to_string(currentRow);
    return std::nullopt;
}

std::optional<std::string> DirectoryDrillDownTarget(std::string_view selectedKey, int currentRow) {
    if (currentRow < 0 || (selectedKey != "SM" && selectedKey != "SG")) return std::nullopt;
    return std::string(selectedKey) + " " + std::to_string(currentRow);
}

PageCall DispatchNode(const std::optional<std::string>& key, const std::optional<std::string>& parentKey) {
    PageCall call;
    if (!key) return call;
    call.key = *key;
    if (!parentKey) {
        const std::string k = Upper(*key);
        if (k == "PROGRAM") {
            call.proc = PageProc::ProgramRoot;
        } else if (k == "DSCSETTING") {
            call.proc = PageProc::DscRoot;
        } else if (k == "LMRCHANNEL" || k == "EXPCHANNEL") {
            call.proc = PageProc::ExpList;
            call.isLmr = k == "LMRCHANNEL";
        }
        return call;
    }
    const std::string p = Upper(*parentKey);
    if (p == "GENERAL") {
        call.proc = PageProc::Setup;
    } else if (p == "PROGRAM") {
        call.proc = PageProc::ChannelList;
    } else if (p == "PU" || p == "PI" || p == "PC") {
        call.proc = PageProc::MarineChannel;
        call.table = p == "PU" ? MarineTable::Usa : p == "PI" ? MarineTable::Intl : MarineTable::Can;
        const double n = KeyNumber(*key);
        call.record = std::fabs(n) < 1e9 ? RoundHalfEven(n) : -1;
    } else if (p == "LMRCHANNEL" || p == "EXPCHANNEL") {
        call.proc = PageProc::ExpChannel;
        call.isLmr = p == "LMRCHANNEL";
    } else if (p == "DSCSETTING") {
        call.proc = PageProc::IdList;
    } else if (p == "SM") {
        call.proc = PageProc::MemoryIdEntry;
    } else if (p == "SG") {
        call.proc = PageProc::GroupIdEntry;
    }
    return call;
}
