/*
 * Builds sound file paths through AppPaths::file(). Only shutdownBell() looks at the disk; the
 * other functions return a path whether or not the file exists.
 */
#include "shell/common/sound/sound_files.h"

#include "shell/common/app_paths.h"

#include <QFileInfo>

namespace qm::sound_files {

QString alarmSound(const AppPaths& paths, const QString& fileName)
{
    // The name must bring its own extension; spokenPiece() and gameSound() add ".wav" themselves.
    return paths.file(QStringLiteral("Sound/") + fileName);
}

QString spokenPiece(const AppPaths& paths, const QString& baseName)
{
    return paths.file(QStringLiteral("sound/spin/") + baseName + QStringLiteral(".wav"));
}

QStringList shutdownBell(const AppPaths& paths)
{
    // The first file found wins, so the list holds one path at most.
    for (const char* name : {"SCHOOLBE.WAV", "Cuckoo.wav"}) {
        const QString path = alarmSound(paths, QString::fromLatin1(name));
        if (QFileInfo(path).isFile())
            return {path};
    }
    return {};
}

QString gameSound(const AppPaths& paths, const QString& name)
{
    return paths.file(QStringLiteral("sound/Leisure/") + name + QStringLiteral(".wav"));
}

QStringList gameSounds(const AppPaths& paths, const QStringList& names)
{
    QStringList files;
    for (const QString& name : names)
        files.append(gameSound(paths, name));
    return files;
}

} // namespace qm::sound_files
