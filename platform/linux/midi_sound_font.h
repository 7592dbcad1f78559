#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

// MIDI songs play through GStreamer's FluidSynth element, which takes the first General MIDI
// sound font it finds under "sounds/sf3", "sounds/sf2" or "soundfonts" of the system data folders
// (XDG_DATA_DIRS; "/usr/local/share:/usr/share" when unset). A session that sets XDG_DATA_DIRS
// without the system's own folders would leave every MIDI song silent.
class MidiSoundFont
{
public:
    // The folders GStreamer looks in for `xdgDataDirs` (the variable's value, possibly empty).
    static QStringList dataFolders(const QString& xdgDataDirs);
    // The first sound font under `dataFolders` as GStreamer looks for one, or empty.
    static QString find(const QStringList& dataFolders);

    // The value XDG_DATA_DIRS needs so that a sound font is found: `xdgDataDirs` with the first
    // of `systemFolders` that holds a sound font appended; nothing when one is found already or
    // no folder holds one.
    static std::optional<QString> dataDirsWithFont(const QString& xdgDataDirs, const QStringList& systemFolders);

    // At start, before the first song plays: sets XDG_DATA_DIRS as above (the system folders being
    // "/usr/local/share" and "/usr/share") and warns under "qm.platform" when no sound font is
    // installed at all (Debian: timgm6mb-soundfont). Returns the sound font that will play.
    static QString prepare();
};

} // namespace qm
