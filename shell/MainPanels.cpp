// The page panels of the main window: their creation, the rule that only the page in front is enabled,
// the preparation at every data initialisation and the two arrangements of the channel page.
#include <QHeaderView>

#include "shell/Logo.h"
#include "shell/MainWindow.h"
#include "shell/SplitterHandle.h"

namespace {

void SetTwipGeometry(QWidget* w, const TwipRect& r) {
    w->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
                   TwipsToPixels(r.height));
}

QWidget* NewLine(QWidget* parent, const char* name, QColor color) {
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, color);
    line->setPalette(pal);
    return line;
}

QLineEdit* NewBox(QWidget* parent, const char* name, const TwipRect& r, int maxLength, bool centred) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    if (centred) box->setAlignment(Qt::AlignCenter);
    SetTwipGeometry(box, r);
    return box;
}

QTableWidget* NewGrid(QWidget* parent, const char* name) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    // Row 0 is the grid's header row, as in the system's grids: row n of a list is its entry n.
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    return grid;
}

}  // namespace

QFrame* MainWindow::NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);  // a panel in front hides the ones behind it
    return panel;
}

void MainWindow::CreatePanels() {
    QWidget* client = centralWidget();
    imgSplitter = new SplitterHandle(client);
    imgSplitter->onDown = [this](double x) { imgSplitter_MouseDown(x); };
    imgSplitter->onMove = [this](double x) { imgSplitter_MouseMove(x); };
    imgSplitter->onUp = [this](double x) { imgSplitter_MouseUp(x); };
    pictData = NewPanel(client, "pictData");
    pictData->setFrameShape(QFrame::NoFrame);
    linData = {NewLine(client, "linT", QColor(224, 224, 224)), NewLine(client, "linB", QColor(128, 128, 128)),
               NewLine(client, "linL", QColor(255, 255, 255)), NewLine(client, "linR", QColor(64, 64, 64))};
    picSplitter = NewLine(client, "picSplitter", QColor(128, 128, 128));
    picSplitter->hide();

    pictGeneral = NewPanel(pictData, "pictGeneral");
    pictLogo = new QLabel(pictGeneral);
    pictLogo->setObjectName("pictLogo");
    pictLogo->resize(LogoSize());

    pictUsable = NewPanel(pictData, "pictUsable");
    for (int i = 0; i < 4; ++i) {
        pictUsableChild[i] = NewPanel(pictUsable, "pictUsableChild");
        pictUsableChild[i]->setProperty("index", i);
    }

    pictCommon = NewPanel(pictData, "pictCommon");
    pictCommonChild = NewPanel(pictCommon, "pictCommonChild");
    pictCommonNMEA = NewPanel(pictCommonChild, "pictCommonNMEA");
    SetTwipGeometry(pictCommonNMEA, {120, 2520, 5655, 975});
    pictCommonWeater = NewPanel(pictCommonChild, "pictCommonWeater");
    SetTwipGeometry(pictCommonWeater, {120, 3600, 5655, 735});

    pictDSC = NewPanel(pictData, "pictDSC");
    tbsDSC = new QTabBar(pictDSC);
    tbsDSC->setObjectName("tbsDSC");
    pictATIS = NewPanel(pictData, "pictATIS");
    tbsATIS = new QTabBar(pictATIS);
    tbsATIS->setObjectName("tbsATIS");
    tbsATIS->addTab("Common");
    tbsATIS->addTab("CallSign");
    for (int i = 0; i < 2; ++i) {
        pictATISChild[i] = NewPanel(pictATIS, "pictATISChild");
        pictATISChild[i]->setProperty("index", i);
    }
    pictATISKiller = NewPanel(pictATIS, "pictATISKiller");

    pictGrey = NewPanel(pictData, "pictGrey");
    pictB = NewPanel(pictData, "pictB");
    MSFlexGrid1 = NewGrid(pictB, "MSFlexGrid1");

    pictC = NewPanel(pictData, "pictC");
    txtCN = {NewBox(pictC, "txtCN", {360, 960, 495, 360}, 3, true),
             NewBox(pictC, "txtCN", {960, 960, 495, 360}, 2, true)};
    txtCN[0]->setProperty("index", 0);
    txtCN[1]->setProperty("index", 1);
    txtCRF = NewBox(pictC, "txtCRF", {2100, 960, 1035, 360}, 8, false);
    txtCTF = NewBox(pictC, "txtCTF", {3720, 960, 1035, 360}, 8, false);
    pictCC = NewPanel(pictC, "pictCC");
    SetTwipGeometry(pictCC, {360, 1560, 5655, 3195});
    linC = {NewLine(pictC, "linCT", QColor(224, 224, 224)), NewLine(pictC, "linCB", QColor(128, 128, 128)),
            NewLine(pictC, "linCL", QColor(255, 255, 255)), NewLine(pictC, "linCR", QColor(64, 64, 64))};
    pictCCC1 = NewPanel(pictCC, "pictCCC1");
    pictCCC2 = NewPanel(pictCC, "pictCCC2");
    pictCCC3 = NewPanel(pictCC, "pictCCC3");
    pictCCC4 = NewPanel(pictCC, "pictCCC4");
    pictCCC5 = NewPanel(pictCC, "pictCCC5");
    pictCCC5Child = NewPanel(pictCCC5, "pictCCC5Child");
    chkCScan = new QCheckBox("Scan Memory", pictCCC5);
    chkCScan->setObjectName("chkCScan");
    ApplyChannelGeometry(ChannelPageGeometry{});

    pictD = NewPanel(pictData, "pictD");
    pictE = NewPanel(pictData, "pictE");
    MSFlexGrid2 = NewGrid(pictE, "MSFlexGrid2");
    pictG = NewPanel(pictData, "pictG");
    pictGG = NewPanel(pictG, "pictGG");
}

