#include "shell/common/storage/upkeep/desktop_idle_countdown.h"

#include "platform/fake/fake_desktop_idle.h"
#include "tests/support/wait_until.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace std::chrono_literals;

// Runs the event loop for `ms`: what the countdown's timers do meanwhile.
void runEventsFor(std::chrono::milliseconds ms)
{
    QElapsedTimer timer;
    timer.start();
    test::waitUntil([&] { return timer.elapsed() >= ms.count(); });
}

class DesktopIdleCountdownTest : public ::testing::Test
{
protected:
    DesktopIdleCountdownTest()
    {
        countdown.due = [this] { ++dues; };
        countdown.input = [this] { ++inputs; };
    }

    FakeDesktopIdle desktop;
    DesktopIdleCountdown countdown{desktop};
    int dues = 0;
    int inputs = 0;
};

// Input to another program holds the countdown back, however often its time is up; it runs out,
// once, when the whole desktop has been idle for the time asked, and then reads nothing more. An
// idle time that cannot be read leaves it to the clock; a stopped countdown never runs out.
TEST_F(DesktopIdleCountdownTest, RunsOutOnceTheWholeDesktopWasIdleLongEnough)
{
    desktop.idle = 10ms; // the user types in another program
    countdown.start(50ms);
    ASSERT_TRUE(test::waitUntil([&] { return desktop.reads >= 3 || dues > 0; }));
    EXPECT_EQ(dues, 0) << "each look found input";

    desktop.idle = 50ms;
    ASSERT_TRUE(test::waitUntil([&] { return dues > 0; }));
    const int reads = desktop.reads;
    runEventsFor(200ms);
    EXPECT_EQ(dues, 1);
    EXPECT_EQ(desktop.reads, reads) << "nothing read once it ran out";

    desktop.idle.reset();
    countdown.start(30ms);
    ASSERT_TRUE(test::waitUntil([&] { return dues == 2; })) << "an unreadable idle time: the clock decides";

    desktop.idle = 1h;
    countdown.start(30ms);
    countdown.stop();
    runEventsFor(100ms);
    EXPECT_EQ(dues, 2);
}

// While the check runs, the idle time is read every PollInterval: the first input to any program
// (the idle time fell) is told once and ends the watch; a stopped watch reads nothing.
TEST_F(DesktopIdleCountdownTest, TheWatchTellsTheFirstInputAnywhereThenEnds)
{
    desktop.idle = 5000ms;
    countdown.watchInput();
    desktop.idle = 5300ms;
    ASSERT_TRUE(test::waitUntil([&] { return desktop.reads >= 3 || inputs > 0; }));
    EXPECT_EQ(inputs, 0) << "a growing idle time is no input";

    desktop.idle = 20ms;
    ASSERT_TRUE(test::waitUntil([&] { return inputs > 0; }));
    const int reads = desktop.reads;
    runEventsFor(3 * DesktopIdleCountdown::PollInterval);
    EXPECT_EQ(inputs, 1);
    EXPECT_EQ(desktop.reads, reads) << "the watch ended with the input";

    desktop.idle = 10000ms;
    countdown.watchInput();
    countdown.stop();
    desktop.idle = 0ms;
    runEventsFor(2 * DesktopIdleCountdown::PollInterval);
    EXPECT_EQ(inputs, 1);
    EXPECT_EQ(dues, 0);
}

} // namespace
} // namespace qm
