#pragma once

#include "shell/common/storage/database/db_interrupt.h"
#include "shell/common/storage/upkeep/db_compactor.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace qm {

// The quick check of the databases the start had no reason to doubt, on a thread of its own with
// its own connection, while the user goes on (DbCompactor::checkLater: nothing is changed). It can
// be ended where it is and run again: the next run goes on with the databases not yet checked,
// from the start of the one it was on. Each result comes back on the GUI thread, once.
class DbLaterCheck final : public QObject
{
    Q_OBJECT
public:
    // `beforeStep`, for tests: handed to each run's DbInterrupt (DbInterrupt::setBeforeStep), so it
    // runs on the check's thread before each step of its statements.
    explicit DbLaterCheck(QStringList dbPaths, std::function<void()> beforeStep = {}, QObject* parent = nullptr);
    ~DbLaterCheck() override;
    DbLaterCheck(const DbLaterCheck&) = delete;
    DbLaterCheck& operator=(const DbLaterCheck&) = delete;

    // Runs the check of the databases not yet checked; nothing while a run goes on or when every
    // database has been checked.
    void start();
    // Asks the run under way to end and returns at once: its thread closes its connection and
    // ends on its own.
    void interrupt();
    // Ends the run under way and returns once its thread is gone (no connection of it is open).
    void stop();

    // A run has been started and its thread has not ended yet.
    bool running() const;
    // Every database has been checked (its result may still be on its way to the GUI thread).
    bool done() const { return m_next.load() >= m_paths.size(); }

signals:
    // One database checked: Unusable (with the message for the user), CannotReadNow (no message)
    // or NothingToDo. `last`: it is the last database's result, the check is over.
    void checked(const qm::DbCompactor::Recovery& result, bool last);

private:
    void join();

    const QStringList m_paths;
    const std::function<void()> m_beforeStep;
    std::atomic<qsizetype> m_next = 0; // the first database not yet checked
    std::atomic<bool> m_ended = true; // the thread of the last run has ended
    std::unique_ptr<DbInterrupt> m_interrupt; // of the last run: each run has its own
    std::thread m_thread;
};

} // namespace qm
