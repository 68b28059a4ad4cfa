// The Options > SerialPort submenu: "(not exist)" and one item per listed serial port, rebuilt from the
// port list every time the submenu is about to open (a USB adapter plugged in meanwhile shows up), and
// the choice of a port, kept in gComPortNo and in the per-user settings ("ComPath"/"ComNum").
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "link/PortList.h"

class QAction;
class QMenu;
class SettingsStore;

class SerialPortMenu : public QObject {
    Q_OBJECT

  public:
    static constexpr int kItemCount = CComList::kCapacity;

    // The port list comes from the system's serial ports (QtComPortSource on store). menu and store are
    // not owned and must outlive this object.
    SerialPortMenu(QMenu* menu, SettingsStore& store, QObject* parent = nullptr);
    // The port list comes from source (not owned; tests).
    SerialPortMenu(QMenu* menu, SettingsStore& store, ComPortSource& source, QObject* parent = nullptr);
    ~SerialPortMenu() override;

    // The start-up steps: the list and the items built, the refresh on every opening connected, the
    // stored port number read into gComPortNo and its item ticked (nothing is written back). A stored
    // port that is not listed leaves no item ticked and gComPortNo at the stored number.
    void Init();
    // Rebuilds the list and the items; the tick goes to the item of gComPortNo (none when not listed).
    void UpdateComList();
    // The list index of port number portNo; -1 when it is not listed.
    int FindComIndex(int portNo) const;
    // The user chose port item index: gComPortNo takes its port, it alone is ticked and the number is
    // stored. An index outside the listed ports does nothing.
    void mnuOptionsSerialPort1_Click(int index);

    const CComList& ComList() const { return *list_; }
    QAction* NoneItem() const { return none_; }
    QAction* PortItem(int index) const { return items_.at(static_cast<size_t>(index)); }

  private:
    void BuildItems();
    // gComPortNo := the port of item index; that item alone ticked.
    void SelectPort(int index);
    void TickPort(int portNo);

    QMenu* menu_;
    SettingsStore& store_;
    std::unique_ptr<ComPortSource> ownSource_;
    std::unique_ptr<CComList> list_;
    QAction* none_ = nullptr;
    std::vector<QAction*> items_;
    bool hooked_ = false;
};
