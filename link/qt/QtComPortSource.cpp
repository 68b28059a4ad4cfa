#include "link/qt/QtComPortSource.h"

#include <QSerialPortInfo>
#include <filesystem>

#include "platform/qt/PortDeviceTable.h"
#include "platform/qt/QtSerialPort.h"

namespace {

// The numbers the list can show; overrides of higher numbers still open, but are not offered.
constexpr int kLast = CComList::kMaxListedPort;

// The device a path finally names, so that /dev/serial/by-id/... and /dev/ttyUSB0 compare equal.
std::string CanonicalPath(const std::string& path) {
    // The error_code form does not throw; a path that cannot be resolved, such as an unplugged
    // adapter's, is compared as written.
    std::error_code ec;
    std::filesystem::path p = std::filesystem::canonical(path, ec);
    return ec ? path : p.string();
}

}  // namespace

std::vector<std::string> QtComPortSource::SerialCommNames() {
    std::vector<std::string> names;
    int errorNumber = 0;
    std::string errorText;
    for (int n = 1; n <= kLast; ++n)
        if (CheckCharacterDevice(PortDevicePath(n, store_), errorNumber, errorText))
            names.push_back("COM" + std::to_string(n));
    return names;
}

std::vector<std::string> QtComPortSource::PresentPortNames() {
    std::vector<std::string> numbered(kLast + 1);
    std::vector<bool> named(kLast + 1, false);
    for (int n = 1; n <= kLast; ++n) numbered[n] = CanonicalPath(PortDevicePath(n, store_));
    std::vector<std::string> names;
    for (const PresentSerialPort& port : PresentPorts()) {
        std::string device = CanonicalPath(port.path);
        std::string text =
            port.description.empty() ? port.portName : port.description + " (" + port.portName + ")";
        for (int n = 1; n <= kLast; ++n) {
            if (numbered[n] != device) continue;
            names.push_back(text + " (COM" + std::to_string(n) + ")");
            named[n] = true;
        }
    }
    // Qt does not report pseudo-terminals, nor every terminal a setting may name; the open takes the
    // device the settings give, so the list offers it too.
    int errorNumber = 0;
    std::string errorText;
    for (int n = 1; n <= kLast; ++n) {
        if (named[n]) continue;
        const std::string path = PortDeviceOverride(n, store_);
        if (!path.empty() && CheckTerminalDevice(path, errorNumber, errorText))
            names.push_back(path + " (COM" + std::to_string(n) + ")");
    }
    return names;
}

std::vector<PresentSerialPort> QtComPortSource::PresentPorts() {
    std::vector<PresentSerialPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back({info.systemLocation().toStdString(), info.portName().toStdString(),
                         info.description().toStdString()});
    return ports;
}
