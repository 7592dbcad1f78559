#include "leisure/timed_round.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Tick = TimedRound::Tick;

TEST(TimedRound, ClockTextIsMinutesAndSecondsWithoutLeadingZeros)
{
    const struct
    {
        int tenths;
        const char* text;
    } cases[] = {{6000, "10分0秒"}, {2399, "3分59秒"}, {600, "1分0秒"}, {599, "0分59秒"}, {5, "0分0秒"}, {0, "0分0秒"}};
    for (const auto& c : cases)
        EXPECT_EQ(TimedRound::clockText(c.tenths), QString::fromUtf8(c.text)) << c.tenths;
}

TEST(TimedRound, CountsDownWhileRunningAndKeepsItsTextUntilTheFirstTick)
{
    TimedRound round(QStringLiteral("10分00秒"));
    EXPECT_EQ(round.tick(false), Tick::Idle); // a clock that stands
    round.start(601);
    EXPECT_TRUE(round.running());
    EXPECT_EQ(round.text(), QStringLiteral("10分00秒"));
    EXPECT_EQ(round.tick(false), Tick::Running);
    EXPECT_EQ(round.timeLeft(), 600);
    EXPECT_EQ(round.text(), QStringLiteral("1分0秒"));

    round.setRunning(false); // a pause keeps the time
    EXPECT_EQ(round.tick(true), Tick::Idle);
    EXPECT_EQ(round.timeLeft(), 600);
    round.setRunning(true);
    EXPECT_EQ(round.tick(false), Tick::Running);
    EXPECT_EQ(round.text(), QStringLiteral("0分59秒"));
}

// How a round ends: won on the tick that finds it done with time left, lost on the tick that
// would reach zero, even when it was done in that very tenth. The clock stops either way.
TEST(TimedRound, EndsWonWithTimeLeftAndLostOnTheLastTenth)
{
    const struct
    {
        int tenths; // at the start
        int ticksBeforeDone; // plain ticks first, then one that finds the round done
        Tick last;
        int left;
        const char* text;
    } cases[] = {
        {100, 0, Tick::Won, 99, "0分9秒"},
        {100, 98, Tick::Won, 1, "0分0秒"},
        {100, 99, Tick::Lost, 1, "0分0秒"}, // done in the last tenth: too late
        {1, 0, Tick::Lost, 1, "0分0秒"},
    };
    for (const auto& c : cases) {
        TimedRound round(QStringLiteral("0分0秒"));
        round.start(c.tenths);
        for (int k = 0; k < c.ticksBeforeDone; ++k)
            ASSERT_EQ(round.tick(false), Tick::Running) << c.tenths << " tick " << k;
        EXPECT_EQ(round.tick(true), c.last) << c.ticksBeforeDone;
        EXPECT_FALSE(round.running());
        EXPECT_EQ(round.timeLeft(), c.left) << c.ticksBeforeDone;
        EXPECT_EQ(round.text(), QString::fromUtf8(c.text)) << c.ticksBeforeDone;
        EXPECT_EQ(round.tick(true), Tick::Idle);
    }

    TimedRound outOfTime(QStringLiteral("0分0秒"));
    outOfTime.start(2);
    EXPECT_EQ(outOfTime.tick(false), Tick::Running);
    EXPECT_EQ(outOfTime.tick(false), Tick::Lost);
    EXPECT_EQ(outOfTime.timeLeft(), 1);
    outOfTime.start(3); // a new round runs again
    EXPECT_EQ(outOfTime.tick(true), Tick::Won);
}

} // namespace
} // namespace qm
