// The radio link's serial port on Qt Serial Port: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow
// control. A port number becomes a device by PortDevicePath (table or per-user override); only terminal
// devices (CheckTerminalDevice, and the open descriptor a terminal) are opened, and each is opened once.
#pragma once

#include <QSerialPort>
#include <string>

#include "platform/SerialPort.h"

class SettingsStore;

class QtSerialPort : public SerialPort {
  public:
    // store (may be null, not owned) supplies per-number device overrides.
    explicit QtSerialPort(SettingsStore* store = nullptr);
    ~QtSerialPort() override;

    bool Open(int portNumber, int& errorNumber, std::string& errorText) override;
    // Sets DTR and RTS on, then closes.
    void Close() override;
    bool IsOpen() const override;
    std::string SettingsText() const override;
    int BytesWaiting() override;
    int Read(uint8_t* buffer, int max) override;
    // Hands every byte to the system before it returns.
    bool Write(const uint8_t* data, int count) override;
    // A port without modem lines (a pseudo-terminal) ignores these.
    void SetDtr(bool on) override;
    void SetRts(bool on) override;
    bool WaitForInput(int timeoutMs) override;
    bool LineLost() const override { return lineLost_; }

    // Opens a device path directly, with the same checks as Open.
    bool OpenDevice(const std::string& path, int& errorNumber, std::string& errorText);
    // The device of the open port; empty when closed.
    std::string DevicePath() const { return devicePath_; }

  private:
    SettingsStore* store_;
    QSerialPort port_;
    std::string devicePath_;
    bool lineLost_ = false;
};

// Checks, without opening it, that path names a character device. On failure gives false with an errno
// value and a text naming the path.
bool CheckCharacterDevice(const std::string& path, int& errorNumber, std::string& errorText);
// The same for a terminal: a character device that one of the system's terminal drivers serves (so not
// /dev/null). Where the system's table of those drivers cannot be read, any character device passes.
bool CheckTerminalDevice(const std::string& path, int& errorNumber, std::string& errorText);
