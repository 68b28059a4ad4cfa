// The main window (frmMain): the settings tree on the left, one page at a time on the right, the menus,
// the toolbar and the status bar. It owns the form-level state the pages and commands share. Its
// procedures are spread over several files: the window and its life cycle (MainWindow.cpp), menus and
// toolbar (MainMenus.cpp), new data (MainNewData.cpp), tree and dispatch (MainTree.cpp), page panels
// (MainPanels.cpp), the pages in the panels (MainPages.cpp), layout (MainLayout.cpp), file commands
// (MainFiles.cpp), Destination menu (MainDestinations.cpp) and help (MainHelp.cpp).
#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/Destinations.h"
#include "pages/PageHost.h"
#include "platform/SettingsStore.h"
#include "platform/UiYield.h"
#include "shell/LayoutRules.h"
#include "shell/ReportProcedures.h"
#include "shell/TreeRules.h"

class GridWheel;
class SplitterHandle;
class MainPageHost;
namespace pages {
class ChannelGridModel;
class Control;
class Frame;
class FormBinding;
class PageSet;
}  // namespace pages

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    struct Services {
        SettingsStore& store;
        UiYield& ui;
        std::filesystem::path programFolder;
    };
    // The pages of the data area, made on the window's host; empty: the program's own pages.
    using PagesFactory = std::function<std::unique_ptr<pages::PageSet>(pages::PageHost&)>;

    explicit MainWindow(Services services, PagesFactory pages = {},
                        std::unique_ptr<ReportProcedures> reports = nullptr);
    ~MainWindow() override;

    // Life cycle.
    void FormLoad();
    void FormPaint();
    bool IsLoaded() const { return loaded_; }

    // New data and File New.
    void InitNewData(bool rebuildDestinations);
    void UpdateCaption();
    void mnuFileNew_Click();
    void Timer1_Timer();
    QTimer Timer1;

    // Menus and toolbar.
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFilePrint_Click();
    void mnuFilePrintToFile_Click();
    void mnuFileExit_Click();
    void mnuEditModel1_Click();
    void mnuTransferProgram_Click();
    void mnuTransferRead_Click();
    void mnuDestinationChild_Click(int index);
    void mnuHelpAbout_Click();
    void tbToolBar_ButtonClick(const std::string& key);
    void UpdateModelMenuChecks();

    // File commands.
    void OpenDataFile();
    void SaveDataFile(bool useCurrentName);
    void SaveFileAs(const std::string& path);
    std::string AskOpenDatFileName();
    std::string AskSaveDatFileName(const std::string& initialName);
    std::string AskOpenHexFileName(const std::string& initialName);
    std::string AskSaveHexFileName(const std::string& initialName);
    enum class FileDialogKind { kOpen, kSave };
    std::string AskFileName(FileDialogKind kind, const char* filter,
                            const std::optional<std::string>& initialName);
    void ExportHexImage();
    void ImportHexImage();

    // Destination menu.
    void BuildDestinationMenu();
    void SelectDestination(int index);
    DestinationMenu& Destinations() { return destinations_; }

    // Settings tree and navigation. Node indexes are 1-based in the order of adding.
    void BuildTree();
    void UpdateGroupNodeText();
    // The tree built again from the records, keeping its node: the node of the key selected before, or
    // "General" when the new tree has none, is selected and current and its page is shown again.
    void RefreshTree();
    // The same; without showPage the page on view stays as it is, unless its node is gone.
    void RebuildTreeKeepingNode(bool showPage);
    void SelectTreeNode(const std::string& key);
    void ShowSelectedNode();
    void ShowNodePanel(QTreeWidgetItem* node);
    void tvTreeView_NodeClick(QTreeWidgetItem* node);
    void tvTreeView_Click();
    // A branch collapsed by the user: when it hides the selected node, the collapsed node is chosen.
    void tvTreeView_Collapse(QTreeWidgetItem* node);
    // The tree got the keyboard focus: the page control that had it is left, unless the focus only comes
    // back after a window or a menu, or a click on another node checks the field itself.
    void tvTreeView_GotFocus(Qt::FocusReason reason);
    void MSFlexGrid1_DblClick();
    void MSFlexGrid2_DblClick();
    int GetSelectedExpChannelNo() const;
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    QTreeWidgetItem* NodeAt(int index) const;  // nullptr outside 1 .. NodeCount
    QTreeWidgetItem* FindNode(const std::string& key) const;
    static int NodeIndex(const QTreeWidgetItem* node);
    static std::string NodeKey(const QTreeWidgetItem* node);
    QTreeWidgetItem* SelectedNode() const;

    // Page panels.
    void DisableAllPanels();
    void InitPanelBorders();
    void ShowDscTab(bool visible);
    void HideAtisTab();
    // A panel's own enabled flag, whatever its window's state.
    bool IsPanelEnabled(const QWidget* panel) const;
    std::vector<QWidget*> PagePanels() const;
    // The widgets inside a panel are made the first time it comes to the front, one of them is asked for,
    // or the window is idle after its first frame, whichever comes first: they are not in that frame.
    void MakePanelWidgets(const QWidget* panel);
    QFrame* PanelOf(pages::Panel p) const;
    // The widget that shows a page control; nullptr for a control no panel shows. When the widgets of
    // its panel are not made yet, they are made first.
    QWidget* WidgetOf(const pages::Control& c);
    pages::Control* ControlOf(const QObject* widget) const;
    // The window's own widgets on the pages (the DSC and ATIS tab strips, the directory grid's help topic)
    // show the state their pages keep.
    void FollowPages();

    // Layout.
    void SizeControls(double& x);
    void SizeControls2(double x);
    void SizePictUsable();
    void SizePictCommon();
    WindowMetrics Metrics() const;
    // The tree's width, in twips, that shows the nodes whose texts do not depend on the data whole in the
    // tree's font, with room for its vertical scroll bar.
    double FixedNodesWidth() const;
    void imgSplitter_MouseDown(double x);
    void imgSplitter_MouseMove(double x);
    void imgSplitter_MouseUp(double x);

    // Help.
    void InitHelp();
    void ShowHelpFor(QWidget* widget);

    // Status bar panels 1-3.
    void SetStatusText(int panel, const QString& text);
    QString StatusText(int panel) const;

    // The check of the focused field of the shown page that every command runs first.
    bool ValidateActiveControl();

    GridWheel& Wheel() { return *wheel_; }
    pages::PageSet& Pages() { return *pages_; }
    const std::filesystem::path& ProgramFolder() const { return services_.programFolder; }
    SettingsStore& Store() { return services_.store; }
    // Hourglass pointer on or off; idempotent, as the system's screen pointer is.
    void SetHourglass(bool on);
    bool Hourglass() const { return hourglass_; }
    bool TransferRunning() const { return transferRunning_; }
    // What the two Transfer commands and the DSC page's Clear open: the transfer dialog, modal, in mode 0
    // read, 1 program or 2 clear; it reports a read's or program's success in gTransferDone. Replaceable for
    // tests.
    using TransferRunner = std::function<void(QWidget* parent, int mode)>;
    void SetTransferRunner(TransferRunner runner) { transferRunner_ = std::move(runner); }
    // The transfer dialog in a mode, modal; the Transfer commands and the DSC page's Clear open it.
    void RunTransfer(int mode);

    // Form-level state.
    bool mDataChanged = false;
    bool mFieldEdited = false;
    int mSelectedNodeIndex = -1;
    std::array<int, 4> mGroupNodeIndex{};
    bool mSplitterMoving = false;

    // Menus.
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFilePrintToFile = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuEditModel = nullptr;
    QAction* mnuEditModel1 = nullptr;
    QMenu* mnuTransfer = nullptr;
    QAction* mnuTransferProgram = nullptr;
    QAction* mnuTransferRead = nullptr;
    QMenu* mnuDestination = nullptr;
    std::array<QAction*, 11> mnuDestinationChild{};
    QMenu* mnuOptions = nullptr;
    QMenu* mnuOptionsSerialPort = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // Toolbar (buttons in their order, positions 1-12) and status bar.
    QToolBar* tbToolBar = nullptr;
    std::array<QAction*, 12> tbButtons{};
    QAction* ToolbarButton(const std::string& key) const;
    std::array<QLabel*, 3> sbPanels{};

    // Tree, splitter and page area.
    QTreeWidget* tvTreeView = nullptr;
    SplitterHandle* imgSplitter = nullptr;
    QWidget* picSplitter = nullptr;
    QFrame* pictData = nullptr;
    std::array<QWidget*, 4> linData{};  // linT, linB, linL, linR

    // Page panels and the frames inside them.
    QFrame* pictGeneral = nullptr;
    QLabel* pictLogo = nullptr;
    // The pages' own controls (pages/) are shown inside these panels; the panels and the tab strips are
    // the window's.
    QFrame* pictUsable = nullptr;
    QFrame* pictCommon = nullptr;
    QFrame* pictDSC = nullptr;
    QTabBar* tbsDSC = nullptr;
    QFrame* pictATIS = nullptr;
    QTabBar* tbsATIS = nullptr;
    QFrame* pictGrey = nullptr;
    QFrame* pictB = nullptr;
    QTableView* MSFlexGrid1 = nullptr;
    QFrame* pictC = nullptr;
    std::array<QWidget*, 4> linC{};  // linCT, linCB, linCL, linCR around the channel page's pictCC
    QFrame* pictD = nullptr;
    QFrame* pictE = nullptr;
    QTableView* MSFlexGrid2 = nullptr;
    QFrame* pictG = nullptr;
    QFrame* expandFrame = nullptr;  // the band-expansion frame, shown only in the expansion mode
    QFrame* pictExpand = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Construction of the widgets.
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateTree();
    void CreatePanels();
    QFrame* NewPanel(QWidget* parent, const char* name);
    void BindPages();
    // After a frame, the widgets of the next panel that has none yet, one panel per turn of the event loop.
    void QueuePanelWidgets();
    void MakeNextPanelWidgets();
    // Every control the pages show in the panels, widgets made or not.
    void ForEachPageControl(const std::function<void(pages::Control&)>& visit) const;
    void ConnectSignals();

    // The window's handlers.
    bool FormUnload();
    void FormResize();
    bool FormKeyDown(QKeyEvent* event);
    bool PreviewKey(QObject* watched, QEvent* event);
    void OnFocusChanged(QWidget* old, QWidget* now);
    void OnTreeSelectionChanged();
    // The page control that had the focus is left for the tree (Validate, then LostFocus), when the tree
    // still has the focus.
    void LeaveFieldForTree();
    void SyncDestinationMenu();
    void RunPageProcedure(const PageCall& call);
    void ApplyLayout(const MainLayout& l, bool placeGeneralAndSetupPages);
    void PlaceLines(const std::array<QWidget*, 4>& lines, const FrameLines& f, double dx, double dy);
    void StoreWindowPosition();
    void SelectNodeQuietly(QTreeWidgetItem* node);
    void FillPortMenu();
    // The channel page's option area and the lines that frame it.
    void PlaceChannelOptions(const MainLayout& l, bool keepTopAndHeight);
    // Whether the user may act on a page's controls: its panel is the one shown.
    bool PageShown(const QWidget* panel) const;

    Services services_;
    std::unique_ptr<MainPageHost> host_;
    std::unique_ptr<pages::PageSet> pages_;
    // Declared after the pages, so they go before the pages' controls and grids.
    std::vector<std::unique_ptr<pages::FormBinding>> bindings_;
    struct PendingWidgets {  // the widgets of a panel not made yet
        QWidget* panel;
        const pages::Frame* root;  // the page shown in the panel; nullptr for a grid
        std::function<void()> make;
    };
    std::vector<PendingWidgets> pendingWidgets_;
    std::vector<pages::Frame*> pageRoots_;
    bool pendingQueued_ = false;
    std::unique_ptr<pages::ChannelGridModel> grid1Model_, grid2Model_;
    std::unique_ptr<ReportProcedures> reports_;
    GridWheel* wheel_ = nullptr;
    QObject* serialPortMenu_ = nullptr;
    QObject* keyPreview_ = nullptr;
    TransferRunner transferRunner_;
    struct PreviewedKey {  // the key press being passed up the parents
        const QEvent* event = nullptr;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        bool operator==(const PreviewedKey&) const = default;
    };
    PreviewedKey previewedKey_;
    bool keyCommandRunning_ = false;     // the window's command of a key press runs
    bool releaseDuringCommand_ = false;  // and the key was released meanwhile
    DestinationMenu destinations_;
    std::vector<QTreeWidgetItem*> nodes_;  // node n at n - 1
    std::string dialogFileName_;           // the file name the dialogs keep from one use to the next
    std::string shownKey_;                 // the key of the node whose page was shown last
    bool loaded_ = false;
    bool hourglass_ = false;
    bool programSelecting_ = false;
    Qt::FocusReason treeFocusReason_ = Qt::OtherFocusReason;  // of the tree's last focus-in
    bool treeLeavePending_ = false;  // a click brought the focus to the tree; the field is not left yet
    // The node whose choice was refused in the user's present try (one key or mouse press in the tree),
    // and the node the selection went back to.
    QTreeWidgetItem* refusedChoice_ = nullptr;
    QTreeWidgetItem* refusedReturn_ = nullptr;
    bool deferTreeRefresh_ = false;  // while new data are built: the tree is built once at their end
    bool transferRunning_ = false;
    bool closing_ = false;
    bool tearingDown_ = false;  // the window is being destroyed: no page takes user input any more
    bool frameAdjusted_ = false;
    bool portMenuPending_ = false;  // the serial port list is still to be made, after the first frame
    bool portMenuQueued_ = false;
};
