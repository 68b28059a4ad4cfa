/*
 * Keeps a test's monotonic and wall-clock times in step, carrying milliseconds through to the
 * date.
 */
#include "platform/testing/FakeClock.h"

void FakeClock::Advance(int64_t ms) {
    using namespace std::chrono;
    nowMs += ms;
    int64_t secs = static_cast<int64_t>(wall.hour) * 3600 + wall.minute * 60 + wall.second;
    // At 23:59:59 with wallMillis 600, advancing 500 ms gives 86,400,100: one day, rest 0 and
    // wallMillis 100.
    int64_t total = secs * 1000 + wallMillis + ms;
    int64_t days = total / 86'400'000;
    int64_t rest = (total % 86'400'000) / 1000;
    wallMillis = static_cast<int>(total % 1000);
    // Adding days through sys_days carries over month and year ends.
    wall.date = year_month_day(sys_days(wall.date) + std::chrono::days(days));
    wall.hour = static_cast<int>(rest / 3600);
    wall.minute = static_cast<int>(rest / 60 % 60);
    wall.second = static_cast<int>(rest % 60);
}

// Leaves the time of day and nowMs as they are.
void FakeClock::SetDate(int year, unsigned month, unsigned day) {
    wall.date = std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(month),
                                            std::chrono::day(day));
}
