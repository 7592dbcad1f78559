#pragma once

#include <functional>
#include <map>

namespace qm {

// The database work that runs off the GUI thread (the start-up check of a database, searches
// over all rows), each with its own connection. A job registers how to stop it while it runs;
// the exit stops them all before it compacts, since compaction refuses while a connection is
// open. A registration may also last for the program's whole life (the panels' searches, which
// start and end many times): it is stopped by every stopAll() and stays. Used on the GUI thread
// only.
class DbWorkers
{
public:
    // Cancels a job and returns once its thread no longer uses a connection.
    using Stop = std::function<void()>;

    // A running job's registration: it ends with this object (when the job is done or gone).
    class Job
    {
    public:
        Job() = default;
        ~Job();
        Job(Job&& other) noexcept;
        Job& operator=(Job&& other) noexcept;
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

    private:
        friend class DbWorkers;
        Job(DbWorkers* owner, int id);
        void release();

        DbWorkers* m_owner = nullptr;
        int m_id = 0;
    };

    DbWorkers() = default;
    DbWorkers(const DbWorkers&) = delete;
    DbWorkers& operator=(const DbWorkers&) = delete;

    // The workers must outlive every job registered.
    [[nodiscard]] Job add(Stop stop);
    // A registration that stopAll() calls and keeps: it ends only with its Job. For work that
    // may start again after a stopAll() that did not end the program (a refused power-off).
    [[nodiscard]] Job addLasting(Stop stop);
    // Stops every registered job, the newest first; each once. The jobs added with add() are
    // then gone; the lasting ones stay for the next stopAll().
    void stopAll();
    bool idle() const { return m_jobs.empty(); }

private:
    struct Entry
    {
        Stop stop;
        bool lasting = false;
    };
    Job add(Stop stop, bool lasting);

    std::map<int, Entry> m_jobs;
    int m_next = 1;
};

} // namespace qm
