/*
 * Checks the fakes that stand in for time and message boxes: sleeping moves both clocks without
 * waiting, and prompts are recorded and answered at once.
 */
#include <gtest/gtest.h>

#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"

using namespace std::chrono;

TEST(FakeClock, SleepAdvancesMonotonicAndWallClockAcrossMidnight) {
    FakeClock c;
    c.SetDate(2012, 12, 31);
    c.wall.hour = 23;
    c.wall.minute = 59;
    c.wall.second = 59;
    int64_t start = c.NowMs();
    // Adds 150 * 10 = 1500 ms to 23:59:59, which passes midnight and the year's end.
    for (int i = 0; i < 150; ++i) c.SleepMs(10);
    EXPECT_EQ(c.NowMs() - start, 1500);
    EXPECT_EQ(c.Today(), year_month_day(year(2013), January, day(1)));
    EXPECT_EQ(c.Now().hour, 0);
    EXPECT_EQ(c.Now().second, 0);
}

TEST(FakePrompter, RecordsBoxesAndAnswersFromScriptThenFirstButton) {
    FakePrompter p;
    p.Answer(MsgResult::No);
    EXPECT_EQ(p.Show("a", "t", MsgIcon::Critical, MsgButtons::YesNo), MsgResult::No);
    // The single scripted answer is used up, so the first button answers.
    EXPECT_EQ(p.Show("b", "t", MsgIcon::None, MsgButtons::YesNoCancel), MsgResult::Yes);
    EXPECT_EQ(p.Show("c", "t", MsgIcon::None, MsgButtons::Ok), MsgResult::Ok);
    ASSERT_EQ(p.boxes.size(), 3u);
    EXPECT_EQ(p.boxes[0].text, "a");
    EXPECT_EQ(p.boxes[0].icon, MsgIcon::Critical);
}
