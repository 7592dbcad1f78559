#pragma once

#include "shell/common/failure_text.h"

#include <QSqlError>
#include <QString>

namespace qm {

// The failure text of a database operation (a DataCycle result): what could not be done with
// which database file and why; a missing file and the database's known errors in Chinese.
QString dbFailureMessage(
    FailedAction action, FailedFile file, const QString& path, const QString& error, const QSqlError& sqlError);

} // namespace qm
