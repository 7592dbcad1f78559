#pragma once

#include <functional>
#include <map>

namespace qm {

// The database work that runs off the GUI thread (the start-up check of a database, searches
// over all rows), each with its own connection. A job registers how to stop it while it runs;
// the exit stops them all before it compacts, since compaction refuses while a connection is
// open. Used on the GUI thread only.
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
    // Stops every registered job, the newest first; each is stopped once.
    void stopAll();
    bool idle() const { return m_jobs.empty(); }

private:
    std::map<int, Stop> m_jobs;
    int m_next = 1;
};

} // namespace qm
