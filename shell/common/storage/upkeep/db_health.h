#pragma once

#include <QSqlError>
#include <QString>

namespace qm {

class DbInterrupt;

// Whether a database file the program writes can be used, and if not, why. Checking never
// creates, changes or deletes the file.
struct DbHealth
{
    enum State {
        Healthy, // opens, passes SQLite's check and holds at least one table
        Missing, // no file of that name
        Folder, // a folder where the file should be
        Empty, // a file of zero bytes
        NotADatabase, // the file does not start as an SQLite database does
        Damaged, // SQLite's own verdict: corrupt or no database (SQLITE_CORRUPT, SQLITE_NOTADB), or
                 // a check that gives rows other than "ok"
        NoTables, // an SQLite database without a single table
        // Whatever else kept the file from being read: busy or locked by another program, not to
        // be opened (no permission, a path past SQLite's limit), a disk or memory error, any other
        // code of SQLite. It says nothing of the file's data, which may be whole: the file must
        // not be set aside or replaced, and a later check decides again.
        CannotReadNow,
    };
    State state = Missing;
    QString error; // for a log: what the check ran into (empty when healthy)
    QSqlError sqlError; // the database's own error, when SQLite gave one
    QString cause; // CannotReadNow: why, in Chinese (FailureReason::text())

    bool ok() const { return state == Healthy; }
    // The reason in a few Chinese words, for a message to the user ("不是数据库文件",
    // "数据库正被其他程序使用").
    QString reason() const;

    // A check that reads the database through (PRAGMA quick_check), for deciding what may be
    // removed or restored; `thorough` runs the full integrity check instead.
    static DbHealth check(const QString& path, bool thorough = false);
    // The same quick check, which `interrupt` may end from another thread: the result of an
    // interrupted check says nothing of the file (interrupt.interrupted() tells).
    static DbHealth check(const QString& path, DbInterrupt& interrupt);
    // Only what opening the file shows: there, a file, the database header, and at least one
    // table in its schema. Reads the first pages, not the data, so it costs the same at any size.
    static DbHealth opens(const QString& path);

private:
    enum class Depth { Opens, Quick, Integrity };
    static DbHealth run(const QString& path, Depth depth, DbInterrupt* interrupt);
};

} // namespace qm
