#include "settings/stopwatch.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

void ticks(Stopwatch& w, int n)
{
    for (int i = 0; i < n; ++i)
        w.tick();
}

TEST(StopwatchTest, CountsTicksIntoMinutesSecondsAndTenths)
{
    const struct
    {
        int ticks;
        const char* text;
    } cases[] = {
        {0, "00:00.0"},
        {1, "00:00.1"},
        {10, "00:01.0"},
        {599, "00:59.9"},
        {600, "01:00.0"},
        {7 * 600 + 53, "07:05.3"},
        {100 * 600 - 1, "99:59.9"},
        {100 * 600, "100:00.0"},
        {32768 * 600, "32768:00.0"}, // past the 16-bit range it goes on
    };
    for (const auto& c : cases) {
        Stopwatch w;
        ticks(w, c.ticks);
        EXPECT_EQ(w.text(), QString::fromLatin1(c.text)) << c.ticks;
    }
}

TEST(StopwatchTest, StopPausesAndResetKeepsItRunning)
{
    Stopwatch w;
    EXPECT_FALSE(w.isRunning());
    EXPECT_EQ(w.caption(), "开始");
    EXPECT_TRUE(w.toggle());
    EXPECT_EQ(w.caption(), "停止");
    ticks(w, 15);
    EXPECT_FALSE(w.toggle());
    EXPECT_EQ(w.caption(), "开始");
    EXPECT_EQ(w.text(), "00:01.5");
    EXPECT_TRUE(w.toggle());
    w.tick();
    EXPECT_EQ(w.text(), "00:01.6") << "on again from 00:01.5";

    w.reset();
    EXPECT_EQ(w.text(), "00:00.0");
    EXPECT_TRUE(w.isRunning()) << "reset leaves it running";
    EXPECT_EQ(w.caption(), "停止");
    w.tick();
    EXPECT_EQ(w.text(), "00:00.1");
}

} // namespace
} // namespace qm
