/*
 * Checks a list of databases in order on a second thread and posts each result to the thread this
 * object lives in. m_next carries the progress from one run to the next. m_thread and m_interrupt
 * have no lock, so start(), interrupt() and stop() must be called from one thread.
 */
#include "shell/common/storage/upkeep/db_later_check.h"

#include "shell/common/log.h"

#include <QMetaObject>

namespace qm {

DbLaterCheck::DbLaterCheck(QStringList dbPaths, std::function<void()> beforeStep, QObject* parent)
    : QObject(parent)
    , m_paths(std::move(dbPaths))
    , m_beforeStep(std::move(beforeStep))
{
}

DbLaterCheck::~DbLaterCheck()
{
    // The thread works on members through this, so it must end before they are destroyed.
    stop();
}

void DbLaterCheck::start()
{
    if (running() || done())
        return;
    // An ended thread stays joinable until joined, and assigning over a joinable std::thread
    // terminates the program.
    join();
    m_interrupt = std::make_unique<DbInterrupt>();
    if (m_beforeStep)
        m_interrupt->setBeforeStep(m_beforeStep);
    // Set before the thread exists, or it could overwrite the true of a run that ends at once.
    m_ended = false;
    qCInfo(qmStorage).noquote() << "checking" << m_paths.mid(m_next).join(QStringLiteral(", "))
                                << "after the first paint";
    m_thread = std::thread([this, &interrupt = *m_interrupt] {
        for (qsizetype i = m_next; i < m_paths.size(); ++i) {
            std::optional<DbCompactor::Recovery> result = DbCompactor::checkLater(m_paths[i], interrupt);
            // m_next still equals i here, so the next run repeats this database.
            if (!result)
                break;
            m_next = i + 1;
            // Posted to this object: dropped if it is gone by then.
            QMetaObject::invokeMethod(
                this,
                [this, found = std::move(*result), last = i + 1 == m_paths.size()] { emit checked(found, last); },
                Qt::QueuedConnection);
        }
        m_ended = true;
    });
}

void DbLaterCheck::interrupt()
{
    if (m_interrupt)
        m_interrupt->interrupt();
}

void DbLaterCheck::stop()
{
    if (m_interrupt)
        m_interrupt->interrupt();
    join();
}

bool DbLaterCheck::running() const
{
    return m_thread.joinable() && !m_ended.load();
}

void DbLaterCheck::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace qm
