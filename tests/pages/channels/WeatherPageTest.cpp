// The weather channel page: layout, the fill from the records, the enabling rule, the guards, the focus
// marker and hints, and the name boxes.
#include <gtest/gtest.h>

#include <string>

#include "model/State.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/channels/ChannelGridFixture.h"

namespace pages {
namespace {

// Drives the weather page through a fake host and checks what passes between its ten rows and the
// global records in gChWx. Row i shows and edits gChWx[i]; filling runs from records to controls,
// while a change to a box runs its handler, which stores the value and sets host.dataChanged. Two
// conditions stop that storing: gBusy being set, for the check boxes, and the page not being
// shown, for the name boxes. StartAndShow therefore builds the data, initialises the page with
// gBusy set, shows it, and clears dataChanged last.
class WeatherPageTest : public ChannelGridFixture {
  protected:
    // New data, the page initialised as a new data set does it, then shown as the Weather node does.
    void StartAndShow(int model) {
        StartModel(model);
        host.focus.Reset();
        host.focus.Attach(weather.pictD);
        gBusy = true;
        weather.InitWxPanel();
        gBusy = false;
        weather.ShowWxPanel();
        host.dataChanged = false;
    }
};

TEST_F(WeatherPageTest, ControlsStandAtTheirPlacesInBoldFont) {
    StartModel(0);
    struct Case {
        const Control* c;
        Twips at;
    };
    // Places are left, top, width and height in twips.
    const Case headings[] = {{&weather.lblDEnable, {2040, 240, 645, 240}},
                             {&weather.lblDScan, {2760, 240, 495, 240}},
                             {&weather.lblDTagName, {3360, 240, 885, 240}}};
    for (const Case& h : headings) EXPECT_EQ(h.c->Geometry(), h.at) << h.c->ObjectName();
    EXPECT_EQ(weather.lblDEnable.Caption(), "Enable");
    EXPECT_EQ(weather.lblDScan.Caption(), "Scan");
    EXPECT_EQ(weather.lblDTagName.Caption(), "CH Name");
    for (int i = 0; i < 10; ++i) {
        // Rows are 360 twips apart: for row 9 dy is 3240, which puts its label at 3960 and its
        // boxes at 3900, 60 higher.
        const int dy = 360 * i;
        const Case row[] = {{&weather.lblWX[i], {120, 720 + dy, 1935, 240}},
                            {&weather.chkDEnable[i], {2100, 660 + dy, 375, 255}},
                            {&weather.chkDScan[i], {2640, 660 + dy, 375, 255}},
                            {&weather.txtDTagName[i], {3360, 660 + dy, 2295, 285}}};
        for (const Case& c : row) EXPECT_EQ(c.c->Geometry(), c.at) << c.c->ObjectName();
        EXPECT_EQ(weather.txtDTagName[i].MaxLength(), 12);
        EXPECT_EQ(weather.chkDEnable[i].ObjectName(), "chkDEnable_" + std::to_string(i));
    }
    // Three headings plus ten rows of four controls make 43.
    EXPECT_EQ(weather.pictD.Children().size(), 43u);
    for (const Control* c : weather.pictD.Children()) {
        EXPECT_EQ(c->Font(), (FontSpec{9.75, true})) << c->ObjectName();
    }
    const std::vector<Control*> order = weather.TabOrder();
    // Labels take no focus, so each row adds three stops: Enable, Scan, then the name. Index 3 is
    // thus the Enable box of the second row.
    ASSERT_EQ(order.size(), 30u);
    EXPECT_EQ(order[3], &weather.chkDEnable[1]);
    EXPECT_EQ(order[4], &weather.chkDScan[1]);
    EXPECT_EQ(order[5], &weather.txtDTagName[1]);
}

TEST_F(WeatherPageTest, FillShowsPlanLabelsAndRecordsPerModel) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE(model);
        StartModel(model);
        gChWx[1].Enable = false;
        gChWx[1].ScanMemory = true;
        gChWx[4].ScanMemory = false;
        const std::vector<ChannelRec> before = gChWx;
        gBusy = true;
        weather.InitWxPanel();
        gBusy = false;
        EXPECT_EQ(gChWx, before);
        EXPECT_EQ(weather.lblWX[0].Caption(), "WX01[162.550MHz]");
        EXPECT_EQ(weather.lblWX[9].Caption(), "WX10[163.275MHz]");
        EXPECT_EQ(weather.txtDTagName[0].Text(), "162.550MHZ");
        EXPECT_EQ(weather.chkDEnable[1].Value(), 0);
        EXPECT_EQ(weather.chkDScan[1].Value(), 1);
        EXPECT_FALSE(weather.chkDScan[1].Enabled());
        EXPECT_FALSE(weather.txtDTagName[1].Enabled());
        EXPECT_EQ(weather.chkDEnable[4].Value(), gChWx[4].Enable ? 1 : 0);
        EXPECT_EQ(weather.chkDScan[4].Value(), 0);
        // A model without channel names shows no name column; every other column stays.
        const bool names = expected_models::Expected(model).channelNameBoxes;
        EXPECT_EQ(weather.lblDTagName.Visible(), names);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(weather.txtDTagName[i].Visible(), names);
            EXPECT_TRUE(weather.lblWX[i].Visible());
            EXPECT_TRUE(weather.chkDEnable[i].Visible());
            EXPECT_TRUE(weather.chkDScan[i].Visible());
        }
        EXPECT_TRUE(weather.lblDEnable.Visible());
        EXPECT_TRUE(weather.lblDScan.Visible());
    }
}

