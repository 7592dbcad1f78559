#pragma once

#include <mutex>

struct sqlite3;

namespace qm {

// Lets one thread stop the database work of another: a DataCycle made with an interrupt hands it
// its connection for the length of each operation, and interrupt() (from any thread) ends the
// statement running on it with an error and refuses every later operation. For work off the GUI
// thread that the exit must end before it compacts (a check that reads a database through).
class DbInterrupt
{
public:
    DbInterrupt() = default;
    DbInterrupt(const DbInterrupt&) = delete;
    DbInterrupt& operator=(const DbInterrupt&) = delete;

    void interrupt();
    bool interrupted() const;

    // For DataCycle, around each operation: the connection it is about to use (false, nothing
    // attached, once interrupted), and its end (the connection may be closed after it).
    bool attach(sqlite3* connection);
    void detach();

private:
    mutable std::mutex m_mutex;
    sqlite3* m_connection = nullptr;
    bool m_interrupted = false;
};

} // namespace qm
