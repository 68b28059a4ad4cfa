// The pages inside the main window: each page's controls shown in its panel, the list grids on their grid
// models, the tab strips of the DSC and ATIS pages, and the check before a command.
#include <QSignalBlocker>
#include <algorithm>

#include "pages/PageSet.h"
#include "pages/channels/qt/ChannelGridModel.h"
#include "pages/fields/qt/FormBinding.h"
#include "pages/fields/qt/FormLook.h"
#include "shell/HelpContexts.h"
#include "shell/MainPageHost.h"
#include "shell/MainWindow.h"

namespace {

// The widgets of the controls follow each other in this order under Tab.
void ChainTabOrder(const pages::FormBinding& binding, const std::vector<pages::Control*>& order) {
    QWidget* previous = nullptr;
    for (const pages::Control* c : order) {
        QWidget* w = binding.WidgetOf(*c);
        if (!w) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void MirrorTabStrip(QTabBar* bar, const pages::TabStrip& strip) {
    const QSignalBlocker block(bar);
    bool same = bar->count() == static_cast<int>(strip.tabs.size());
    for (int i = 0; same && i < bar->count(); ++i) {
        same = bar->tabText(i) == QString::fromStdString(strip.tabs[i]);
    }
    if (!same) {
        while (bar->count() > 0) bar->removeTab(0);
        for (const std::string& tab : strip.tabs) bar->addTab(QString::fromStdString(tab));
    }
    if (strip.selected >= 0 && strip.selected < bar->count()) bar->setCurrentIndex(strip.selected);
    // The strip is as wide as its page at most; its tabs start at its left.
    QRect r = pages::TwipsToPixelRect(strip.geometry);
    if (QWidget* page = bar->parentWidget()) r.setWidth(std::min(r.width(), page->width() - r.x()));
    bar->setGeometry(r);
    bar->setVisible(strip.visible);
    bar->raise();
}

}  // namespace

bool MainWindow::PageShown(const QWidget* panel) const {
    return !tearingDown_ && IsPanelEnabled(panel);
}

void MainWindow::BindPages() {
    pages::FocusModel& focus = host_->Focus();
    auto bind = [this, &focus](QFrame* panel, pages::Frame& root, std::function<bool()> shown) {
        bindings_.push_back(pages::BindForm(panel, root, focus, std::move(shown)));
        return bindings_.back().get();
    };
    auto page = [this](QFrame* panel) { return [this, panel] { return PageShown(panel); }; };
    bind(pictC, pages_->channel.pictC, page(pictC));
    for (QWidget* line : linC) line->raise();  // the frame around the option area stays in sight
    ChainTabOrder(*bind(pictD, pages_->weather.pictD, page(pictD)), pages_->weather.TabOrder());
    ChainTabOrder(*bind(pictUsable, pages_->usable.pictUsable, page(pictUsable)), pages_->usable.TabOrder());
    ChainTabOrder(*bind(pictCommon, pages_->common.pictCommon, page(pictCommon)), pages_->common.TabOrder());
    bind(pictDSC, pages_->dsc.pictDSC, page(pictDSC));
    bind(pictATIS, pages_->atis.pictATIS, page(pictATIS));
    bind(pictE, pages_->idPages.pictE, page(pictE));
    bind(pictG, pages_->idPages.pictG, page(pictG));
    // The band-expansion frame lies over the pages, shown only in the expansion mode.
    auto expansionShown = [this] { return !tearingDown_ && expandFrame->isVisible(); };
    pages::ExpansionFrame& expansion = pages_->expansion;
    bind(expandFrame, expansion.expandFrame, expansionShown);
    bind(pictExpand, expansion.pictExpand, expansionShown);
    expandFrame->setGeometry(pages::TwipsToPixelRect(expansion.expandFrame.Geometry()));
    pictExpand->setGeometry(pages::TwipsToPixelRect(expansion.pictExpand.Geometry()));

    // The tab pages lie on top of each other: the one in front hides the others.
    for (pages::Frame* tab :
         {&pages_->dsc.pictDSCChild[0], &pages_->dsc.pictDSCChild[1], &pages_->dsc.pictDSCChild[2],
          &pages_->atis.pictATISChild[0], &pages_->atis.pictATISChild[1]}) {
        if (QWidget* w = WidgetOf(*tab)) w->setAutoFillBackground(true);
    }

    grid1Model_ = std::make_unique<pages::ChannelGridModel>(pages_->MSFlexGrid1);
    pages::AttachChannelGrid(*MSFlexGrid1, *grid1Model_);
    grid2Model_ = std::make_unique<pages::ChannelGridModel>(pages_->idPages.MSFlexGrid2);
    pages::AttachChannelGrid(*MSFlexGrid2, *grid2Model_);

    connect(tbsDSC, &QTabBar::currentChanged, this, [this](int i) {
        pages_->dsc.tbsDSC_Click(i);
        FollowPages();
    });
    connect(tbsATIS, &QTabBar::currentChanged, this, [this](int i) {
        pages_->atis.tbsATIS_Click(i);
        FollowPages();
    });
    FollowPages();
}

void MainWindow::FollowPages() {
    if (!pages_) return;
    MirrorTabStrip(tbsDSC, pages_->dsc.tbsDSC);
    MirrorTabStrip(tbsATIS, pages_->atis.tbsATIS);
    SetHelpContextId(MSFlexGrid2, pages_->idPages.gridHelpContext);
}

QWidget* MainWindow::WidgetOf(const pages::Control& c) const {
    for (const auto& b : bindings_) {
        if (QWidget* w = b->WidgetOf(c)) return w;
    }
    return nullptr;
}

pages::Control* MainWindow::ControlOf(const QObject* widget) const {
    for (const auto& b : bindings_) {
        if (pages::Control* c = b->ControlOf(widget)) return c;
    }
    return nullptr;
}

bool MainWindow::ValidateActiveControl() {
    return pages_->ValidateActiveControl();
}
