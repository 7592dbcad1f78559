#include "shell/common/storage/upkeep/idle_db_check.h"

#include "platform/clock.h"
#include "platform/desktop_idle.h"
#include "platform/whole_file_write.h"
#include "shell/common/log.h"
#include "shell/common/storage/upkeep/desktop_idle_countdown.h"

#include <QFile>
#include <QTimer>

namespace qm {

namespace {

class TimerCountdown final : public IdleDbCheck::Countdown
{
public:
    TimerCountdown()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (due)
                due();
        });
    }
    void start(std::chrono::milliseconds after) override { m_timer.start(after); }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

// The countdown on the desktop's idle time where it can be told, else the timer.
std::unique_ptr<IdleDbCheck::Countdown> countdownFor(DesktopIdle* desktop)
{
    if (desktop && desktop->idleTime()) {
        qCInfo(qmStorage) << "the check of the databases waits for the whole desktop to be idle";
        return std::make_unique<DesktopIdleCountdown>(*desktop);
    }
    qCInfo(qmStorage) << "the check of the databases waits for the program to be left alone";
    return std::make_unique<TimerCountdown>();
}

// The date in the file ("2026-12-18"); none when there is no file or no date in it.
QDate readDate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QDate::fromString(QString::fromLatin1(file.read(64)).trimmed(), Qt::ISODate);
}

} // namespace

IdleDbCheck::IdleDbCheck(Setup setup, QObject* parent)
    : QObject(parent)
    , m_check(std::move(setup.dbPaths), std::move(setup.beforeStep))
    , m_datePath(std::move(setup.datePath))
    , m_clock(setup.clock)
    , m_workers(setup.workers)
    , m_quiet(setup.quiet)
    , m_countdown(setup.countdown ? std::move(setup.countdown) : countdownFor(setup.desktop))
{
    m_countdown->due = [this] { idle(); };
    m_countdown->input = [this] { noteInput(); };
    connect(&m_check, &DbLaterCheck::checked, this, &IdleDbCheck::handOut);
}

IdleDbCheck::~IdleDbCheck()
{
    m_countdown->stop();
    m_check.stop();
}

void IdleDbCheck::begin()
{
    if (m_state != State::NotBegun)
        return;
    if (m_check.done()) {
        m_state = State::Done;
        return;
    }
    if (readDate(m_datePath) == m_clock.today()) {
        qCInfo(qmStorage).noquote()
            << QStringLiteral("the databases were checked today (%1): no check now").arg(m_datePath);
        m_state = State::Done;
        return;
    }
    wait();
}

void IdleDbCheck::noteInput()
{
    switch (m_state) {
    case State::Waiting:
        m_countdown->start(m_quiet);
        break;
    case State::Running:
        // The user goes first: the check's thread ends on its own, the user's work does not wait.
        m_check.interrupt();
        qCInfo(qmStorage) << "the check of the databases gave way to the user; it goes on at the next idle time";
        wait();
        break;
    case State::Stopped:
        wait();
        break;
    case State::NotBegun:
    case State::Done:
        break;
    }
}

void IdleDbCheck::wait()
{
    // Registered again each time: stopAll() drops the registrations it stops.
    m_job = m_workers.add([this] { stopForWorkers(); });
    m_state = State::Waiting;
    m_countdown->start(m_quiet);
}

void IdleDbCheck::idle()
{
    if (m_state != State::Waiting)
        return;
    if (m_check.running()) {
        // The run an input ended has not wound up yet: the next idle time.
        m_countdown->start(m_quiet);
        return;
    }
    m_state = State::Running;
    m_check.start();
    m_countdown->watchInput();
}

void IdleDbCheck::stopForWorkers()
{
    m_countdown->stop();
    m_check.stop();
    if (m_state != State::Done)
        m_state = State::Stopped;
}

void IdleDbCheck::handOut(const DbCompactor::Recovery& result, bool last)
{
    if (result.status == DbCompactor::Recovery::Unusable || result.status == DbCompactor::Recovery::CannotReadNow)
        m_checkAgain = true;
    // Over before the last result is told: its box runs an event loop of its own, and the key
    // that closes it must not set the check waiting again.
    if (last)
        finish();
    emit checked(result);
}

void IdleDbCheck::finish()
{
    m_countdown->stop();
    m_job = {};
    m_state = State::Done;
    if (m_checkAgain) {
        // Not the day's check: the next start checks again (and tells again what it finds).
        qCInfo(qmStorage)
            << "a database was found unusable or could not be read: the databases are checked again at the next start";
        return;
    }
    QString reason;
    if (!writeWholeFile(m_datePath, m_clock.today().toString(Qt::ISODate).toLatin1() + '\n', &reason))
        qCWarning(qmStorage).noquote() << "cannot write" << m_datePath << ":" << reason
                                       << "; the databases are checked again at the next start";
}

} // namespace qm
