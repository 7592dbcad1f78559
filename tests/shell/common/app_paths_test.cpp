/*
 * Checks where the files of a program folder lie: the paths of the data files, the tree of
 * subfolders and the three instance locks. The lock tests work on real folders, reach the same one
 * through several spellings and compare the lock paths that come back. The user's run-time folder
 * is swapped through the environment, so the ScopedEnv object has to be in force when
 * instanceLocks() is called.
 */
#include "shell/common/app_paths.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {

TEST(AppPaths, DataFilesLieInTheProgramFolder)
{
    // The dot drops out and x/.. cancels itself, so the path comes down to /opt/qm. The test
    // creates no such folder; the expected paths are plain text.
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
    // The names come from AppPaths itself, so a folder added to its list is checked here without a
    // change to this test.
    for (const QString& name : AppPaths::folderNames())
        EXPECT_TRUE(QDir(folder.paths().file(name)).exists()) << name.toStdString();
}

// The locks lie in the program folder, beside the databases they guard, so every copy that would
// use those databases meets them, whoever runs it from whatever session (another home, another
// run-time folder); the program folder's spelling does not matter.
TEST(AppPaths, InstanceLocksLieInTheProgramFolder)
{
    test::TempProgramFolder folder;
    QTemporaryDir links;
    // QFile::link() takes the target first and the new name second, so the same folder gets
    // another path, in another parent folder.
    ASSERT_TRUE(QFile::link(folder.path(), links.path() + "/QmOrbel"));
    QTemporaryDir runtime;
    QTemporaryDir otherRuntime;
    const struct
    {
        QString programDir;
        QString runtime;
    } spellings[] = {
        {folder.path(), runtime.path()},
        {folder.path() + "/Music/..", otherRuntime.path()},
        {links.path() + "/QmOrbel", otherRuntime.path()},
    };
    for (const auto& s : spellings) {
        SCOPED_TRACE(s.programDir.toStdString());
        const test::ScopedEnv env("XDG_RUNTIME_DIR", s.runtime);
        const AppPaths::InstanceLocks locks = AppPaths(s.programDir).instanceLocks();
        EXPECT_TRUE(locks.inProgramFolder);
        EXPECT_TRUE(QFileInfo(locks.running) == QFileInfo(folder.paths().file("QmOrbel.lock")));
        EXPECT_TRUE(QFileInfo(locks.exiting) == QFileInfo(folder.paths().file("QmOrbel.exiting.lock")));
        EXPECT_TRUE(QFileInfo(locks.waiting) == QFileInfo(folder.paths().file("QmOrbel.waiting.lock")));
    }
}

// A program folder that cannot be written still has one running copy a user: its locks lie in the
// user's run-time folder, named after the program folder's real path, however that is spelt.
TEST(AppPaths, InstanceLocksOfAFolderThatCannotBeWrittenLieInTheRunTimeFolder)
{
    // Mode bits do not stop a process such as root's from writing, so taking the write permission
    // away would prove nothing there; the test is then handed over and this run ends.
    if (!test::permissionsHold())
        return test::runAsOrdinaryUser();
    QTemporaryDir runtime;
    const test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    test::TempProgramFolder folder;
    test::TempProgramFolder other;
    QTemporaryDir links;
    ASSERT_TRUE(QFile::link(folder.path(), links.path() + "/QmOrbel"));
    // Read and execute without write: the folder can still be listed and entered, but its owner
    // can create no file in it.
    for (const test::TempProgramFolder* f : {&folder, &other})
        ASSERT_TRUE(QFile::setPermissions(f->path(), QFile::ReadOwner | QFile::ExeOwner));

    const AppPaths::InstanceLocks locks = folder.paths().instanceLocks();
    EXPECT_FALSE(locks.inProgramFolder);
    EXPECT_EQ(QFileInfo(locks.running).path(), runtime.path());
    // Group 1 is the part named after the folder, group 2 the ending that tells the locks apart:
    // QmOrbel-0123456789abcdef.exiting.lock gives 0123456789abcdef and .exiting.lock.
    const QRegularExpression name(
        QStringLiteral("^QmOrbel-([0-9a-f]{16})(\\.lock|\\.exiting\\.lock|\\.waiting\\.lock)$"));
    QSet<QString> stems;
    QSet<QString> names;
    for (const QString& path : {locks.running, locks.exiting, locks.waiting}) {
        const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
        EXPECT_TRUE(match.hasMatch()) << path.toStdString();
        stems << match.captured(1);
        names << match.captured(2);
    }
    // One stem and three endings: the locks belong to the same folder, yet no two of them are the
    // same file.
    EXPECT_EQ(stems.size(), 1);
    EXPECT_EQ(names.size(), 3);
    EXPECT_NE(other.paths().instanceLocks().running, locks.running) << "each program folder runs its own copy";
    EXPECT_EQ(AppPaths(folder.path() + "/Music/..").instanceLocks().running, locks.running);
    EXPECT_EQ(AppPaths(links.path() + "/QmOrbel").instanceLocks().running, locks.running)
        << "a link leads to the same folder";
    // Entries cannot be deleted from a folder without write permission, so it is given back before
    // the folder objects go out of scope.
    for (const test::TempProgramFolder* f : {&folder, &other})
        QFile::setPermissions(f->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace qm
