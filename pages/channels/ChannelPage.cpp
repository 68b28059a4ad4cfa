// The base of the channel page: its colours and lists, the fill with every new data set, the greying by
// the channel's state, the two arrangements and the record the page edits.
#include "pages/channels/ChannelPage.h"

#include <string_view>

#include "model/Lists.h"
#include "model/ModelCapabilities.h"
#include "model/State.h"
#include "pages/channels/TreeNodes.h"

namespace pages {

namespace {

// The entry is checked against both kMarineSlots and the table's real size, so a short table gives
// nullptr instead of an access past its end. Entry 0 is a valid slot. The pointer leads into the
// vector's storage and holds only until that vector is resized.
ChannelRec* MarineRecord(std::vector<ChannelRec>& table, int n) {
    if (n < 0 || n >= kMarineSlots || n >= static_cast<int>(table.size())) return nullptr;
    return &table[n];
}

}  // namespace

Colour GetEditBackColor(bool editable) {
    return editable ? kWindowBackground : kButtonFace;
}

int ScrambleListIndex(int code) {
    // Bit 2 is the switch and bits 0-1 are the code: 6 has the switch set and code 2, which gives
    // position 3, while 2 has it clear and gives 0. Higher bits are ignored, so a caller that must
    // refuse them checks first, as ScramblePosition does.
    return (code & 4) == 0 ? 0 : (code & 3) + 1;
}

int ScramblePosition(int code) {
    return code < 0 || code > 7 ? -1 : ScrambleListIndex(code);
}

void AddDcsPolarityVariants(std::vector<std::string>& list) {
    if (list.empty()) return;
    // The codes are copied out before the cut to one entry destroys them. With "Off" and 104 codes
    // the list grows to 1 + 208 = 209 entries, code k standing at k with "N" and at 104 + k with
    // "I".
    const std::vector<std::string> codes(list.begin() + 1, list.end());
    list.resize(1);
    for (const std::string& code : codes) list.push_back(code + "N");
    for (const std::string& code : codes) list.push_back(code + "I");
}

void FillComboFromList(ComboBox& combo, const std::vector<std::string>& list) {
    combo.Clear();
    for (size_t i = 0; i < list.size(); ++i) combo.AddItem(list[i], static_cast<long>(i));
}

void ChannelPage::InitChannelPanel() {
    // Clearing the boxes raises their handlers; none of them may store into a record now, whatever the
    // selected node still names (the name box stores whenever the page is enabled). The page is put away
    // here; it is enabled again only by a display.
    host_.SetPanelEnabled(Panel::C, false);
    ScopedBusy busy;
    for (TextBox* box : {&txtCN[0], &txtCN[1], &txtCRF, &txtCTF}) box->SetText("");
    for (CheckBox* box : {&chkCEnable, &chkCTXEnable, &chkCTXOnly, &chkCTXPower, &chkCDup, &chkCScan}) {
        box->SetValue(0);
    }
    txtCTag.SetText("");
    optCWide[0].SetValue(true);

    cmbScramble.Clear();
    cmbScramble.AddItem("Off", 0);
    for (int code = 0; code < 4; ++code) cmbScramble.AddItem(std::to_string(code), 4 + code);

    const std::vector<std::string> ctcss = LoadCtcssList();
    for (ComboBox& combo : cmbCTCSS) FillComboFromList(combo, ctcss);
    std::vector<std::string> dcs = LoadDcsList();
    AddDcsPolarityVariants(dcs);
    for (ComboBox& combo : cmbDCS) FillComboFromList(combo, dcs);

    const ModelCapabilities& caps = CapabilitiesOf(gModelType);
    lblCTag.SetVisible(caps.channelNames);
    txtCTag.SetVisible(caps.channelNames);
    pictCCC5Child.SetVisible(caps.scramblerRow);
    lblCScramble.SetVisible(caps.scrambler);
    cmbScramble.SetVisible(caps.scrambler);
}

void ChannelPage::EnableChannelFields(bool enabled) {
    // CH Enable and the group boxes are left out of these lists, so a channel that is off can
    // still be switched on again.
    for (Control* c :
         std::initializer_list<Control*>{&lblCPosition, &txtCN[0], &txtCN[1], &lblCRF, &lblCTF, &txtCRF,
                                         &txtCTF, &lblCUnit[0], &lblCUnit[1], &chkCTXEnable}) {
        c->SetEnabled(enabled);
    }
    // Duplex also needs the plan's permission, which only the marine display knows.
    if (!enabled) chkCDup.SetEnabled(false);
    for (Control* c :
         std::initializer_list<Control*>{&chkCScan, &txtCTag, &lblCScramble, &cmbScramble, &lblCTag}) {
        c->SetEnabled(enabled);
    }
    // The tone block is greyed only while it is shown, so SizeControlspictC has to choose the
    // arrangement before this runs; a hidden block keeps its old state.
    if (pictCCC4.Visible()) {
        for (int i = 0; i < 2; ++i) {
            for (Control* c : std::initializer_list<Control*>{&optCWide[i], &lblTone[i], &lblCTCSS[i],
                                                              &lblDCS[i], &cmbCTCSS[i], &cmbDCS[i]}) {
                c->SetEnabled(enabled);
            }
            linTone[i].SetColour(GetEnableColor(enabled));
        }
        chkComp.SetEnabled(enabled);
        lblComp.SetEnabled(enabled);
    }
}

void ChannelPage::EnableChannelControls(bool enabled) {
    EnableChannelFields(enabled);
    // Each step reads the state the step before has just set, so the order matters. Power Up needs
    // Low Power Only both ticked and enabled, and therefore the values must be on the page before
    // this is called.
    chkCTXOnly.SetEnabled(chkCTXEnable.Enabled());
    linCTXOnly.SetColour(GetEnableColor(chkCTXOnly.Enabled()));
    chkCTXPower.SetEnabled(chkCTXOnly.Value() == 1 && chkCTXOnly.Enabled());
    linCTXPower.SetColour(GetEnableColor(chkCTXPower.Enabled()));
}

void ChannelPage::ShowChannelGroupChecks(bool show) {
    // CH Enable and the "[USA]" box occupy the same place, so just one of the two may be visible.
    chkCEnable.SetVisible(!show);
    for (CheckBox& box : chkCGroup) box.SetVisible(show);
}

void ChannelPage::SizeControlspictC(bool editable) {
    for (TextBox* box : {&txtCN[0], &txtCN[1], &txtCRF, &txtCTF}) {
        box->SetLocked(!editable);
        box->SetBackColour(GetEditBackColor(editable));
    }
    if (!editable) {
        pictCCC4.SetVisible(false);
        pictCCC1.SetLeft(1860);
        pictCCC2.SetVisible(true);
        chkCScan.SetTop(0);
        pictCCC5Child.SetTop(chkCScan.Geometry().height + 80);
        pictCCC3.SetVisible(true);
        pictCCC5.SetTop(pictCCC3.Geometry().top + pictCCC3.Geometry().height);
        return;
    }
    pictCCC4.SetVisible(CapabilitiesOf(gModelType).landMobileTones);
    pictCCC1.SetLeft(pictCCC2.Geometry().left);
    pictCCC2.SetVisible(false);
    pictCCC5Child.SetTop(0);
    chkCScan.SetTop(pictCCC5Child.Geometry().height);
    pictCCC3.SetVisible(false);
    if (pictCCC4.Visible()) {
        pictCCC4.SetTop(pictCCC3.Geometry().top);
        pictCCC5.SetTop(pictCCC4.Geometry().top + pictCCC4.Geometry().height);
    } else {
        pictCCC5.SetTop(pictCCC3.Geometry().top);
    }
}

ChannelRec* ChannelPage::CurrentRecord() const {
    // A list's own key ("PU") names no channel.
    const TreeKey key(host_.SelectedKey());
    if (!key.IsMarine()) return CurrentExpRecord();
    return MarineRecord(*gData.MarineTable(key.GroupIndex()), key.Entry());
}

ChannelRec* ChannelPage::CurrentExpRecord() const {
    const TreeKey key(host_.SelectedKey());
    if (key.List() != KeyList::Lmr && key.List() != KeyList::Exp) return nullptr;
    const int n = key.Entry();
    if (n < 1 || n > kExpChannels) return nullptr;
    // LMR/EXP entries count from 1 and index gChExp directly, so element 0 is never returned,
    // unlike slot 0 of a marine table.
    return &gChExp[n];
}

}  // namespace pages
