/*
 * Uses the presence of a file, not its text, as the sign of an unfinished run: set() creates it,
 * clear() removes it.
 */
#include "shell/common/storage/run_marker.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qm {

RunMarker::RunMarker(QString path)
    : m_path(std::move(path))
{
}

bool RunMarker::found() const
{
    const QFileInfo info(m_path);
    // exists() follows links, so a dangling one needs its own test.
    return info.exists() || info.isSymLink();
}

bool RunMarker::set() const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray text("QmOrbel is running, or its last run did not finish its exit.\n");
    return file.write(text) == text.size() && file.commit();
}

bool RunMarker::clear() const
{
    // Removing an absent file fails, yet counts as cleared.
    return QFile::remove(m_path) || !found();
}

} // namespace qm
