// The main window's construction and life cycle: load, repaint, resize, the keys it sees before any
// control, and closing with the save prompt.
#include "shell/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "files/UserSettings.h"
#include "link/PortList.h"
#include "model/Models.h"
#include "model/Plans.h"
#include "pages/PageSet.h"
#include "pages/channels/qt/ChannelGridModel.h"
#include "pages/fields/Hints.h"
#include "pages/fields/qt/FormBinding.h"
#include "platform/HelpService.h"
#include "platform/Platform.h"
#include "platform/qt/DialogParent.h"
#include "shell/EventHook.h"
#include "shell/GridWheel.h"
#include "shell/Logo.h"
#include "shell/MainPageHost.h"
#include "shell/SplitterHandle.h"
#include "shell/ToolBarStyle.h"

#if __has_include("link/qt/SerialPortMenu.h")
#include "link/qt/SerialPortMenu.h"
#define KM_HAVE_SERIAL_PORT_MENU 1
#endif

namespace {

constexpr const char* kProductCode = "KM704";
constexpr const char* kAppTitle = "PC Program for KV510 Series";
constexpr const char* kSettingsSection = "Settings";

}  // namespace

MainWindow::MainWindow(Services services, PagesFactory pagesFactory,
                       std::unique_ptr<ReportProcedures> reports)
    : services_(std::move(services)),
      reports_(reports ? std::move(reports) : std::make_unique<ReportProcedures>()),
      destinations_(services_.store, ThePrompter(), services_.programFolder,
                    DestinationMenu::Hooks{[this] { InitNewData(false); }, [this] { RefreshTree(); },
                                           [this] {
                                               SetHourglass(true);
                                               setEnabled(false);
                                               SelectTreeNode("General");
                                           }}) {
    setObjectName("frmMain");
    SetDialogParent(this);
    CreateMenus();
    CreateToolBar();
    tbToolBar->setStyle(new ToolBarStyle(tbToolBar));
    CreateStatusBar();
    CreateTree();
    CreatePanels();
    wheel_ = new GridWheel(this);
    host_ = std::make_unique<MainPageHost>(*this);
    pages_ = pagesFactory ? pagesFactory(*host_) : pages::MakePageSet(*host_);
    BindPages();
    Timer1.setSingleShot(true);
    Timer1.setInterval(0);
    ConnectSignals();
    // The design-time places: those of a window of the least width, until the window is first shown.
    ApplyLayout(ComputeMainLayout(ClampSplit(0.3 * kMinWindowWidth, kMinWindowWidth),
                                  {kMinWindowWidth, 6600, 420, 345}),
                true);
}

MainWindow::~MainWindow() {
    // The controls are destroyed after this window's own part: their signals must no longer reach it.
    if (keyPreview_) qApp->removeEventFilter(keyPreview_);
    QObject::disconnect(qApp, nullptr, this, nullptr);
    tvTreeView->disconnect(this);
    tvTreeView->removeEventFilter(this);
    tvTreeView->viewport()->removeEventFilter(this);
    for (QTableView* grid : {MSFlexGrid1, MSFlexGrid2}) {
        grid->disconnect(this);
        grid->verticalHeader()->disconnect(this);
        grid->removeEventFilter(this);
    }
    tbsDSC->disconnect(this);
    tbsATIS->disconnect(this);
    Timer1.stop();
    // The page widgets go before the pages' controls; a focus that moves while they go is no user's.
    tearingDown_ = true;
    bindings_.clear();
    grid1Model_.reset();
    grid2Model_.reset();
    SetHourglass(false);
}

void MainWindow::ConnectSignals() {
    connect(&Timer1, &QTimer::timeout, this, &MainWindow::Timer1_Timer);
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::OnFocusChanged);
    connect(tvTreeView, &QTreeWidget::itemSelectionChanged, this, &MainWindow::OnTreeSelectionChanged);
    connect(tvTreeView, &QTreeWidget::itemCollapsed, this, &MainWindow::tvTreeView_Collapse);
    tvTreeView->installEventFilter(this);
    tvTreeView->viewport()->installEventFilter(this);
    // A double click on a row opens it, on its cells or on its first cell in the row header alike.
    for (QTableView* grid : {MSFlexGrid1, MSFlexGrid2}) {
        const auto open = [this, grid] {
            grid == MSFlexGrid1 ? MSFlexGrid1_DblClick() : MSFlexGrid2_DblClick();
        };
        connect(grid, &QAbstractItemView::doubleClicked, this, open);
        connect(grid->verticalHeader(), &QHeaderView::sectionDoubleClicked, this, open);
        grid->installEventFilter(this);
    }
}

