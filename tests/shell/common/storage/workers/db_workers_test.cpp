#include "shell/common/storage/workers/db_workers.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

namespace qm {

// The exit stops every job still running, the newest first, each once; a job that ended is not
// stopped.
TEST(DbWorkersTest, StopAllStopsTheRunningJobsOnce)
{
    DbWorkers workers;
    QStringList log;
    std::optional<DbWorkers::Job> first = workers.add([&] { log << "first"; });
    DbWorkers::Job ended = workers.add([&] { log << "ended"; });
    // A stop that ends its job's registration itself, as a job object that stops and joins does.
    std::optional<DbWorkers::Job> last;
    last = workers.add([&] {
        log << "last";
        last.reset();
    });
    ended = {};
    EXPECT_FALSE(workers.idle());

    workers.stopAll();

    EXPECT_EQ(log, (QStringList{"last", "first"}));
    EXPECT_TRUE(workers.idle());
    workers.stopAll();
    EXPECT_EQ(log.size(), 2);
    first.reset(); // its registration is already gone
    EXPECT_TRUE(workers.idle());
}

// A registration for the program's whole life (the panels' searches) is stopped by every stopAll(),
// in its place among the others, and stays until its own Job ends: a power-off that was refused
// after a stopAll() leaves the next exit able to stop it.
TEST(DbWorkersTest, ALastingJobIsStoppedEveryTimeAndStays)
{
    DbWorkers workers;
    QStringList log;
    std::optional<DbWorkers::Job> searches = workers.addLasting([&] { log << "searches"; });
    DbWorkers::Job check = workers.add([&] { log << "check"; });

    workers.stopAll();
    workers.stopAll();
    DbWorkers::Job again = workers.add([&] { log << "check again"; });
    workers.stopAll();

    EXPECT_EQ(log, (QStringList{"check", "searches", "searches", "check again", "searches"}));
    EXPECT_FALSE(workers.idle());
    searches.reset();
    EXPECT_TRUE(workers.idle());
    workers.stopAll();
    EXPECT_EQ(log.size(), 5);
}

} // namespace qm
