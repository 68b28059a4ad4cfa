#include "platform/qt/QtSerialPort.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/qt/PortDeviceTable.h"

namespace {

// Long enough for any frame of the protocol to reach the system; the kernel queue takes it at once on a
// working port.
constexpr int kWriteTimeoutMs = 5000;

int ErrnoOf(QSerialPort::SerialPortError e) {
    switch (e) {
        case QSerialPort::DeviceNotFoundError:
            return ENOENT;
        case QSerialPort::PermissionError:
            return EACCES;
        case QSerialPort::OpenError:
            return EBUSY;
        case QSerialPort::UnsupportedOperationError:
            return ENOTTY;  // at opening: the device has no terminal settings
        case QSerialPort::TimeoutError:
            return ETIMEDOUT;
        case QSerialPort::NotOpenError:
            return EBADF;
        default:
            return EIO;
    }
}

void SetError(int& errorNumber, std::string& errorText, int number, const std::string& text) {
    errorNumber = number;
    errorText = text;
}

bool ParseNumber(const std::string& text, unsigned long& value) {
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && at == end;
}

// Whether one of the kernel's terminal drivers serves device number device. Its table has a line per
// driver, ending in the major number, the minor numbers ("64" or "0-1048575") and the driver's type.
// Nothing when the table cannot be read: a device is not opened to find out, as a close drops DTR.
std::optional<bool> ServedByTerminalDriver(dev_t device) {
    std::ifstream table("/proc/tty/drivers");
    std::string line;
    bool read = false;
    while (std::getline(table, line)) {
        std::istringstream in(line);
        std::vector<std::string> fields;
        for (std::string f; in >> f;) fields.push_back(f);
        if (fields.size() < 4) continue;
        const std::string& minors = fields[fields.size() - 2];
        const size_t dash = minors.find('-');
        unsigned long major = 0, first = 0, last = 0;
        if (!ParseNumber(fields[fields.size() - 3], major) || !ParseNumber(minors.substr(0, dash), first) ||
            !ParseNumber(dash == std::string::npos ? minors : minors.substr(dash + 1), last))
            continue;
        read = true;
        if (major == ::major(device) && first <= ::minor(device) && ::minor(device) <= last) return true;
    }
    if (!read) return std::nullopt;
    return false;
}

}  // namespace

bool CheckCharacterDevice(const std::string& path, int& errorNumber, std::string& errorText) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        int e = errno;
        SetError(errorNumber, errorText, e, path + ": " + std::strerror(e));
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        SetError(errorNumber, errorText, EISDIR, path + ": " + std::strerror(EISDIR));
        return false;
    }
    if (!S_ISCHR(st.st_mode)) {
        SetError(errorNumber, errorText, ENOTTY, path + ": not a character device");
        return false;
    }
    return true;
}

bool CheckTerminalDevice(const std::string& path, int& errorNumber, std::string& errorText) {
    if (!CheckCharacterDevice(path, errorNumber, errorText)) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !ServedByTerminalDriver(st.st_rdev).value_or(true)) {
        SetError(errorNumber, errorText, ENOTTY, path + ": not a terminal device");
        return false;
    }
    return true;
}

QtSerialPort::QtSerialPort(SettingsStore* store) : store_(store) {}

QtSerialPort::~QtSerialPort() {
    if (port_.isOpen()) Close();
}

bool QtSerialPort::Open(int portNumber, int& errorNumber, std::string& errorText) {
    std::string path = PortDevicePath(portNumber, store_);
    if (path.empty()) {
        SetError(errorNumber, errorText, ENODEV, "no device for serial port " + std::to_string(portNumber));
        return false;
    }
    return OpenDevice(path, errorNumber, errorText);
}

bool QtSerialPort::OpenDevice(const std::string& path, int& errorNumber, std::string& errorText) {
    if (port_.isOpen()) {
        SetError(errorNumber, errorText, EBUSY, "serial port already open");
        return false;
    }
    if (!CheckTerminalDevice(path, errorNumber, errorText)) return false;
    port_.setPortName(QString::fromStdString(path));
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        SetError(errorNumber, errorText, ErrnoOf(port_.error()),
                 path + ": " + port_.errorString().toStdString());
        port_.clearError();
        return false;
    }
    // The device's own word on the descriptor Qt keeps (a separate open and close of a real port would
    // drop DTR and RTS, which powers some cables down).
    if (!::isatty(port_.handle())) {
        port_.close();
        port_.clearError();
        SetError(errorNumber, errorText, ENOTTY, path + ": not a terminal device");
        return false;
    }
    lineLost_ = false;
    devicePath_ = path;
    return true;
}

