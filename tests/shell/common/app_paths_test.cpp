#include "shell/common/app_paths.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {

TEST(AppPaths, DataFilesLieInTheProgramFolder)
{
    const AppPaths paths(QStringLiteral("/opt/qm/./x/.."));
    EXPECT_EQ(paths.programDir(), QStringLiteral("/opt/qm"));
    EXPECT_EQ(paths.mainDbPath(), QStringLiteral("/opt/qm/msdao64.dll"));
    EXPECT_EQ(paths.journalDbPath(), QStringLiteral("/opt/qm/msjt60.dll"));
    EXPECT_EQ(paths.quizDbPath(), QStringLiteral("/opt/qm/Source/mstdx60.qdk"));
    EXPECT_EQ(paths.setFilePath(), QStringLiteral("/opt/qm/msado32.qrs"));
    EXPECT_EQ(paths.mainDbTempPath(), QStringLiteral("/opt/qm/qmst.qdk"));
    EXPECT_EQ(paths.journalDbTempPath(), QStringLiteral("/opt/qm/qmdt.qdk"));
    EXPECT_EQ(paths.playListPath(), QStringLiteral("/opt/qm/Music/PyList.qpx"));
}

TEST(AppPaths, TempProgramFolderHasTheFolderTree)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& name : AppPaths::folderNames())
        EXPECT_TRUE(QDir(folder.paths().file(name)).exists()) << name.toStdString();
}

// The lock lies in the user's run-time folder, so a program folder that cannot be written still
// has one; its name comes from the program folder itself, however that folder is spelt.
TEST(AppPaths, LockLiesInTheRunTimeFolderNamedAfterTheProgramFolder)
{
    QTemporaryDir runtime;
    const test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    test::TempProgramFolder folder;
    test::TempProgramFolder other;
    const AppPaths::InstanceLocks locks = folder.paths().instanceLocks();
    const QString lock = locks.running;
    EXPECT_EQ(QFileInfo(lock).path(), runtime.path());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^QmOrbel-[0-9a-f]{16}\\.lock$"))
                    .match(QFileInfo(lock).fileName())
                    .hasMatch())
        << lock.toStdString();
    EXPECT_EQ(locks.exiting, lock.chopped(5) + ".exiting.lock");
    EXPECT_EQ(locks.waiting, lock.chopped(5) + ".waiting.lock");
    EXPECT_NE(other.paths().instanceLocks().running, lock) << "each program folder runs its own copy";

    QTemporaryDir links;
    ASSERT_TRUE(QFile::link(folder.path(), links.path() + "/QmOrbel"));
    EXPECT_EQ(AppPaths(folder.path() + "/Music/..").instanceLocks().running, lock);
    EXPECT_EQ(AppPaths(links.path() + "/QmOrbel").instanceLocks().running, lock) << "a link leads to the same folder";
}

} // namespace qm
