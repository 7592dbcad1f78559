#include "platform/linux/lock_file.h"

#include "platform/log.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qm {

namespace {

// Each round clears away one thing that stood at the lock's place, or finds the file replaced
// under a lock just had (or lost a race with another starting copy doing the same).
constexpr int Rounds = 4;

// Clears away what stands at the lock's place and is no lock file: an empty folder, a link, a
// pipe, a file of another user. Returns 0 or the error.
int clearAway(const QByteArray& path, bool folder)
{
    const int result = folder ? ::rmdir(path.constData()) : ::unlink(path.constData());
    return result == 0 || errno == ENOENT ? 0 : errno;
}

} // namespace

LockFile::LockFile(QString path, Owners owners)
    : m_path(std::move(path))
    , m_owners(owners)
{
}

LockFile::~LockFile()
{
    unlock();
}

LockFile::Result LockFile::tryLock(bool shared)
{
    return take((shared ? LOCK_SH : LOCK_EX) | LOCK_NB);
}

LockFile::Result LockFile::lock()
{
    return take(LOCK_EX);
}

void LockFile::unlock()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_locked = false;
}

LockFile::Result LockFile::take(int operation)
{
    if (m_locked)
        return Result::Locked;
    m_failure = {};
    for (int round = 0; round < Rounds; ++round) {
        if (m_fd < 0) {
            const Opened opened = open();
            if (opened == Opened::Failed)
                return Result::Failed;
            if (opened == Opened::ClearedAway)
                continue;
        }
        int result = 0;
        do
            result = ::flock(m_fd, operation);
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK)
                return Result::Busy; // the file stays open for a later lock()
            unlock();
            return fail(Failure::Kind::System, error);
        }
        if (stillAtItsPlace()) {
            m_locked = true;
            return Result::Locked;
        }
        // Removed or replaced while it was being locked: a lock on it locks nothing.
        unlock();
    }
    return fail(Failure::Kind::KeptChanging);
}

LockFile::Opened LockFile::open()
{
    const QByteArray path = QFile::encodeName(m_path);
    // Read access is enough for the lock; no link is followed and a pipe never blocks the open.
    // In a folder that users share, each of them must be able to open the others' file.
    const mode_t mode = m_owners == Owners::Anyone ? 0644 : 0600;
    int fd = -1;
    do
        fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        if (error != EISDIR && error != ELOOP)
            return failedToOpen(Failure::Kind::System, error);
        if (const int cleared = clearAway(path, error == EISDIR))
            return failedToOpen(Failure::Kind::System, cleared);
        return Opened::ClearedAway;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failedToOpen(Failure::Kind::System, error);
    }
    const bool own = info.st_uid == ::geteuid();
    if (!S_ISREG(info.st_mode) || (!own && m_owners == Owners::Own)) {
        // Another user's file could be held by that user to keep the program from running.
        ::close(fd);
        if (const int cleared = clearAway(path, S_ISDIR(info.st_mode)))
            return S_ISREG(info.st_mode) ? failedToOpen(Failure::Kind::AnotherUsersFile)
                                         : failedToOpen(Failure::Kind::System, cleared);
        return Opened::ClearedAway;
    }
    if (own && m_owners == Owners::Anyone && (info.st_mode & 0044) != 0044 &&
        ::fchmod(fd, (info.st_mode & 07777) | 0044) != 0)
        qCWarning(qmPlatform).noquote() << "cannot let other users read the lock file" << m_path;
    m_fd = fd;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    return Opened::Yes;
}

bool LockFile::stillAtItsPlace() const
{
    struct stat here;
    return ::lstat(QFile::encodeName(m_path).constData(), &here) == 0 && here.st_dev == m_device &&
           here.st_ino == m_inode;
}

LockFile::Result LockFile::fail(Failure::Kind kind, int error)
{
    m_failure = {kind, error};
    return Result::Failed;
}

LockFile::Opened LockFile::failedToOpen(Failure::Kind kind, int error)
{
    fail(kind, error);
    return Opened::Failed;
}

} // namespace qm
