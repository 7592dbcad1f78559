#include "platform/linux/folder_guard.h"

#include "platform/log.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qm {

namespace {

// Every holder keeps it for a few system calls: a while far past that means a process keeps it
// on purpose, and the start goes on without it.
constexpr int BoundMs = 1000;
constexpr unsigned long TryMs = 2;

} // namespace

FolderGuard::FolderGuard(const QByteArray& folder, Kind kind)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        qCWarning(qmPlatform).noquote() << "cannot open the folder of the lock files:" << folder
                                        << qt_error_string(errno);
        return;
    }
    const int operation = (kind == Kind::Alone ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const QDeadlineTimer bound(BoundMs);
    for (;;) {
        if (::flock(fd, operation) == 0) {
            m_fd = fd;
            return;
        }
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || bound.hasExpired()) {
            qCWarning(qmPlatform).noquote()
                << "cannot lock the folder of the lock files:" << folder << qt_error_string(error);
            ::close(fd);
            return;
        }
        if (error == EWOULDBLOCK)
            QThread::msleep(TryMs);
    }
}

FolderGuard::~FolderGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace qm
