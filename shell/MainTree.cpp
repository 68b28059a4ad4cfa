// The settings tree of the main window: its build from the records, the status suffixes, selection by
// key, the activation of a node with its validation, the page dispatch and the grid drill-down.
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "pages/PageSet.h"
#include "pages/channels/qt/ChannelGridModel.h"
#include "pages/fields/Hints.h"
#include "shell/MainPageHost.h"
#include "shell/MainWindow.h"
#include "shell/TreeRules.h"

namespace {

constexpr int kIndexRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;

}  // namespace

void MainWindow::CreateTree() {
    auto* central = new QWidget(this);
    central->setObjectName("frmMainClient");
    setCentralWidget(central);
    tvTreeView = new QTreeWidget(central);
    tvTreeView->setObjectName("tvTreeView");
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    tvTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    tvTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvTreeView->setExpandsOnDoubleClick(true);
    tvTreeView->header()->setStretchLastSection(false);
    tvTreeView->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

int MainWindow::NodeIndex(const QTreeWidgetItem* node) {
    return node ? node->data(0, kIndexRole).toInt() : 0;
}

std::string MainWindow::NodeKey(const QTreeWidgetItem* node) {
    return node ? node->data(0, kKeyRole).toString().toStdString() : std::string();
}

QTreeWidgetItem* MainWindow::NodeAt(int index) const {
    return index >= 1 && index <= NodeCount() ? nodes_[index - 1] : nullptr;
}

QTreeWidgetItem* MainWindow::FindNode(const std::string& key) const {
    for (QTreeWidgetItem* n : nodes_) {
        if (NodeKey(n) == key) return n;
    }
    return nullptr;
}

QTreeWidgetItem* MainWindow::SelectedNode() const {
    const QList<QTreeWidgetItem*> selected = tvTreeView->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void MainWindow::BuildTree() {
    const bool wasSelecting = programSelecting_;
    programSelecting_ = true;  // emptying the tree is no choice of the user
    tvTreeView->setUpdatesEnabled(false);
    tvTreeView->clear();
    nodes_.clear();
    refusedChoice_ = refusedReturn_ = nullptr;
    QFont bold = tvTreeView->font();
    bold.setBold(true);
    tvTreeView->setFont(bold);
    tvTreeView->setFrameShape(QFrame::NoFrame);
    tvTreeView->setRootIsDecorated(true);
    QPalette pal = tvTreeView->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    tvTreeView->setPalette(pal);

    const TreeBuild build = BuildTreeNodes(gData, gModelType, gChannelPlan);
    mGroupNodeIndex = build.groupNodeIndex;
    nodes_.reserve(build.nodes.size());
    // The nodes are put together outside the tree and handed to it at once: the tree's model then
    // announces one insertion instead of one per channel.
    std::unordered_map<std::string, QTreeWidgetItem*> byKey;
    QList<QTreeWidgetItem*> roots;
    for (const TreeNodeSpec& entry : build.nodes) {
        QTreeWidgetItem* parent = nullptr;
        if (!entry.parentKey.empty()) {
            auto it = byKey.find(entry.parentKey);
            parent = it == byKey.end() ? nullptr : it->second;
        }
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem();
        if (!parent) roots.append(item);
        byKey.emplace(entry.key, item);
        item->setText(0, QString::fromStdString(entry.text));
        item->setData(0, kKeyRole, QString::fromStdString(entry.key));
        nodes_.push_back(item);
        item->setData(0, kIndexRole, NodeCount());
    }
    tvTreeView->addTopLevelItems(roots);
    tvTreeView->setUpdatesEnabled(true);
    programSelecting_ = wasSelecting;
}

double MainWindow::FixedNodesWidth() const {
    // The tree is made bold and without a frame when it is built, which may not have happened yet.
    QFont bold = tvTreeView->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const QStyle* style = tvTreeView->style();
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tvTreeView) + 1;
    // Room for the vertical scroll bar, which the channel lists bring.
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tvTreeView);
    const int rootLevel = tvTreeView->rootIsDecorated() ? 1 : 0;
    int widest = 0;
    // The root nodes and the pages under General: their texts do not depend on the data.
    for (const TreeNodeSpec& n : BuildTreeNodes(gData, gModelType, gChannelPlan).nodes) {
        if (!n.parentKey.empty() && n.parentKey != "General") continue;
        const int depth = n.parentKey.empty() ? 0 : 1;
        widest = std::max(widest, tvTreeView->indentation() * (depth + rootLevel) +
                                      fm.horizontalAdvance(QString::fromStdString(n.text)) + 2 * textMargin);
    }
    return PixelsToTwips(widest + scrollBar);
}

