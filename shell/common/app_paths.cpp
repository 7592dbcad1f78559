#include "shell/common/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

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
