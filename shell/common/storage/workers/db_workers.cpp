#include "shell/common/storage/workers/db_workers.h"

#include <algorithm>
#include <set>
#include <utility>

namespace qm {

DbWorkers::Job::Job(DbWorkers* owner, int id)
    : m_owner(owner)
    , m_id(id)
{
}

DbWorkers::Job::~Job()
{
    release();
}

DbWorkers::Job::Job(Job&& other) noexcept
    : m_owner(std::exchange(other.m_owner, nullptr))
    , m_id(std::exchange(other.m_id, 0))
{
}

DbWorkers::Job& DbWorkers::Job::operator=(Job&& other) noexcept
{
    if (this != &other) {
        release();
        m_owner = std::exchange(other.m_owner, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void DbWorkers::Job::release()
{
    if (m_owner)
        m_owner->m_jobs.erase(m_id);
    m_owner = nullptr;
}

DbWorkers::Job DbWorkers::add(Stop stop, bool lasting)
{
    const int id = m_next++;
    m_jobs.emplace(id, Entry{std::move(stop), lasting});
    return Job(this, id);
}

DbWorkers::Job DbWorkers::add(Stop stop)
{
    return add(std::move(stop), false);
}

DbWorkers::Job DbWorkers::addLasting(Stop stop)
{
    return add(std::move(stop), true);
}

void DbWorkers::stopAll()
{
    // A stop may end its own or another job's registration, or add one: each round looks for the
    // newest job not yet stopped, and a job is taken out (or marked, when it lasts) before its
    // stop is called.
    std::set<int> stoppedLasting;
    for (;;) {
        const auto newest = std::find_if(
            m_jobs.rbegin(), m_jobs.rend(), [&](const auto& job) { return !stoppedLasting.contains(job.first); });
        if (newest == m_jobs.rend())
            return;
        Stop stop;
        if (newest->second.lasting) {
            stop = newest->second.stop;
            stoppedLasting.insert(newest->first);
        } else {
            stop = std::move(newest->second.stop);
            m_jobs.erase(newest->first);
        }
        if (stop)
            stop();
    }
}

} // namespace qm