void MainWindow::UpdateGroupNodeText() {
    std::vector<std::string> texts;
    texts.reserve(nodes_.size());
    for (QTreeWidgetItem* n : nodes_) texts.push_back(n->text(0).toStdString());
    UpdateGroupNodeTexts(texts, mGroupNodeIndex, gSetup, gModelType);
    for (int g = 0; g < 4; ++g) {
        if (QTreeWidgetItem* n = NodeAt(mGroupNodeIndex[g])) {
            n->setText(0, QString::fromStdString(texts[mGroupNodeIndex[g] - 1]));
        }
    }
}

void MainWindow::RefreshTree() {
    if (deferTreeRefresh_) return;
    RebuildTreeKeepingNode(true);
    pages_->expansion.ShowExpandCode();
}

void MainWindow::RebuildTreeKeepingNode(bool showPage) {
    std::string key = NodeKey(SelectedNode());
    if (key.empty()) key = shownKey_;  // after a bare build: the node of the page on view
    BuildTree();
    UpdateGroupNodeText();
    QTreeWidgetItem* node = FindNode(key);
    if (!node) node = FindNode("General");
    // Kept by the program: no check runs, and the handlers of the page find their record through the
    // node again. Indexes change with a build; keys do not.
    SelectNodeQuietly(node);
    mSelectedNodeIndex = NodeIndex(node);
    // A node that is gone takes its page with it.
    if (showPage || NodeKey(node) != key) ShowNodePanel(node);
}

void MainWindow::SelectNodeQuietly(QTreeWidgetItem* node) {
    const bool was = programSelecting_;
    programSelecting_ = true;
    tvTreeView->setCurrentItem(node);
    programSelecting_ = was;
}

void MainWindow::OnTreeSelectionChanged() {
    // Only the user's choice activates a node here: the program's own selections run the activation
    // themselves or must not run it, and the current item Qt sets when the tree gets the focus is not a
    // selection at all.
    if (programSelecting_) return;
    QTreeWidgetItem* node = SelectedNode();
    if (!node) return;
    if (node == refusedChoice_) {
        // A key press selects its node twice; the second time is the same try, refused already.
        SelectNodeQuietly(refusedReturn_);
        return;
    }
    tvTreeView_NodeClick(node);
    if (SelectedNode() != node) {
        refusedChoice_ = node;
        refusedReturn_ = SelectedNode();
    }
}

void MainWindow::tvTreeView_Collapse(QTreeWidgetItem* node) {
    if (programSelecting_) return;
    QTreeWidgetItem* selected = SelectedNode();
    bool hidesSelection = false;
    for (QTreeWidgetItem* p = selected ? selected->parent() : nullptr; p && !hidesSelection; p = p->parent())
        hidesSelection = p == node;
    if (!hidesSelection) return;
    // The collapsed node is chosen instead of the node it hides, with the check of any change of node.
    SelectNodeQuietly(node);
    tvTreeView_NodeClick(node);
    // Refused, the node shown stays selected and comes into sight again.
    if (QTreeWidgetItem* back = SelectedNode(); back && back != node) {
        for (QTreeWidgetItem* p = back->parent(); p; p = p->parent()) p->setExpanded(true);
        tvTreeView->scrollToItem(back);
    }
}

void MainWindow::SelectTreeNode(const std::string& key) {
    QTreeWidgetItem* node = FindNode(key);
    if (!node) return;
    SelectNodeQuietly(node);
    tvTreeView_NodeClick(node);
}

void MainWindow::tvTreeView_NodeClick(QTreeWidgetItem* node) {
    SetStatusText(1, pages::kArrowsHint);
    QTreeWidgetItem* chosen = SelectedNode();
    const int index = NodeIndex(chosen);
    if (index == mSelectedNodeIndex) return;
    // The click that brought the focus here leaves the field through this check alone.
    const bool leaving = std::exchange(treeLeavePending_, false);
    // The field is checked as it was left: on the page shown, whose record is that of the node shown, so
    // that node is the selected one while the check runs. A tree built anew since may hold another node
    // at that index: then none is selected, and no record is touched.
    QTreeWidgetItem* previous = NodeAt(mSelectedNodeIndex);
    {
        // Selected for the check alone: the tree is not scrolled to it and back, which would draw the
        // whole tree again.
        const bool scrolls = tvTreeView->hasAutoScroll();
        tvTreeView->setAutoScroll(false);
        SelectNodeQuietly(previous && NodeKey(previous) == shownKey_ ? previous : nullptr);
        tvTreeView->setAutoScroll(scrolls);
    }
    // Accepted, the field is left before the next page comes; its Validate finds nothing edited any more
    // (or is one that the check of the page does not run).
    if (!ValidateActiveControl() || (leaving && !host_->Focus().Leave())) {
        // The selection goes back to the previous index; without one it stays on the node chosen.
        SelectNodeQuietly(previous ? previous : chosen);
        return;
    }
    SelectNodeQuietly(chosen);
    mSelectedNodeIndex = index;
    ShowNodePanel(node);
}

