#pragma once

#include "platform/linux/lock_file.h"

#include <QString>

#include <functional>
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
    // `userFallback`: where the running lock in `files` cannot be used at all (a folder full of
    // files at its place, a file system without locks), the user's own set, which keeps at least
    // the same user's sessions to one copy.
    explicit SingleInstance(const Files& files, std::optional<Files> userFallback = std::nullopt);
    // Lets go of the running lock first, then of the exit mark: a copy started in between finds
    // the lock free, or the mark still held and waits for this end.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Outcome {
        Held, // this process now holds the lock
        HeldElsewhere, // another running copy holds it
        Unavailable, // the lock can be neither taken nor cleared away; errorText() says why
    };
    // Takes the lock. Where the copy that holds it is ending, waits (without a time limit: an
    // ending copy always ends, and a killed one lets go at once) until it has ended, unless
    // another copy waits already; then takes it, or ends as beside a running copy where one
    // started just before the wait runs on.
    Outcome acquire();
    bool isHeld() const { return m_running.isLocked(); }
    // A message for the user naming a lock file and the reason, or nothing: after Unavailable, that
    // nothing keeps a second copy from running; after Held on the user's own set, that only a
    // second copy of the same user is kept from running; after HeldElsewhere, why this copy could
    // not wait for an ending one (nothing where it ends silently beside a copy that runs).
    const QString& errorText() const { return m_error; }

    // The start of the exit: from now until the process ends, a copy started waits for it.
    // Returns at once but for the moment another starting copy looks whether this one is ending.
    void markExiting();

    // For tests: the moments between the steps of taking and letting go of the locks where another
    // copy's steps can come in. The hook runs there, on the thread that takes or lets go of the
    // locks; the program sets none.
    enum class Step {
        FoundTheCopyEnding, // acquire() found the running lock and the exit mark held; not waiting yet
        TookTheWaitingLock, // acquire() took the waiting lock; not yet waited for the ending copy's end
        TookTheRunningLock, // acquire() took the running lock; not yet looked for a copy waiting for it
        LetGoOfTheRunningLock, // the end: the running lock let go of, the exit mark not yet
    };
    void setBetweenSteps(std::function<void(Step)> hook) { m_betweenSteps = std::move(hook); }

private:
    // What a try for the lock settles: held (unless left to a copy that waits for it), or
    // unavailable; nothing while another copy holds it.
    std::optional<Outcome> settledBy(LockFile::Result running);
    // acquire() on the set of lock files in use.
    Outcome acquireHere();
    // The holder of the lock is ending: wait for it, unless another copy does.
    Outcome waitForTheEndingCopy();
    // Holding the waiting lock: takes the running lock once the ending copy has ended.
    Outcome takeOnceEnded();
    // Having got the lock, whether a copy waiting for it is to have it instead.
    bool leftToAWaitingCopy();
    Outcome unavailable();
    // Another copy holds the running lock and this one cannot wait for its end: `file` cannot be
    // used; `ending`: that copy was seen ending.
    Outcome cannotWait(const LockFile& file, bool ending);
    void step(Step step) const;

    LockFile m_running;
    LockFile m_exiting;
    LockFile m_waiting;
    std::optional<Files> m_userFallback;
    QString m_error;
    std::function<void(Step)> m_betweenSteps;
};

} // namespace qm
