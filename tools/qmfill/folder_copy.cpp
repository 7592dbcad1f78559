#include "tools/qmfill/folder_copy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace qm::fill {

namespace {

// A link's target as it is written (relative targets stay relative).
bool copyLink(const QString& link, const QString& copy)
{
    QByteArray target(4096, '\0');
    const ssize_t size = ::readlink(QFile::encodeName(link).constData(), target.data(), size_t(target.size()));
    if (size < 0 || size >= target.size())
        return false;
    target.truncate(size);
    return ::symlink(target.constData(), QFile::encodeName(copy).constData()) == 0;
}

} // namespace

bool copyFolder(const QString& from, const QString& to, QString* error)
{
    const QDir source(QFileInfo(from).absoluteFilePath());
    if (!source.exists()) {
        *error = QStringLiteral("no folder %1").arg(from);
        return false;
    }
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
        *error = QStringLiteral("%1 exists already; give a new folder").arg(to);
        return false;
    }
    if (!QDir().mkpath(to)) {
        *error = QStringLiteral("cannot make %1").arg(to);
        return false;
    }
    const QDir target(to);
    QDirIterator it(source.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        const QString relative = source.relativeFilePath(entry.filePath());
        const QString copy = target.filePath(relative);
        bool done = false;
        if (entry.isSymLink())
            done = copyLink(entry.filePath(), copy);
        else if (entry.isDir())
            done = QDir().mkpath(copy);
        else
            done = QFile::copy(entry.filePath(), copy);
        if (!done) {
            *error = QStringLiteral("cannot copy %1 to %2").arg(entry.filePath(), copy);
            return false;
        }
    }
    return true;
}

} // namespace qm::fill
