#pragma once

#include "shell/common/storage/upkeep/db_compactor.h"
#include "shell/common/storage/upkeep/db_later_check.h"
#include "shell/common/storage/workers/db_workers.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace qm {

class Clock;
class DesktopIdle;

// The check after the first paint (DbLaterCheck), run so that it never stands in the user's way:
// only once the user has left the whole desktop alone for a while (no key, no mouse, to any
// program; where the desktop's idle time cannot be told, to this program), ended where it is by
// the next input and run again at the next idle time, and at most once a day (the date of the
// last finished check is kept in a small file of its own). A check that found a database unusable,
// or could not read one (DbCompactor::Recovery::CannotReadNow: a lock of another program …), does
// not count as the day's check: the next start checks again.
//
// While it waits or runs it is registered with the database workers: the exit's stopAll() ends it
// and no idle time starts it again until the user's next input (so never during the exit's
// compaction). A check that stopAll() ended before it finished (a refused power-off, after which
// the program runs on) runs again at the idle time after that input.
class IdleDbCheck final : public QObject
{
    Q_OBJECT
public:
    // The countdown to an idle time: started again by each input, it calls `due` once it runs out.
    // One on the desktop's idle time where that can be told (DesktopIdleCountdown), else a
    // one-shot timer; tests run it out by hand.
    class Countdown
    {
    public:
        virtual ~Countdown() = default;
        // Starts it again from `after`, whether or not it was running.
        virtual void start(std::chrono::milliseconds after) = 0;
        // Ends the countdown, and the watch below.
        virtual void stop() = 0;
        // While the check runs: calls `input` at the user's next input, until started again or
        // stopped. One that sees no input (the timer) does nothing: noteInput() tells of it.
        virtual void watchInput() { }

        std::function<void()> due;
        std::function<void()> input;
    };

    // How long the user leaves the desktop alone before the check runs: longer than the pauses
    // between the keys and clicks of one task, short enough that the check is done in a session.
    static constexpr std::chrono::milliseconds DefaultQuiet{5000};

    enum class State {
        NotBegun,
        Waiting, // for an idle time
        Running,
        Stopped, // ended by the database workers before it finished: waits for the next input
        Done, // the last result handed out, or already checked today, or nothing to check: nothing
              // more happens (an input changes nothing)
    };

    struct Setup
    {
        QStringList dbPaths; // the databases to check, in this order
        QString datePath; // the file with the date of the last check that found every database healthy
        const Clock& clock; // for that date
        DbWorkers& workers; // must outlive the check
        std::chrono::milliseconds quiet = DefaultQuiet;
        // Optional: the desktop's idle time. Where it can be told the check waits for the whole
        // desktop to be left alone, and input to any program ends a running check; where it
        // cannot, only the input noteInput() tells of counts. Must outlive the check.
        DesktopIdle* desktop = nullptr;
        std::unique_ptr<Countdown> countdown{}; // none: on `desktop` or a timer
        // For tests: runs on the check's thread before each step of its statements
        // (DbInterrupt::setBeforeStep). None in the program.
        std::function<void()> beforeStep{};
    };

    explicit IdleDbCheck(Setup setup, QObject* parent = nullptr);
    ~IdleDbCheck() override;
    IdleDbCheck(const IdleDbCheck&) = delete;
    IdleDbCheck& operator=(const IdleDbCheck&) = delete;

    // Waits for the first idle time; nothing when a check finished today or there is nothing to
    // check.
    void begin();
    // An input of the user (to the program, or to any program where the desktop's idle time is
    // told): a running check ends where it is (the database it was on is checked again from its
    // start), and the countdown starts again.
    void noteInput();

    State state() const { return m_state; }

signals:
    // One database checked: Unusable (with the message for the user), CannotReadNow (nothing to
    // tell) or NothingToDo. Each database is given once. With the last one the state is already Done: an input while it
    // is told (a message box's own event loop) changes nothing.
    void checked(const qm::DbCompactor::Recovery& result);

private:
    // Registers with the workers and starts the countdown to the next idle time.
    void wait();
    void idle();
    void stopForWorkers();
    void handOut(const DbCompactor::Recovery& result, bool last);
    // The check is over: the day's date is written unless a database was found unusable or could
    // not be read.
    void finish();

    DbLaterCheck m_check;
    QString m_datePath;
    const Clock& m_clock;
    DbWorkers& m_workers;
    std::chrono::milliseconds m_quiet;
    std::unique_ptr<Countdown> m_countdown;
    DbWorkers::Job m_job;
    State m_state = State::NotBegun;
    bool m_checkAgain = false; // a database unusable or not read, by any run of this check
};

} // namespace qm
