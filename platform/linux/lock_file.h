#pragma once

#include <QString>

#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

namespace qm {

// One kernel lock (flock) on a file, opened for reading only. The operating system lets go of it
// when the file is closed or the process ends in any way (even by kill -9), so only a live holder
// counts: what the file holds never matters. Opening makes the file where it is missing and
// clears away whatever stands at its place and is no lock file (a folder, a link, a pipe, a file
// of another user where only the user's own count). A lock file this user cannot open (its mode
// taken away) is put right: one's own is given its mode back, the same file, so a copy holding it
// still counts; another user's is cleared away where only the user's own count, and where every
// user's count only while no process holds a lock on it (else it stays and the lock fails). A lock
// is had only on the file that is still at its place once it is held.
class LockFile
{
public:
    enum class Owners {
        Own, // a folder of the user's own or the shared temporary folder: another user's file is cleared away
        Anyone, // a folder every user who runs the program shares: every user's file is the lock
    };
    LockFile(QString path, Owners owners);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    enum class Result {
        Locked,
        Busy, // another open file holds it (only without waiting)
        Failed, // the file can be neither opened nor cleared away; failure() says why
    };
    // Locks without waiting; `shared` locks beside other shared holders (a look that the exclusive
    // holder is not there), otherwise the lock is this file's alone.
    Result tryLock(bool shared = false);
    // Waits until the lock is had: this file's alone, or `shared` beside other shared holders.
    Result lock(bool shared = false);
    // Lets go of the lock and closes the file; the file stays where it is (removing it could let
    // another copy lock a file that is no longer the one at this place).
    void unlock();
    bool isLocked() const { return m_locked; }
    const QString& path() const { return m_path; }
    // Points this lock at another file (the lock let go of first).
    void moveTo(QString path, Owners owners);
    // For tests: runs just before another user's file that cannot be opened is cleared away (its
    // look done, the folder's guard held). The program sets none.
    void setBeforeClearingAway(std::function<void()> hook) { m_beforeClearingAway = std::move(hook); }

    struct Failure
    {
        enum class Kind {
            System, // `error` is the errno
            AnotherUsersFile, // a file of another user stands there and cannot be removed
            KeptChanging, // what stands there was changed again and again by another program
        };
        Kind kind = Kind::System;
        int error = 0;
    };
    const Failure& failure() const { return m_failure; }

private:
    enum class Opened {
        Yes,
        PutRight, // what stood at the place was cleared away or given its mode back: open again
        Failed,
    };
    Result take(int operation);
    // Opens the file at its place with the care above, or clears away what stands there.
    Opened open();
    // After the file at the place could not be opened for want of permission.
    Opened putRightAFileThatCannotBeOpened(const QByteArray& path);
    // Another user's file `info` at the place, where every user's file counts only while held.
    Opened clearAwayAnotherUsersFile(const QByteArray& path, const struct stat& info);
    bool stillAtItsPlace() const;
    Result fail(Failure::Kind kind, int error = 0);
    Opened failedToOpen(Failure::Kind kind, int error = 0);

    QString m_path;
    Owners m_owners;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_locked = false;
    Failure m_failure;
    std::function<void()> m_beforeClearingAway;
};

} // namespace qm
