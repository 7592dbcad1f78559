#pragma once

#include "shell/common/storage/database/db_row.h"

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace qm {

class DbInterrupt;

// Outcome of one write. `error` is empty on success; nothing throws.
struct DbResult
{
    QString error;
    qint64 id = 0; // insert and saveByMode: the id of the row written
    int rowsAffected = 0; // rows inserted, changed or deleted (0 when no row had the id)
    QSqlError sqlError; // the database's own error, when it gave one
    bool cancelled = false; // ended by the cycle's DbInterrupt (not ok): a cancel, no failure to tell

    bool ok() const { return error.isEmpty(); }
};

// Rows of one query, in query order. Fields are read by name: `rows[i].value("tname")`.
struct DbRows
{
    QList<QSqlRecord> rows;
    QString error;
    QSqlError sqlError; // the database's own error, when it gave one
    bool cancelled = false; // ended by the cycle's DbInterrupt (not ok, no rows): no failure to tell

    bool ok() const { return error.isEmpty(); }
};

// One database file, used the way every data routine of the program uses it: each call opens
// the file, runs one operation with bound values, closes it and removes its connection, so
// nothing stays open between user actions. A missing file is never created (the build ships
// every database); a file that is no database gives an error at its first statement.
//
// Values are always bound, never pasted into SQL. A null QString is bound as the empty text;
// an invalid QVariant binds NULL. Table and field names come from the program's code and must
// be plain identifiers.
class DataCycle
{
public:
    explicit DataCycle(QString dbPath);
    // Operations that `interrupt` can cancel from another thread: interrupt() ends the running
    // statement (or the row loop, before its next step) and every later operation at once; their
    // results are `cancelled`. It must outlive the cycle.
    DataCycle(QString dbPath, DbInterrupt& interrupt);

    const QString& path() const { return m_path; }

    DbRows query(const QString& sql, const QVariantList& binds = {}) const;
    DbResult exec(const QString& sql, const QVariantList& binds = {}) const;
    // The rows of a query handed to `row` one at a time, in query order, none of them kept;
    // `row` returns false to stop early. rowsAffected counts the rows handed over.
    DbResult
    forEachRow(const QString& sql, const QVariantList& binds, const std::function<bool(const DbRow&)>& row) const;

    // Adds a row; `id` of the result is the id the database gave it.
    DbResult insert(const QString& table, const QVariantMap& values) const;
    // Adds the rows in one transaction: all of them or, on any failure, none. Every row must have
    // the fields of the first. `id` of the result is the id of the last row, rowsAffected their
    // number. For filling a database in bulk, where one cycle per row would take a commit each.
    DbResult insertAll(const QString& table, const QList<QVariantMap>& rows) const;
    // The row whose `id` is `id`: one row, or none when no row has it.
    DbRows findById(const QString& table, qint64 id) const;
    // Mode 0 adds a row from `values`; any other mode writes `values` into the row `id` and
    // writes nothing when no row has that id (rowsAffected 0).
    DbResult saveByMode(const QString& table, int mode, qint64 id, const QVariantMap& values) const;
    // Deletes the row `id`; no row with that id changes nothing (rowsAffected 0).
    DbResult deleteById(const QString& table, qint64 id) const;

    // "Contains" searches that match the user's text as plain text: put
    // `likeContains("City")` into the SQL and bind `containsPattern(text)`.
    static QString likeContains(const QString& field);
    static QString containsPattern(const QString& text);

    // Whether a DataCycle operation on this file is under way (its connection not yet removed).
    static bool hasOpenConnection(const QString& dbPath);

private:
    QString m_path;
    DbInterrupt* m_interrupt = nullptr;
};

} // namespace qm
