#pragma once

#include "shell/common/app_paths.h"

#include <QTemporaryDir>

namespace qm::test {

// A throw-away program folder with the folder tree of a real one. With `withDatabases`, the
// databases built for the program folder of this build are copied in.
class TempProgramFolder
{
public:
    explicit TempProgramFolder(bool withDatabases = false);

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    const AppPaths& paths() const { return m_paths; }

private:
    QTemporaryDir m_dir;
    AppPaths m_paths;
};

// The program folder produced by this build (holds the shipped databases and assets), or the
// folder named by the environment variable below where one is set.
QString builtProgramDir();
// Names a folder that stands in for the build's program folder (for a copy of a test run as a
// user who cannot read the build).
inline constexpr char HandedOverProgramDir[] = "QM_TEST_PROGRAM_DIR";
// The source tree (for test fixtures kept under tests/).
QString sourceDir();

} // namespace qm::test
