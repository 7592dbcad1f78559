#include "platform/whole_file_write.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace qm {

bool writeWholeFile(const QString& path, const QByteArray& content, QString* reason)
{
    QSaveFile file(path);
    const auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        file.cancelWriting();
        return false;
    };
    // Unbuffered, so that each failing write says so at once. Through Qt's write buffer a full
    // disk shows only in the last flush inside commit(), which then still puts the empty or cut
    // temporary file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (file.write(content) != content.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (file.size() != content.size())
        return fail(QStringLiteral("只写入了 %1 字节，应为 %2 字节").arg(file.size()).arg(content.size()));
    // Space a file system hands out only when the data leaves the cache shows here, not later.
    if (::fdatasync(file.handle()) != 0)
        return fail(qt_error_string(errno));
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace qm
