#include "shell/common/storage/workers/db_workers.h"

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

DbWorkers::Job DbWorkers::add(Stop stop)
{
    const int id = m_next++;
    m_jobs.emplace(id, std::move(stop));
    return Job(this, id);
}

void DbWorkers::stopAll()
{
    // A stop may end its job and so its registration: take each out before calling it.
    while (!m_jobs.empty()) {
        auto newest = std::prev(m_jobs.end());
        Stop stop = std::move(newest->second);
        m_jobs.erase(newest);
        if (stop)
            stop();
    }
}

} // namespace qm
