/*
 * Lets one search at a time deliver its result, giving each a generation number and an interrupt.
 * begin() and cancel() both advance the number, so a result already queued when they run is turned
 * away by finish().
 */
#include "shell/common/storage/workers/search_runner.h"

namespace qm {

SearchRunner::SearchRunner(QObject* parent, std::function<void()> beforeStep)
    : QObject(parent)
    , m_beforeStep(std::move(beforeStep))
{
    // One search at a time: a cancelled one ends at its next step, before the next one starts.
    m_pool.setMaxThreadCount(1);
}

SearchRunner::~SearchRunner()
{
    if (m_stop)
        m_stop->interrupt();
    // Pool work captures this object, so it must end before the members go.
    m_pool.waitForDone();
}

quint64 SearchRunner::begin(std::shared_ptr<DbInterrupt>* stop)
{
    if (m_stop)
        m_stop->interrupt();
    m_stop = std::make_shared<DbInterrupt>();
    if (m_beforeStep)
        m_stop->setBeforeStep(m_beforeStep);
    *stop = m_stop;
    return ++m_generation;
}

bool SearchRunner::finish(quint64 generation)
{
    if (generation != m_generation || !m_running)
        return false;
    setRunning(false);
    return true;
}

void SearchRunner::setRunning(bool running)
{
    if (running == m_running)
        return;
    // Stored before the signal, so a slot calling isRunning() sees the new value.
    m_running = running;
    emit runningChanged(running);
}

void SearchRunner::cancel()
{
    if (m_stop)
        m_stop->interrupt();
    ++m_generation;
    setRunning(false);
}

void SearchRunner::cancelAndWait()
{
    cancel();
    m_pool.waitForDone();
}

} // namespace qm
