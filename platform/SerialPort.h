// The serial port of the radio link, by port number.
#pragma once

#include <cstdint>
#include <string>

class SerialPort {
  public:
    virtual ~SerialPort() = default;
    // Opens port number n at 9600 baud, no parity, 8 data bits, 1 stop bit, no flow control. On failure
    // gives false with an error number and its description.
    virtual bool Open(int portNumber, int& errorNumber, std::string& errorText) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // The port's settings as read back from it, e.g. "9600,n,8,1".
    virtual std::string SettingsText() const = 0;
    // Number of received bytes waiting.
    virtual int BytesWaiting() = 0;
    // Takes up to max waiting bytes; gives how many were taken.
    virtual int Read(uint8_t* buffer, int max) = 0;
    virtual bool Write(const uint8_t* data, int count) = 0;
    virtual void SetDtr(bool on) = 0;
    virtual void SetRts(bool on) = 0;
    // Blocks until a byte is waiting or timeoutMs passed, whichever comes first; true when bytes wait.
    virtual bool WaitForInput(int timeoutMs) = 0;
    // True once the line is gone while the port is open (the device hung up, as a pulled USB adapter or
    // the closed other end of a pseudo-terminal does, or reading from it failed): nothing can arrive any
    // more. Found by BytesWaiting and WaitForInput; cleared by Close.
    virtual bool LineLost() const { return false; }
};
