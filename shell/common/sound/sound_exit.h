#pragma once

namespace qm {

class MediaPlayer;

// The players' part of the program's exit: "stop" and then "close" to the music player, then to
// the alarm player, then to the game player.
void stopPlayersForExit(MediaPlayer& music, MediaPlayer& alarm, MediaPlayer& game);

} // namespace qm
