#include "shell/common/storage/upkeep/db_later_check.h"

#include <QMetaObject>

namespace qm {

DbLaterCheck::DbLaterCheck(QStringList dbPaths, DbWorkers& workers, QObject* parent)
    : QObject(parent)
    , m_paths(std::move(dbPaths))
    , m_workers(workers)
{
}

DbLaterCheck::~DbLaterCheck()
{
    stop();
}

void DbLaterCheck::start()
{
    if (m_thread.joinable() || m_stopped)
        return;
    m_job = m_workers.add([this] { stop(); });
    m_thread = std::thread([this, paths = m_paths] {
        for (const QString& path : paths) {
            std::optional<DbCompactor::Recovery> result = DbCompactor::checkLater(path, m_interrupt);
            if (!result)
                return;
            QMetaObject::invokeMethod(
                this,
                [this, found = std::move(*result)] {
                    if (!m_stopped)
                        emit checked(found);
                },
                Qt::QueuedConnection);
        }
    });
}

void DbLaterCheck::stop()
{
    m_stopped = true;
    m_interrupt.interrupt();
    join();
}

void DbLaterCheck::join()
{
    if (m_thread.joinable())
        m_thread.join();
    m_job = {};
}

} // namespace qm