void MainWindow::FormLoad() {
    setEnabled(false);
    SetHourglass(true);
    pictLogo->hide();
    gProductCode = kProductCode;
    gAppTitle = kAppTitle;
    mnuEditModel1->setText("&KV510 Series");
    LoadModelSetting(services_.store);
    LoadBandExpansionCodes(services_.store);
    UpdateModelMenuChecks();
    tbButtons[8]->setVisible(false);
    tbButtons[11]->setVisible(false);
    pages_->HideStartupControls();

#ifdef KM_HAVE_SERIAL_PORT_MENU
    // Listing the ports takes long and the first frame does not show them: the SerialPort submenu is
    // made right after that frame (or when the Options menu opens first). The stored port is read now.
    portMenuPending_ = true;
    connect(mnuOptions, &QMenu::aboutToShow, this, &MainWindow::FillPortMenu);
#else
    mnuOptionsSerialPort->addAction("(not exist)")->setEnabled(false);
#endif
    LoadComPortSetting(services_.store);
    gRetryCount = 1;

    imgSplitter->move(TwipsToPixels(kInitialSplit), imgSplitter->y());
    resize(InitialWidthPx(FixedNodesWidth()), kInitialHeightPx);
    // Setting the size lays the window out at once, as the resize handler does, so the pages prepared by
    // the new data below get their places.
    layout()->activate();
    FormResize();
    InitChannelPlan();
    LoadWxPlan();
    InitNewData(true);
    mDataChanged = false;
    InitHelp();
    pages_->ApplyExpansionFrameVisibility();
    for (auto [panel, frame] : {std::pair{expandFrame, &pages_->expansion.expandFrame},
                                {pictExpand, &pages_->expansion.pictExpand}}) {
        if (frame->Visible()) MakePanelWidgets(panel);
        panel->setVisible(frame->Visible());
    }
    wheel_->HookGridWheel(MSFlexGrid1, 0);
    wheel_->HookGridWheel(MSFlexGrid2, 1);
    mDataChanged = false;

    SetHourglass(false);
    setEnabled(true);
    keyPreview_ = new EventHook([this](QObject* o, QEvent* e) { return PreviewKey(o, e); }, this);
    qApp->installEventFilter(keyPreview_);  // the window sees every key before its controls
    loaded_ = true;
    FormPaint();
}

void MainWindow::FormPaint() {
    gModelName = GetModelName();
    SetStatusText(3, QString::fromStdString(gModelName));
}

void MainWindow::paintEvent(QPaintEvent* event) {
    if (loaded_) FormPaint();
    QMainWindow::paintEvent(event);
    if (loaded_ && portMenuPending_ && !portMenuQueued_) {
        portMenuQueued_ = true;
        QTimer::singleShot(0, this, &MainWindow::FillPortMenu);
    }
    if (loaded_) QueuePanelWidgets();
}

