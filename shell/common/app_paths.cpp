#include "shell/common/app_paths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

namespace qm {

AppPaths::AppPaths(const QString& programDir)
    : m_programDir(QDir::cleanPath(QDir(programDir).absolutePath()))
{
}

AppPaths AppPaths::fromApplication()
{
    return AppPaths(QCoreApplication::applicationDirPath());
}

QString AppPaths::file(const QString& relative) const
{
    return m_programDir + QLatin1Char('/') + relative;
}

namespace {

AppPaths::InstanceLocks instanceLocksNamed(const QString& stem, bool inProgramFolder)
{
    return {.running = stem + QStringLiteral(".lock"),
            .exiting = stem + QStringLiteral(".exiting.lock"),
            .waiting = stem + QStringLiteral(".waiting.lock"),
            .inProgramFolder = inProgramFolder};
}

} // namespace

AppPaths::InstanceLocks AppPaths::instanceLocks() const
{
    if (::access(QFile::encodeName(m_programDir).constData(), W_OK) == 0)
        return instanceLocksNamed(file(QStringLiteral("QmOrbel")), true);
    return userInstanceLocks();
}

AppPaths::InstanceLocks AppPaths::userInstanceLocks() const
{
    const QString real = QFileInfo(m_programDir).canonicalFilePath();
    const QByteArray key = QFile::encodeName(real.isEmpty() ? m_programDir : real);
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return instanceLocksNamed(runtime + QStringLiteral("/QmOrbel-%1").arg(name), false);
    // No usable run-time folder: the shared temporary folder, with the user in the name.
    return instanceLocksNamed(QDir::tempPath() + QStringLiteral("/QmOrbel-%1-%2").arg(::geteuid()).arg(name), false);
}

const QStringList& AppPaths::folderNames()
{
    static const QStringList names{
        QStringLiteral("Skins/Bgimg"),
        QStringLiteral("Skins/Label"),
        QStringLiteral("Skins/Fpage"),
        QStringLiteral("Skins/Gravatar"),
        QStringLiteral("Sound"),
        QStringLiteral("sound/spin"),
        QStringLiteral("sound/Leisure"),
        QStringLiteral("Music"),
        QStringLiteral("Source"),
        QStringLiteral("Source/qmpt"),
        QStringLiteral("Tools"),
    };
    return names;
}

} // namespace qm
