#include "platform/qt/PortDeviceTable.h"

#include "platform/SettingsStore.h"

std::string TableDevicePath(int portNumber) {
    if (portNumber >= 1 && portNumber <= 4) return "/dev/ttyS" + std::to_string(portNumber - 1);
    // Port 7 gives 7 - 5 = 2, so "/dev/ttyUSB2".
    if (portNumber >= 5 && portNumber <= 12) return "/dev/ttyUSB" + std::to_string(portNumber - 5);
    if (portNumber >= 13 && portNumber <= 16) return "/dev/ttyACM" + std::to_string(portNumber - 13);
    return {};
}

std::string PortDeviceKey(int portNumber) {
    return "Device" + std::to_string(portNumber);
}

std::string PortDeviceOverride(int portNumber, SettingsStore* store) {
    return store ? store->Read(kPortDeviceSection, PortDeviceKey(portNumber), "") : std::string();
}

std::string PortDevicePath(int portNumber, SettingsStore* store) {
    std::string path = PortDeviceOverride(portNumber, store);
    return path.empty() ? TableDevicePath(portNumber) : path;
}
