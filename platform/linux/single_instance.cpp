#include "platform/linux/single_instance.h"

#include "platform/log.h"
#include "platform/system_error_text.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qm {

namespace {

// Why the lock file cannot be used, in the user's words; the system's own go to the log.
QString reasonOf(int error)
{
    qCWarning(qmPlatform).noquote() << "the lock file cannot be used:" << qt_error_string(error);
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("所在的文件夹不存在");
    case ENOTEMPTY:
    case EEXIST:
        return QStringLiteral("这个位置是一个不空的文件夹");
    default:
        return systemErrorText(error);
    }
}

// Clears away what stands at the lock's place and is no lock file: an empty folder, a link, a
// pipe, a file of another user. Returns 0 or the error.
int clearAway(const QByteArray& path, bool folder)
{
    const int result = folder ? ::rmdir(path.constData()) : ::unlink(path.constData());
    return result == 0 || errno == ENOENT ? 0 : errno;
}

} // namespace

SingleInstance::SingleInstance(QString lockFilePath)
    : m_path(std::move(lockFilePath))
{
}

SingleInstance::~SingleInstance()
{
    // Closing the file lets go of the lock. The file stays: removing it could let a starting copy
    // lock a file that is no longer the one at this place.
    if (m_fd >= 0)
        ::close(m_fd);
}

SingleInstance::Outcome SingleInstance::acquire()
{
    if (m_fd >= 0)
        return Outcome::Held;
    m_error.clear();
    const QByteArray path = QFile::encodeName(m_path);
    // A few rounds: each clears away one thing that stood at the lock's place (or lost a race
    // with another starting copy doing the same).
    for (int round = 0; round < 4; ++round) {
        // Read access is enough for the lock; no link is followed and a pipe never blocks the open.
        const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error != EISDIR && error != ELOOP)
                return unavailable(reasonOf(error));
            if (const int cleared = clearAway(path, error == EISDIR))
                return unavailable(reasonOf(cleared));
            continue;
        }
        struct stat info;
        if (::fstat(fd, &info) != 0) {
            const int error = errno;
            ::close(fd);
            return unavailable(reasonOf(error));
        }
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            // Another user's file could be held by that user to keep this program from running.
            ::close(fd);
            if (const int cleared = clearAway(path, S_ISDIR(info.st_mode)))
                return unavailable(S_ISREG(info.st_mode) ? QStringLiteral("文件属于另一个用户") : reasonOf(cleared));
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return Outcome::Held;
        }
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Outcome::HeldElsewhere;
        if (error != EINTR)
            return unavailable(reasonOf(error));
    }
    return unavailable(QStringLiteral("这个位置的内容一再被别的程序改动"));
}

SingleInstance::Outcome SingleInstance::unavailable(const QString& reason)
{
    m_error = QStringLiteral("无法使用防止程序重复运行的锁文件：\n%1\n\n原因：%2。\n\n"
                             "程序照常启动，但不能阻止同一程序文件夹的程序再运行一份。")
                  .arg(QDir::toNativeSeparators(m_path), reason);
    return Outcome::Unavailable;
}

} // namespace qm
