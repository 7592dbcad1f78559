#pragma once

#include <QString>

namespace qm {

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

    // A cheap check (PRAGMA quick_check) for start-up and for deciding what may be removed;
    // `thorough` runs the full integrity check instead, for a copy about to replace a database.
    static DbHealth check(const QString& path, bool thorough = false);
};

} // namespace qm
