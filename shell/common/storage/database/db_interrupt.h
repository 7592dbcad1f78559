#pragma once

#include <atomic>
#include <functional>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

namespace qm {

// The one way to cancel database work from another thread: the check that reads a database
// through and the searches over every row alike. A DataCycle made with an interrupt hands it its
// connection for the length of each operation and looks at its flag before each step of a
// statement; interrupt() (from any thread) sets that flag and ends the statement running on the
// connection with SQLITE_INTERRUPT (the only stop SQLite's page walk of a check sees), and every
// later operation refuses at once. A cancelled operation's result says so (`cancelled`): a cancel,
// never a failure to tell.
//
// SQLite forgets an interrupt that comes while no statement runs on the connection. So for as long
// as a connection is attached, one trivial statement is kept running on it: an interrupt that
// comes after the attach and before the work's statement begins still ends that statement.
class DbInterrupt
{
public:
    DbInterrupt() = default;
    DbInterrupt(const DbInterrupt&) = delete;
    DbInterrupt& operator=(const DbInterrupt&) = delete;

    void interrupt();
    bool interrupted() const { return m_interrupted.load(std::memory_order_relaxed); }

    // For DataCycle, around each operation: the connection it is about to use (false, nothing
    // attached, once interrupted), and its end (the connection may be closed after it).
    bool attach(sqlite3* connection);
    void detach();
    // For DataCycle, before each step of a statement (the first one included): whether to go on.
    bool proceed() const;

    // For tests: runs on the working thread in proceed(), after its look at the flag and before
    // SQLite goes on, where an interrupt is the easiest to lose.
    void setBeforeStep(std::function<void()> hook) { m_beforeStep = std::move(hook); }

private:
    void finishKeeper();

    mutable std::mutex m_mutex;
    sqlite3* m_connection = nullptr;
    sqlite3_stmt* m_keeper = nullptr; // the statement kept running while attached
    std::atomic_bool m_interrupted = false;
    std::function<void()> m_beforeStep;
};

} // namespace qm
