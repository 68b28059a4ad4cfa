// Which device a serial port number stands for on this platform.
//
// The program names ports by number. On Linux the numbers map to devices by a fixed table:
//   1-4   /dev/ttyS0 - /dev/ttyS3     (on-board UARTs)
//   5-12  /dev/ttyUSB0 - /dev/ttyUSB7 (USB serial adapters)
//   13-16 /dev/ttyACM0 - /dev/ttyACM3 (USB modem-class adapters)
// The per-user settings may replace the device of any number (1-32767) with a path of its own, under
// section "ComPath", key "Device" followed by the number ("Device5" = "/dev/serial/by-id/..."), which is
// also how a pseudo-terminal is chosen for tests.
#pragma once

#include <string>

class SettingsStore;

constexpr int kTablePortCount = 16;  // numbers 1-16 have a table entry
inline constexpr const char* kPortDeviceSection = "ComPath";

// The table's device of a port number; empty for a number without an entry.
std::string TableDevicePath(int portNumber);
// The settings key of a number's override: "Device" and the number.
std::string PortDeviceKey(int portNumber);
// The device the per-user settings in store give a port number; empty when none is set or store is null.
std::string PortDeviceOverride(int portNumber, SettingsStore* store);
// The device of a port number: the override in store when one is set (store may be null), else the
// table's device; empty when there is neither.
std::string PortDevicePath(int portNumber, SettingsStore* store);
