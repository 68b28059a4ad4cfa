/*
 * Supplies both port sources on Linux from one table that maps the numbers 1 to kTablePortCount to
 * device paths. One method lists the numbers whose device exists, the other turns the table round
 * and finds the numbers for each port Qt reports. Paths are compared after resolving links, as the
 * table and Qt may name one device differently.
 */
#include "link/qt/QtComPortSource.h"

#include <sys/stat.h>

#include <QSerialPortInfo>
#include <filesystem>

#include "platform/qt/PortDeviceTable.h"

namespace {

// stat follows symbolic links, so a link to a serial device counts; a missing path gives false.
bool IsCharDevice(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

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
    for (int n = 1; n <= kTablePortCount; ++n)
        if (IsCharDevice(PortDevicePath(n, store_))) names.push_back("COM" + std::to_string(n));
    return names;
}

std::vector<std::string> QtComPortSource::PresentPortNames() {
    std::vector<std::string> numbered(kTablePortCount + 1);
    for (int n = 1; n <= kTablePortCount; ++n) numbered[n] = CanonicalPath(PortDevicePath(n, store_));
    std::vector<std::string> names;
    for (const PresentSerialPort& port : PresentPorts()) {
        std::string device = CanonicalPath(port.path);
        std::string text =
            port.description.empty() ? port.portName : port.description + " (" + port.portName + ")";
        // There is no break: a device reachable under two numbers gives two names, as CComList
        // matches each name to one record only.
        for (int n = 1; n <= kTablePortCount; ++n)
            if (numbered[n] == device) names.push_back(text + " (COM" + std::to_string(n) + ")");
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
