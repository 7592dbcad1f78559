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

} // namespace qm
