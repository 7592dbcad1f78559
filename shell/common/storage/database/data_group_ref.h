#pragma once

#include <QList>
#include <QSqlError>
#include <QString>

namespace qm {

class DataCycle;

// The groups of one owner in the main database's `Class` table ("1" diary and articles,
// "2" address book, "3" favourites). A record refers to its group by the group's id written as
// decimal text in its group field (`wclass`, `tclass`, `fclass`); a group field that names no
// group of the owner (blank, "0", "00", a deleted group) shows the caller's fallback text.
class GroupRef
{
public:
    struct Group
    {
        qint64 id = 0;
        QString name;
    };

    // Reads the owner's groups in table order (one query). On a database error the list is
    // empty and `error` and `sqlError`, when given, say why (as a DataCycle result does).
    static GroupRef
    load(const DataCycle& mainDb, const QString& owner, QString* error = nullptr, QSqlError* sqlError = nullptr);

    const QList<Group>& groups() const { return m_groups; }

    // The name of the group a group field refers to, or `fallback` when it refers to none.
    QString nameFor(const QString& groupField, const QString& fallback) const;

    // The group field for a group id, and the id a group field names (its leading number after
    // blanks; 0 when it holds none).
    static QString fieldFor(qint64 id) { return QString::number(id); }
    static qint64 idOf(const QString& groupField);

private:
    QList<Group> m_groups;
};

} // namespace qm
