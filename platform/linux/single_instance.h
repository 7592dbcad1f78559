#pragma once

#include "platform/linux/lock_file.h"

#include <QString>

namespace qm {

// Holds the program's lock for the life of the process: a kernel lock on the lock file, which the
// operating system lets go of when the process ends in any way (even by kill -9). Only a running
// process holding it means "already running": what the file holds never matters, and whatever
// else an earlier run or another computer left at its place is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(QString lockFilePath);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Outcome {
        Held, // this process now holds the lock
        HeldElsewhere, // another running copy holds it
        Unavailable, // the lock can be neither taken nor cleared away; errorText() says why
    };
    Outcome acquire();
    bool isHeld() const { return m_running.isLocked(); }
    // After Unavailable: a message for the user naming the lock file and the reason.
    const QString& errorText() const { return m_error; }

private:
    Outcome unavailable();

    LockFile m_running;
    QString m_error;
};

} // namespace qm
