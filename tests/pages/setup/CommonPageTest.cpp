// The Common Setup page: layout, the lists, what each model shows, the SCAN rows, the stores of the
// user's picks, and a display that stores nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/Codec.h"
#include "pages/setup/CommonPage.h"
#include "tests/model/ExpectedModels.h"
#include "tests/pages/setup/SetupPageFixture.h"

namespace pages {
namespace {

using Texts = std::vector<std::string>;
using expected_models::Expected;
using expected_models::ExpectedModel;

// Checks the Common page against the global gSetup.Common record in both directions: what a
// display shows of the record, and what a pick in a list writes to it. Start makes new data for a
// model and resets the panel, and has to run before the page is touched because it builds the page
// on first use. Tests then change the record, call ShowCommonPanel to load the lists and use Pick
// to act as the user. One page serves several models within a test, so anything left over from an
// earlier model would show up.
class CommonPageTest : public ::testing::Test {
  protected:
    // Safe to repeat with another model, as the loops below do. The page is built and its start-up
    // controls hidden on the first call only; the data, the lists and the sizes are redone each
    // time.
    void Start(int model) {
        StartNewData(model);
        if (!page) {
            page = std::make_unique<CommonPage>(host);
            host.focus.Attach(page->pictCommon);
            page->HideStartupControls();
        }
        gBusy = true;
        page->InitCommonPanel();
        page->SizePictCommon();
        gBusy = false;
        // Cleared last, so a test sees only the changes that come after Start.
        host.dataChanged = false;
    }

    // Moves the focus to the list before selecting, as a user would. Setting the index is what
    // makes the page store the pick, so no further step is needed.
    void Pick(ComboBox& combo, int index) {
        host.focus.MoveTo(combo);
        combo.SetListIndex(index);
    }

