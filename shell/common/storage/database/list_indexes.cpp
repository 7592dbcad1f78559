/*
 * Compares the index names in sqlite_master with the name taken from each statement and runs only
 * those whose name is absent.
 */
#include "shell/common/storage/database/list_indexes.h"

#include "shell/common/log.h"
#include "shell/common/storage/database/data_cycle.h"

#include <QSqlRecord>

namespace qm {

QString indexName(const QString& statement)
{
    const QStringList words = statement.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // In "CREATE INDEX IF NOT EXISTS a ON t (b)" ON is word 6 and the name is word 5, a; without a
    // separate upper-case ON the name is empty.
    const qsizetype on = words.indexOf(QStringLiteral("ON"));
    return on > 0 ? words.at(on - 1) : QString();
}

bool addMissingIndexes(const DataCycle& db, const QStringList& statements)
{
    const DbRows present = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    if (!present.ok())
        return false; // the list's own read tells what is wrong with the file
    QStringList names;
    for (const QSqlRecord& row : present.rows)
        names.append(row.value(0).toString());
    QStringList missing;
    for (const QString& statement : statements) {
        if (!names.contains(indexName(statement)))
            missing.append(statement);
    }
    if (missing.isEmpty())
        return true;
    bool made = true;
    // A failed statement does not stop the ones after it, but a single failure makes the result
    // false.
    for (const QString& statement : std::as_const(missing)) {
        const DbResult result = db.exec(statement);
        if (!result.ok()) {
            qCWarning(qmStorage) << "index not made:" << indexName(statement) << result.error;
            made = false;
        }
    }
    return made;
}

} // namespace qm
