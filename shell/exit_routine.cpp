#include "shell/exit_routine.h"

#include "platform/hot_key.h"
#include "platform/media_player.h"
#include "platform/message_box.h"
#include "platform/power_off.h"
#include "platform/tray_icon.h"
#include "shell/common/failure_text.h"
#include "shell/common/log.h"
#include "shell/common/sound/sound_exit.h"
#include "shell/common/storage/workers/db_workers.h"

#include <QSqlDatabase>
#include <QStringList>

namespace qm {

namespace {

// Closes and removes the database connections of the calling thread. Another thread's are its
// own to close (Qt refuses to hand them out here): they stay, and the compaction then refuses
// their file.
void closeOwnConnections()
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (!db.isValid()) {
                qCWarning(qmStorage).noquote() << "database connection" << name << "of another thread left open";
                continue;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

} // namespace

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
    closeOwnConnections();
    if (m_parts.compactDatabases)
        m_parts.compactDatabases();
}

void ExitRoutine::run()
{
    end(false);
}

void ExitRoutine::end(bool compacted)
{
    if (m_parts.markExiting)
        m_parts.markExiting();
    if (m_parts.tray)
        m_parts.tray->remove();
    if (!compacted && m_parts.hideWindows)
        m_parts.hideWindows();
    stopPlayers();
    if (m_parts.hotKey)
        m_parts.hotKey->release();
    if (!compacted)
        compact();
    if (m_parts.quit)
        m_parts.quit();
}

bool ExitRoutine::powerOffAndExit(PowerOff& powerOff, MessageBoxService& messages)
{
    // Silenced, not closed: a stopped player keeps its song and its place.
    QList<MediaPlayer*> silenced;
    for (MediaPlayer* player : m_parts.players) {
        if (player && player->isPlaying()) {
            player->command(QStringLiteral("stop"));
            silenced.append(player);
        }
    }
    compact();
    const PowerOff::Result result = powerOff.request();
    if (!result.accepted) {
        for (MediaPlayer* player : std::as_const(silenced))
            player->command(QStringLiteral("play"));
        messages.inform(failureTitle(), powerOffFailureMessage(result.refusal));
        return false;
    }
    end(true);
    return true;
}

} // namespace qm
