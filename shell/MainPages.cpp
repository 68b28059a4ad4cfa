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
    // The controls of a page take the focus moves the pages ask for from the start; their widgets come
    // later (MakePanelWidgets).
    auto page = [this](QFrame* panel, pages::Frame& root, std::function<bool()> shown,
                       std::function<void(pages::FormBinding&)> then = {}) {
        host_->Focus().Attach(root);
        pageRoots_.push_back(&root);
        pendingWidgets_.push_back({panel, &root, [this, panel, &root, shown, then] {
                                       bindings_.push_back(
                                           pages::BindForm(panel, root, host_->Focus(), shown));
                                       if (then) then(*bindings_.back());
                                   }});
    };
    auto inFront = [this](QFrame* panel) { return [this, panel] { return PageShown(panel); }; };
    auto tabOrder = [](std::vector<pages::Control*> order) {
        return [order](pages::FormBinding& b) { ChainTabOrder(b, order); };
    };
    page(pictC, pages_->channel.pictC, inFront(pictC), [this](pages::FormBinding&) {
        for (QWidget* line : linC) line->raise();  // the frame around the option area stays in sight
    });
    page(pictD, pages_->weather.pictD, inFront(pictD), tabOrder(pages_->weather.TabOrder()));
    page(pictUsable, pages_->usable.pictUsable, inFront(pictUsable), tabOrder(pages_->usable.TabOrder()));
    page(pictCommon, pages_->common.pictCommon, inFront(pictCommon), tabOrder(pages_->common.TabOrder()));
    // The tab pages lie on top of each other: the one in front hides the others. The tab strip stays on
    // top of them.
    auto tabPages = [this](std::vector<pages::Frame*> tabs) {
        return [this, tabs](pages::FormBinding& b) {
            for (pages::Frame* tab : tabs) {
                if (QWidget* w = b.WidgetOf(*tab)) w->setAutoFillBackground(true);
            }
            FollowPages();
        };
    };
    pages::DscPage& dsc = pages_->dsc;
    page(pictDSC, dsc.pictDSC, inFront(pictDSC),
         tabPages({&dsc.pictDSCChild[0], &dsc.pictDSCChild[1], &dsc.pictDSCChild[2]}));
    pages::AtisPage& atis = pages_->atis;
    page(pictATIS, atis.pictATIS, inFront(pictATIS),
         tabPages({&atis.pictATISChild[0], &atis.pictATISChild[1]}));
    page(pictE, pages_->idPages.pictE, inFront(pictE));
    page(pictG, pages_->idPages.pictG, inFront(pictG));
    // The band-expansion frame lies over the pages, shown only in the expansion mode.
    auto expansionShown = [this] { return !tearingDown_ && expandFrame->isVisible(); };
    pages::ExpansionFrame& expansion = pages_->expansion;
    page(expandFrame, expansion.expandFrame, expansionShown);
    page(pictExpand, expansion.pictExpand, expansionShown);
    expandFrame->setGeometry(pages::TwipsToPixelRect(expansion.expandFrame.Geometry()));
    pictExpand->setGeometry(pages::TwipsToPixelRect(expansion.pictExpand.Geometry()));

    // The grid models follow their grids from the start; the views take them when first needed.
    grid1Model_ = std::make_unique<pages::ChannelGridModel>(pages_->MSFlexGrid1);
    grid2Model_ = std::make_unique<pages::ChannelGridModel>(pages_->idPages.MSFlexGrid2);
    pendingWidgets_.push_back(
        {pictB, nullptr, [this] { pages::AttachChannelGrid(*MSFlexGrid1, *grid1Model_); }});
    pendingWidgets_.push_back(
        {pictE, nullptr, [this] { pages::AttachChannelGrid(*MSFlexGrid2, *grid2Model_); }});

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

void MainWindow::MakePanelWidgets(const QWidget* panel) {
    if (tearingDown_) return;
    for (;;) {
        const auto it = std::find_if(pendingWidgets_.begin(), pendingWidgets_.end(),
                                     [panel](const PendingWidgets& p) { return p.panel == panel; });
        if (it == pendingWidgets_.end()) return;
        // Off the list first: what it runs may ask for the panel's widgets again.
        const std::function<void()> make = std::move(it->make);
        pendingWidgets_.erase(it);
        make();
    }
}

void MainWindow::QueuePanelWidgets() {
    if (pendingQueued_ || pendingWidgets_.empty()) return;
    pendingQueued_ = true;
    QTimer::singleShot(0, this, &MainWindow::MakeNextPanelWidgets);
}

void MainWindow::MakeNextPanelWidgets() {
    pendingQueued_ = false;
    if (tearingDown_ || closing_ || pendingWidgets_.empty()) return;
    // One panel at a time, so the window answers the user in between.
    MakePanelWidgets(pendingWidgets_.front().panel);
    QueuePanelWidgets();
}

void MainWindow::FollowPages() {
    if (!pages_) return;
    MirrorTabStrip(tbsDSC, pages_->dsc.tbsDSC);
    MirrorTabStrip(tbsATIS, pages_->atis.tbsATIS);
    SetHelpContextId(MSFlexGrid2, pages_->idPages.gridHelpContext);
}

namespace {

void VisitControls(const pages::Frame& frame, const std::function<void(pages::Control&)>& visit) {
    for (pages::Control* c : frame.Children()) {
        visit(*c);
        if (c->Kind() == pages::ControlKind::Frame) VisitControls(static_cast<pages::Frame&>(*c), visit);
    }
}

}  // namespace

void MainWindow::ForEachPageControl(const std::function<void(pages::Control&)>& visit) const {
    for (const pages::Frame* root : pageRoots_) VisitControls(*root, visit);
}

QWidget* MainWindow::WidgetOf(const pages::Control& c) {
    for (const auto& b : bindings_) {
        if (QWidget* w = b->WidgetOf(c)) return w;
    }
    const pages::Control* top = &c;
    while (top->Parent()) top = top->Parent();
    const auto pending = std::find_if(pendingWidgets_.begin(), pendingWidgets_.end(),
                                      [top](const PendingWidgets& p) { return p.root == top; });
    if (pending == pendingWidgets_.end()) return nullptr;
    MakePanelWidgets(pending->panel);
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
