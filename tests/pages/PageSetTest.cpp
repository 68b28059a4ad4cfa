// The page set without a window: the order in which a new data set initialises the pages, the page each
// procedure shows, and the check before a command, which only the shown page's focused field decides.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "model/NewData.h"
#include "model/Plans.h"
#include "model/State.h"
#include "model/TitleColumns.h"
#include "pages/PageSet.h"
#include "platform/Platform.h"
#include "platform/testing/FakePrompter.h"
#include "tests/pages/FakePageHost.h"

namespace pages {
namespace {

// The reset comes first because, run later, it would clear the data built here. The model goes
// both into gModelType and into BuildNewData, and the two must agree. The fixed date keeps the
// data the same on whatever day the tests run.
void StartNewData(int model) {
    ResetProgramState();
    InitChannelPlan();
    LoadWxPlan();
    gModelType = model;
    using namespace std::chrono;
    BuildNewData(gData, model, BandExpansionCodes{}, year_month_day(year(2026), month(6), day(15)));
}

// Builds the whole page set on the new data of model 0, with a fake window and a fake prompter
// that the tests read. The pages work on host, which is declared before them and so is destroyed
// after them.
class PageSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartNewData(0);
        InstallPrompter(&prompter);
        pages = MakePageSet(host);
        ASSERT_EQ(&pages->Host(), &host);
        gBusy = true;
        pages->InitControls();
        gBusy = false;
        // Hooked in after InitControls, so the list holds what the tests themselves cause. It
        // shows which control a refusal sends the focus back to.
        host.focus.showFocus = [this](Control& c) { focusShown.push_back(&c); };
    }
    void TearDown() override {
        // The installed prompter is a member of this fixture, so the global pointer has to be
        // cleared before the fixture goes. The reset keeps this test's data out of the next one.
        InstallPrompter(nullptr);
        ResetProgramState();
    }

    // The user's focus on a box and the text typed over its selection.
    void Type(TextBox& box, const std::string& text) {
        host.focus.MoveTo(box);
        // With the old text selected, the typed text replaces it instead of being added to it.
        // UserTypes also marks the field as edited, which the checks below rely on.
        box.SelectAll();
        box.UserTypes(text);
    }

    FakePageHost host;
    FakePrompter prompter;
    std::unique_ptr<PageSet> pages;
    std::vector<Control*> focusShown;
};

TEST_F(PageSetTest, NewDataInitialiseThePagesInTheirOrder) {
    PageSet& p = *pages;
    std::vector<std::string> order;
    auto touched = [&order](const std::string& page) {
        // Repeated changes by one page collapse into a single entry, however many controls report.
        // A page that is touched again after another one gets a second entry, so an interleaved
        // order fails the comparison.
        if (order.empty() || order.back() != page) order.push_back(page);
    };
    // Each page's first control that every initialisation changes, left in another state before.
    gBusy = true;
    p.atis.txtATIScode.SetText("123");
    p.weather.txtDTagName[0].SetText("STALE");
    p.idPages.txtGMMSI.SetText("123");
    // The handlers are attached after the stale texts are set, so setting those texts records
    // nothing and the list starts with the first page that InitControls changes.
    p.usable.cmbUsableTot[0].onStateChanged = [&](Control&) { touched("usable"); };
    p.common.cmbCommonTXPo.onStateChanged = [&](Control&) { touched("common"); };
    p.dsc.cmbUsableDsc[0].onStateChanged = [&](Control&) { touched("dsc"); };
    p.atis.txtATIScode.onStateChanged = [&](Control&) { touched("atis"); };
    p.MSFlexGrid1.onChanged = [&](ListGrid::Change, int, int) { touched("channel grid"); };
    p.channel.cmbScramble.onStateChanged = [&](Control&) { touched("channel"); };
    p.weather.txtDTagName[0].onStateChanged = [&](Control&) { touched("weather"); };
    p.idPages.MSFlexGrid2.onChanged = [&](ListGrid::Change, int, int) { touched("id grid"); };
    p.idPages.txtGMMSI.onStateChanged = [&](Control&) { touched("id entry"); };
    p.InitControls();
    gBusy = false;
    EXPECT_EQ(order, (std::vector<std::string>{"usable", "common", "dsc", "atis", "channel grid", "channel",
                                               "weather", "id grid", "id entry"}));
    // Nothing of the old data keeps the focus.
    host.focus.MoveTo(p.channel.txtCTag);
    // This run adds to the order list again, which no longer matters because the list has been
    // compared already.
    p.InitControls();
    EXPECT_EQ(host.focus.Focused(), nullptr);
}

