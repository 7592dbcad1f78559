#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>

namespace qm::test {

TempProgramFolder::TempProgramFolder(bool withDatabases)
    : m_paths(m_dir.path())
{
    QDir root(m_dir.path());
    for (const QString& name : AppPaths::folderNames())
        root.mkpath(name);
    if (withDatabases) {
        const AppPaths built(builtProgramDir());
        QFile::copy(built.mainDbPath(), m_paths.mainDbPath());
        QFile::copy(built.journalDbPath(), m_paths.journalDbPath());
        QFile::copy(built.quizDbPath(), m_paths.quizDbPath());
        for (const QString& f : {m_paths.mainDbPath(), m_paths.journalDbPath(), m_paths.quizDbPath()})
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
    }
}

QString builtProgramDir()
{
    return QStringLiteral(QM_PROGRAM_DIR);
}

QString sourceDir()
{
    return QStringLiteral(QM_SOURCE_DIR);
}

} // namespace qm::test
