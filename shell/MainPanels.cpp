// The page panels of the main window: their creation, the rule that only the page in front is enabled
// and the preparation at every data initialisation.
#include "pages/PageSet.h"
#include "shell/Logo.h"
#include "shell/MainWindow.h"
#include "shell/SplitterHandle.h"

namespace {

QWidget* NewLine(QWidget* parent, const char* name, QColor color) {
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    // A plain QWidget paints no background of its own; without this flag the palette colour set
    // below would not show.
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, color);
    line->setPalette(pal);
    return line;
}

// The grid's look and its rows come from the grid model the pages attach (MainPages.cpp).
QTableView* NewGrid(QWidget* parent, const char* name) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    return grid;
}

}  // namespace

// The panel belongs to its Qt parent, which deletes it. The styled frame set here lasts on a page
// only until InitPanelBorders removes it.
QFrame* MainWindow::NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);  // a panel in front hides the ones behind it
    return panel;
}

// Needs the central widget that CreateTree sets, and must run before BindPages and ConnectSignals,
// which work on the grids made here.
void MainWindow::CreatePanels() {
    QWidget* client = centralWidget();
    imgSplitter = new SplitterHandle(client);
    imgSplitter->onDown = [this](double x) { imgSplitter_MouseDown(x); };
    imgSplitter->onMove = [this](double x) { imgSplitter_MouseMove(x); };
    imgSplitter->onUp = [this](double x) { imgSplitter_MouseUp(x); };
    pictData = NewPanel(client, "pictData");
    pictData->setFrameShape(QFrame::NoFrame);
    // Qt stacks a new child above its earlier siblings, so these four edge lines lie over pictData
    // and must be created after it.
    linData = {NewLine(client, "linT", QColor(224, 224, 224)), NewLine(client, "linB", QColor(128, 128, 128)),
               NewLine(client, "linL", QColor(255, 255, 255)), NewLine(client, "linR", QColor(64, 64, 64))};
    picSplitter = NewLine(client, "picSplitter", QColor(128, 128, 128));
    // Qt shows a child together with its parent unless it was hidden explicitly, so the bar would
    // otherwise appear with the window.
    picSplitter->hide();

    pictGeneral = NewPanel(pictData, "pictGeneral");
    pictLogo = new QLabel(pictGeneral);
    pictLogo->setObjectName("pictLogo");
    // The label gets its size before it has a picture: FormResize sets the pixmap later, once the
    // window is enabled and the label still hidden.
    pictLogo->resize(LogoSize());

    pictUsable = NewPanel(pictData, "pictUsable");
    pictCommon = NewPanel(pictData, "pictCommon");
    pictDSC = NewPanel(pictData, "pictDSC");
    tbsDSC = new QTabBar(pictDSC);
    tbsDSC->setObjectName("tbsDSC");
    pictATIS = NewPanel(pictData, "pictATIS");
    tbsATIS = new QTabBar(pictATIS);
    tbsATIS->setObjectName("tbsATIS");
    pictGrey = NewPanel(pictData, "pictGrey");
    pictB = NewPanel(pictData, "pictB");
    MSFlexGrid1 = NewGrid(pictB, "MSFlexGrid1");
    pictC = NewPanel(pictData, "pictC");
    linC = {NewLine(pictC, "linCT", QColor(224, 224, 224)), NewLine(pictC, "linCB", QColor(128, 128, 128)),
            NewLine(pictC, "linCL", QColor(255, 255, 255)), NewLine(pictC, "linCR", QColor(64, 64, 64))};
    pictD = NewPanel(pictData, "pictD");
    pictE = NewPanel(pictData, "pictE");
    MSFlexGrid2 = NewGrid(pictE, "MSFlexGrid2");
    pictG = NewPanel(pictData, "pictG");
    expandFrame = NewPanel(pictData, "expandFrame");
    pictExpand = NewPanel(pictData, "pictExpand");
    expandFrame->hide();  // until the load shows it in the expansion mode
    pictExpand->hide();
}

// The set that DisableAllPanels and InitPanelBorders work on. Each entry must be a QFrame, because
// InitPanelBorders casts without a check. expandFrame and pictExpand are left out, so they keep
// their frame and their enabled state.
std::vector<QWidget*> MainWindow::PagePanels() const {
    return {pictGeneral, pictUsable, pictCommon, pictDSC, pictATIS, pictGrey,
            pictB,       pictC,      pictD,      pictE,   pictG};
}

QFrame* MainWindow::PanelOf(pages::Panel p) const {
    switch (p) {
        case pages::Panel::General:
            return pictGeneral;
        case pages::Panel::Usable:
            return pictUsable;
        case pages::Panel::Common:
            return pictCommon;
        case pages::Panel::DSC:
            return pictDSC;
        case pages::Panel::ATIS:
            return pictATIS;
        case pages::Panel::Grey:
            return pictGrey;
        case pages::Panel::B:
            return pictB;
        case pages::Panel::C:
            return pictC;
        case pages::Panel::D:
            return pictD;
        case pages::Panel::E:
            return pictE;
        case pages::Panel::G:
            return pictG;
    }
    // Reached only by a value that matches no case; the general page then stands in, so the result
    // is not null once the panels exist.
    return pictGeneral;
}

void MainWindow::ShowDscTab(bool visible) {
    // pages_ is still null while the constructor's factory builds the page set; a call in that
    // time skips the page's part.
    if (pages_) pages_->dsc.ShowDscTab(visible);
    FollowPages();
}

void MainWindow::HideAtisTab() {
    if (pages_) pages_->atis.HideAtisTab();
    FollowPages();
}

void MainWindow::DisableAllPanels() {
    ShowDscTab(false);
    HideAtisTab();
    // This loop comes last, so the pages end up disabled whatever the two calls above changed.
    for (QWidget* panel : PagePanels()) panel->setEnabled(false);
}

bool MainWindow::IsPanelEnabled(const QWidget* panel) const {
    // Looks at the panel's own state, leaving out its ancestors. While FormLoad has the whole
    // window disabled, isEnabled() would be false for every page, yet a page not disabled itself
    // still counts as enabled here. Null gives false.
    return panel && panel->isEnabledTo(panel->parentWidget());
}

void MainWindow::InitPanelBorders() {
    // The frames inside the pages are drawn without a border from the start.
    for (QWidget* panel : PagePanels()) static_cast<QFrame*>(panel)->setFrameShape(QFrame::NoFrame);
    SizePictUsable();
    SizePictCommon();
    // pages_ is used without a test here, so the page set must exist before this method is called.
    pages_->InitPanelBorders();
    FollowPages();
}
