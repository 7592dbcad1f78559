/*
 * Silences all three players at exit, stopping each one before it is closed.
 */
#include "shell/common/sound/sound_exit.h"

#include "platform/media_player.h"

namespace qm {

void stopPlayersForExit(MediaPlayer& music, MediaPlayer& alarm, MediaPlayer& game)
{
    for (MediaPlayer* player : {&music, &alarm, &game}) {
        player->command(QStringLiteral("stop"));
        player->command(QStringLiteral("close"));
    }
}

} // namespace qm
