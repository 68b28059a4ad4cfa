/*
 * Resolves a port number to a device path, with a non-empty override from the settings taking
 * precedence over the fixed table.
 */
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

std::string PortDevicePath(int portNumber, SettingsStore* store) {
    if (store) {
        std::string path = store->Read(kPortDeviceSection, PortDeviceKey(portNumber), "");
        // An override stored as empty text counts as none, so the table still answers.
        if (!path.empty()) return path;
    }
    return TableDevicePath(portNumber);
}
