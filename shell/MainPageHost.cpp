#include "shell/MainPageHost.h"

#include <QApplication>

#include "model/State.h"
#include "pages/channels/TreeNodes.h"
#include "shell/MainWindow.h"

std::string MainPageHost::SelectedKey() const {
    return MainWindow::NodeKey(w_.SelectedNode());
}

void MainPageHost::MarkChannelNode(const std::string& key, bool marked) {
    QTreeWidgetItem* node = w_.FindNode(key);
    if (!node) return;
    const std::optional<std::string> text =
        pages::ChannelNodeText(pages::TreeKey(key), marked, gData, gModelType, gChannelPlan);
    // Without a text from ChannelNodeText the node keeps the one it has.
    if (text) node->setText(0, QString::fromStdString(*text));
}

void MainPageHost::RebuildTree() {
    // The page asking is the one on view and shows what it changed; shown again, it would lose the focus
    // the user gave it.
    w_.RebuildTreeKeepingNode(false);
}

void MainPageHost::UpdateGroupNodeText() {
    w_.UpdateGroupNodeText();
}

bool MainPageHost::TreeHasFocus() const {
    return QApplication::focusWidget() == w_.tvTreeView;
}

void MainPageHost::DisableAllPanels() {
    w_.DisableAllPanels();
}

void MainPageHost::BringToFront(pages::Panel p) {
    w_.MakePanelWidgets(w_.PanelOf(p));
    w_.PanelOf(p)->raise();
}

void MainPageHost::SetPanelEnabled(pages::Panel p, bool on) {
    // Turning a panel off makes no widgets; MakePanelWidgets returns at once when none are pending
    // for the panel.
    if (on) w_.MakePanelWidgets(w_.PanelOf(p));
    w_.PanelOf(p)->setEnabled(on);
    // A page shown has set its tab strip.
    w_.FollowPages();
}

bool MainPageHost::IsPanelEnabled(pages::Panel p) const {
    return w_.IsPanelEnabled(w_.PanelOf(p));
}

void MainPageHost::SetStatusText(int panel, const std::string& text) {
    w_.SetStatusText(panel, QString::fromStdString(text));
}

void MainPageHost::MarkDataChanged() {
    w_.mDataChanged = true;
}

bool MainPageHost::DataChanged() const {
    return w_.mDataChanged;
}

void MainPageHost::SetFieldEdited(bool edited) {
    w_.mFieldEdited = edited;
}

bool MainPageHost::FieldEdited() const {
    return w_.mFieldEdited;
}

bool MainPageHost::ValidateActiveControl() {
    return w_.ValidateActiveControl();
}

void MainPageHost::RunTransfer(int mode) {
    w_.RunTransfer(mode);
}

void MainPageHost::ShowSelectedNode() {
    w_.ShowSelectedNode();
}