TEST_F(PageSetTest, EachProcedureShowsItsPage) {
    struct Case {
        std::function<void(PageSet&)> show;
        Panel panel;
    };
    // Setup names and list keys come in mixed case, "usable" beside "Common" and "pw" beside "PU",
    // so the procedures have to accept both.
    const Case cases[] = {
        {[](PageSet& p) { p.ShowGeneralPanel(); }, Panel::General},
        {[](PageSet& p) { p.ShowSetupPanel("usable"); }, Panel::Usable},
        {[](PageSet& p) { p.ShowSetupPanel("Common"); }, Panel::Common},
        {[](PageSet& p) { p.ShowSetupPanel("DSC"); }, Panel::DSC},
        {[](PageSet& p) { p.ShowSetupPanel("atis"); }, Panel::ATIS},
        {[](PageSet& p) { p.channelList.ShowProgramRootPanel(); }, Panel::Grey},
        {[](PageSet& p) { p.channelList.ShowDscRootPanel(); }, Panel::Grey},
        {[](PageSet& p) { p.channelList.ShowChannelList("PU"); }, Panel::B},
        {[](PageSet& p) { p.channelList.ShowChannelList("pw"); }, Panel::D},
        {[](PageSet& p) { p.channelList.ShowExpChannelList(true); }, Panel::B},
        {[](PageSet& p) { p.channel.DispP_CH(gChUsa[32]); }, Panel::C},
        {[](PageSet& p) { p.channel.DispExpChannelChild("E 3", false); }, Panel::C},
        {[](PageSet& p) { p.idPages.ShowIdList("SM"); }, Panel::E},
        {[](PageSet& p) { p.idPages.ShowMemoryIdEntry("SM 1"); }, Panel::G},
        {[](PageSet& p) { p.idPages.ShowGroupIdEntry("SG 1"); }, Panel::G},
    };
    for (const Case& c : cases) {
        // Two panels start enabled, so a procedure that only switches its own panel on leaves a
        // wrong one enabled and fails. For the General and C cases one of the two is the page
        // itself and must end enabled.
        host.enabled = {{Panel::General, true}, {Panel::C, true}};
        const int disabled = host.disableAllCount;
        c.show(*pages);
        // The counter runs on through the loop, so it is compared with its value before the call.
        // A procedure may disable the panels more than once.
        EXPECT_GT(host.disableAllCount, disabled) << static_cast<int>(c.panel);
        EXPECT_EQ(host.front, c.panel);
        for (const auto& [panel, on] : host.enabled)
            EXPECT_EQ(on, panel == c.panel) << static_cast<int>(panel);
    }
    // A key that names no setup page shows nothing.
    const int disabled = host.disableAllCount;
    // An unknown name must leave the page now shown as it is, so not even the panels may be
    // disabled.
    pages->ShowSetupPanel("Other");
    EXPECT_EQ(host.disableAllCount, disabled);
}

// A channel page of an LMR channel that is on, complete but for the receive frequency typed.
void ShowLmrChannel(PageSet& p, FakePageHost& host) {
    gSetup.UsableGroup[3].Usable = true;
    gChExp[1].Enable = gChExp[1].LmrExp = true;
    gChExp[1].Rxfreq = 150;
    // The display text must be filled here: a later test blanks it to get the message about an
    // incomplete channel, and the other tests count on a single message.
    gChExp[1].CHDisplayL = "01";
    // The selected key names the same channel as the call below, so the tree and the page agree on
    // the record being edited.
    host.selectedKey = "L 1";
    p.channel.DispExpChannelChild("L 1", true);
}

