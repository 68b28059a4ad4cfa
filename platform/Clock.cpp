/*
 * Reads the machine's time in two ways: steady_clock for measuring intervals, which setting the
 * PC's clock doesn't disturb, and localtime_r for the calendar date and time.
 */
#include "platform/Clock.h"

#include <ctime>
#include <thread>

int64_t SystemClock::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepMs(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalDateTime SystemClock::Now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime r;
    // tm counts years from 1900 and months from 0: 124 and 1 give February 2024.
    r.date = std::chrono::year_month_day(std::chrono::year(tm.tm_year + 1900),
                                         std::chrono::month(static_cast<unsigned>(tm.tm_mon + 1)),
                                         std::chrono::day(static_cast<unsigned>(tm.tm_mday)));
    r.hour = tm.tm_hour;
    r.minute = tm.tm_min;
    r.second = tm.tm_sec;
    return r;
}
