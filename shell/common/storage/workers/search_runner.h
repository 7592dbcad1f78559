#pragma once

#include "shell/common/storage/database/db_interrupt.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace qm {

// Runs a panel's search off the GUI thread, one at a time, so the window keeps painting and
// answering while every row is read. The work opens its own database connection on its thread
// (a DataCycle made there); nothing of the GUI thread's is shared.
//
// A search's result comes back on the runner's thread through the event loop. Starting another
// search, cancel() and cancelAndWait() drop the running one's result (it is never delivered) and
// interrupt its work: the work makes its DataCycle with the interrupt it is handed, which ends the
// running statement and stops the row loop before its next step.
class SearchRunner final : public QObject
{
    Q_OBJECT
public:
    // `beforeStep`, for tests: handed to each search's DbInterrupt (DbInterrupt::setBeforeStep), so
    // it runs on the search's thread before each step of its statements.
    explicit SearchRunner(QObject* parent = nullptr, std::function<void()> beforeStep = {});
    ~SearchRunner() override;

    // Starts `work` on the runner's thread pool; its result goes to `done` on this thread unless
    // another search was started or this one was cancelled first.
    template <class Result>
    void start(std::function<Result(DbInterrupt&)> work, std::function<void(Result)> done);

    // Whether a search is under way (started, neither delivered nor cancelled).
    bool isRunning() const { return m_running; }

    // Drops the running search's result and asks its work to stop; returns at once.
    void cancel();
    // cancel(), then waits until no work of this runner is left on any thread (so no database
    // connection of it is open any more).
    void cancelAndWait();

signals:
    void runningChanged(bool running);

private:
    // Cancels what runs, begins a new generation; its number and its interrupt.
    quint64 begin(std::shared_ptr<DbInterrupt>* stop);
    // Whether `generation` is still the current one; if so, it is over.
    bool finish(quint64 generation);
    void setRunning(bool running);

    const std::function<void()> m_beforeStep;
    QThreadPool m_pool;
    quint64 m_generation = 0;
    std::shared_ptr<DbInterrupt> m_stop;
    bool m_running = false;
};

template <class Result>
void SearchRunner::start(std::function<Result(DbInterrupt&)> work, std::function<void(Result)> done)
{
    std::shared_ptr<DbInterrupt> stop;
    const quint64 generation = begin(&stop);
    m_pool.start([this, generation, stop, work = std::move(work), done = std::move(done)] {
        auto result = std::make_shared<Result>(work(*stop));
        if (stop->interrupted())
            return;
        // Queued to this object: dropped by Qt if the runner is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, generation, result, done] {
                if (finish(generation))
                    done(std::move(*result));
            },
            Qt::QueuedConnection);
    });
    setRunning(true);
}

} // namespace qm
