#include "platform/whole_file_write.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace qm {

bool writeWholeFile(const QString& path, const QByteArray& content, QString* reason, int* errorNumber)
{
    QSaveFile file(path);
    // `number` is errno as the failing call left it.
    const auto fail = [&](int number, const QString& why) {
        if (reason)
            *reason = why.isEmpty() && number != 0 ? qt_error_string(number) : why;
        if (errorNumber)
            *errorNumber = number;
        file.cancelWriting();
        return false;
    };
    // QSaveFile turns these two away itself with a text of its own and no errno to go by.
    if (QFileInfo(path).isDir())
        return fail(EISDIR, {});
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0 && errno != ENOENT) {
        const int number = errno; // EACCES, EROFS
        return fail(number, {});
    }
    // Unbuffered, so that each failing write says so at once. Through Qt's write buffer a full
    // disk shows only in the last flush inside commit(), which then still puts the empty or cut
    // temporary file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int number = errno;
        return fail(number, file.errorString());
    }
    if (file.write(content) != content.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const int number = errno;
        return fail(number, file.errorString());
    }
    if (file.size() != content.size())
        return fail(0, QStringLiteral("只写入了 %1 字节，应为 %2 字节").arg(file.size()).arg(content.size()));
    // Space a file system hands out only when the data leaves the cache shows here, not later.
    if (::fdatasync(file.handle()) != 0) {
        const int number = errno;
        return fail(number, {});
    }
    if (!file.commit()) {
        const int number = errno;
        if (reason)
            *reason = file.errorString();
        if (errorNumber)
            *errorNumber = number;
        return false;
    }
    return true;
}

namespace {

constexpr int kTemporaryLetters = 6;

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// "<fileName>.XXXXXX" with six ASCII letters.
bool isTemporaryName(const QString& name, const QString& fileName)
{
    if (name.size() != fileName.size() + 1 + kTemporaryLetters || !name.startsWith(fileName) ||
        name.at(fileName.size()) != u'.')
        return false;
    const QStringView letters = QStringView(name).last(kTemporaryLetters);
    return std::all_of(letters.begin(), letters.end(), isAsciiLetter);
}

} // namespace

WholeFileLeftovers removeWholeFileLeftovers(const QString& path, std::chrono::seconds minimumAge)
{
    WholeFileLeftovers result;
    const QFileInfo target(path);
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
