// The geometry of the main window: the full layout on a resize, the layout after a splitter drag, the
// drag itself and the fixed rows of two setup pages. The arithmetic is in LayoutRules; this file maps its
// twips onto the widgets.
#include <QMenuBar>
#include <QStatusBar>
#include <cmath>

#include "pages/PageSet.h"
#include "shell/MainWindow.h"
#include "shell/SplitterHandle.h"

namespace {

void SetTwipGeometry(QWidget* w, const TwipRect& r, double dy = 0) {
    w->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top + dy), TwipsToPixels(r.width),
                   TwipsToPixels(r.height));
}

TwipRect TwipGeometry(const QWidget* w) {
    const QRect g = w->geometry();
    return {PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()), PixelsToTwips(g.height())};
}

}  // namespace

WindowMetrics MainWindow::Metrics() const {
    const int menuHeight = menuBar()->isHidden() ? 0 : menuBar()->height();
    WindowMetrics m;
    m.width = PixelsToTwips(frameGeometry().width());
    m.clientHeight = PixelsToTwips(height() - menuHeight);
    // The toolbar strip is what lies between the menu bar and the client widget.
    m.toolbarHeight = PixelsToTwips(std::max(0, centralWidget()->y() - menuHeight));
    m.statusHeight = statusBar()->isHidden() ? 0 : PixelsToTwips(statusBar()->height());
    return m;
}

void MainWindow::PlaceLines(const std::array<QWidget*, 4>& lines, const FrameLines& f, double dx, double dy) {
    const std::array<TwipLine, 4> ends = {f.top, f.bottom, f.left, f.right};
    for (int i = 0; i < 4; ++i) {
        const TwipLine& l = ends[i];
        const int x1 = TwipsToPixels(l.x1 + dx), y1 = TwipsToPixels(l.y1 + dy);
        const int x2 = TwipsToPixels(l.x2 + dx), y2 = TwipsToPixels(l.y2 + dy);
        lines[i]->setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                              std::abs(y2 - y1) + 1);
    }
}

void MainWindow::ApplyLayout(const MainLayout& l, bool placeGeneralAndSetupPages) {
    // The layout's coordinates start below the menu bar, above the toolbar; the tree and the page area
    // lie in the client widget below the toolbar.
    const double dy = -Metrics().toolbarHeight;
    SetTwipGeometry(tvTreeView, l.tree, dy);
    SetTwipGeometry(imgSplitter, l.splitter, dy);
    SetTwipGeometry(pictData, l.data, dy);
    PlaceLines(linData, l.dataFrame, 0, dy);

    if (placeGeneralAndSetupPages) {
        SetTwipGeometry(pictGeneral, l.page);
        const QSize logo = pictLogo->size();
        SetTwipGeometry(pictLogo, PlaceLogo(l.page.width, l.page.height, PixelsToTwips(logo.width()),
                                            PixelsToTwips(logo.height())));
        pictLogo->resize(logo);
        SetTwipGeometry(pictUsable, l.page);
        SetTwipGeometry(pictCommon, l.page);
    }
    SetTwipGeometry(pictGrey, l.page);
    SetTwipGeometry(pictB, l.page);
    SetTwipGeometry(MSFlexGrid1, l.grid);
    SetTwipGeometry(pictC, l.page);
    PlaceChannelOptions(l, !placeGeneralAndSetupPages);
    SetTwipGeometry(pictD, l.page);
    // The pages no node leads to lie in the same place.
    for (QWidget* panel : {static_cast<QWidget*>(pictDSC), static_cast<QWidget*>(pictATIS),
                           static_cast<QWidget*>(pictE), static_cast<QWidget*>(pictG)}) {
        SetTwipGeometry(panel, l.page);
    }
    SetTwipGeometry(MSFlexGrid2, l.grid);
    if (picSplitter->isVisible()) picSplitter->raise();
}

void MainWindow::PlaceChannelOptions(const MainLayout& l, bool keepTopAndHeight) {
    // The option area is the channel page's own frame; the window gives it its place and draws the frame
    // lines around it.
    pages::Frame& cc = pages_->channel.pictCC;
    pages::Twips g = cc.Geometry();
    g.left = static_cast<int>(std::lround(l.channelOptions.left));
    g.width = static_cast<int>(std::lround(PixelsToTwips(pictC->width()) - 200));
    if (!keepTopAndHeight) {
        g.top = static_cast<int>(std::lround(l.channelOptions.top));
        g.height = static_cast<int>(std::lround(l.channelOptions.height));
    }
    cc.SetGeometry(g);
    const TwipRect r{static_cast<double>(g.left), static_cast<double>(g.top), static_cast<double>(g.width),
                     static_cast<double>(g.height)};
    PlaceLines(linC, PlaceFrameLines(FrameRect(r)), 0, 0);
}

void MainWindow::SizeControls(double& x) {
    const WindowMetrics m = Metrics();
    x = ClampSplit(x, m.width, FixedNodesWidth());
    ApplyLayout(ComputeMainLayout(x, m), true);
}

void MainWindow::SizeControls2(double x) {
    // Every page is laid out again: a page left at its old size would be cut off or leave a strip.
    ApplyLayout(ComputeMainLayout(x, Metrics()), true);
}

void MainWindow::imgSplitter_MouseDown(double) {
    SetTwipGeometry(picSplitter, SplitterBar(TwipGeometry(imgSplitter)));
    picSplitter->show();
    picSplitter->raise();
    mSplitterMoving = true;
}

void MainWindow::imgSplitter_MouseMove(double x) {
    if (!mSplitterMoving) return;
    const double left = ClampSplitterDrag(x + PixelsToTwips(imgSplitter->x()), Metrics().width);
    picSplitter->move(TwipsToPixels(left), picSplitter->y());
}

void MainWindow::imgSplitter_MouseUp(double) {
    SizeControls2(PixelsToTwips(picSplitter->x()));
    picSplitter->hide();
    mSplitterMoving = false;
}

void MainWindow::SizePictUsable() {
    pages_->SizePictUsable(static_cast<int>(PixelsToTwips(pictUsable->width())),
                           static_cast<int>(PixelsToTwips(pictUsable->height())));
}

void MainWindow::SizePictCommon() {
    pages_->SizePictCommon(static_cast<int>(PixelsToTwips(pictCommon->width())),
                           static_cast<int>(PixelsToTwips(pictCommon->height())));
}
