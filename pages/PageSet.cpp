#include "pages/PageSet.h"

#include "model/TextChars.h"
#include "platform/HelpService.h"

namespace pages {

namespace {

// The help the pages open: whatever help service is installed when a topic is asked for.
class InstalledHelp : public HelpService {
  public:
    void ShowTopic(int contextId) override { TheHelpService().ShowTopic(contextId); }
    void CloseAll() override { TheHelpService().CloseAll(); }
};

// One forwarder without state, made on first use and kept until the program ends, so the reference
// given to expansion outlives the page set.
HelpService& PagesHelp() {
    static InstalledHelp help;
    return help;
}

}  // namespace

// Members are built in the order the class declares them, so MSFlexGrid1 and weather exist before
// channelList takes them. host_ is declared last, which is why the pages get the parameter and not
// the member.
PageSet::PageSet(PageHost& host)
    : weather(host),
      channel(host),
      channelList(host, MSFlexGrid1, weather),
      usable(host),
      common(host),
      dsc(host),
      atis(host),
      idPages(host),
      expansion(host, PagesHelp()),
      host_(host) {}

void PageSet::HideStartupControls() {
    usable.HideStartupControls();
    common.HideStartupControls();
}

void PageSet::ApplyExpansionFrameVisibility() {
    expansion.ApplyStartupVisibility();
}

void PageSet::InitControls() {
    // The controls of the old data are gone as far as the user is concerned: none keeps the focus.
    host_.Focus().Reset();
    InitSetupPanels();
    channelList.InitChannelGrid();
    channel.InitChannelPanel();
    weather.InitWxPanel();
    idPages.InitIdGrid();
    idPages.ClearIdEntry();
}

void PageSet::InitSetupPanels() {
    usable.InitUsablePanel();
    common.InitCommonPanel();
    dsc.InitDscPanel();
    atis.InitAtisPanel();
}

void PageSet::InitPanelBorders() {
    dsc.pictDSCChild[0].ZOrderFront();
    atis.pictATISChild[0].ZOrderFront();
    atis.pictATISKiller.SetVisible(false);
    atis.HideAtisTab();
}

// The frame gets its size first because the layout call after it takes none.
void PageSet::SizePictUsable(int width, int height) {
    usable.pictUsable.SetGeometry({0, 0, width, height});
    usable.SizePictUsable();
}

void PageSet::SizePictCommon(int width, int height) {
    common.pictCommon.SetGeometry({0, 0, width, height});
    common.SizePictCommon();
}

void PageSet::ShowGeneralPanel() {
    host_.DisableAllPanels();
    host_.BringToFront(Panel::General);
    host_.SetPanelEnabled(Panel::General, true);
}

void PageSet::ShowSetupPanel(const std::string& key) {
    const std::string k = ToUpperAscii(key);
    if (k == "USABLE") {
        usable.ShowUsablePanel();
    } else if (k == "COMMON") {
        common.ShowCommonPanel();
    } else if (k == "DSC") {
        // No tree node has this key or "ATIS" (the README's "What it does not do"): neither page is shown.
        dsc.ShowDscPanel();
    } else if (k == "ATIS") {
        atis.ShowAtisPanel();
    }
}

// Only the first match is checked. With no match, such as the general page or a DSC page on
// another tab, the command may go on.
bool PageSet::ValidateActiveControl() {
    bool ok = true;
    if (host_.IsPanelEnabled(Panel::Usable)) {
        ok = usable.ValidateUsablePage();
    } else if (host_.IsPanelEnabled(Panel::G)) {
        ok = idPages.ValidateIdEntryPage();
    } else if (host_.IsPanelEnabled(Panel::DSC) && dsc.pictDSCChild[0].Enabled()) {
        ok = dsc.ValidateDscPage();
    } else if (host_.IsPanelEnabled(Panel::ATIS) && atis.pictATISChild[0].Enabled()) {
        ok = atis.ValidateAtisPage();
    } else if (host_.IsPanelEnabled(Panel::C)) {
        ok = channel.ValidateChannelPage();
    }
    // A command started from the tree or the toolbar leaves the refused field where the user must mend it.
    FocusModel& focus = host_.Focus();
    if (!ok && focus.Focused() && focus.showFocus) focus.showFocus(*focus.Focused());
    return ok;
}

std::unique_ptr<PageSet> MakePageSet(PageHost& host) {
    return std::make_unique<PageSet>(host);
}

}  // namespace pages
