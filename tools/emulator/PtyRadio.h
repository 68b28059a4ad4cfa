// The radio and its echoing cable on a pseudo-terminal: the program opens the slave end as its serial
// port; this side holds the master, feeds what the program sends to a FakeRadio and sends back the
// cable's echo and the radio's answers, paced at the line's baud rate when asked.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdint>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "tools/fakeradio/FakeRadio.h"

struct PtyRadioOptions {
    int baud = 0;  // 0: bytes go out as soon as they are due; otherwise 10 bits per byte at this rate
    std::string logPath;
    int maxRunMs = 600000;
};

class PtyRadio {
  public:
    using Clock = std::chrono::steady_clock;

    PtyRadio(FakeRadio& radio, PtyRadioOptions options);
    ~PtyRadio();
    PtyRadio(const PtyRadio&) = delete;
    PtyRadio& operator=(const PtyRadio&) = delete;

    // Creates the pseudo-terminal; false with a message on failure.
    bool Create(std::string& error);
    const std::string& SlavePath() const { return slavePath_; }

    // Serves the program until stop becomes non-zero, the maximum run time passed or the radio's line
    // went dead (then the terminal is closed, as a pulled cable or a killed emulator leaves it). SIGTERM
    // and SIGINT must be blocked by the caller; they are let through only while waiting, so none is
    // missed.
    void Run(volatile std::sig_atomic_t& stop);
    bool Vanished() const { return vanished_; }

  private:
    struct Chunk {
        std::vector<uint8_t> bytes;
        size_t sent = 0;
        Clock::time_point due;
    };

    // Feeds what the program sent to the radio and queues the cable's echo and the radio's answers.
    void OnInput(Clock::time_point now);
    void OnSlaveClosed();
    // Writes every byte whose time has come; gives the time the next one is due (max() when none).
    Clock::time_point SendDue(Clock::time_point now);
    void DropStaleInput();
    void LogNewExchanges();
    void Log(const std::string& text);

    FakeRadio& radio_;
    PtyRadioOptions options_;
    int master_ = -1;
    std::string slavePath_;
    bool slaveOpen_ = false;
    std::deque<Chunk> queue_;
    Clock::time_point lineFreeAt_{};
    Clock::duration byteTime_{};
    Clock::time_point start_;
    std::ofstream log_;
    size_t logged_ = 0;
    bool vanished_ = false;
};

// The bytes of a line or answer as log text: printable ASCII as it is, TAB CR LF as \t \r \n, any other
// byte as <XX>.
std::string EscapeForLog(const std::string& bytes);