void MainWindow::tvTreeView_GotFocus(Qt::FocusReason reason) {
    switch (reason) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            // The tree had the focus before a window, a box or a menu took it: nothing is left now. A box
            // of a check gives the focus back this way, before the check has decided.
            break;
        case Qt::MouseFocusReason:
            // The focus moves before the tree sees the press. A press that chooses another node checks
            // the field in the node click, once; any other press leaves it when the press is over.
            treeLeavePending_ = true;
            QTimer::singleShot(0, this, [this] {
                if (std::exchange(treeLeavePending_, false)) LeaveFieldForTree();
            });
            break;
        default:
            LeaveFieldForTree();
            break;
    }
    if (tvTreeView->hasFocus()) SetStatusText(1, pages::kArrowsHint);
}

void MainWindow::LeaveFieldForTree() {
    if (tearingDown_ || !tvTreeView->hasFocus()) return;
    host_->Focus().Leave();
}

void MainWindow::tvTreeView_Click() {
    SetStatusText(1, pages::kArrowsHint);
    const int index = NodeIndex(SelectedNode());
    if (index > 0 && index != mSelectedNodeIndex) {
        mSelectedNodeIndex = index;
        ShowNodePanel(NodeAt(index));
    }
}

void MainWindow::ShowSelectedNode() {
    mSelectedNodeIndex = NodeIndex(SelectedNode());
    ShowNodePanel(NodeAt(mSelectedNodeIndex));
}

void MainWindow::RunPageProcedure(const PageCall& call) {
    switch (call.proc) {
        case PageProc::General:
            pages_->ShowGeneralPanel();
            break;
        case PageProc::ProgramRoot:
            pages_->channelList.ShowProgramRootPanel();
            break;
        case PageProc::ExpList:
            pages_->channelList.ShowExpChannelList(call.isLmr);
            break;
        case PageProc::Setup:
            pages_->ShowSetupPanel(call.key);
            break;
        case PageProc::ChannelList:
            pages_->channelList.ShowChannelList(call.key);
            break;
        case PageProc::MarineChannel: {
            std::vector<ChannelRec>* table = gData.MarineTable(call.group);
            // A number outside the table skips the page; the hint and the flag are still handled.
            if (table && call.record >= 0 && call.record < static_cast<long>(table->size()))
                pages_->channel.DispP_CH((*table)[call.record]);
            break;
        }
        case PageProc::ExpChannel:
            pages_->channel.DispExpChannelChild(call.key, call.isLmr);
            break;
        case PageProc::DscRoot:
            pages_->channelList.ShowDscRootPanel();
            break;
        case PageProc::IdList:
            pages_->idPages.ShowIdList(call.key);
            break;
        case PageProc::MemoryIdEntry:
            pages_->idPages.ShowMemoryIdEntry(call.key);
            break;
        case PageProc::GroupIdEntry:
            pages_->idPages.ShowGroupIdEntry(call.key);
            break;
    }
}

void MainWindow::ShowNodePanel(QTreeWidgetItem* node) {
    if (isMinimized()) return;
    const bool kept = mDataChanged;
    std::optional<std::string> key, parentKey;
    if (node) {
        key = NodeKey(node);
        if (node->parent()) parentKey = NodeKey(node->parent());
    }
    const PageCall call = DispatchNode(key, parentKey);
    shownKey_ = key.value_or(std::string());
    // A page procedure that fails is passed over; the hint and the flag are handled all the same.
    try {
        RunPageProcedure(call);
    } catch (...) {
    }
    FollowPages();
    pages_->expansion.ShowExpandCode();
    SetStatusText(1, pages::kArrowsHint);
    mDataChanged = kept;
}

int MainWindow::GetSelectedExpChannelNo() const {
    return ::GetSelectedExpChannelNo(NodeKey(SelectedNode()));
}

void MainWindow::MSFlexGrid1_DblClick() {
    const std::string selected = NodeKey(SelectedNode());
    // The grid's own row: the titles are the view's header, so view row 0 is grid row 1.
    const int row = grid1Model_->GridRow(MSFlexGrid1->currentIndex());
    const std::string label = pages_->MSFlexGrid1.TextMatrix(row, 0);
    const std::optional<std::string> target = DrillDownTarget(selected, label, row, gChannelPlan);
    if (!target) return;
    QTreeWidgetItem* node = FindNode(*target);
    if (!node) return;
    SelectNodeQuietly(node);
    tvTreeView_NodeClick(node);
}

void MainWindow::MSFlexGrid2_DblClick() {
    const int row = grid2Model_->GridRow(MSFlexGrid2->currentIndex());
    const std::optional<std::string> target = DirectoryDrillDownTarget(NodeKey(SelectedNode()), row);
    if (!target) return;
    QTreeWidgetItem* node = FindNode(*target);
    if (!node) return;
    SelectNodeQuietly(node);
    tvTreeView_NodeClick(node);
}
