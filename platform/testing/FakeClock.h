// A clock for tests: time passes only when the code sleeps or the test advances it, so long time limits
// run in microseconds; the date is whatever the test sets.
#pragma once

#include "platform/Clock.h"

class FakeClock : public Clock {
public:
    int64_t NowMs() override { return nowMs; }
    void SleepMs(int ms) override {
        if (ms > 0) Advance(ms);
        sleptMs += ms > 0 ? ms : 0;
    }
    LocalDateTime Now() override { return wall; }

    // Moves both the monotonic clock and the wall-clock time forward.
    void Advance(int64_t ms);
    void SetDate(int year, unsigned month, unsigned day);

    int64_t nowMs = 1'000'000;
    int64_t sleptMs = 0;
    int wallMillis = 0;  // below the second of wall
    LocalDateTime wall{std::chrono::year_month_day(std::chrono::year(2026), std::chrono::month(6),
                                                   std::chrono::day(15)),
                       12, 0, 0};
};
