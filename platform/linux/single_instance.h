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
    enum class Outcome {
        Held, // this process now holds the lock
        HeldElsewhere, // another running copy holds it
        Unavailable, // the lock file cannot be made (for instance a folder that cannot be written)
    };
    Outcome acquire();
    bool isHeld() const { return m_lock.isLocked(); }

private:
    QLockFile m_lock;
};

} // namespace qm
