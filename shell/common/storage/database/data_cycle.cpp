/*
 * Runs SQL on one SQLite file, with a connection of its own for each piece of work. withDatabase()
 * opens it, runs the work, closes it and turns interrupted failures into cancelled results.
 * query() and exec() go through Qt's driver by way of run(), while forEachRow() steps the SQLite
 * statement itself. The table functions check names with checkNames() before they put them into
 * SQL, as names cannot be bound; values are bound. Failures come back in the result object, with
 * rows or counts of unfinished work cleared where they would mislead.
 */
#include "shell/common/storage/database/data_cycle.h"

#include "shell/common/failure_text.h"
#include "shell/common/storage/database/db_interrupt.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace qm {

namespace {

QString absolutePath(const QString& path)
{
    // Cleaned so that spellings such as "x/../a.db" and "a.db" give the same connection prefix.
    // Symbolic links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Connection names carry the file's path, so whether a file is in use can be told from them.
QString connectionPrefix(const QString& absPath)
{
    // The closing bar keeps "a.db" from matching a connection to "a.db2".
    return QStringLiteral("qm.DataCycle|") + absPath + QLatin1Char('|');
}

QString sqlError(const QSqlError& error, const QString& path)
{
    return QStringLiteral("%1 (%2)").arg(error.text(), path);
}

template <class Result>
void fail(Result& result, const QSqlError& error, const QString& path)
{
    result.error = sqlError(error, path);
    result.sqlError = error;
}

// The SQLite connection behind an open Qt connection.
sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    // The type name is checked before the cast, so a handle of another kind gives null. The
    // variant holds the pointer itself, hence the extra dereference.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// Whether the work of a cycle made with `interrupt` (or none) may take its next step.
bool proceed(const DbInterrupt* interrupt)
{
    return interrupt == nullptr || interrupt->proceed();
}

// A result ended by its interrupt: no rows, no failure to tell.
template <class Result>
void cancel(Result& result, const QString& path)
{
    // Starting from an empty result drops rows already read and any earlier SQL error.
    result = Result{};
    result.error = QStringLiteral("database work interrupted: %1").arg(path);
    result.cancelled = true;
}

// Opens the file, runs `work` on the connection, closes it and removes the connection once the
// last handle is gone. The file is opened read-write without permission to create it. With an
// interrupt, the connection is handed to it while `work` runs, and whatever work fails once it
// was interrupted (SQLITE_INTERRUPT, or its flag seen between steps) is cancelled. A path past
// SQLite's limit fails before SQLite is asked, with the code SQLite would give it (CANTOPEN).
template <class Result, class Work>
Result withDatabase(const QString& path, DbInterrupt* interrupt, Work work)
{
    Result result;
    if (!QFileInfo(path).isFile()) {
        result.error = QStringLiteral("database file not found: %1").arg(path);
        return result;
    }
    const QString absPath = absolutePath(path);
    // Tested on the absolute path, as that is the one SQLite is given.
    if (databasePathTooLong(absPath)) {
        fail(result,
             QSqlError(QStringLiteral("Error opening database"),
                       QStringLiteral("the path is past SQLite's limit of 512 bytes with its journal"),
                       QSqlError::ConnectionError,
                       QString::number(SQLITE_CANTOPEN)),
             path);
        return result;
    }
    // The unique part lets several connections to one file exist at once; addDatabase() would
    // replace a connection of the same name.
    const QString name = connectionPrefix(absPath) + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        // Lives in an inner block because removeDatabase() must not run while a handle to the
        // connection exists. The queries are local to `work` and are gone by then too.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        // Encoding keeps characters of the path from being read as URI syntax: "a b?.db" becomes
        // "a%20b%3F.db", so its question mark does not start the options. mode=rw fails on a
        // missing file and does not create one.
        db.setDatabaseName(QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(absPath, "/")) +
                           QStringLiteral("?mode=rw"));
        if (!db.open()) {
            fail(result, db.lastError(), path);
        } else if (!interrupt) {
            result = work(db);
        } else if (sqlite3* connection = handleOf(db); !connection) {
            // Without the native handle the work could not be interrupted, so it is not started at
            // all.
            result.error = QStringLiteral("no SQLite connection for %1").arg(path);
        } else if (!interrupt->attach(connection)) {
            cancel(result, path);
        } else {
            result = work(db);
            // Detached before the close below, so the interrupt no longer holds a connection that
            // is about to go.
            interrupt->detach();
            // Only a failed result becomes cancelled. Work that completed before the interrupt
            // took hold keeps its result.
            if (!result.ok() && interrupt->interrupted())
                cancel(result, path);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// The connection's last error as the driver would report it (its code as the native code).
template <class Result>
void failNative(Result& result, sqlite3* connection, const QString& driverText, const QString& path)
{
    // Must be called right after the failing SQLite call, since a later call on the connection can
    // replace the message and code.
    const QSqlError error(driverText,
                          QString::fromUtf8(sqlite3_errmsg(connection)),
                          QSqlError::StatementError,
                          QString::number(sqlite3_extended_errcode(connection)));
    fail(result, error, path);
}

QVariant bindable(const QVariant& value)
{
    // A null QString would be stored as SQL NULL; here it becomes empty text. Null values of other
    // types and invalid variants stay NULL.
    if (value.metaType().id() == QMetaType::QString && value.toString().isNull())
        return QStringLiteral("");
    return value;
}

// Binds `value` (as bindable() made it) to parameter `position` of `statement`.
int bindNative(sqlite3_stmt* statement, int position, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(statement, position);
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, position, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local array is
        // gone when this function returns. The text below is bound the same way.
        return sqlite3_bind_blob64(
            statement, position, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    // Types without a case of their own are stored as the text QVariant makes of them.
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(
            statement, position, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

// Prepares `sql`, binds `binds` in order and runs it; false (and the error in `result`) when it
// fails or `interrupt` stops it.
template <class Result>
bool run(Result& result,
         QSqlQuery& query,
         const QString& sql,
         const QVariantList& binds,
         const QString& path,
         const DbInterrupt* interrupt)
{
    if (!query.prepare(sql)) {
        fail(result, query.lastError(), path);
        return false;
    }
    for (qsizetype i = 0; i < binds.size(); ++i)
        query.bindValue(int(i), bindable(binds.at(i)));
    // Checked just before exec(), which already takes the first step. SQLite's own interrupt does
    // not affect a statement that starts later, so an earlier request has to be seen here.
    if (!proceed(interrupt)) {
        cancel(result, path);
        return false;
    }
    if (!query.exec()) {
        fail(result, query.lastError(), path);
        return false;
    }
    return true;
}

bool isIdentifier(const QString& name)
{
    // Accepts ASCII letters, digits and underscores, with no digit in front: "user_1" passes,
    // while "1user", "a-b" and the empty name fail. No accepted name can contain a quote, which
    // quoted() depends on.
    if (name.isEmpty() || name.at(0).isDigit())
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

QString quoted(const QString& identifier)
{
    // Inner quotes are not doubled, so the name must have passed isIdentifier().
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// INSERT of `fields` (checked names) into `table`, one bound value each, in that order.
QString insertStatement(const QString& table, const QStringList& fields)
{
    QString sql = QStringLiteral("INSERT INTO ") + quoted(table);
    // SQL does not allow an empty column list, so a row without fields needs this form. Fields a
    // and b in table t give INSERT INTO "t" ("a", "b") VALUES (?, ?).
    if (fields.isEmpty())
        return sql + QStringLiteral(" DEFAULT VALUES");
    QStringList names;
    QStringList marks;
    for (const QString& field : fields) {
        names.append(quoted(field));
        marks.append(QStringLiteral("?"));
    }
    return sql +
           QStringLiteral(" (%1) VALUES (%2)").arg(names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

template <class Result>
bool checkNames(Result& result, const QString& table, const QStringList& fields)
{
    for (const QString& name : QStringList{table} + fields) {
        if (!isIdentifier(name)) {
            result.error = QStringLiteral("not a table or field name: %1").arg(name);
            return false;
        }
    }
    return true;
}

} // namespace

DataCycle::DataCycle(QString dbPath)
    : m_path(std::move(dbPath))
{
}

DataCycle::DataCycle(QString dbPath, DbInterrupt& interrupt)
    : m_path(std::move(dbPath))
    , m_interrupt(&interrupt)
{
}

DbRows DataCycle::query(const QString& sql, const QVariantList& binds) const
{
    return withDatabase<DbRows>(m_path, m_interrupt, [&](QSqlDatabase& db) {
        DbRows result;
        QSqlQuery q(db);
        // The rows are copied into the result as they come, so the driver need not cache them for
        // moving back.
        q.setForwardOnly(true);
        if (!run(result, q, sql, binds, m_path, m_interrupt))
            return result;
        // exec() took the first step; each later one is taken by next() after a row.
        while (q.next()) {
            result.rows.append(q.record());
            if (!proceed(m_interrupt)) {
                cancel(result, m_path);
                return result;
            }
        }
        // next() returns false both at the end and on an error; only lastError() tells them apart.
        // The rows are dropped so that a partial list is not taken for the full one.
        if (q.lastError().isValid()) {
            result.rows.clear();
            fail(result, q.lastError(), m_path);
        }
        return result;
    });
}

DbResult DataCycle::exec(const QString& sql, const QVariantList& binds) const
{
    return withDatabase<DbResult>(m_path, m_interrupt, [&](QSqlDatabase& db) {
        DbResult result;
        QSqlQuery q(db);
        if (run(result, q, sql, binds, m_path, m_interrupt)) {
            result.rowsAffected = q.numRowsAffected();
            // The connection is new, so a statement that inserts nothing gives 0 here and not the
            // id of some earlier insert.
            result.id = q.lastInsertId().toLongLong();
        }
        return result;
    });
}

DbResult
DataCycle::forEachRow(const QString& sql, const QVariantList& binds, const std::function<bool(const DbRow&)>& row) const
{
    return withDatabase<DbResult>(m_path, m_interrupt, [&](QSqlDatabase& db) {
        DbResult result;
        sqlite3* connection = handleOf(db);
        if (!connection) {
            result.error = QStringLiteral("no SQLite connection for %1").arg(m_path);
            return result;
        }
        // Straight on SQLite: a list or a search reads every row, and the driver's record and
        // QVariant per field would cost more than the reading itself.
        const QByteArray statementText = sql.toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, statementText.constData(), int(statementText.size()), &statement, nullptr) !=
            SQLITE_OK) {
            // The error is taken before the finalize. The statement is null after a failed
            // prepare, and finalizing null does nothing.
            failNative(result, connection, QStringLiteral("Unable to execute statement"), m_path);
            sqlite3_finalize(statement);
            return result;
        }
        // Finalizes the statement on every return below, and so before withDatabase() closes the
        // connection, which SQLite would otherwise refuse to close.
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
        for (qsizetype i = 0; i < binds.size(); ++i) {
            // SQLite counts parameters from 1, unlike bindValue() in run(), which counts from 0.
            if (bindNative(statement, int(i) + 1, bindable(binds.at(i))) != SQLITE_OK) {
                failNative(result, connection, QStringLiteral("Unable to bind parameters"), m_path);
                return result;
            }
        }
        // One object serves all rows and shows the row the statement stands on, so the callback
        // must copy what it wants to keep beyond its return.
        const DbRow current(statement);
        // Starts as SQLITE_ROW so that an interrupt seen before the first step also reaches the
        // cancel branch below.
        int step = SQLITE_ROW;
        while (proceed(m_interrupt) && (step = sqlite3_step(statement)) == SQLITE_ROW) {
            ++result.rowsAffected;
            // A stop asked for by the callback is a normal end: no error is set, and the count
            // includes the row just delivered.
            if (!row(current))
                return result;
        }
        // Still SQLITE_ROW here means that proceed() ended the loop, not SQLite. An interrupt
        // during a step comes back as an error code instead and becomes cancelled in
        // withDatabase().
        if (step == SQLITE_ROW) {
            cancel(result, m_path);
            return result;
        }
        if (step != SQLITE_DONE)
            failNative(result, connection, QStringLiteral("Unable to fetch row"), m_path);
        return result;
    });
}

DbResult DataCycle::insert(const QString& table, const QVariantMap& values) const
{
    DbResult result;
    if (!checkNames(result, table, values.keys()))
        return result;
    // keys() and values() of a QVariantMap both run in key order, so each value meets its own
    // column.
    return exec(insertStatement(table, values.keys()), values.values());
}

DbResult DataCycle::insertAll(const QString& table, const QList<QVariantMap>& rows) const
{
    DbResult result;
    // Nothing to insert counts as success, and the file is not even opened.
    if (rows.isEmpty())
        return result;
    const QStringList fields = rows.first().keys();
    if (!checkNames(result, table, fields))
        return result;
    for (const QVariantMap& row : rows) {
        // One prepared statement serves all rows, so they need the same fields. The maps are
        // sorted by key, so the order in which fields were set does not matter. This is checked
        // before any row is written.
        if (row.keys() != fields) {
            result.error = QStringLiteral("rows with different fields for %1").arg(table);
            return result;
        }
    }
    return withDatabase<DbResult>(m_path, m_interrupt, [&](QSqlDatabase& db) {
        DbResult done;
        // All rows go into one transaction: either every row is stored or none is.
        if (!db.transaction()) {
            fail(done, db.lastError(), m_path);
            return done;
        }
        QSqlQuery q(db);
        if (!q.prepare(insertStatement(table, fields))) {
            fail(done, q.lastError(), m_path);
            db.rollback();
            return done;
        }
        for (const QVariantMap& row : rows) {
            int i = 0;
            for (const QVariant& value : row)
                q.bindValue(i++, bindable(value));
            // A stop seen by proceed() takes the failure path too, so the rows are rolled back
            // before withDatabase() marks the result as cancelled.
            if (!proceed(m_interrupt) || !q.exec()) {
                fail(done, q.lastError(), m_path);
                // Resets the insert so that no statement is active when the transaction ends. The
                // error was read before this, as later calls may change it.
                q.finish();
                db.rollback();
                // The rows counted so far are undone by the rollback, so their id and count must
                // not be reported.
                done.id = 0;
                done.rowsAffected = 0;
                return done;
            }
            // Overwritten for each row, so a successful call ends with the id of the last one.
            done.id = q.lastInsertId().toLongLong();
            ++done.rowsAffected;
        }
        q.finish();
        // A commit can fail and leave the transaction open, for instance when the file is locked,
        // so it is rolled back explicitly.
        if (!db.commit()) {
            fail(done, db.lastError(), m_path);
            db.rollback();
            done.id = 0;
            done.rowsAffected = 0;
        }
        return done;
    });
}

DbRows DataCycle::findById(const QString& table, qint64 id) const
{
    DbRows result;
    if (!checkNames(result, table, {}))
        return result;
    return query(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(quoted(table)), {id});
}

DbResult DataCycle::saveByMode(const QString& table, int mode, qint64 id, const QVariantMap& values) const
{
    // Mode 0 inserts and ignores `id`; any other mode updates the row with that id.
    if (mode == 0)
        return insert(table, values);
    DbResult result;
    if (!checkNames(result, table, values.keys()))
        return result;
    // An UPDATE needs at least one assignment, while an insert without fields is allowed.
    if (values.isEmpty()) {
        result.error = QStringLiteral("no fields to write into %1").arg(table);
        return result;
    }
    QStringList assignments;
    for (const QString& field : values.keys())
        assignments.append(quoted(field) + QStringLiteral(" = ?"));
    QVariantList binds = values.values();
    // The id comes last because its mark stands in the WHERE part. Fields a and b with id 7 give
    // SET "a" = ?, "b" = ? and the binds a, b, 7.
    binds.append(id);
    result =
        exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(quoted(table), assignments.join(QLatin1String(", "))),
             binds);
    // An update sets no insert id, so the given one is reported when a row matched. Success with
    // id 0 means that no such row exists.
    result.id = result.ok() && result.rowsAffected > 0 ? id : 0;
    return result;
}

DbResult DataCycle::deleteById(const QString& table, qint64 id) const
{
    DbResult result;
    if (!checkNames(result, table, {}))
        return result;
    result = exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(quoted(table)), {id});
    // rowsAffected tells whether there was a row to delete; 0 there is not an error.
    result.id = 0;
    return result;
}

QString DataCycle::likeContains(const QString& field)
{
    // The field goes in as it stands, so a qualified name such as t.name works. The bound value
    // should come from containsPattern(), which escapes with the same backslash.
    return field + QStringLiteral(" LIKE ? ESCAPE '\\'");
}

QString DataCycle::containsPattern(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped.append(QLatin1Char('%'));
    for (const QChar c : text) {
        // The backslash is escaped along with the two wildcards, or one in the text would act on
        // the character after it. "50%_a" becomes "%50\%\_a%"; empty text gives "%%", which
        // matches any text but not NULL.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    escaped.append(QLatin1Char('%'));
    return escaped;
}

bool DataCycle::hasOpenConnection(const QString& dbPath)
{
    // Finds only connections made by withDatabase() in this process, since they alone carry the
    // prefix; other programs using the file are not seen.
    const QString prefix = connectionPrefix(absolutePath(dbPath));
    const QStringList names = QSqlDatabase::connectionNames();
    return std::any_of(names.cbegin(), names.cend(), [&](const QString& name) { return name.startsWith(prefix); });
}

} // namespace qm
