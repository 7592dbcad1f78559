#pragma once

#include <QString>
#include <QStringList>

namespace qm {

class AppPaths;

// Where the program's sound files lie.
namespace sound_files {

// A sound of the folder "Sound" by its file name (as the sound lists show it).
QString alarmSound(const AppPaths& paths, const QString& fileName);
// A spoken-time piece by its base name ("t", "taa", "02", ...): "sound/spin/<base>.wav".
QString spokenPiece(const AppPaths& paths, const QString& baseName);
// The bell before a timed shutdown: "Sound/SCHOOLBE.WAV" when it exists, else "Sound/Cuckoo.wav"
// when that exists, else nothing.
QStringList shutdownBell(const AppPaths& paths);
// A game sound by its name ("V01" … "V12"): "sound/Leisure/<name>.wav".
QString gameSound(const AppPaths& paths, const QString& name);
// The game sounds of `names`, in their order, as a game hands them to the game sound queue.
QStringList gameSounds(const AppPaths& paths, const QStringList& names);

} // namespace sound_files
} // namespace qm