void MainWindow::FillPortMenu() {
#ifdef KM_HAVE_SERIAL_PORT_MENU
    if (!portMenuPending_) return;
    portMenuPending_ = false;
    // The items, the list, the refresh at every opening, the stored port ticked.
    auto* portMenu = new SerialPortMenu(mnuOptionsSerialPort, services_.store, this);
    serialPortMenu_ = portMenu;
    portMenu->Init();
#endif
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (frameAdjusted_) return;
    frameAdjusted_ = true;
    // The sizes of the window are outer sizes, borders included.
    const int extraW = frameGeometry().width() - width();
    const int extraH = frameGeometry().height() - height();
    setMinimumSize(TwipsToPixels(kMinWindowWidth) - extraW, TwipsToPixels(kMinWindowHeight) - extraH);
    if (extraW > 0 || extraH > 0) {
        resize(InitialWidthPx(FixedNodesWidth()) - extraW, kInitialHeightPx - extraH);
        // The rows prepared by the load took the size before the borders were known.
        SizePictUsable();
        SizePictCommon();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void MainWindow::FormResize() {
    if (isMinimized()) return;
    const int minW = TwipsToPixels(kMinWindowWidth), minH = TwipsToPixels(kMinWindowHeight);
    const QRect outer = frameGeometry();
    if (outer.width() < minW || outer.height() < minH) {
        resize(width() + std::max(0, minW - outer.width()), height() + std::max(0, minH - outer.height()));
        return;  // the resize comes back here
    }
    double x = static_cast<float>(PixelsToTwips(outer.width()) * 0.3f);
    SizeControls(x);
    if (isEnabled() && pictLogo->isHidden()) {
        pictLogo->show();
        pictLogo->setPixmap(DrawLogo());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing_ || FormUnload()) {
        closing_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool MainWindow::FormUnload() {
    // Closing in the middle of a long operation or a transfer would pull the data away under it.
    if (gBusy || transferRunning_) return false;
    TheHelpService().CloseAll();
    if (mDataChanged) {
        const MsgResult answer = ThePrompter().Show("VRW data has changed.\r\nDo you want to save changes?",
                                                    gAppTitle, MsgIcon::Exclamation, MsgButtons::YesNoCancel);
        if (answer == MsgResult::Cancel) return false;
        if (answer == MsgResult::Yes) {
            if (!ValidateActiveControl()) return false;
            SaveDataFile(true);
            if (gErrorFlag || gAbortFlag) return false;
        }
    }
    Timer1.stop();
    gImage.fill(0);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it != this && (*it)->isVisible()) (*it)->close();
    }
    if (!isMinimized()) StoreWindowPosition();
    delete serialPortMenu_;
    serialPortMenu_ = nullptr;
    portMenuPending_ = false;
    wheel_->UnhookGridWheel(0);
    wheel_->UnhookGridWheel(1);
    return true;
}

void MainWindow::StoreWindowPosition() {
    const QRect r = frameGeometry();
    auto write = [this](const char* key, int px) {
        WriteUserSetting(services_.store, kSettingsSection, key,
                         std::to_string(static_cast<long>(PixelsToTwips(px))));
    };
    write("MainLeft", r.x());
    write("MainTop", r.y());
    write("MainWidth", r.width());
    write("MainHeight", r.height());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The reason of the move is known only here; the move is acted on once it is complete (focusChanged).
    if (watched == tvTreeView && event->type() == QEvent::FocusIn) {
        treeFocusReason_ = static_cast<QFocusEvent*>(event)->reason();
        return false;
    }
    // Every press in the tree is a try of its own.
    if ((watched == tvTreeView && event->type() == QEvent::KeyPress) ||
        (watched == tvTreeView->viewport() &&
         (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))) {
        refusedChoice_ = refusedReturn_ = nullptr;
    }
    if (watched == tvTreeView->viewport() && event->type() == QEvent::MouseButtonRelease) {
        tvTreeView_Click();
        return false;
    }
    if ((watched == MSFlexGrid1 || watched == MSFlexGrid2) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == MSFlexGrid1) {
                MSFlexGrid1_DblClick();
            } else {
                MSFlexGrid2_DblClick();
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::PreviewKey(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        // A release that comes while the press's own command runs (in the dialog it opened) does not end
        // that press: it still travels up the parents once the command returns.
        if (keyCommandRunning_) {
            releaseDuringCommand_ = true;
        } else {
            previewedKey_ = {};
        }
    }
    if (event->type() != QEvent::KeyPress) return false;
    // A key travels up the parents until one takes it; the window looks at it once, at the first. A
    // command run by the key may move the focus, so the same press is recognised by itself.
    auto* key = static_cast<QKeyEvent*>(event);
    const PreviewedKey seen{event, key->key(), key->modifiers()};
    if (seen == previewedKey_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (widget != first || widget->window() != this) return false;
    previewedKey_ = seen;
    keyCommandRunning_ = true;
    releaseDuringCommand_ = false;
    const bool taken = FormKeyDown(key);
    keyCommandRunning_ = false;
    // The release was seen already: the press ends once its delivery is over, so the next press, which
    // may reuse the event's memory, counts as new.
    if (releaseDuringCommand_) QTimer::singleShot(0, this, [this] { previewedKey_ = {}; });
    return taken;
}

bool MainWindow::FormKeyDown(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() == Qt::ControlModifier) {
        if (key == Qt::Key_F3) ExportHexImage();
        if (key == Qt::Key_F2) ImportHexImage();
    }
    if (key == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelpFor(QApplication::focusWidget());
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // No control receives Enter as a character: where Qt would type it (multi-line text, an editable
        // list's entry) it is dropped; elsewhere the key goes on to its own key handler.
        QWidget* target = QApplication::focusWidget();
        const bool types =
            qobject_cast<QTextEdit*>(target) || qobject_cast<QPlainTextEdit*>(target) ||
            qobject_cast<QComboBox*>(target) ||
            (qobject_cast<QLineEdit*>(target) && qobject_cast<QComboBox*>(target->parentWidget()));
        return types;
    }
    return false;
}

void MainWindow::OnFocusChanged(QWidget*, QWidget* now) {
    if (!now) return;
    if (now == tvTreeView) tvTreeView_GotFocus(treeFocusReason_);
    if (now == MSFlexGrid1 || now == MSFlexGrid2) SetStatusText(1, pages::kGridHint);
}

void MainWindow::SetHourglass(bool on) {
    if (on == hourglass_) return;
    hourglass_ = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void MainWindow::SetStatusText(int panel, const QString& text) {
    if (panel >= 1 && panel <= 3) sbPanels[panel - 1]->setText(text);
}

QString MainWindow::StatusText(int panel) const {
    return panel >= 1 && panel <= 3 ? sbPanels[panel - 1]->text() : QString();
}
