/*
 * The file's presence is the whole state, asked of the disk again at each call.
 */
#include "shell/common/storage/upkeep/run_marker.h"

#include "platform/whole_file_write.h"

#include <QFile>
#include <QFileInfo>

namespace qm {

RunMarker::RunMarker(QString path)
    : m_path(std::move(path))
{
}

bool RunMarker::found() const
{
    const QFileInfo info(m_path);
    // exists() follows links, so a dangling link needs the second test.
    return info.exists() || info.isSymLink();
}

bool RunMarker::set() const
{
    return writeWholeFile(m_path, QByteArrayLiteral("QmOrbel is running, or its last run did not finish its exit.\n"));
}

bool RunMarker::clear() const
{
    return QFile::remove(m_path) || !found();
}

} // namespace qm
