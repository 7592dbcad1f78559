#pragma once

#include <QString>

#include <array>
#include <functional>

namespace qm {

class DbWorkers;
class GlobalHotKey;
class MediaPlayer;
class MessageBoxService;
class PowerOff;
class TrayIcon;

// The one way the program ends: a copy started from now on is told to wait for this one's end,
// the tray icon and every window of the program go off the screen (so a long compaction never
// shows as a frozen window), the music, alarm and game players are stopped and closed, the hot key
// is released, the searches and the other database work off the GUI thread are stopped, the main
// and journal databases are compacted where that gains space (with the GUI thread's database
// connections closed first), and the process ends.
class ExitRoutine
{
public:
    struct Parts
    {
        TrayIcon* tray = nullptr;
        std::array<MediaPlayer*, 3> players{}; // music, alarm sounds, game sounds (all three or none)
        GlobalHotKey* hotKey = nullptr;
        DbWorkers* workers = nullptr; // the work off the GUI thread, stopped before the compaction
        // Says to a copy started from now on that this one is ending, so that it waits for the
        // end instead of ending at once (the windows go next: the program looks ended).
        std::function<void()> markExiting;
        // Takes every window of the program off the screen, and returns once the display has
        // been told (the compaction after it keeps the GUI thread from telling it later).
        std::function<void()> hideWindows;
        std::function<void()> compactDatabases;
        std::function<void()> quit;
    };

    explicit ExitRoutine(Parts parts);

    void run();

    // The end of the timed shutdown: the program's own housekeeping (the players silenced, the
    // work off the GUI thread stopped, the compaction), then the power-off request; its windows
    // stay on the screen meanwhile, and a copy started meanwhile ends at once. Accepted: the rest
    // of the exit runs (the databases are compacted once, before the request). Refused: the players that were playing
    // play on from where they were, the user is told (title "错误") and the program keeps running. Returns whether the
    // request was accepted.
    bool powerOffAndExit(PowerOff& powerOff, MessageBoxService& messages);

private:
    void stopPlayers();
    void compact();
    // The exit; `compacted` when the databases were compacted already.
    void end(bool compacted);

    Parts m_parts;
};

} // namespace qm
