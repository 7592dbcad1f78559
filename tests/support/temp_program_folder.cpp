#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace qm::test {

TempProgramFolder::TempProgramFolder(bool withDatabases)
    : m_paths(m_dir.path())
{
    QDir root(m_dir.path());
    for (const QString& name : AppPaths::folderNames())
        root.mkpath(name);
    if (withDatabases) {
        const AppPaths built(builtProgramDir());
        const std::pair<QString, QString> databases[] = {{built.mainDbPath(), m_paths.mainDbPath()},
                                                         {built.journalDbPath(), m_paths.journalDbPath()},
                                                         {built.quizDbPath(), m_paths.quizDbPath()}};
        for (const auto& [from, to] : databases) {
            // A test on a folder without its databases would fail far from the cause, or pass for
            // the wrong reason: say it here.
            QFile source(from);
            if (!source.copy(to))
                ADD_FAILURE() << "the built database " << from.toStdString()
                              << " could not be copied into the test's program folder: "
                              << source.errorString().toStdString();
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
}

QString builtProgramDir()
{
    // A test run again as another user is handed a copy of the built files it can read (see
    // ordinary_user.cpp); the build itself may lie where only its owner can enter.
    const QString handedOver = qEnvironmentVariable(HandedOverProgramDir);
    return handedOver.isEmpty() ? QStringLiteral(QM_PROGRAM_DIR) : handedOver;
}

QString sourceDir()
{
    return QStringLiteral(QM_SOURCE_DIR);
}

} // namespace qm::test
