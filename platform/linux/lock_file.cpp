#include "platform/linux/lock_file.h"

#include "platform/linux/folder_guard.h"
#include "platform/log.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace qm {

namespace {

// Each round puts right one thing that stood at the lock's place, or finds the file replaced
// under a lock just had (or lost a race with another starting copy doing the same).
constexpr int Rounds = 4;

// The mode of a lock file: in a folder that users share, each of them must be able to open the
// others' file (read access is enough for the lock).
mode_t modeFor(LockFile::Owners owners)
{
    return owners == LockFile::Owners::Anyone ? 0644 : 0600;
}

// Clears away what stands at the lock's place and is no lock file: an empty folder, a link, a
// pipe, a file of another user. Returns 0 or the error.
int clearAway(const QByteArray& path, bool folder)
{
    const int result = folder ? ::rmdir(path.constData()) : ::unlink(path.constData());
    return result == 0 || errno == ENOENT ? 0 : errno;
}

// Whether any process holds a lock of any kind on the file (by the kernel's list of locks, which
// names each locked file by its device and inode; a process waiting for a lock holds none). When
// the list cannot be read, the file is taken as held.
bool heldByAnyProcess(dev_t device, ino_t inode)
{
    QFile list(QStringLiteral("/proc/locks"));
    if (!list.open(QIODevice::ReadOnly))
        return true;
    // "1: FLOCK  ADVISORY  WRITE 4242 fe:00:10953516 0 EOF"; a waiter: "1: -> FLOCK  ADVISORY ..."
    for (const QByteArray& line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields[1] == "->")
            continue;
        for (const QByteArray& field : fields) {
            unsigned high = 0;
            unsigned low = 0;
            unsigned long long number = 0;
            char rest = 0;
            if (std::sscanf(field.constData(), "%x:%x:%llu%c", &high, &low, &number, &rest) == 3) {
                if (high == major(device) && low == minor(device) && number == inode)
                    return true;
                break;
            }
        }
    }
    return false;
}

// The folder a lock file lies in, for its guard.
QByteArray folderOf(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).absolutePath());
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

LockFile::Result LockFile::lock(bool shared)
{
    return take(shared ? LOCK_SH : LOCK_EX);
}

void LockFile::moveTo(QString path, Owners owners)
{
    unlock();
    m_path = std::move(path);
    m_owners = owners;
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
            if (opened == Opened::PutRight)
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
        bool atItsPlace = false;
        {
            // Not while another start clears away what stands at a lock file's place: it has
            // either found this file held, or removed it before this look.
            const FolderGuard guard(folderOf(m_path), FolderGuard::Kind::Shared);
            atItsPlace = stillAtItsPlace();
        }
        if (atItsPlace) {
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
    const mode_t mode = modeFor(m_owners);
    int fd = -1;
    do
        fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES)
            return putRightAFileThatCannotBeOpened(path);
        if (error != EISDIR && error != ELOOP)
            return failedToOpen(Failure::Kind::System, error);
        if (const int cleared = clearAway(path, error == EISDIR))
            return failedToOpen(Failure::Kind::System, cleared);
        return Opened::PutRight;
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
        return Opened::PutRight;
    }
    // Made under the user's umask, or left by an earlier run with another mode: in a shared folder
    // every user must be able to open it.
    if (own && m_owners == Owners::Anyone && (info.st_mode & 07777) != mode && ::fchmod(fd, mode) != 0)
        qCWarning(qmPlatform).noquote() << "cannot let other users read the lock file" << m_path;
    m_fd = fd;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    return Opened::Yes;
}

LockFile::Opened LockFile::putRightAFileThatCannotBeOpened(const QByteArray& path)
{
    // Looked at without opening it for reading; no link is followed.
    const int at = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (at < 0 && errno == ENOENT)
        return Opened::PutRight; // cleared away meanwhile by another start: looked at again
    struct stat info;
    if (at < 0 || ::fstat(at, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (at >= 0)
            ::close(at);
        return failedToOpen(Failure::Kind::System, EACCES);
    }
    if (info.st_uid == ::geteuid()) {
        // One's own file: its mode given back through the file itself (not its name, which
        // another user of a shared folder could point elsewhere meanwhile).
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(at);
        const bool given = ::chmod(self.constData(), modeFor(m_owners)) == 0;
        const int error = errno;
        ::close(at);
        if (!given) {
            qCWarning(qmPlatform).noquote()
                << "cannot give the lock file its mode back:" << m_path << qt_error_string(error);
            return failedToOpen(Failure::Kind::System, EACCES);
        }
        qCInfo(qmPlatform).noquote() << "gave the lock file its mode back:" << m_path;
        return Opened::PutRight;
    }
    // Another user's file: that user's lock while a process holds it, else a leftover. Other starts
    // may be at the same file: the look and the removal are theirs alone (no start meanwhile
    // finds a file of its own made in its place still there once locked), and the file stays
    // open here until it is gone, so that no new file can have its number while it is compared.
    const Opened opened = clearAwayAnotherUsersFile(path, info);
    ::close(at);
    return opened;
}

LockFile::Opened LockFile::clearAwayAnotherUsersFile(const QByteArray& path, const struct stat& info)
{
    const FolderGuard guard(folderOf(m_path), FolderGuard::Kind::Alone);
    if (!guard.held())
        return failedToOpen(Failure::Kind::System, EACCES); // kept as it is: it may be held
    struct stat here;
    if (::lstat(path.constData(), &here) != 0 || here.st_dev != info.st_dev || here.st_ino != info.st_ino ||
        here.st_uid != info.st_uid)
        return Opened::PutRight; // replaced or cleared away meanwhile: looked at again
    if (m_owners == Owners::Anyone && heldByAnyProcess(info.st_dev, info.st_ino))
        return failedToOpen(Failure::Kind::System, EACCES);
    if (m_beforeClearingAway)
        m_beforeClearingAway();
    if (clearAway(path, false) != 0)
        return failedToOpen(Failure::Kind::System, EACCES);
    qCInfo(qmPlatform).noquote() << "cleared away another user's lock file that cannot be opened:" << m_path;
    return Opened::PutRight;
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