TEST_F(WeatherPageTest, ShowingThePageStoresNothingAndKeepsDataChanged) {
    StartAndShow(0);
    EXPECT_EQ(host.front, Panel::D);
    EXPECT_TRUE(host.IsPanelEnabled(Panel::D));
    // Shown again while it is shown (its name boxes then count edits): the records change the page only.
    gChWx[3].ChTag = "CHANGED";
    gChWx[3].Enable = false;
    const std::vector<ChannelRec> before = gChWx;
    // Both starting values are needed: a page that set the flag would fail the first pass, and one
    // that cleared it would fail the second.
    for (bool changed : {false, true}) {
        host.dataChanged = changed;
        weather.ShowWxPanel();
        EXPECT_EQ(host.dataChanged, changed);
        EXPECT_EQ(gChWx, before);
        EXPECT_FALSE(gBusy);
    }
    EXPECT_EQ(weather.txtDTagName[3].Text(), "CHANGED");
    EXPECT_EQ(weather.chkDEnable[3].Value(), 0);
}

TEST_F(WeatherPageTest, UntickingEnableGreysTheRowAndKeepsItsValues) {
    StartAndShow(0);
    ChannelRec& wx03 = gChWx[2];
    // SetValue runs the handler only on a real change, so the box has to start ticked for the
    // untick below to test anything.
    ASSERT_TRUE(wx03.Enable);
    wx03.ScanMemory = true;
    wx03.ChTag = "HOME";
    // The record was written directly, so the page is shown again to bring the boxes into line
    // before the untick.
    weather.ShowWxPanel();
    host.dataChanged = false;

    weather.chkDEnable[2].SetValue(0);
    EXPECT_FALSE(wx03.Enable);
    EXPECT_FALSE(weather.chkDScan[2].Enabled());
    EXPECT_FALSE(weather.txtDTagName[2].Enabled());
    EXPECT_TRUE(wx03.ScanMemory);
    EXPECT_EQ(wx03.ChTag, "HOME");
    EXPECT_TRUE(host.dataChanged);
    EXPECT_TRUE(weather.chkDScan[3].Enabled());  // the other rows stay as they are

    weather.chkDEnable[2].SetValue(1);
    EXPECT_TRUE(wx03.Enable);
    EXPECT_TRUE(weather.chkDScan[2].Enabled());
    EXPECT_TRUE(weather.txtDTagName[2].Enabled());
}

TEST_F(WeatherPageTest, AllTenChannelsCanBeDisabled) {
    StartAndShow(0);
    for (CheckBox& box : weather.chkDEnable) box.SetValue(0);
    for (const ChannelRec& rec : gChWx) EXPECT_FALSE(rec.Enable);
    for (const CheckBox& box : weather.chkDEnable) EXPECT_EQ(box.Value(), 0);
    // Showing the page refills the boxes from the records, so this catches a rule that would
    // quietly turn a channel back on.
    weather.ShowWxPanel();
    for (const CheckBox& box : weather.chkDEnable) EXPECT_EQ(box.Value(), 0);
}

TEST_F(WeatherPageTest, ScanBoxStoresAndBusyStopsBothBoxes) {
    StartAndShow(0);
    // Toggling from the present value guarantees a change, whatever the new data holds for this
    // channel.
    weather.chkDScan[5].SetValue(weather.chkDScan[5].Value() ? 0 : 1);
    EXPECT_EQ(gChWx[5].ScanMemory, weather.chkDScan[5].Value() != 0);
    EXPECT_TRUE(host.dataChanged);

    host.dataChanged = false;
    const std::vector<ChannelRec> before = gChWx;
    gBusy = true;
    // The boxes themselves change here; only the storing is held back, so box and record differ
    // afterwards.
    weather.chkDScan[5].SetValue(weather.chkDScan[5].Value() ? 0 : 1);
    weather.chkDEnable[6].SetValue(weather.chkDEnable[6].Value() ? 0 : 1);
    gBusy = false;
    EXPECT_EQ(gChWx, before);
    EXPECT_FALSE(host.dataChanged);
}

