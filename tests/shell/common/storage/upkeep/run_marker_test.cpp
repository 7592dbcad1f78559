#include "shell/common/storage/upkeep/run_marker.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace qm
