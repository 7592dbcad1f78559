#include "platform/linux/single_instance.h"

#include "platform/log.h"
#include "platform/system_error_text.h"

#include <QDir>

#include <cerrno>
#include <cstring>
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

QString reasonOf(const LockFile::Failure& failure)
{
    switch (failure.kind) {
    case LockFile::Failure::Kind::AnotherUsersFile:
        return QStringLiteral("文件属于另一个用户");
    case LockFile::Failure::Kind::KeptChanging:
        return QStringLiteral("这个位置的内容一再被别的程序改动");
    case LockFile::Failure::Kind::System:
        break;
    }
    return reasonOf(failure.error);
}

} // namespace

SingleInstance::SingleInstance(QString lockFilePath)
    : m_running(std::move(lockFilePath), LockFile::Owners::Own)
{
}

SingleInstance::Outcome SingleInstance::acquire()
{
    m_error.clear();
    switch (m_running.tryLock()) {
    case LockFile::Result::Locked:
        return Outcome::Held;
    case LockFile::Result::Failed:
        return unavailable();
    case LockFile::Result::Busy:
        break;
    }
    m_running.unlock();
    return Outcome::HeldElsewhere;
}

SingleInstance::Outcome SingleInstance::unavailable()
{
    m_error = QStringLiteral("无法使用防止程序重复运行的锁文件：\n%1\n\n原因：%2。\n\n"
                             "程序照常启动，但不能阻止同一程序文件夹的程序再运行一份。")
                  .arg(QDir::toNativeSeparators(m_running.path()), reasonOf(m_running.failure()));
    return Outcome::Unavailable;
}

} // namespace qm
