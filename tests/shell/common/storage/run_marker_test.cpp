#include "shell/common/storage/db_workers.h"
#include "shell/common/storage/run_marker.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace qm {

// The marker tells a start whether the last run finished its exit.
TEST(RunMarkerTest, IsThereFromStartToAFinishedExit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const RunMarker marker(QDir(dir.path()).filePath(QStringLiteral("QmOrbel.run")));
    EXPECT_FALSE(marker.found());
    EXPECT_TRUE(marker.set());
    EXPECT_TRUE(marker.found());
    EXPECT_TRUE(marker.set()) << "a marker left by an unfinished run is written again";
    EXPECT_TRUE(marker.clear());
    EXPECT_FALSE(marker.found());
    EXPECT_TRUE(marker.clear()) << "nothing left to remove";

    // Where it cannot be written, the caller learns it (and checks as if it had been left).
    const RunMarker nowhere(QDir(dir.path()).filePath(QStringLiteral("missing/QmOrbel.run")));
    EXPECT_FALSE(nowhere.set());
    EXPECT_FALSE(nowhere.found());
}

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
