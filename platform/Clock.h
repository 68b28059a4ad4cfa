// Time as the plain C++ layers need it: a monotonic clock for waits and time limits, a sleep, and the
// wall-clock date and time for date rules and logs.
#pragma once

#include <chrono>
#include <cstdint>

struct LocalDateTime {
    std::chrono::year_month_day date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a clock that never jumps (not the time of day).
    virtual int64_t NowMs() = 0;
    // Blocks the calling thread; no events are handled meanwhile.
    virtual void SleepMs(int ms) = 0;
    // The PC's local date and time.
    virtual LocalDateTime Now() = 0;
    std::chrono::year_month_day Today() { return Now().date; }
};

// The real clock of the machine.
class SystemClock : public Clock {
public:
    int64_t NowMs() override;
    void SleepMs(int ms) override;
    LocalDateTime Now() override;
};
