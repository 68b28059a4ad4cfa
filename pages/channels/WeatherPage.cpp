#include "pages/channels/WeatherPage.h"

#include <algorithm>
#include <utility>

#include "model/ModelCapabilities.h"
#include "model/State.h"
#include "pages/channels/ChannelPage.h"
#include "pages/fields/Hints.h"

namespace pages {

namespace {

constexpr FontSpec kPageFont{9.75, true};
constexpr int kRowStep = 360;

// One control per weather row, element i made by make(i) in place.
template <class C, class Make, size_t... I>
std::array<C, sizeof...(I)> MakeRow(Make make, std::index_sequence<I...>) {
    // Each control is constructed directly in its array element, without a copy or move, so it
    // stays at the address it was built at.
    return {{make(static_cast<int>(I))...}};
}

template <class C, class Make>
std::array<C, kWxChannels> MakeRow(Make make) {
    return MakeRow<C>(make, std::make_index_sequence<kWxChannels>{});
}

}  // namespace

WeatherPage::WeatherPage(PageHost& host)
    : pictD(nullptr, "pictD"),
      lblDEnable(&pictD, "lblDEnable", "Enable"),
      lblDScan(&pictD, "lblDScan", "Scan"),
      lblDTagName(&pictD, "lblDTagName", "CH Name"),
      lblWX(MakeRow<Label>([this](int i) { return Label(&pictD, "lblWX", "", i); })),
      chkDEnable(MakeRow<CheckBox>([this](int i) { return CheckBox(&pictD, "chkDEnable", "", i); })),
      chkDScan(MakeRow<CheckBox>([this](int i) { return CheckBox(&pictD, "chkDScan", "", i); })),
      txtDTagName(MakeRow<TextBox>([this](int i) { return TextBox(&pictD, "txtDTagName", i); })),
      host_(host) {
    lblDEnable.SetGeometry({2040, 240, 645, 240});
    lblDScan.SetGeometry({2760, 240, 495, 240});
    lblDTagName.SetGeometry({3360, 240, 885, 240});
    for (int i = 0; i < kWxChannels; ++i) {
        // Row 2, for example, is shifted by 720: its boxes start at 1380 and its label at 1440.
        const int dy = kRowStep * i;
        // As wide as "WX01[162.550MHz]" needs, up to the enable box, and as high as the font.
        lblWX[i].SetGeometry({120, 720 + dy, 1935, 240});
        chkDEnable[i].SetGeometry({2100, 660 + dy, 375, 255});
        chkDScan[i].SetGeometry({2640, 660 + dy, 375, 255});
        txtDTagName[i].SetGeometry({3360, 660 + dy, 2295, 285});
        txtDTagName[i].SetMaxLength(12);
    }
    // Runs after all the controls are built; one added to pictD later would not get this font.
    for (Control* c : pictD.Children()) c->SetFont(kPageFont);
    WireHandlers();
}

void WeatherPage::WireHandlers() {
    // The lambdas hold the row number by value but the page by pointer, so the page must stay in
    // place while its controls can raise events.
    for (int i = 0; i < kWxChannels; ++i) {
        chkDEnable[i].onClick = [this, i] { chkDEnable_Click(i); };
        chkDEnable[i].onGotFocus = [this, i] { chkDEnable_GotFocus(i); };
        chkDEnable[i].onLostFocus = [this, i] { chkDEnable_LostFocus(i); };
        chkDScan[i].onClick = [this, i] { chkDScan_Click(i); };
        chkDScan[i].onGotFocus = [this, i] { chkDScan_GotFocus(i); };
        txtDTagName[i].onChange = [this, i] { txtDTagName_Change(i); };
        txtDTagName[i].onGotFocus = [this, i] { txtDTagName_GotFocus(i); };
        txtDTagName[i].onKeyPress = [this, i](int& key) { txtDTagName_KeyPress(i, key); };
    }
}

// Goes row by row, enable, scan, name, rather than down each column. The pointers lead into the
// page's own arrays and are valid only as long as the page.
std::vector<Control*> WeatherPage::TabOrder() {
    std::vector<Control*> order;
    for (int i = 0; i < kWxChannels; ++i) {
        order.push_back(&chkDEnable[i]);
        order.push_back(&chkDScan[i]);
        order.push_back(&txtDTagName[i]);
    }
    return order;
}

ChannelRec* WeatherPage::Record(int i) const {
    // Tests the table's real size, not kWxChannels, so a row without a record yields null and its
    // handler stores nothing.
    if (i < 0 || i >= static_cast<int>(gChWx.size())) return nullptr;
    return &gChWx[i];
}

void WeatherPage::ShowWxPanel() {
    ShowWxChannels(gChWx, gWxPlan);
    // Must precede the last call, or panel D would be disabled along with the others.
    host_.DisableAllPanels();
    host_.BringToFront(Panel::D);
    host_.SetPanelEnabled(Panel::D, true);
}

void WeatherPage::InitWxPanel() {
    // A model without channel names has no name column.
    const bool hasNames = CapabilitiesOf(gModelType).channelNames;
    // Only the visibility depends on the model; the fill below sets the name texts either way.
    for (TextBox& box : txtDTagName) box.SetVisible(hasNames);
    lblDTagName.SetVisible(hasNames);
    ShowWxChannels(gChWx, gWxPlan);
}

void WeatherPage::ShowWxChannels(std::span<const ChannelRec> wx, const WeatherPlan& plan) {
    // The boxes' handlers see the fill as the program's own and store nothing.
    ScopedBusy busy;
    // With fewer records than rows, the remaining rows keep what they showed before.
    const size_t rows = std::min(wx.size(), static_cast<size_t>(kWxChannels));
    for (size_t k = 0; k < rows; ++k) {
        const int i = static_cast<int>(k);
        // The plan runs one ahead of the rows: row 0 shows plan[1].Label, and plan[0] appears on
        // no row. If the plan is too short, the caption stays as it was.
        if (k + 1 < plan.size()) lblWX[i].SetCaption(plan[k + 1].Label);
        chkDEnable[i].SetValue(wx[k].Enable ? 1 : 0);
        chkDScan[i].SetValue(wx[k].ScanMemory ? 1 : 0);
        txtDTagName[i].SetText(wx[k].ChTag);
        // Called directly because the click handler, which would otherwise do it, returns while
        // gBusy is set.
        EnableRow(i);
    }
}

void WeatherPage::EnableRow(int i) {
    const bool on = chkDEnable[i].Value() == 1;
    chkDScan[i].SetEnabled(on);
    txtDTagName[i].SetEnabled(on);
}

// Switching a channel off disables its scan and name boxes but leaves ScanMemory and ChTag in the
// record, so both are still there when it is switched on again.
void WeatherPage::chkDEnable_Click(int i) {
    if (gBusy || i < 0 || i >= kWxChannels) return;
    EnableRow(i);
    if (ChannelRec* rec = Record(i)) rec->Enable = chkDEnable[i].Value() != 0;
    host_.MarkDataChanged();
}

void WeatherPage::chkDEnable_GotFocus(int i) {
    host_.SetStatusText(1, kWxEnableHint);
    // The ">" marks the row that has the focus; the lost-focus handler replaces it with a blank.
    if (i >= 0 && i < kWxChannels) chkDEnable[i].SetCaption(">");
}

void WeatherPage::chkDEnable_LostFocus(int i) {
    if (i >= 0 && i < kWxChannels) chkDEnable[i].SetCaption(" ");
}

void WeatherPage::chkDScan_Click(int i) {
    if (gBusy || i < 0 || i >= kWxChannels) return;
    if (ChannelRec* rec = Record(i)) rec->ScanMemory = chkDScan[i].Value() != 0;
    host_.MarkDataChanged();
}

void WeatherPage::chkDScan_GotFocus(int) {
    host_.SetStatusText(1, kCheckHint);
}

// Unlike the check box handlers, this one also requires panel D to be enabled, so a text change
// while another panel is active stores nothing.
void WeatherPage::txtDTagName_Change(int i) {
    // Only the user's own edits on the shown page are stored; the page's fill runs with gBusy set.
    if (!host_.IsPanelEnabled(Panel::D) || gBusy || i < 0 || i >= kWxChannels) return;
    if (ChannelRec* rec = Record(i)) rec->ChTag = txtDTagName[i].Text();
    host_.MarkDataChanged();
}

void WeatherPage::txtDTagName_GotFocus(int i) {
    host_.SetStatusText(1, kChannelNameHint);
    if (i >= 0 && i < kWxChannels) txtDTagName[i].SelectAll();
}

void WeatherPage::txtDTagName_KeyPress(int, int&) {
    // Every key is taken as typed (small letters stay small); the box itself keeps line ends out, and the
    // image codes the names in its own character set.
}

}  // namespace pages
