// A serial port that passes every call on to another port: the base of the test tools that watch or
// count what crosses a real port. They override the calls they look at and pass those on as well, so
// no call they do not look at can be left out.
#pragma once

#include <cstdint>
#include <string>

#include "platform/SerialPort.h"

class ForwardingSerialPort : public SerialPort {
  public:
    explicit ForwardingSerialPort(SerialPort& inner) : inner_(inner) {}
    bool Open(int n, int& e, std::string& t) override { return inner_.Open(n, e, t); }
    void Close() override { inner_.Close(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    std::string SettingsText() const override { return inner_.SettingsText(); }
    int BytesWaiting() override { return inner_.BytesWaiting(); }
    int Read(uint8_t* b, int max) override { return inner_.Read(b, max); }
    bool Write(const uint8_t* d, int n) override { return inner_.Write(d, n); }
    void SetDtr(bool on) override { inner_.SetDtr(on); }
    void SetRts(bool on) override { inner_.SetRts(on); }
    bool WaitForInput(int ms) override { return inner_.WaitForInput(ms); }
    bool LineLost() const override { return inner_.LineLost(); }

  private:
    SerialPort& inner_;
};
