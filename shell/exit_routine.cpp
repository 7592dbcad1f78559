#include "shell/exit_routine.h"

#include "platform/hot_key.h"
#include "platform/media_player.h"
#include "platform/message_box.h"
#include "platform/power_off.h"
#include "platform/tray_icon.h"
#include "shell/common/failure_text.h"
#include "shell/common/sound/sound_exit.h"
#include "shell/common/storage/workers/db_workers.h"

#include <QSqlDatabase>
#include <QStringList>

namespace qm {

ExitRoutine::ExitRoutine(Parts parts)
    : m_parts(std::move(parts))
{
}

void ExitRoutine::stopPlayers()
{
    auto [music, alarm, game] = m_parts.players;
    if (music && alarm && game)
        stopPlayersForExit(*music, *alarm, *game);
}

void ExitRoutine::compact()
{
    // A database is only compacted with no connection open on it: the searches and the other
    // work that reads on threads of their own are stopped first (their connections are theirs
    // to close), then the GUI thread's connections are closed.
    if (m_parts.workers)
        m_parts.workers->stopAll();
    for (const QString& name : QSqlDatabase::connectionNames()) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (m_parts.compactDatabases)
        m_parts.compactDatabases();
}

void ExitRoutine::run()
{
    end(false);
}

void ExitRoutine::end(bool housekeepingDone)
{
    if (m_parts.tray)
        m_parts.tray->remove();
    if (!housekeepingDone)
        stopPlayers();
    if (m_parts.hotKey)
        m_parts.hotKey->release();
    if (!housekeepingDone)
        compact();
    if (m_parts.finished)
        m_parts.finished();
    if (m_parts.quit)
        m_parts.quit();
}

bool ExitRoutine::powerOffAndExit(PowerOff& powerOff, MessageBoxService& messages)
{
    stopPlayers();
    compact();
    const PowerOff::Result result = powerOff.request();
    if (!result.accepted) {
        messages.inform(failureTitle(), powerOffFailureMessage(result.refusal));
        return false;
    }
    end(true);
    return true;
}

} // namespace qm
