// Every page of the main window's data area on one host, and the page procedures the window calls: what
// the load and every new data set do to the pages, the page each tree node shows, and the check of the
// focused field that every command runs first.
#pragma once

#include <memory>
#include <string>

#include "model/Records.h"
#include "pages/PageHost.h"
#include "pages/channels/ChannelGrid.h"
#include "pages/channels/ChannelPage.h"
#include "pages/channels/WeatherPage.h"
#include "pages/setup/AtisPage.h"
#include "pages/setup/CommonPage.h"
#include "pages/setup/DscPage.h"
#include "pages/setup/ExpansionFrame.h"
#include "pages/setup/IdDirectoryPages.h"
#include "pages/setup/UsablePage.h"

namespace pages {

class PageSet {
  public:
    explicit PageSet(PageHost& host);
    PageSet(const PageSet&) = delete;
    PageSet& operator=(const PageSet&) = delete;

    PageHost& Host() const { return host_; }

    // The pages, each with its root frame for the window's panel of the same name.
    ListGrid MSFlexGrid1;  // the channel list grid of pictB
    WeatherPage weather;
    ChannelPage channel;
    ChannelListPage channelList;
    UsablePage usable;
    CommonPage common;
    DscPage dsc;
    AtisPage atis;
    IdDirectoryPages idPages;  // pictE with MSFlexGrid2, and pictG
    ExpansionFrame expansion;

    // The load's steps on page controls: the status names and the rotary beep row hidden; the
    // band-expansion frame shown only in the expansion mode, its help button only in service mode.
    void HideStartupControls();
    void ApplyExpansionFrameVisibility();

    // Every new data set, with gBusy set: every page's lists, captions and values made again.
    void InitControls();
    void InitSetupPanels();
    // The pages' part of the panel preparation that follows InitControls: the first tab pages in front,
    // the ATIS tab strip and killer group hidden.
    void InitPanelBorders();
    // The rows of the Available CH Group page, and the Common Setup page's inner panel, laid out in a page
    // of the given size (twips).
    void SizePictUsable(int width, int height);
    void SizePictCommon(int width, int height);

    // The page procedures of the tree's nodes that belong to no one page; the others are the pages' own
    // (channelList.ShowChannelList, channel.DispP_CH, idPages.ShowIdList, ...).
    void ShowGeneralPanel();
    void ShowSetupPanel(const std::string& key);  // "Usable", "Common", "DSC", "ATIS" (any case)

    // The check of the focused field of the shown page, before every command: the page that is enabled
    // decides, the Available CH Group page first, then the directory entry, the DSC page's first tab, the
    // ATIS page's first tab and the channel page. A refused field gets the focus back. True when the
    // command may go on.
    bool ValidateActiveControl();

  private:
    PageHost& host_;
};

// The program's pages, as the main window asks for them.
std::unique_ptr<PageSet> MakePageSet(PageHost& host);

}  // namespace pages