TEST_F(PageSetTest, TheShownPageDecidesWhatIsChecked) {
    PageSet& p = *pages;
    struct Case {
        const char* name;
        std::function<TextBox&(PageSet&)> page;  // shows a page, gives its checked box
        std::string refusedText;
        std::string title;
    };
    // Each case shows a page, returns the box that page checks, and gives a text the check refuses
    // together with the title of its message box.
    const Case cases[] = {
        {"channel page",
         [this](PageSet& s) -> TextBox& {
             ShowLmrChannel(s, host);
             return s.channel.txtCRF;
         },
         "1", "Rx frequency"},
        {"directory entry",
         [this](PageSet& s) -> TextBox& {
             gMemoryId[1].Mmsid = "1234567890";  // entry 1, in use
             host.selectedKey = "SM 1";
             s.idPages.ShowMemoryIdEntry("SM 1");
             return s.idPages.txtGMMSI;
         },
         "12345", "Individual Directory MMSI"},
        {"DSC page",
         [](PageSet& s) -> TextBox& {
             s.ShowSetupPanel("DSC");
             return s.dsc.txtUserMMSI;
         },
         "12345", "User MMSI"},
        {"ATIS page",
         [](PageSet& s) -> TextBox& {
             s.ShowSetupPanel("ATIS");
             return s.atis.txtATIScode;
         },
         "123", "ATISNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBox& box = c.page(p);
        Type(box, c.refusedText);
        // The case stops here if typing did not mark the field as edited, since the refusal below
        // is meant for an edited field.
        ASSERT_TRUE(host.fieldEdited);
        // Both records are emptied for each case, so the counts below are this case's own: one box
        // after the first check, two after the second.
        prompter.boxes.clear();
        focusShown.clear();
        EXPECT_FALSE(p.ValidateActiveControl());
        ASSERT_EQ(prompter.boxes.size(), size_t(1));
        EXPECT_EQ(prompter.boxes[0].text, "Data Error!!");
        EXPECT_EQ(prompter.boxes[0].title, c.title);
        // The refused field gets the focus back and stays edited: the next command refuses it again.
        EXPECT_EQ(focusShown, std::vector<Control*>{&box});
        EXPECT_TRUE(host.fieldEdited);
        EXPECT_FALSE(p.ValidateActiveControl());
        EXPECT_EQ(prompter.boxes.size(), size_t(2));
        // Another page shown: the field is no longer the shown page's, and nothing is checked.
        host.enabled[host.front] = false;
        // Panel B belongs to none of the four cases, so the focused and still edited box now lies
        // on a page that is not shown.
        host.enabled[Panel::B] = true;
        EXPECT_TRUE(p.ValidateActiveControl());
        // Clears the edited mark and the focus, so the refused field of this case cannot affect
        // the next one.
        host.fieldEdited = false;
        host.focus.Reset();
    }
}

TEST_F(PageSetTest, TheAvailableChannelGroupPageComesFirst) {
    PageSet& p = *pages;
    ShowLmrChannel(p, host);
    Type(p.channel.txtCRF, "1");
    // With the group page enabled too, its own check decides: it refuses nothing.
    host.enabled[Panel::Usable] = true;
    EXPECT_TRUE(p.ValidateActiveControl());
    EXPECT_TRUE(prompter.boxes.empty());
    // The check that passed changed neither the typed text nor its edited state, so the channel
    // page refuses it again as soon as the group page is off.
    host.enabled[Panel::Usable] = false;
    EXPECT_FALSE(p.ValidateActiveControl());
    EXPECT_EQ(prompter.boxes.size(), size_t(1));
    // The DSC page checks its user MMSI only on its first tab.
    p.ShowSetupPanel("DSC");
    Type(p.dsc.txtUserMMSI, "12345");
    // Tabs count from zero, so 1 is the second tab. The same short MMSI passes there and is
    // refused once tab 0 is back.
    p.dsc.tbsDSC_Click(1);
    EXPECT_TRUE(p.ValidateActiveControl());
    p.dsc.tbsDSC_Click(0);
    EXPECT_FALSE(p.ValidateActiveControl());
}

TEST_F(PageSetTest, AnIncompleteLmrChannelIsRefusedAfterItsFieldsMessage) {
    PageSet& p = *pages;
    ShowLmrChannel(p, host);
    gChExp[1].CHDisplayL = "";
    // The page is displayed a second time so that its controls take over the blanked display text;
    // the first call showed the complete channel.
    p.channel.DispExpChannelChild("L 1", true);
    Type(p.channel.txtCRF, "1");
    EXPECT_FALSE(p.ValidateActiveControl());
    // Two boxes in a fixed order: the field's own message under the field's title, then the one
    // for the whole channel under the program's title.
    ASSERT_EQ(prompter.boxes.size(), size_t(2));
    EXPECT_EQ(prompter.boxes[0].title, "Rx frequency");
    EXPECT_EQ(prompter.boxes[1].text, "Data Error!!\r\nPlease input correct data.");
    EXPECT_EQ(prompter.boxes[1].title, gAppTitle);
}

TEST_F(PageSetTest, StartupStepsAndLayout) {
    PageSet& p = *pages;
    p.HideStartupControls();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(p.usable.txtUsable[i].Visible());
    EXPECT_FALSE(p.common.cmbCommonRotary.Visible());
    // With gDebugMode on, Command1 is expected to show although the frame stays hidden.
    gDebugMode = true;
    p.ApplyExpansionFrameVisibility();
    EXPECT_FALSE(p.expansion.expandFrame.Visible());
    EXPECT_TRUE(p.expansion.Command1.Visible());
    EXPECT_FALSE(gTitleColGrid[0].Title.empty());
    EXPECT_EQ(gTitleColGrid[0].Title, gTitleColPrint[0].Title);

    // The four strips take the full width given, 7000, but keep a height of 1320 each. The third
    // starts at 2640 and the last ends at 5280, so the given height of 6000 does not stretch them.
    p.SizePictUsable(7000, 6000);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.usable.pictUsableChild[i].Geometry(), (Twips{0, 1320 * i, 7000, 1320}));
    p.SizePictCommon(6500, 5000);
    // The common page has one child, which takes the whole area, unlike the strips above.
    EXPECT_EQ(p.common.pictCommonChild.Geometry(), (Twips{0, 0, 6500, 5000}));
    p.InitPanelBorders();
    EXPECT_FALSE(p.atis.pictATISKiller.Visible());
    EXPECT_FALSE(p.atis.tbsATIS.visible);
}

}  // namespace
}  // namespace pages
