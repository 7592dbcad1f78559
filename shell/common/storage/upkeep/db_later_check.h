#pragma once

#include "shell/common/storage/database/db_interrupt.h"
#include "shell/common/storage/upkeep/db_compactor.h"
#include "shell/common/storage/workers/db_workers.h"

#include <QObject>
#include <QStringList>

#include <thread>

namespace qm {

// The quick check of the databases the start had no reason to doubt, on a thread of its own with
// its own connection, while the user goes on (DbCompactor::checkLater: nothing is changed). Each
// result comes back on the GUI thread. While it runs it is registered with the database workers,
// so the exit stops it before it compacts.
class DbLaterCheck final : public QObject
{
    Q_OBJECT
public:
    // `workers` must outlive the check.
    DbLaterCheck(QStringList dbPaths, DbWorkers& workers, QObject* parent = nullptr);
    ~DbLaterCheck() override;

    void start();
    // Ends the check where it is and waits for its thread; no result comes after this.
    void stop();

signals:
    // One database checked: Unusable (with the message for the user) or NothingToDo.
    void checked(const qm::DbCompactor::Recovery& result);

private:
    void join();

    QStringList m_paths;
    DbWorkers& m_workers;
    DbInterrupt m_interrupt;
    DbWorkers::Job m_job;
    std::thread m_thread;
    bool m_stopped = false;
};

} // namespace qm