TEST_F(WeatherPageTest, FocusMarkerAndHints) {
    StartAndShow(0);
    host.focus.MoveTo(weather.chkDEnable[4]);
    EXPECT_EQ(weather.chkDEnable[4].Caption(), ">");
    EXPECT_EQ(host.status[1], "Select[x]Enable/[]Disable.");
    host.focus.MoveTo(weather.chkDScan[4]);
    // The marker lives in the caption of the Enable box and goes back to a blank, not to an empty
    // text, when the focus leaves. The Scan box never carries it.
    EXPECT_EQ(weather.chkDEnable[4].Caption(), " ");
    EXPECT_EQ(weather.chkDScan[4].Caption(), "");
    EXPECT_EQ(host.status[1], "[Space]:An effective and invalid change.");
    host.focus.MoveTo(weather.txtDTagName[4]);
    EXPECT_EQ(host.status[1], "A maximum of 12 characters");
    EXPECT_EQ(weather.txtDTagName[4].selStart, 0);
    EXPECT_EQ(weather.txtDTagName[4].selLength, 10);  // "162.550MHZ" selected whole
    for (int i = 0; i < 10; ++i) {
        // Row 4 was checked above; the other rows only have to be without the marker, whether
        // their caption is blank or empty.
        if (i != 4) {
            EXPECT_NE(weather.chkDEnable[i].Caption(), ">") << i;
        }
    }
}

TEST_F(WeatherPageTest, NameBoxStoresTheUsersTextAsTyped) {
    StartAndShow(0);
    TextBox& box = weather.txtDTagName[7];
    host.focus.MoveTo(box);
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Every key is taken; small letters stay small; twelve characters at most; a pasted line end is not.
    const Case cases[] = {{"harbour", "harbour"},
                          {"abcdefghijklmn", "abcdefghijkl"},
                          {"Ship #2, \"ok\"", "Ship #2, \"ok"},
                          {"two\r\nlines", "twolines"},
                          {"grüße", "grüße"}};
    for (const Case& c : cases) {
        // Selecting everything makes the typed text replace the previous case; otherwise the
        // twelve-character limit would cut it short. The quoted case has 13 characters, so its
        // closing quote is dropped.
        box.SelectAll();
        box.UserTypes(c.typed);
        EXPECT_EQ(gChWx[7].ChTag, c.stored) << c.typed;
        EXPECT_EQ(box.Text(), c.stored);
    }
    box.SelectAll();
    // With the whole name selected, one backspace empties the box.
    box.UserBackspace();
    EXPECT_EQ(gChWx[7].ChTag, "");  // an empty name is a name too
    EXPECT_TRUE(host.dataChanged);
}

TEST_F(WeatherPageTest, NameBoxStoresNothingWhileThePageIsNotShown) {
    StartAndShow(0);
    host.DisableAllPanels();
    host.dataChanged = false;
    // The new text differs from the old, so the change handler does run; it is the disabled panel
    // that keeps it from storing. The same holds for the typed character below.
    weather.txtDTagName[1].SetText("elsewhere");
    weather.txtDTagName[1].UserTypes("x");
    EXPECT_EQ(gChWx[1].ChTag, "162.400MHZ");
    EXPECT_FALSE(host.dataChanged);
}

TEST_F(WeatherPageTest, NewDataWhileTheWeatherPageIsShown) {
    StartAndShow(0);
    weather.txtDTagName[0].SelectAll();
    weather.txtDTagName[0].UserTypes("MY WX");
    // The edit must have reached the record first, or finding the default name at the end would
    // prove nothing.
    ASSERT_EQ(gChWx[0].ChTag, "MY WX");

    // File > New: new records, then every page initialised with gBusy set while the old page is still on.
    using namespace std::chrono;
    // This replaces the records only; the box still holds "MY WX" until the fill. A fixed date
    // keeps the built data the same on every run.
    BuildNewData(gData, 0, BandExpansionCodes{}, year_month_day{year{2026}, month{6}, day{15}});
    gBusy = true;
    weather.InitWxPanel();
    gBusy = false;
    EXPECT_EQ(weather.txtDTagName[0].Text(), "162.550MHZ");
    // The new name must win: a fill that let the old box text through would write "MY WX" over the
    // fresh record.
    EXPECT_EQ(gChWx[0].ChTag, "162.550MHZ");
}

TEST_F(WeatherPageTest, FewerRecordsThanRowsFillWhatThereIs) {
    StartModel(0);
    // Rows 3 to 9 now have no record, so filling and handlers must both check the row against the
    // size of gChWx.
    gChWx.resize(3);
    gChWx[2].ChTag = "LAST";
    weather.ShowWxPanel();
    EXPECT_EQ(weather.txtDTagName[2].Text(), "LAST");
    EXPECT_EQ(weather.txtDTagName[3].Text(), "");
    weather.chkDEnable[8].SetValue(1);  // a row without a record stores nothing
    weather.chkDScan[8].SetValue(1);
    weather.txtDTagName[8].UserTypes("x");
    // Neither the ticks nor the typing may grow the table to reach row 8.
    EXPECT_EQ(gChWx.size(), 3u);
    EXPECT_TRUE(weather.chkDScan[8].Enabled());
}

}  // namespace
}  // namespace pages
