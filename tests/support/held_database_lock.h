#pragma once

#include <QProcess>
#include <QString>

namespace qm::test {

// A write lock on an SQLite database held by another program, as a user's database browser or
// script holds one: the sqlite3 shell, fed "BEGIN EXCLUSIVE;" over a pipe and kept running. Once
// constructed, held() tells whether a reader of the database is really refused (SQLITE_BUSY); the
// lock goes with release() or the destructor (the shell ends at the end of its input; a shell
// that does not is killed).
class HeldDatabaseLock
{
public:
    explicit HeldDatabaseLock(const QString& dbPath);
    ~HeldDatabaseLock();
    HeldDatabaseLock(const HeldDatabaseLock&) = delete;
    HeldDatabaseLock& operator=(const HeldDatabaseLock&) = delete;

    bool held() const { return m_held; }
    // Why the lock is not held (for a test's failure message).
    const QString& error() const { return m_error; }
    // Lets the lock go and returns once the shell has ended.
    void release();

private:
    QString m_path;
    QProcess m_shell;
    bool m_held = false;
    QString m_error;
};

// Whether a reader of the database `dbPath` is refused at once (SQLITE_BUSY) by another
// connection's lock.
bool readerRefused(const QString& dbPath);

} // namespace qm::test
