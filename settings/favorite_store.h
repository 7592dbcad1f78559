#pragma once

#include "shell/common/storage/database/data_group_ref.h"

#include <QList>
#include <QString>

#include <optional>

class QSqlError;

namespace qm {

class DataCycle;

// The table `Favorite` of the main database: the web sites kept on the favourites page, listed by
// name, then group, and only ever added or deleted (nothing changes a stored site). Every call is
// one database cycle with bound values and reports its outcome: `failure` holds the text of the
// box to show ("错误"), empty when it was done.
class FavoriteStore
{
public:
    struct Site
    {
        qint64 id = 0;
        QString name; // fname
        QString groupField; // fclass: the group's id as decimal text, "0" for none
        QString address; // fadd
        QString groupName; // the group column: its name, or "未知分组"
    };
    struct Listed
    {
        QList<Site> sites;
        QString failure;
        bool ok() const { return failure.isEmpty(); }
    };
    struct Found
    {
        std::optional<Site> site; // none: no row has the id (or the read failed)
        QString failure;
    };
    struct Outcome
    {
        QString failure;
        qint64 id = 0; // the site added
        bool ok() const { return failure.isEmpty(); }
    };

    struct Groups
    {
        QList<GroupRef::Group> groups;
        QString failure;
    };

    // The database must outlive the store.
    explicit FavoriteStore(const DataCycle& mainDb);

    // The favourites' groups (owner "3" of `Class`) in table order.
    Groups groups() const;

    // The sites of the group whose field is `groupField`, or every site when none is given, in
    // the program's text order of their names, then of their group fields; the group column from
    // one read of the favourites' groups.
    Listed list(const std::optional<QString>& groupField) const;
    // Site `id` (its group column not filled).
    Found find(qint64 id) const;
    // Adds a site as typed (nothing trimmed).
    Outcome add(const QString& name, const QString& groupField, const QString& address) const;
    // Deletes site `id`; a site that is already gone changes nothing and is no failure.
    Outcome remove(qint64 id) const;

    // The group column of a site whose group is gone, empty or "0".
    static QString unknownGroup() { return QStringLiteral("未知分组"); }
    // The owner of the favourites' groups in `Class`.
    static QString groupOwner() { return QStringLiteral("3"); }

private:
    QString readFailure(const QString& error, const QSqlError& sqlError) const;

    const DataCycle& m_db;
};

} // namespace qm
