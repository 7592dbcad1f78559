#include "platform/linux/single_instance.h"

#include "platform/log.h"
#include "platform/system_error_text.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <cerrno>
#include <cstring>

namespace qm {

namespace {

// How long a copy that has waited for an ending copy's end tries again for the running lock while
// another copy holds it with no exit mark held: the other copy may have taken it just as the
// ending one let go, and be handing it over to this waiting one (a look at the waiting lock and
// a close, within microseconds even on a busy machine); or it took the lock before this copy
// began to wait, and runs on. The bound is far above any hand-over, and short enough that a
// start beside a copy that runs on still ends soon, without a window.
constexpr int HandOverBoundMs = 1000;
constexpr unsigned long HandOverTryMs = 15;

// Why the lock file cannot be used, in the user's words; the system's own go to the log.
QString reasonOf(int error)
{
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

// The first part of every message about a lock file: which one cannot be used, and why.
QString cannotUse(const LockFile& file)
{
    return QStringLiteral("无法使用防止程序重复运行的锁文件：\n%1\n\n原因：%2。")
        .arg(QDir::toNativeSeparators(file.path()), reasonOf(file.failure()));
}

} // namespace

SingleInstance::SingleInstance(const Files& files, std::optional<Files> userFallback)
    : m_running(files.running, files.owners)
    , m_exiting(files.exiting, files.owners)
    , m_waiting(files.waiting, files.owners)
    , m_userFallback(std::move(userFallback))
{
}

SingleInstance::~SingleInstance()
{
    // Were the mark let go of first, a copy started in between would find the lock held and no
    // exit mark, take this ending copy for one that runs on, and end: then nothing would run.
    m_running.unlock();
    step(Step::LetGoOfTheRunningLock);
    m_exiting.unlock();
    m_waiting.unlock();
}

SingleInstance::Outcome SingleInstance::acquire()
{
    if (m_running.isLocked())
        return Outcome::Held;
    m_error.clear();
    const Outcome outcome = acquireHere();
    if (outcome != Outcome::Unavailable || !m_userFallback)
        return outcome;
    // The running lock here cannot be used at all: the user's own set at least keeps this user's
    // sessions to one copy.
    const QString unusable = cannotUse(m_running);
    qCWarning(qmPlatform).noquote() << "using the user's own lock instead:" << m_userFallback->running;
    m_running.moveTo(m_userFallback->running, m_userFallback->owners);
    m_exiting.moveTo(m_userFallback->exiting, m_userFallback->owners);
    m_waiting.moveTo(m_userFallback->waiting, m_userFallback->owners);
    m_userFallback.reset();
    m_error.clear();
    switch (acquireHere()) {
    case Outcome::Held:
        m_error = unusable + QStringLiteral("\n\n程序照常启动，但只能阻止同一用户再运行一份，"
                                            "不能阻止其他用户从同一程序文件夹再运行一份。");
        return Outcome::Held;
    case Outcome::HeldElsewhere:
        return Outcome::HeldElsewhere; // the same user's copy runs (and told it at its start)
    case Outcome::Unavailable:
        qCWarning(qmPlatform) << "the user's own lock cannot be used either";
        break;
    }
    m_error = unusable + QStringLiteral("\n\n程序照常启动，但不能阻止同一程序文件夹的程序再运行一份。");
    return Outcome::Unavailable;
}

SingleInstance::Outcome SingleInstance::acquireHere()
{
    if (const std::optional<Outcome> outcome = settledBy(m_running.tryLock()))
        return *outcome;
    // Another copy holds it: running on, or ending. The look at its exit mark is shared with
    // other starting copies looking at the same time.
    const LockFile::Result mark = m_exiting.tryLock(true);
    if (mark == LockFile::Result::Busy) {
        m_exiting.unlock();
        step(Step::FoundTheCopyEnding);
        return waitForTheEndingCopy();
    }
    // Running on, unless it ended since the first try: asked again while the look keeps it from
    // beginning its exit.
    const LockFile::Result again = m_running.tryLock();
    m_exiting.unlock();
    if (const std::optional<Outcome> outcome = settledBy(again))
        return *outcome;
    if (mark == LockFile::Result::Failed) {
        // Nor could the running copy mark its exit: whether it is ending cannot be seen.
        qCWarning(qmPlatform).noquote() << "cannot look whether the running copy is ending:" << logText(m_exiting);
        return cannotWait(m_exiting, false);
    }
    m_running.unlock();
    return Outcome::HeldElsewhere;
}

std::optional<SingleInstance::Outcome> SingleInstance::settledBy(LockFile::Result running)
{
    switch (running) {
    case LockFile::Result::Locked:
        step(Step::TookTheRunningLock);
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
    if (waiting == LockFile::Result::Busy) {
        // Another copy waits already.
        m_waiting.unlock();
        m_running.unlock();
        return Outcome::HeldElsewhere;
    }
    if (waiting == LockFile::Result::Failed) {
        qCWarning(qmPlatform).noquote() << "cannot wait for the ending copy:" << logText(m_waiting);
        return cannotWait(m_waiting, true);
    }
    qCInfo(qmPlatform) << "the running copy is ending: waiting until it has ended";
    step(Step::TookTheWaitingLock);
    const Outcome outcome = takeOnceEnded();
    m_waiting.unlock();
    return outcome;
}

SingleInstance::Outcome SingleInstance::takeOnceEnded()
{
    // While this copy holds the waiting lock, every copy that takes the running lock leaves it to
    // this one (leftToAWaitingCopy). An ending copy lets go of the running lock before its exit
    // mark, so once the mark is free the lock is this copy's: at once, or after a hand-over by a
    // copy that took it just as the ending one let go. A copy that took it before this one began
    // to wait (the ending copy ended meanwhile) runs on: this one then ends as beside any running
    // copy. A copy handing the lock over that is kept from running for longer than the bound
    // (after its look at the waiting lock) makes this one give up, and neither runs: that start
    // is lost.
    QDeadlineTimer handOver(HandOverBoundMs);
    for (;;) {
        LockFile::Result mark = m_exiting.tryLock(true);
        if (mark == LockFile::Result::Busy) {
            // A copy is ending (the first one, or one that ran on and has begun its exit since):
            // waited for without a time limit, and the hand-over's bound counts from its end.
            mark = m_exiting.lock(true);
            handOver.setRemainingTime(HandOverBoundMs);
        }
        if (mark == LockFile::Result::Failed) {
            m_exiting.unlock();
            qCWarning(qmPlatform).noquote() << "cannot wait for the end of the ending copy:" << logText(m_exiting);
            return cannotWait(m_exiting, true);
        }
        const LockFile::Result running = m_running.tryLock();
        m_exiting.unlock();
        switch (running) {
        case LockFile::Result::Locked:
            return Outcome::Held;
        case LockFile::Result::Failed:
            return unavailable();
        case LockFile::Result::Busy:
            break;
        }
        if (handOver.hasExpired()) {
            qCInfo(qmPlatform) << "the copy that ended was followed by one that runs on";
            m_running.unlock();
            return Outcome::HeldElsewhere;
        }
        QThread::msleep(HandOverTryMs);
    }
}

bool SingleInstance::leftToAWaitingCopy()
{
    // A copy waiting for an ending one can lose the lock to a copy started just as the ending one
    // ended: that one leaves it to the waiting copy, which would otherwise end beside it.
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
        qCWarning(qmPlatform).noquote() << "cannot mark the exit (a copy started meanwhile cannot wait for it):"
                                        << logText(m_exiting);
}

SingleInstance::Outcome SingleInstance::unavailable()
{
    qCWarning(qmPlatform).noquote() << "the lock file cannot be used:" << logText(m_running);
    m_error = cannotUse(m_running) + QStringLiteral("\n\n程序照常启动，但不能阻止同一程序文件夹的程序再运行一份。");
    return Outcome::Unavailable;
}

SingleInstance::Outcome SingleInstance::cannotWait(const LockFile& file, bool ending)
{
    m_error =
        cannotUse(file) +
        (ending ? QStringLiteral("\n\n程序正在退出，这一份无法等它结束后再运行，现在结束。请在它结束后再启动程序。")
                : QStringLiteral("\n\n程序已经在运行，这一份无法知道它是否正在退出，不能等它结束，现在结束。"
                                 "如果它正在退出，请在它结束后再启动程序。"));
    m_waiting.unlock();
    m_running.unlock();
    return Outcome::HeldElsewhere;
}

void SingleInstance::step(Step step) const
{
    if (m_betweenSteps)
        m_betweenSteps(step);
}

} // namespace qm
