#include "link/qt/SerialPortMenu.h"

#include <QAction>
#include <QMenu>
#include <QString>

#include "link/qt/QtComPortSource.h"
#include "model/State.h"

namespace {

// The items' captions until the first rebuild replaces them.
QString DesignCaption(int index) {
    const int n = index + 1;
    return n <= 9 ? QString("COM&%1").arg(n) : QString("COM%1").arg(n);
}

// A device name is shown as it is: "&" would otherwise become a mnemonic.
QString MenuText(const std::string& text) {
    return QString::fromStdString(text).replace("&", "&&");
}

}  // namespace

SerialPortMenu::SerialPortMenu(QMenu* menu, SettingsStore& store, QObject* parent)
    : QObject(parent),
      menu_(menu),
      store_(store),
      ownSource_(std::make_unique<QtComPortSource>(&store)),
      list_(std::make_unique<CComList>(*ownSource_)) {
    BuildItems();
}

SerialPortMenu::SerialPortMenu(QMenu* menu, SettingsStore& store, ComPortSource& source, QObject* parent)
    : QObject(parent), menu_(menu), store_(store), list_(std::make_unique<CComList>(source)) {
    BuildItems();
}

SerialPortMenu::~SerialPortMenu() = default;

void SerialPortMenu::BuildItems() {
    // "(not exist)" has no command.
    none_ = menu_->addAction("(not exist)");
    none_->setObjectName("mnuOptionsSerialPortNone");
    items_.reserve(kItemCount);
    for (int i = 0; i < kItemCount; ++i) {
        QAction* item = menu_->addAction(DesignCaption(i));
        item->setObjectName(QString("mnuOptionsSerialPort1_%1").arg(i));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { mnuOptionsSerialPort1_Click(i); });
        items_.push_back(item);
    }
}

void SerialPortMenu::Init() {
    UpdateComList();
    if (!hooked_) {
        connect(menu_, &QMenu::aboutToShow, this, &SerialPortMenu::UpdateComList);
        hooked_ = true;
    }
    LoadComPortSetting(store_);
    // At start-up the choice is the stored one: nothing is written back.
    const int index = FindComIndex(gComPortNo);
    if (index >= 0) SelectPort(index);
}

void SerialPortMenu::UpdateComList() {
    const int n = list_->Create();
    none_->setVisible(n == 0);
    for (int i = 0; i < kItemCount; ++i) {
        QAction* item = items_[static_cast<size_t>(i)];
        if (i < n) {
            item->setVisible(true);
            item->setText(MenuText(list_->RefComName(i)));
        } else {
            item->setVisible(false);
        }
    }
    // The positions of the ports change with the list; the tick stays with the port in use.
    TickPort(gComPortNo);
}

int SerialPortMenu::FindComIndex(int portNo) const {
    return ::FindComIndex(*list_, portNo);
}

void SerialPortMenu::SelectPort(int index) {
    gComPortNo = list_->RefComInfo(index).Port;
    for (int i = 0; i < kItemCount; ++i) items_[static_cast<size_t>(i)]->setChecked(i == index);
}

void SerialPortMenu::TickPort(int portNo) {
    const int index = FindComIndex(portNo);
    for (int i = 0; i < kItemCount; ++i) items_[static_cast<size_t>(i)]->setChecked(i == index);
}

void SerialPortMenu::mnuOptionsSerialPort1_Click(int index) {
    // Only a listed port can be chosen; a hidden item stands for none (the tick Qt toggled is put back).
    if (index < 0 || index >= list_->ComCount()) {
        TickPort(gComPortNo);
        return;
    }
    SelectPort(index);
    SaveComPortSetting(store_);
}