void QtSerialPort::Close() {
    if (!port_.isOpen()) return;
    SetDtr(true);
    SetRts(true);
    port_.close();
    port_.clearError();
    lineLost_ = false;
    devicePath_.clear();
}

bool QtSerialPort::IsOpen() const {
    return port_.isOpen();
}

std::string QtSerialPort::SettingsText() const {
    if (!port_.isOpen()) return {};
    const char* parity = "n";
    switch (port_.parity()) {
        case QSerialPort::EvenParity:
            parity = "e";
            break;
        case QSerialPort::OddParity:
            parity = "o";
            break;
        case QSerialPort::SpaceParity:
            parity = "s";
            break;
        case QSerialPort::MarkParity:
            parity = "m";
            break;
        default:
            break;
    }
    const char* stop = port_.stopBits() == QSerialPort::TwoStop          ? "2"
                       : port_.stopBits() == QSerialPort::OneAndHalfStop ? "1.5"
                                                                         : "1";
    return std::to_string(port_.baudRate()) + "," + parity + "," + std::to_string(int(port_.dataBits())) +
           "," + stop;
}

int QtSerialPort::BytesWaiting() {
    if (!port_.isOpen()) return 0;
    // Bytes reach Qt's buffer only when the port is serviced; look without waiting.
    if (port_.bytesAvailable() == 0) WaitForInput(0);
    return static_cast<int>(port_.bytesAvailable());
}

int QtSerialPort::Read(uint8_t* buffer, int max) {
    if (!port_.isOpen() || max <= 0) return 0;
    if (port_.bytesAvailable() == 0) WaitForInput(0);
    qint64 n = port_.read(reinterpret_cast<char*>(buffer), max);
    if (n < 0) {
        lineLost_ = true;
        port_.clearError();
    }
    return n > 0 ? static_cast<int>(n) : 0;
}

bool QtSerialPort::Write(const uint8_t* data, int count) {
    if (!port_.isOpen()) return false;
    if (count <= 0) return true;
    if (port_.write(reinterpret_cast<const char*>(data), count) != count) return false;
    // Qt queues the bytes until its event loop runs; push them to the device now.
    while (port_.bytesToWrite() > 0) {
        if (!port_.waitForBytesWritten(kWriteTimeoutMs)) {
            port_.clearError();
            return false;
        }
    }
    return true;
}

void QtSerialPort::SetDtr(bool on) {
    if (!port_.isOpen()) return;
    if (!port_.setDataTerminalReady(on)) port_.clearError();
}

void QtSerialPort::SetRts(bool on) {
    if (!port_.isOpen()) return;
    if (!port_.setRequestToSend(on)) port_.clearError();
}

bool QtSerialPort::WaitForInput(int timeoutMs) {
    if (!port_.isOpen()) return false;
    if (port_.bytesAvailable() > 0) return true;
    if (timeoutMs < 0) timeoutMs = 0;
    const auto start = std::chrono::steady_clock::now();
    if (!lineLost_) {
        // Wait on the descriptor first: a line that hung up reports readiness without data forever, and
        // Qt's own wait would spin on it.
        pollfd p{port_.handle(), POLLIN, 0};
        int r;
        for (;;) {
            int left = timeoutMs - static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::steady_clock::now() - start)
                                                        .count());
            r = ::poll(&p, 1, left > 0 ? left : 0);
            if (r >= 0 || errno != EINTR) break;
        }
        if (r < 0) lineLost_ = true;
        if (r > 0 && (p.revents & POLLIN)) {
            // Takes what is there into Qt's buffer; bytes that came before a hang-up are still given.
            if (!port_.waitForReadyRead(0)) {
                const QSerialPort::SerialPortError e = port_.error();
                if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError) lineLost_ = true;
                if (e != QSerialPort::NoError) port_.clearError();
            }
            if (port_.bytesAvailable() > 0) return true;
        }
        if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) lineLost_ = true;
        if (!lineLost_ && r <= 0) return false;
    }
    // Ready without data, or a lost line: nothing can arrive. Let the slice pass, so that a caller that
    // polls again at once does not spin.
    auto elapsed = std::chrono::steady_clock::now() - start;
    auto slice = std::chrono::milliseconds(timeoutMs);
    if (elapsed < slice) std::this_thread::sleep_for(slice - elapsed);
    return false;
}
