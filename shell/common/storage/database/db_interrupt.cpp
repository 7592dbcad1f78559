#include "shell/common/storage/database/db_interrupt.h"

#include <sqlite3.h>

namespace qm {

void DbInterrupt::interrupt()
{
    const std::lock_guard lock(m_mutex);
    m_interrupted.store(true, std::memory_order_relaxed);
    // The connection stays open while it is attached: detaching waits for this lock. With the
    // keeper running, SQLite keeps the interrupt for every statement that starts after it.
    if (m_connection)
        sqlite3_interrupt(m_connection);
}

bool DbInterrupt::attach(sqlite3* connection)
{
    const std::lock_guard lock(m_mutex);
    if (interrupted())
        return false;
    // A statement that reads no table: stepped once, it stays running (no lock, no transaction)
    // until it is finalized. Without it the work still stops at its flag between steps.
    if (sqlite3_prepare_v2(connection, "SELECT 1", -1, &m_keeper, nullptr) != SQLITE_OK ||
        sqlite3_step(m_keeper) != SQLITE_ROW)
        finishKeeper();
    m_connection = connection;
    return true;
}

void DbInterrupt::detach()
{
    const std::lock_guard lock(m_mutex);
    finishKeeper();
    m_connection = nullptr;
}

bool DbInterrupt::proceed() const
{
    if (interrupted())
        return false;
    if (m_beforeStep)
        m_beforeStep();
    return true;
}

void DbInterrupt::finishKeeper()
{
    sqlite3_finalize(m_keeper);
    m_keeper = nullptr;
}

} // namespace qm
