#pragma once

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
        CannotOpen, // the file cannot be read
        Empty, // a file of zero bytes
        NotADatabase, // the file does not start as an SQLite database does
        Damaged, // an SQLite database that fails its check or cannot be read through
        NoTables, // an SQLite database without a single table
    };
    State state = Missing;
    QString error; // for a log: what the check ran into (empty when healthy)

    bool ok() const { return state == Healthy; }
    // The reason in a few Chinese words, for a message to the user ("不是数据库文件").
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
