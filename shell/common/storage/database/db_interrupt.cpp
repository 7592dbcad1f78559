#include "shell/common/storage/database/db_interrupt.h"

#include <sqlite3.h>

namespace qm {

void DbInterrupt::interrupt()
{
    const std::lock_guard lock(m_mutex);
    m_interrupted = true;
    // The connection stays open while it is attached: detaching waits for this lock.
    if (m_connection)
        sqlite3_interrupt(m_connection);
}

bool DbInterrupt::interrupted() const
{
    const std::lock_guard lock(m_mutex);
    return m_interrupted;
}

bool DbInterrupt::attach(sqlite3* connection)
{
    const std::lock_guard lock(m_mutex);
    if (m_interrupted)
        return false;
    m_connection = connection;
    return true;
}

void DbInterrupt::detach()
{
    const std::lock_guard lock(m_mutex);
    m_connection = nullptr;
}

} // namespace qm
