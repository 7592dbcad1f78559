#pragma once

#include "platform/linux/lock_file.h"

#include <QString>

#include <optional>

namespace qm {

// Holds the program's lock for the life of the process: a kernel lock on the lock file, which the
// operating system lets go of when the process ends in any way (even by kill -9). Only a running
// process holding it means "already running": what the file holds never matters, and whatever
// else an earlier run or another computer left at its place is taken over.
//
// A copy that is ending (its windows gone, its databases being compacted) says so by holding a
// second lock, the exit mark, from the start of its exit until its end. A copy started meanwhile
// waits for it to end and then runs (holding a third lock while it waits, so a further copy ends
// at once); a copy started beside one that runs on ends at once.
class SingleInstance
{
public:
    struct Files
    {
        QString running; // held for the life of the process
        QString exiting; // the exit mark
        QString waiting; // held by the one copy that waits for an ending one
        // Whose lock files count: in a folder every user who runs the program shares, another
        // user's file is that user's lock; elsewhere it is cleared away.
        LockFile::Owners owners = LockFile::Owners::Own;
    };
    explicit SingleInstance(const Files& files);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Outcome {
        Held, // this process now holds the lock
        HeldElsewhere, // another running copy holds it
        Unavailable, // the lock can be neither taken nor cleared away; errorText() says why
    };
    // Takes the lock. Where the copy that holds it is ending, waits (without a time limit: an
    // ending copy always ends, and a killed one lets go at once) until it has ended, unless
    // another copy waits already.
    Outcome acquire();
    bool isHeld() const { return m_running.isLocked(); }
    // After Unavailable: a message for the user naming the lock file and the reason.
    const QString& errorText() const { return m_error; }

    // The start of the exit: from now until the process ends, a copy started waits for it.
    // Returns at once but for the moment another starting copy looks whether this one is ending.
    void markExiting();

private:
    // What a try for the lock settles: held (unless left to a copy that waits for it), or
    // unavailable; nothing while another copy holds it.
    std::optional<Outcome> settledBy(LockFile::Result running);
    // The holder of the lock is ending: wait for it, unless another copy does.
    Outcome waitForTheEndingCopy();
    // Having got the lock, whether a copy waiting for it is to have it instead.
    bool leftToAWaitingCopy();
    Outcome unavailable();

    LockFile m_running;
    LockFile m_exiting;
    LockFile m_waiting;
    QString m_error;
};

} // namespace qm
