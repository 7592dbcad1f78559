#include "platform/whole_file_write.h"

#include "platform/log.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

const QString kTag = QStringLiteral(".qmorbel-write-");
constexpr int kRandomDigits = 12;

// The file a write of `path` replaces: the end of its chain of links, `path` itself when it is no
// link or the chain does not end.
QString finalTarget(const QString& path)
{
    QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QString randomDigits()
{
    const quint64 value = QRandomGenerator::system()->generate64() & ((quint64(1) << (4 * kRandomDigits)) - 1);
    return QStringLiteral("%1").arg(value, kRandomDigits, 16, QLatin1Char('0'));
}

bool isLowerHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

// "<fileName>.qmorbel-write-" and twelve lowercase hex digits.
bool isTemporaryName(const QString& name, const QString& fileName)
{
    if (name.size() != fileName.size() + kTag.size() + kRandomDigits || !name.startsWith(fileName) ||
        QStringView(name).sliced(fileName.size(), kTag.size()) != kTag)
        return false;
    const QStringView digits = QStringView(name).last(kRandomDigits);
    return std::all_of(digits.begin(), digits.end(), isLowerHexDigit);
}

// Writes every byte of `bytes` to `fd`; false with errno set when one could not be written.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) { // no error and no progress: only a full disk does that
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Flushes a folder's entries to the disk.
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool writeWholeFile(const QString& path, const QByteArray& content, QString* reason, int* errorNumber)
{
    QByteArray temporary; // encoded name of the temporary file while it exists
    int fd = -1;
    // `number` is errno as the failing call left it.
    const auto fail = [&](int number, const QString& why = {}) {
        if (reason)
            *reason = why.isEmpty() && number != 0 ? qt_error_string(number) : why;
        if (errorNumber)
            *errorNumber = number;
        if (fd >= 0)
            ::close(fd);
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        return false;
    };
    if (QFileInfo(path).isDir())
        return fail(EISDIR);
    const QByteArray encoded = QFile::encodeName(path);
    if (::access(encoded.constData(), W_OK) != 0 && errno != ENOENT) {
        const int number = errno; // EACCES, EROFS
        return fail(number);
    }
    const QString target = finalTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing;
    const bool exists = ::stat(targetName.constData(), &existing) == 0;

    // Exclusive create: a name someone else holds, file or link, is never written through.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        const QByteArray name = QFile::encodeName(target + kTag + randomDigits());
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd >= 0)
            temporary = name;
        else if (errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(errno);
    // Each write is checked as it is made: a full disk fails here, never by putting an empty or cut
    // file in the place of the old one.
    if (!writeAll(fd, content))
        return fail(errno);
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return fail(errno);
    // Space a file system hands out only when the data leaves the cache shows here, not later.
    if (::fdatasync(fd) != 0)
        return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (std::rename(temporary.constData(), targetName.constData()) != 0)
        return fail(errno);
    temporary.clear();
    // The new name is in place; a folder that cannot be flushed leaves at worst the old content
    // after a power loss, never a mix of the two.
    const QString folder = QFileInfo(target).absolutePath();
    if (!syncFolder(folder))
        qCWarning(qmPlatform).noquote() << "cannot flush the folder" << folder
                                        << "to the disk:" << qt_error_string(errno);
    return true;
}

WholeFileLeftovers removeWholeFileLeftovers(const QString& path, std::chrono::seconds minimumAge)
{
    WholeFileLeftovers result;
    if (path.isEmpty())
        return result;
    const QFileInfo target(finalTarget(path));
    const QString fileName = target.fileName();
    if (fileName.isEmpty())
        return result;
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-minimumAge.count());
    QDirIterator it(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QFileInfo found = it.fileInfo();
        if (!isTemporaryName(found.fileName(), fileName) || found.isSymLink() || !found.isFile())
            continue;
        if (found.lastModified().toUTC() > before)
            continue;
        QFile leftover(found.absoluteFilePath());
        if (leftover.remove())
            result.removed.append(leftover.fileName());
        else
            result.failed.append(leftover.fileName() + QStringLiteral(": ") + leftover.errorString());
    }
    return result;
}

} // namespace qm
