#pragma once

#include <QLockFile>
#include <QString>

namespace qm {

// Holds the program's lock file for the life of the process. The operating system lets go of a
// lock whose process died (even by kill -9), so a crash never blocks the next start.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& lockFilePath);
    // True when this process now holds the lock; false when another running copy holds it.
    bool acquire();
    bool isHeld() const { return m_lock.isLocked(); }

private:
    QLockFile m_lock;
};

} // namespace qm