std::vector<QWidget*> MainWindow::PagePanels() const {
    return {pictGeneral, pictUsable, pictCommon, pictDSC, pictATIS, pictGrey,
            pictB,       pictC,      pictD,      pictE,   pictG};
}

void MainWindow::ShowDscTab(bool visible) {
    tbsDSC->setVisible(visible);
    for (QFrame* child : pictDSCChild) child->setVisible(visible);
}

void MainWindow::HideAtisTab(bool) {
    tbsATIS->setVisible(false);
}

void MainWindow::DisableAllPanels() {
    ShowDscTab(false);
    HideAtisTab();
    for (QWidget* panel : PagePanels()) panel->setEnabled(false);
}

void MainWindow::ShowPanel(QWidget* panel) {
    DisableAllPanels();
    panel->raise();
    panel->setEnabled(true);
}

bool MainWindow::IsPanelEnabled(const QWidget* panel) const {
    return panel && panel->isEnabledTo(panel->parentWidget());
}

void MainWindow::InitPanelBorders() {
    auto noBorder = [](QFrame* f) {
        if (f) f->setFrameShape(QFrame::NoFrame);
    };
    noBorder(pictGeneral);
    noBorder(pictUsable);
    for (QFrame* f : pictUsableChild) noBorder(f);
    SizePictUsable();
    for (QFrame* f : {pictCommon, pictCommonChild, pictCommonNMEA, pictCommonWeater}) noBorder(f);
    SizePictCommon();
    noBorder(pictDSC);
    for (QFrame* f : pictDSCChild) noBorder(f);
    if (!pictDSCChild.empty()) pictDSCChild[0]->raise();
    noBorder(pictATIS);
    for (QFrame* f : pictATISChild) noBorder(f);
    noBorder(pictATISKiller);
    pictATISChild[0]->raise();
    pictATISKiller->hide();
    tbsATIS->hide();
    for (QFrame* f : {pictGrey, pictB, pictC, pictCC, pictCCC1, pictCCC2, pictCCC3, pictCCC4, pictCCC5,
                      pictCCC5Child, pictD, pictE, pictG, pictGG}) {
        noBorder(f);
    }
}

ChannelPageGeometry MainWindow::ChannelGeometry() const {
    auto twips = [](const QWidget* w) {
        const QRect g = w->geometry();
        return TwipRect{PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()),
                        PixelsToTwips(g.height())};
    };
    ChannelPageGeometry g;
    g.ccc1 = twips(pictCCC1);
    g.ccc2 = twips(pictCCC2);
    g.ccc3 = twips(pictCCC3);
    g.ccc4 = twips(pictCCC4);
    g.ccc5 = twips(pictCCC5);
    g.ccc5Child = twips(pictCCC5Child);
    g.scan = twips(chkCScan);
    return g;
}

void MainWindow::ApplyChannelGeometry(const ChannelPageGeometry& g) {
    SetTwipGeometry(pictCCC1, g.ccc1);
    SetTwipGeometry(pictCCC2, g.ccc2);
    SetTwipGeometry(pictCCC3, g.ccc3);
    SetTwipGeometry(pictCCC4, g.ccc4);
    SetTwipGeometry(pictCCC5, g.ccc5);
    SetTwipGeometry(pictCCC5Child, g.ccc5Child);
    SetTwipGeometry(chkCScan, g.scan);
}

void MainWindow::SizeControlspictC(bool editable) {
    const ChannelArrangement a = ArrangeChannelPage(editable, gModelType, ChannelGeometry());
    for (QLineEdit* box : {txtCN[0], txtCN[1], txtCRF, txtCTF}) {
        box->setReadOnly(a.boxesLocked);
        QPalette pal = box->palette();
        // The window background for an editable box, the button face for a locked one.
        pal.setColor(QPalette::Base, QPalette().color(a.boxesLocked ? QPalette::Button : QPalette::Base));
        box->setPalette(pal);
    }
    pictCCC4->setVisible(a.ccc4Shown);
    pictCCC2->setVisible(a.ccc2Shown);
    pictCCC3->setVisible(a.ccc3Shown);
    ApplyChannelGeometry(ApplyArrangement(a, ChannelGeometry()));
}
