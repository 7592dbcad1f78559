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

// The one way the program ends: the tray icon goes, the music, alarm and game players are stopped
// and closed, the hot key is released, the searches and the other database work off the GUI
// thread are stopped, the main and journal databases are compacted where that gains space (with
// every database connection closed first), the exit is marked as finished, and the process ends.
class ExitRoutine
{
public:
    struct Parts
    {
        TrayIcon* tray = nullptr;
        std::array<MediaPlayer*, 3> players{}; // music, alarm sounds, game sounds (all three or none)
        GlobalHotKey* hotKey = nullptr;
        DbWorkers* workers = nullptr; // the work off the GUI thread, stopped before the compaction
        std::function<void()> compactDatabases;
        std::function<void()> finished; // the exit's work is done (just before quit)
        std::function<void()> quit;
    };

    explicit ExitRoutine(Parts parts);

    void run();

    // The end of the timed shutdown: the program's own housekeeping (players, compaction), then
    // the power-off request. Accepted: the rest of the exit runs (the databases are compacted
    // once, before the request). Refused: the user is told (title "错误") and the program keeps
    // running. Returns whether the request was accepted.
    bool powerOffAndExit(PowerOff& powerOff, MessageBoxService& messages);

private:
    void stopPlayers();
    void compact();
    // The exit; `housekeepingDone` when the players are stopped and the databases compacted.
    void end(bool housekeepingDone);

    Parts m_parts;
};

} // namespace qm
