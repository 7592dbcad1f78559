#include "shell/common/storage/workers/search_runner.h"
#include "tests/support/wait_until.h"

#include <QThread>
#include <gtest/gtest.h>

namespace qm {

namespace {

// Work that runs until it is stopped or let go, and says which it was.
struct Blocking
{
    std::atomic_bool letGo{false};
    std::atomic_bool stopped{false};
    std::atomic_bool ended{false};

    std::function<int(DbInterrupt&)> work(int result)
    {
        return [this, result](DbInterrupt& stop) {
            while (!stop.interrupted() && !letGo.load())
                QThread::msleep(1);
            stopped = stop.interrupted();
            ended = true;
            return result;
        };
    }
};

} // namespace

// Only the latest search's result arrives; a new search, cancel() and cancelAndWait() stop the
// running one and drop its result; cancelAndWait() returns once its work has ended.
TEST(SearchRunner, DeliversOnlyTheLatestSearchAndDropsACancelledOne)
{
    SearchRunner runner;
    QList<int> delivered;
    QList<bool> running;
    QObject::connect(&runner, &SearchRunner::runningChanged, [&](bool r) { running.append(r); });
    const auto deliver = [&](int result) { delivered.append(result); };

    Blocking first;
    runner.start<int>(first.work(1), deliver);
    EXPECT_TRUE(runner.isRunning());
    runner.start<int>([](DbInterrupt&) { return 2; }, deliver);
    ASSERT_TRUE(test::waitUntil([&] { return !runner.isRunning(); }));
    EXPECT_TRUE(first.stopped); // the first was asked to stop
    EXPECT_EQ(delivered, QList<int>{2});
    EXPECT_EQ(running, (QList<bool>{true, false}));

    Blocking cancelled;
    runner.start<int>(cancelled.work(3), deliver);
    runner.cancel();
    EXPECT_FALSE(runner.isRunning());
    ASSERT_TRUE(test::waitUntil([&] { return cancelled.ended.load(); }));
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, QList<int>{2});

    // Let go rather than stopped: its result is still dropped.
    Blocking late;
    runner.start<int>(late.work(4), deliver);
    late.letGo = true;
    runner.cancelAndWait();
    EXPECT_TRUE(late.ended);
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, QList<int>{2});

    Blocking waited;
    runner.start<int>(waited.work(5), deliver);
    runner.cancelAndWait();
    EXPECT_TRUE(waited.ended);
    EXPECT_TRUE(waited.stopped);
    EXPECT_EQ(running.last(), false);
}

} // namespace qm
