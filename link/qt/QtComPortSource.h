// The two sources of the serial port list on Linux: the numbers of the port table (and the per-user
// overrides) whose device exists, and the present serial ports that Qt Serial Port finds, each named
// with the number that opens it, together with the terminals the per-user overrides name that Qt does not
// report (a pseudo-terminal, for one).
#pragma once

#include <string>
#include <vector>

#include "link/PortList.h"

class SettingsStore;

// A present serial port as the system reports it.
struct PresentSerialPort {
    std::string path;         // its device ("/dev/ttyUSB0")
    std::string portName;     // its short name ("ttyUSB0")
    std::string description;  // the driver's description, may be empty
};

class QtComPortSource : public ComPortSource {
  public:
    // store (may be null, not owned) holds the per-number device overrides.
    explicit QtComPortSource(SettingsStore* store = nullptr) : store_(store) {}

    // "COM" and n for each number 1-16 whose device is a character device, in ascending order.
    std::vector<std::string> SerialCommNames() override;
    // For each present port and each number 1-16 whose device is that port (symbolic links followed):
    // its description, its short name in brackets and "(COM" n ")", e.g.
    // "FT232R USB UART (ttyUSB0) (COM5)"; a port without a description shows its short name alone.
    // Then, for each number 1-16 whose override names a terminal that no present port is: the path as
    // the settings give it and "(COM" n ")", e.g. "/dev/pts/3 (COM2)".
    std::vector<std::string> PresentPortNames() override;

    // The present ports; QSerialPortInfo by default, replaceable for tests.
    virtual std::vector<PresentSerialPort> PresentPorts();

  private:
    SettingsStore* store_;
};
