#pragma once

namespace qm {

class PlayList;

// The play list the music buttons play, kept by the settings panel.
class PlayListSource
{
public:
    virtual ~PlayListSource() = default;

    // Reads the play list file again (sGetPyList).
    virtual void sGetPyList() = 0;
    // The list as last read; the reference stays valid as long as the source.
    virtual const PlayList& playList() const = 0;
};

// The stored environment the settings panel reads at start-up (sReadHJ): the skins, whose
// pictures it sends through its own signal, and the autostart state.
class EnvironmentSource
{
public:
    virtual ~EnvironmentSource() = default;

    virtual void sReadHJ() = 0;
};

} // namespace qm
