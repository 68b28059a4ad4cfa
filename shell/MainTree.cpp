// The settings tree of the main window: its build from the records, the status suffixes, selection by
// key, the activation of a node with its validation, the page dispatch and the grid drill-down.
#include <QHeaderView>
#include <unordered_map>

#include "shell/MainWindow.h"
#include "shell/TreeRules.h"
#include "shell/Validation.h"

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
    BuildTree();
    UpdateGroupNodeText();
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
    if (QTreeWidgetItem* node = SelectedNode()) tvTreeView_NodeClick(node);
}

void MainWindow::SelectTreeNode(const std::string& key) {
    QTreeWidgetItem* node = FindNode(key);
    if (!node) return;
    SelectNodeQuietly(node);
    tvTreeView_NodeClick(node);
}

void MainWindow::tvTreeView_NodeClick(QTreeWidgetItem* node) {
    SetStatusText(1, kTreeHint);
    const int index = NodeIndex(SelectedNode());
    if (index == mSelectedNodeIndex) return;
    if (ValidateActiveControl()) {
        mSelectedNodeIndex = index;
        ShowNodePanel(node);
    } else if (QTreeWidgetItem* previous = NodeAt(mSelectedNodeIndex)) {
        SelectNodeQuietly(previous);
    }
}

void MainWindow::tvTreeView_Click() {
    SetStatusText(1, kTreeHint);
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
            pages_->ShowProgramRootPanel();
            break;
        case PageProc::ExpList:
            pages_->ShowExpChannelList(call.isLmr);
            break;
        case PageProc::Setup:
            pages_->ShowSetupPanel(call.key);
            break;
        case PageProc::ChannelList:
            pages_->ShowChannelList(call.key);
            break;
        case PageProc::MarineChannel: {
            std::vector<ChannelRec>& table = call.table == MarineTable::Usa    ? gChUsa
                                             : call.table == MarineTable::Intl ? gChInt
                                                                               : gChCan;
            // A number outside the table skips the page; the hint and the flag are still handled.
            if (call.record >= 0 && call.record < static_cast<long>(table.size()))
                pages_->DispP_CH(table[call.record]);
            break;
        }
        case PageProc::ExpChannel:
            pages_->DispExpChannelChild(call.key, call.isLmr);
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
    // A page procedure that fails is passed over; the hint and the flag are handled all the same.
    try {
        RunPageProcedure(call);
    } catch (...) {
    }
    SetStatusText(1, kTreeHint);
    mDataChanged = kept;
}

int MainWindow::GetSelectedExpChannelNo() const {
    return ::GetSelectedExpChannelNo(NodeKey(SelectedNode()));
}

void MainWindow::MSFlexGrid1_DblClick() {
    const std::string selected = NodeKey(SelectedNode());
    const int row = MSFlexGrid1->currentRow();
    QTableWidgetItem* cell = row >= 0 ? MSFlexGrid1->item(row, 0) : nullptr;
    const std::string label = cell ? cell->text().toStdString() : std::string();
    const std::optional<std::string> target = DrillDownTarget(selected, label, row, gChannelPlan);
    if (!target) return;
    QTreeWidgetItem* node = FindNode(*target);
    if (!node) return;
    SelectNodeQuietly(node);
    tvTreeView_NodeClick(node);
}
