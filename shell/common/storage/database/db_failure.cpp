#include "shell/common/storage/database/db_failure.h"

#include "shell/common/log.h"

#include <QFileInfo>

namespace qm {

QString dbFailureMessage(
    FailedAction action, FailedFile file, const QString& path, const QString& error, const QSqlError& sqlError)
{
    // SQLite's own words are for the log; the box says why in Chinese.
    qCWarning(qmStorage) << "database failure:" << error;
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return failureMessage(action, file, path, FailureReason::fromFile(QFileDevice::OpenError, path, error));
    return failureMessage(action, file, path, FailureReason::fromSql(sqlError, path));
}

} // namespace qm
