/*
 * Resolves a record's textual group field to a name: its leading digits become an id, which is
 * looked up in the list read by one query. Later changes to the table show only after a new load.
 */
#include "shell/common/storage/database/data_group_ref.h"

#include "shell/common/storage/database/data_cycle.h"

#include <limits>

namespace qm {

GroupRef GroupRef::load(const DataCycle& mainDb, const QString& owner, QString* error, QSqlError* sqlError)
{
    GroupRef ref;
    const DbRows result =
        mainDb.query(QStringLiteral("SELECT id, mclass FROM Class WHERE mfp = ? ORDER BY id"), {owner});
    if (error)
        *error = result.error;
    if (sqlError)
        *sqlError = result.sqlError;
    for (const QSqlRecord& row : result.rows)
        ref.m_groups.append(Group{row.value(0).toLongLong(), row.value(1).toString()});
    return ref;
}

QString GroupRef::nameFor(const QString& groupField, const QString& fallback) const
{
    const qint64 id = idOf(groupField);
    for (const Group& group : m_groups) {
        // Id 0 stands for no group, so a blank field, "0" and "00" all reach the fallback.
        if (id > 0 && group.id == id)
            return group.name;
    }
    return fallback;
}

qint64 GroupRef::idOf(const QString& groupField)
{
    qint64 id = 0;
    qsizetype i = 0;
    while (i < groupField.size() && groupField.at(i).isSpace())
        ++i;
    for (; i < groupField.size() && groupField.at(i) >= QLatin1Char('0') && groupField.at(i) <= QLatin1Char('9'); ++i) {
        // Tested before multiplying so that the sum cannot overflow: " 12ab" gives 12, but
        // 9223372036854775800 or more gives 0.
        if (id > (std::numeric_limits<qint64>::max() - 9) / 10)
            return 0;
        id = id * 10 + (groupField.at(i).unicode() - '0');
    }
    return id;
}

} // namespace qm
