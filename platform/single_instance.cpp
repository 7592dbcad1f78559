#include "single_instance.h"

namespace qm {

SingleInstance::SingleInstance(const QString& lockFilePath)
    : m_lock(lockFilePath)
{
    // A lock file is only stale when its process is gone; never by age.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    if (m_lock.isLocked())
        return true;
    return m_lock.tryLock(0);
}

} // namespace qm
