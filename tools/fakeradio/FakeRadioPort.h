// The serial port of the tests: an in-process port wired to a FakeRadio. Time is a FakeClock: waiting for
// input with nothing to come advances it, so long time limits pass in microseconds. The radio's answers
// arrive replyDelayMs (of its options) after the write, the cable's echo at once. When the radio's line goes
// dead (vanishAtBlock), the port reports its line lost once the last bytes were taken.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/SerialPort.h"
#include "platform/testing/FakeClock.h"
#include "tools/fakeradio/FakeRadio.h"

class FakeRadioPort : public SerialPort {
  public:
    FakeRadioPort(FakeRadio& radio, FakeClock& clock) : radio_(radio), clock_(clock) {}

    bool Open(int portNumber, int& errorNumber, std::string& errorText) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    std::string SettingsText() const override { return "9600,n,8,1"; }
    int BytesWaiting() override;
    int Read(uint8_t* buffer, int max) override;
    bool Write(const uint8_t* data, int count) override;
    void SetDtr(bool on) override { dtr = on; }
    void SetRts(bool on) override { rts = on; }
    bool WaitForInput(int timeoutMs) override;
    // Once the radio's line went dead and its last bytes were taken.
    bool LineLost() const override { return open_ && radio_.vanished() && input_.empty(); }

    // Test controls.
    bool failOpen = false;  // Open fails with openErrorNumber and openErrorText
    int openErrorNumber = 8002;
    std::string openErrorText = "Invalid port number";
    int failWritesAfter = -1;  // writes after this many succeed fail; -1 never
    // Observations.
    int openCount = 0;
    int closeCount = 0;
    int lastPortNumber = 0;
    int writeCount = 0;
    bool dtr = false;
    bool rts = false;
    std::vector<uint8_t> written;  // everything the PC sent

  private:
    struct Pending {
        uint8_t byte;
        int64_t dueMs;
    };

    FakeRadio& radio_;
    FakeClock& clock_;
    bool open_ = false;
    std::deque<Pending> input_;
};