    // Has to outlive the page, which is built on it; members are destroyed in reverse order of
    // declaration.
    FakePageHost host;
    std::unique_ptr<CommonPage> page;
};

// One row of the layout table. The geometry is left, top, width and height, measured from the
// parent frame's corner, and the pointers only refer to controls the page owns. The caption is
// compared for labels alone, so it stays empty for the other kinds.
struct Placed {
    const Control* control;
    const Frame* parent;
    std::string objectName;
    Twips geometry;
    std::string caption;
};

TEST_F(CommonPageTest, EveryControlHasItsNamePlaceCaptionAndFont) {
    Start(0);
    CommonPage& p = *page;
    const Frame* child = &p.pictCommonChild;
    const Frame* nmea = &p.pictCommonNMEA;
    const Frame* wx = &p.pictCommonWeater;
    // These are the places straight after Start, before any ShowCommonPanel. That is why the NMEA
    // and weather groups both stand at 2460 here, while the display moves the weather group to
    // 3720 on model 0.
    const std::vector<Placed> expected = {
        {&p.pictCommonNMEA, child, "pictCommonNMEA", {0, 2460, 3735, 1215}, ""},
        {&p.pictCommonWeater, child, "pictCommonWeater", {0, 2460, 3735, 1335}, ""},
        {&p.Label31(16), child, "Label31_16", {0, 0, 1800, 255}, "Starting TX Mode"},
        {&p.Label31(31), child, "Label31_31", {300, 360, 1440, 255}, "TX Po Display"},
        {&p.cmbCommonTXPo, child, "cmbCommonTXPo", {1860, 300, 2235, 345}, ""},
        {&p.Label31(17), child, "Label31_17", {0, 780, 1800, 255}, "Scanning Function"},
        {&p.Label31(18), child, "Label31_18", {300, 1200, 780, 255}, "SCAN"},
        {&p.cmbCommonScan, child, "cmbCommonScan", {1140, 1140, 975, 345}, ""},
        {&p.lblCommonResume, child, "lblCommonResume", {3060, 1200, 1440, 255}, "Resume Time"},
        {&p.cmbCommonResume, child, "cmbCommonResume", {4560, 1140, 975, 345}, ""},
        {&p.lblCommonPTTSCAN, child, "lblCommonPTTSCAN", {3060, 1680, 1485, 255}, "PTT SCAN Clear"},
        {&p.cmbCommonPTTSCAN, child, "cmbCommonPTTSCAN", {4560, 1620, 975, 345}, ""},
        {&p.Label31(20), child, "Label31_20", {300, 2040, 1440, 255}, "Dual Watch"},
        {&p.cmbCommonDual, child, "cmbCommonDual", {1860, 1980, 975, 345}, ""},
        {&p.linScan[0], child, "linScan_0", {2220, 1320, 780, 15}, ""},
        {&p.linScan[1], child, "linScan_1", {2760, 1320, 15, 480}, ""},
        {&p.linScan[2], child, "linScan_2", {2760, 1800, 240, 15}, ""},
        {&p.Label31(21), nmea, "Label31_21", {0, 0, 1800, 255}, "NMEA Data Input"},
        {&p.Label31(22), nmea, "Label31_22", {240, 360, 1560, 255}, "Offset Time"},
        {&p.cmbCommonOffset, nmea, "cmbCommonOffset", {1860, 300, 975, 345}, ""},
        {&p.Label31(23), nmea, "Label31_23", {240, 840, 1620, 255}, "Magnetic Variation"},
        {&p.cmbCommonMag, nmea, "cmbCommonMag", {1860, 780, 975, 345}, ""},
        {&p.Label31(24), wx, "Label31_24", {0, 0, 2100, 255}, "Weather CH Function"},
        {&p.Label31(25), wx, "Label31_25", {240, 360, 1560, 255}, "Weather Alert"},
        {&p.cmbCommonWeater, wx, "cmbCommonWeater", {1860, 300, 1515, 345}, ""},
        {&p.lblCommonRotary, wx, "lblCommonRotary", {0, 780, 1560, 255}, "Rotary Beep"},
        {&p.cmbCommonRotary, wx, "cmbCommonRotary", {1860, 780, 975, 345}, ""},
    };
    // Collects the controls the table names, so that the walk over the page below can find one
    // that was added without a row here.
    std::set<const Control*> listed;
    for (const Placed& e : expected) {
        SCOPED_TRACE(e.objectName);
        listed.insert(e.control);
        EXPECT_EQ(e.control->Parent(), e.parent);
        EXPECT_EQ(e.control->ObjectName(), e.objectName);
        EXPECT_EQ(e.control->Geometry(), e.geometry);
        // The kind has to be tested first, because the cast to Label is unchecked.
        if (e.control->Kind() == ControlKind::Label) {
            EXPECT_EQ(static_cast<const Label*>(e.control)->Caption(), e.caption);
        }
        EXPECT_EQ(e.control->Font(), (FontSpec{9, true}));
        // Inside its frame.
        EXPECT_LE(e.geometry.left + e.geometry.width, e.parent->Geometry().width);
        // In the NMEA group, for example, the lower list ends at 780 + 345 = 1125, within the
        // frame's height of 1215.
        EXPECT_LE(e.geometry.top + e.geometry.height, e.parent->Geometry().height);
    }
    // Nothing on the page that the table does not name, every name once.
    std::set<std::string> names;
    // Counted apart from the set of names, since a set would hide a name used twice.
    int count = 0;
    ForEachControl(p.pictCommonChild, [&](const Control& c) {
        EXPECT_TRUE(listed.count(&c)) << c.ObjectName();
        names.insert(c.ObjectName());
        ++count;
    });
    // With each control found in the table, an equal count means that none of the table's rows is
    // absent from the page; the equal number of names then rules out duplicates. The inner panel
    // itself is not part of the walk.
    EXPECT_EQ(count, static_cast<int>(expected.size()));
    EXPECT_EQ(names.size(), expected.size());
}

TEST_F(CommonPageTest, TheInnerPanelFillsThePageAndTheWeatherGroupTakesTheNmeaPlace) {
    Start(0);
    page->ShowCommonPanel();
    // Makes sure the weather group really stands away from the NMEA place, or the move checked
    // below would prove nothing.
    ASSERT_EQ(page->pictCommonWeater.Geometry().top, 3720);
    page->pictCommon.SetGeometry({0, 0, 7000, 6000});
    // Shown on purpose, so that SizePictCommon has to hide it again.
    page->pictCommonNMEA.SetVisible(true);
    page->SizePictCommon();
    EXPECT_EQ(page->pictCommonChild.Geometry(), (Twips{0, 0, 7000, 6000}));
    EXPECT_FALSE(page->pictCommonNMEA.Visible());
    EXPECT_EQ(page->pictCommonWeater.Geometry().top, page->pictCommonNMEA.Geometry().top);
    EXPECT_TRUE(page->pictCommonWeater.Visible());
}

TEST_F(CommonPageTest, NewDataFillsTheListsWithoutSelection) {
    Start(0);
    const std::vector<std::pair<const ComboBox*, Texts>> lists = {
        {&page->cmbCommonTXPo, {"Lo Po Only", "Lo Po on Changing CH", "Last TX Po"}},
        {&page->cmbCommonScan, {"Off", "On"}},
        {&page->cmbCommonResume, {"Off", "1Sec", "2Sec", "3Sec"}},
        {&page->cmbCommonPTTSCAN, {"Off", "On"}},
        {&page->cmbCommonDual, {"Off", "On"}},
        {&page->cmbCommonMag, {"True", "Mag"}},
        {&page->cmbCommonWeater, {"Off", "On"}},
        {&page->cmbCommonRotary, {"Off", "On"}},
    };
    for (const auto& [combo, texts] : lists) {
        EXPECT_EQ(ItemTexts(*combo), texts) << combo->ObjectName();
        // An index of -1 means that no item is selected. Filling the lists must not pick one; the
        // display does that from the record.
        EXPECT_EQ(combo->ListIndex(), -1) << combo->ObjectName();
    }
    const Texts offsets = ItemTexts(page->cmbCommonOffset);
    // One item per whole hour from -12 to +12, so the index is the hour plus 12: index 0 is
    // -12:00, 12 is zero and 24 is +12:00.
    ASSERT_EQ(offsets.size(), 25u);
    EXPECT_EQ(offsets[0], "-12:00");
    EXPECT_EQ(offsets[11], "-1:00");
    // The space stands where the others have their sign.
    EXPECT_EQ(offsets[12], " 0:00");
    EXPECT_EQ(offsets[13], "+1:00");
    EXPECT_EQ(offsets[24], "+12:00");
    for (int k = 0; k < 12; ++k) EXPECT_EQ(offsets[k][0], '-') << k;
    for (int k = 13; k < 25; ++k) EXPECT_EQ(offsets[k][0], '+') << k;
    EXPECT_EQ(page->cmbCommonOffset.ListIndex(), -1);
}

TEST_F(CommonPageTest, EachModelShowsItsRows) {
    for (int pass = 0; pass < 2; ++pass) {  // and again with the models in the other order
        for (int k = 0; k < kModelCount; ++k) {
            const ExpectedModel& m = Expected(pass == 0 ? k : kModelCount - 1 - k);
            // With the weather group alone it moves up, the empty NMEA group with it.
            const int nmeaTop = m.commonPageAllRows ? 2460 : 120;
            const int weatherTop = m.commonPageAllRows ? 3720 : 2100;
            SCOPED_TRACE("model " + std::to_string(m.index));
            Start(m.index);
            page->ShowCommonPanel();
            CommonPage& p = *page;
            for (const Control* c :
                 {static_cast<const Control*>(&p.Label31(16)), static_cast<const Control*>(&p.Label31(31)),
                  static_cast<const Control*>(&p.cmbCommonTXPo)}) {
                EXPECT_EQ(c->Visible(), m.commonPageAllRows) << c->ObjectName();
            }
            for (const Control* c : std::initializer_list<const Control*>{
                     &p.Label31(17), &p.Label31(18), &p.cmbCommonScan, &p.linScan[0], &p.linScan[1],
                     &p.linScan[2], &p.lblCommonResume, &p.lblCommonPTTSCAN, &p.cmbCommonResume,
                     &p.cmbCommonPTTSCAN}) {
                EXPECT_EQ(c->Visible(), m.commonPageAllRows) << c->ObjectName();
            }
            EXPECT_EQ(p.Label31(20).Visible(), m.commonPageAllRows);
            EXPECT_EQ(p.cmbCommonDual.Visible(), m.commonPageAllRows);
            EXPECT_EQ(p.lblCommonRotary.Visible(), m.rotaryBeepRow);
            EXPECT_EQ(p.cmbCommonRotary.Visible(), m.rotaryBeepRow);
            EXPECT_EQ(p.pictCommonNMEA.Geometry().top, nmeaTop);
            EXPECT_EQ(p.pictCommonWeater.Geometry().top, weatherTop);
            EXPECT_FALSE(p.pictCommonNMEA.Visible());
            EXPECT_TRUE(p.pictCommonWeater.Visible());
            EXPECT_TRUE(p.Label31(24).Visible());
            EXPECT_TRUE(p.Label31(25).Visible());
            EXPECT_TRUE(p.cmbCommonWeater.Visible());
        }
    }
}

TEST_F(CommonPageTest, ShowingFollowsThePagePattern) {
    Start(0);
    // Another panel is enabled beforehand, to see that showing this one switches it off.
    host.enabled[Panel::Usable] = true;
    page->ShowCommonPanel();
    EXPECT_EQ(host.disableAllCount, 1);
    EXPECT_EQ(host.front, Panel::Common);
    EXPECT_TRUE(host.IsPanelEnabled(Panel::Common));
    EXPECT_FALSE(host.IsPanelEnabled(Panel::Usable));
}

// A named change to the record, applied after Start and before the first display.
struct StoredCommon {
    const char* what;
    std::function<void(CommonSetupRec&)> set;
};

TEST_F(CommonPageTest, ShowingThePageStoresNothing) {
    const StoredCommon cases[] = {
        {"new data", [](CommonSetupRec&) {}},
        {"weather 1", [](CommonSetupRec& c) { c.Weather = 1; }},
        {"weather 2", [](CommonSetupRec& c) { c.Weather = 2; }},
        {"weather 3", [](CommonSetupRec& c) { c.Weather = 3; }},
        {"TX Po Display outside the list", [](CommonSetupRec& c) { c.TxPoDisplay = 3; }},
        {"negative TX Po Display", [](CommonSetupRec& c) { c.TxPoDisplay = -2; }},
        {"resume time outside the list", [](CommonSetupRec& c) { c.ResumeTime = 9; }},
        {"offset outside the list", [](CommonSetupRec& c) { c.OffsetTime = 30; }},
        {"magnetic variation outside the list", [](CommonSetupRec& c) { c.MagneticVariation = 5; }},
        {"every flag on",
         [](CommonSetupRec& c) {
             c.Scan = c.PttScanClear = c.DualWatch = c.RotaryBeep = true;
             c.TxPoDisplay = 2;
             c.ResumeTime = 3;
             c.OffsetTime = 24;
             c.MagneticVariation = 1;
         }},
        {"scan off with its rows set",
         [](CommonSetupRec& c) {
             c.Scan = false;
             c.ResumeTime = 2;
             c.PttScanClear = true;
         }},
    };
    for (int model = 0; model < kModelCount; ++model) {
        for (const StoredCommon& c : cases) {
            SCOPED_TRACE("model " + std::to_string(model) + ": " + c.what);
            Start(model);
            c.set(gSetup.Common);
            const RadioData before = gData;
            page->ShowCommonPanel();
            EXPECT_EQ(gData, before);
            EXPECT_FALSE(host.dataChanged);
            page->ShowCommonPanel();  // a second display, the lists now holding selections
            EXPECT_EQ(gData, before);
            EXPECT_FALSE(host.dataChanged);
        }
    }
}

TEST_F(CommonPageTest, AWeatherValueFromTheImageIsShownAsOffAndKept) {
    for (int model = 0; model < kModelCount; ++model) {
        for (int weather : {1, 2}) {
            SCOPED_TRACE("model " + std::to_string(model) + " weather " + std::to_string(weather));
            Start(model);
            gSetup.Common.Weather = static_cast<int16_t>(weather);
            EncodeImageCommon(gData, model);
            gSetup.Common.Weather = 0;
            DecodeImageCommon(gData, model);
            ASSERT_EQ(gSetup.Common.Weather, weather);
            const Image image = gImage;
            page->ShowCommonPanel();
            EXPECT_EQ(page->cmbCommonWeater.ListIndex(), 0);
            EXPECT_EQ(gSetup.Common.Weather, weather);
            EncodeImageCommon(gData, model);
            EXPECT_EQ(gImage, image);

            Pick(page->cmbCommonWeater, 1);
            EXPECT_EQ(gSetup.Common.Weather, 3);
            Pick(page->cmbCommonWeater, 0);
            EXPECT_EQ(gSetup.Common.Weather, 0);
        }
    }
}

TEST_F(CommonPageTest, TheListsShowTheRecord) {
    Start(0);
    CommonSetupRec& c = gSetup.Common;
    c.TxPoDisplay = 1;
    c.Scan = true;
    c.ResumeTime = 2;
    c.PttScanClear = false;
    c.DualWatch = true;
    c.OffsetTime = 5;
    c.MagneticVariation = 1;
    // Weather is the one value here whose index differs from what is stored: 3 selects item 1. The
    // flags use item 0 for false and 1 for true, and the remaining numbers are the index itself.
    c.Weather = 3;
    c.RotaryBeep = true;
    page->ShowCommonPanel();
    EXPECT_EQ(page->cmbCommonTXPo.ListIndex(), 1);
    EXPECT_EQ(page->cmbCommonScan.ListIndex(), 1);
    EXPECT_EQ(page->cmbCommonResume.ListIndex(), 2);
    EXPECT_EQ(page->cmbCommonPTTSCAN.ListIndex(), 0);
    EXPECT_EQ(page->cmbCommonDual.ListIndex(), 1);
    EXPECT_EQ(page->cmbCommonOffset.ListIndex(), 5);
    EXPECT_EQ(page->cmbCommonMag.ListIndex(), 1);
    EXPECT_EQ(page->cmbCommonWeater.ListIndex(), 1);
    EXPECT_EQ(page->cmbCommonRotary.ListIndex(), 1);

    // A value with no item shows no selection, even after an earlier display showed one.
    c.TxPoDisplay = 3;
    c.OffsetTime = -1;
    page->ShowCommonPanel();
    EXPECT_EQ(page->cmbCommonTXPo.ListIndex(), -1);
    EXPECT_EQ(page->cmbCommonOffset.ListIndex(), -1);
    // Showing no selection must not turn the stored 3 into -1.
    EXPECT_EQ(c.TxPoDisplay, 3);
}

// One pick and the test of what it should leave in the record.
struct PickCase {
    const char* what;
    // A function rather than a reference, because the table is built before Start has created the
    // page. The lambdas spell out their return type, since they would otherwise try to return a
    // copy of the list.
    std::function<ComboBox&(CommonPage&)> combo;
    int index;
    std::function<bool(const CommonSetupRec&)> stored;
};

TEST_F(CommonPageTest, EveryPickIsStoredAtOnce) {
    const PickCase cases[] = {
        {"TX Po 2", [](CommonPage& p) -> ComboBox& { return p.cmbCommonTXPo; }, 2,
         [](const CommonSetupRec& c) { return c.TxPoDisplay == 2; }},
        {"TX Po 0", [](CommonPage& p) -> ComboBox& { return p.cmbCommonTXPo; }, 0,
         [](const CommonSetupRec& c) { return c.TxPoDisplay == 0; }},
        {"scan on", [](CommonPage& p) -> ComboBox& { return p.cmbCommonScan; }, 1,
         [](const CommonSetupRec& c) { return c.Scan; }},
        {"resume 3", [](CommonPage& p) -> ComboBox& { return p.cmbCommonResume; }, 3,
         [](const CommonSetupRec& c) { return c.ResumeTime == 3; }},
        {"PTT on", [](CommonPage& p) -> ComboBox& { return p.cmbCommonPTTSCAN; }, 1,
         [](const CommonSetupRec& c) { return c.PttScanClear; }},
        {"dual on", [](CommonPage& p) -> ComboBox& { return p.cmbCommonDual; }, 1,
         [](const CommonSetupRec& c) { return c.DualWatch; }},
        {"offset +12", [](CommonPage& p) -> ComboBox& { return p.cmbCommonOffset; }, 24,
         [](const CommonSetupRec& c) { return c.OffsetTime == 24; }},
        {"offset -12", [](CommonPage& p) -> ComboBox& { return p.cmbCommonOffset; }, 0,
         [](const CommonSetupRec& c) { return c.OffsetTime == 0; }},
        {"magnetic", [](CommonPage& p) -> ComboBox& { return p.cmbCommonMag; }, 1,
         [](const CommonSetupRec& c) { return c.MagneticVariation == 1; }},
        {"weather on", [](CommonPage& p) -> ComboBox& { return p.cmbCommonWeater; }, 1,
         [](const CommonSetupRec& c) { return c.Weather == 3; }},
        {"rotary on", [](CommonPage& p) -> ComboBox& { return p.cmbCommonRotary; }, 1,
         [](const CommonSetupRec& c) { return c.RotaryBeep; }},
    };
    for (const PickCase& c : cases) {
        for (bool busy : {false, true}) {  // the lists have no busy guard
            SCOPED_TRACE(std::string(c.what) + (busy ? " busy" : ""));
            Start(0);
            gSetup.Common = CommonSetupRec{};
            // Starting values away from the picks: with 1 and 12 in the record, a pick of item 0
            // is a real change for both lists. Starting from 0, that check would pass even if
            // nothing were stored.
            gSetup.Common.TxPoDisplay = 1;
            gSetup.Common.OffsetTime = 12;
            page->ShowCommonPanel();
            // Cleared after the display, so that only the pick can set it.
            host.dataChanged = false;
            // Raised for the pick alone and lowered before the checks, so it cannot leak into the
            // next round's Start.
            gBusy = busy;
            Pick(c.combo(*page), c.index);
            gBusy = false;
            EXPECT_TRUE(c.stored(gSetup.Common));
            EXPECT_TRUE(host.dataChanged);
        }
    }
}

TEST_F(CommonPageTest, ScanOffGreysItsRowsAndKeepsTheirValues) {
    Start(0);
    gSetup.Common.Scan = false;
    gSetup.Common.ResumeTime = 2;
    gSetup.Common.PttScanClear = true;
    page->ShowCommonPanel();
    CommonPage& p = *page;
    // The labels and lists are greyed by being disabled, while the connecting lines can only show
    // it by their colour.
    auto rowsEnabled = [&](bool on) {
        for (const Control* c : std::initializer_list<const Control*>{
                 &p.lblCommonResume, &p.cmbCommonResume, &p.lblCommonPTTSCAN, &p.cmbCommonPTTSCAN}) {
            EXPECT_EQ(c->Enabled(), on) << c->ObjectName();
        }
        for (const Line& line : p.linScan) EXPECT_EQ(line.GetColour(), on ? kWindowText : kInactiveCaption);
    };
    // The display applies the greying by itself; no pick in the SCAN list is needed first.
    rowsEnabled(false);
    Pick(p.cmbCommonScan, 1);
    rowsEnabled(true);
    EXPECT_TRUE(gSetup.Common.Scan);
    Pick(p.cmbCommonScan, 0);
    rowsEnabled(false);
    EXPECT_FALSE(gSetup.Common.Scan);
    // Still the values set before the first display, after Scan has gone on and off again:
    // switching it touches only the look of the rows.
    EXPECT_EQ(gSetup.Common.ResumeTime, 2);
    EXPECT_TRUE(gSetup.Common.PttScanClear);

    gSetup.Common.Scan = true;
    // Checks the other direction too: a display has to enable rows that the last pick had greyed.
    page->ShowCommonPanel();
    rowsEnabled(true);
}

TEST_F(CommonPageTest, StartUpHidesTheRotaryBeepRowAndEveryListWritesItsHint) {
    Start(4);
    // Checked before any display, so the row is already hidden by what Start does.
    EXPECT_FALSE(page->lblCommonRotary.Visible());
    EXPECT_FALSE(page->cmbCommonRotary.Visible());
    page->ShowCommonPanel();
    for (Control* c : page->TabOrder()) {
        // The lists share one hint, so without this the text left by the previous list would let a
        // silent one pass.
        host.status.clear();
        host.focus.MoveTo(*c);
        EXPECT_EQ(host.status[1], "[Up]/[Down]:Change of a Selection item.") << c->ObjectName();
    }
    // As many entries as the page has lists, so the loop above has left none out.
    EXPECT_EQ(page->TabOrder().size(), 9u);
}

}  // namespace
}  // namespace pages
