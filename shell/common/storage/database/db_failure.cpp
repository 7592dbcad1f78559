#include "shell/common/storage/database/db_failure.h"

#include <QFileInfo>

namespace qm {

QString dbFailureMessage(
    FailedAction action, FailedFile file, const QString& path, const QString& error, const QSqlError& sqlError)
{
    const QFileInfo info(path);
    FailureReason reason = FailureReason::fromErrno(0, error);
    if (!info.exists() || info.isDir())
        reason = FailureReason::fromFile(QFileDevice::OpenError, path, error);
    else if (sqlError.isValid())
        reason = FailureReason::fromSql(sqlError, path);
    return failureMessage(action, file, path, reason);
}

} // namespace qm
