#include "platform/linux/single_instance.h"

#include "platform/log.h"
#include "platform/system_error_text.h"

#include <QDir>

#include <cerrno>
#include <cstring>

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

// The same for the log, in the system's words.
QString logText(const LockFile& file)
{
    switch (file.failure().kind) {
    case LockFile::Failure::Kind::AnotherUsersFile:
        return file.path() + QStringLiteral(": a file of another user");
    case LockFile::Failure::Kind::KeptChanging:
        return file.path() + QStringLiteral(": changed again and again by another program");
    case LockFile::Failure::Kind::System:
        break;
    }
    return file.path() + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(file.failure().error));
}

} // namespace

SingleInstance::SingleInstance(const Files& files)
    : m_running(files.running, files.owners)
    , m_exiting(files.exiting, files.owners)
    , m_waiting(files.waiting, files.owners)
{
}

SingleInstance::Outcome SingleInstance::acquire()
{
    if (m_running.isLocked())
        return Outcome::Held;
    m_error.clear();
    if (const std::optional<Outcome> outcome = settledBy(m_running.tryLock()))
        return *outcome;
    // Another copy holds it: running on, or ending. The look at its exit mark is shared with
    // other starting copies looking at the same time.
    const LockFile::Result mark = m_exiting.tryLock(true);
    if (mark == LockFile::Result::Busy) {
        m_exiting.unlock();
        return waitForTheEndingCopy();
    }
    if (mark == LockFile::Result::Failed)
        qCWarning(qmPlatform).noquote() << "cannot look whether the running copy is ending:" << logText(m_exiting);
    // Running on, unless it ended since the first try: asked again while the look keeps it from
    // beginning its exit.
    const LockFile::Result again = m_running.tryLock();
    m_exiting.unlock();
    if (const std::optional<Outcome> outcome = settledBy(again))
        return *outcome;
    m_running.unlock();
    return Outcome::HeldElsewhere;
}

std::optional<SingleInstance::Outcome> SingleInstance::settledBy(LockFile::Result running)
{
    switch (running) {
    case LockFile::Result::Locked:
        return leftToAWaitingCopy() ? Outcome::HeldElsewhere : Outcome::Held;
    case LockFile::Result::Failed:
        return unavailable();
    case LockFile::Result::Busy:
        break;
    }
    return std::nullopt;
}

SingleInstance::Outcome SingleInstance::waitForTheEndingCopy()
{
    const LockFile::Result waiting = m_waiting.tryLock();
    if (waiting != LockFile::Result::Locked) {
        // Another copy waits already (or no copy can say it waits: then, as ever, one copy runs).
        if (waiting == LockFile::Result::Failed)
            qCWarning(qmPlatform).noquote() << "cannot wait for the ending copy:" << logText(m_waiting);
        m_waiting.unlock();
        m_running.unlock();
        return Outcome::HeldElsewhere;
    }
    qCInfo(qmPlatform) << "the running copy is ending: waiting until it has ended";
    const LockFile::Result result = m_running.lock();
    m_waiting.unlock();
    return result == LockFile::Result::Locked ? Outcome::Held : unavailable();
}

bool SingleInstance::leftToAWaitingCopy()
{
    // A copy waiting for an ending one can lose the lock to a copy started just as the ending one
    // ended: that one leaves it to the waiting copy, which would otherwise wait for its whole run.
    const bool waiting = m_waiting.tryLock(true) == LockFile::Result::Busy;
    m_waiting.unlock();
    if (waiting)
        m_running.unlock();
    return waiting;
}

void SingleInstance::markExiting()
{
    if (!m_running.isLocked())
        return;
    if (m_exiting.lock() != LockFile::Result::Locked)
        qCWarning(qmPlatform).noquote() << "cannot mark the exit (a copy started meanwhile ends at once):"
                                        << logText(m_exiting);
}

SingleInstance::Outcome SingleInstance::unavailable()
{
    m_error = QStringLiteral("无法使用防止程序重复运行的锁文件：\n%1\n\n原因：%2。\n\n"
                             "程序照常启动，但不能阻止同一程序文件夹的程序再运行一份。")
                  .arg(QDir::toNativeSeparators(m_running.path()), reasonOf(m_running.failure()));
    return Outcome::Unavailable;
}

} // namespace qm
