#include "settings/favorite_store.h"

#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/data_group_ref.h"
#include "shell/common/storage/database/db_failure.h"
#include "shell/common/text/text_order.h"

#include <QSqlRecord>

namespace qm {

namespace {

const QString kTable = QStringLiteral("Favorite");

FavoriteStore::Site siteOf(const QSqlRecord& row)
{
    return {row.value(QStringLiteral("id")).toLongLong(),
            row.value(QStringLiteral("fname")).toString(),
            row.value(QStringLiteral("fclass")).toString(),
            row.value(QStringLiteral("fadd")).toString(),
            {}};
}

// `sites` by name, then by group field: a stable sort by the second key, then by the first.
QList<FavoriteStore::Site> ordered(QList<FavoriteStore::Site> sites)
{
    const auto sortBy = [&sites](const auto& key) {
        QStringList texts;
        texts.reserve(sites.size());
        for (const FavoriteStore::Site& s : sites)
            texts.append(key(s));
        QList<FavoriteStore::Site> sorted;
        sorted.reserve(sites.size());
        for (const qsizetype i : textOrder(texts))
            sorted.append(std::move(sites[i]));
        sites = std::move(sorted);
    };
    sortBy([](const FavoriteStore::Site& s) { return s.groupField; });
    sortBy([](const FavoriteStore::Site& s) { return s.name; });
    return sites;
}

} // namespace

FavoriteStore::FavoriteStore(const DataCycle& mainDb)
    : m_db(mainDb)
{
}

FavoriteStore::Groups FavoriteStore::groups() const
{
    QString error;
    QSqlError sqlError;
    Groups out{GroupRef::load(m_db, groupOwner(), &error, &sqlError).groups(), {}};
    if (!error.isEmpty())
        out.failure = readFailure(error, sqlError);
    return out;
}

FavoriteStore::Listed FavoriteStore::list(const std::optional<QString>& groupField) const
{
    Listed listed;
    QString groupsError;
    QSqlError groupsSqlError;
    const GroupRef groups = GroupRef::load(m_db, groupOwner(), &groupsError, &groupsSqlError);
    if (!groupsError.isEmpty()) {
        listed.failure = readFailure(groupsError, groupsSqlError);
        return listed;
    }
    const QString fields = QStringLiteral("SELECT id, fname, fclass, fadd FROM Favorite");
    const DbRows rows =
        groupField ? m_db.query(fields + QStringLiteral(" WHERE fclass = ?"), {*groupField}) : m_db.query(fields);
    if (!rows.ok()) {
        listed.failure = readFailure(rows.error, rows.sqlError);
        return listed;
    }
    listed.sites.reserve(rows.rows.size());
    for (const QSqlRecord& row : rows.rows) {
        Site site = siteOf(row);
        site.groupName = groups.nameFor(site.groupField, unknownGroup());
        listed.sites.append(std::move(site));
    }
    listed.sites = ordered(std::move(listed.sites));
    return listed;
}

FavoriteStore::Found FavoriteStore::find(qint64 id) const
{
    Found found;
    const DbRows rows = m_db.findById(kTable, id);
    if (!rows.ok())
        found.failure = readFailure(rows.error, rows.sqlError);
    else if (!rows.rows.isEmpty())
        found.site = siteOf(rows.rows.first());
    return found;
}

FavoriteStore::Outcome FavoriteStore::add(const QString& name, const QString& groupField, const QString& address) const
{
    const DbResult r = m_db.insert(
        kTable,
        {{QStringLiteral("fname"), name}, {QStringLiteral("fclass"), groupField}, {QStringLiteral("fadd"), address}});
    if (!r.ok())
        return {dbFailureMessage(FailedAction::Save, FailedFile::MainDatabase, m_db.path(), r.error, r.sqlError), 0};
    return {{}, r.id};
}

FavoriteStore::Outcome FavoriteStore::remove(qint64 id) const
{
    const DbResult r = m_db.deleteById(kTable, id);
    if (!r.ok())
        return {dbFailureMessage(FailedAction::Save, FailedFile::MainDatabase, m_db.path(), r.error, r.sqlError), 0};
    return {};
}

QString FavoriteStore::readFailure(const QString& error, const QSqlError& sqlError) const
{
    return dbFailureMessage(FailedAction::Read, FailedFile::MainDatabase, m_db.path(), error, sqlError);
}

} // namespace qm
