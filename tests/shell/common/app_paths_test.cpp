#include "shell/common/app_paths.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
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

} // namespace qm
