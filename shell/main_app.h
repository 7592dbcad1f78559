#pragma once

#include "platform/message_box.h"
#include "platform/power_off.h"
#include "shell/common/app_paths.h"
#include "shell/common/storage/upkeep/db_compactor.h"
#include "shell/common/storage/upkeep/idle_db_check.h"
#include "shell/common/storage/workers/db_workers.h"
#include "shell/no_calendar.h"
#include "shell/panel_registry.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>

class QIcon;
class QPixmap;

namespace qm {

class AfterFirstPaint;
class AlarmPanelDriver;
class Autostart;
class Clock;
class ComponentRegistry;
class DesktopIdle;
class EnvironmentSource;
class EventListOwner;
class ExitRoutine;
class FolderBrowser;
class GlobalHotKey;
class InfoFrm;
class InputWatch;
class LockFlags;
class NoticeWindowSink;
class NoticeSink;
class PasswordCheck;
class PasswordVerifier;
class PictureFileDialog;
class PlayListSource;
class QmMain;
class QmZiYuan;
class Random;
class ScreenBlitterSource;
class ShellOpen;
class SingleInstance;
class TrayIcon;
class WindowStack;

// The seven panels as the start routine makes them: one factory per panel in the registry, the
// alarm panel's wiring, and the links the main window reaches the panels through. The only place
// that knows the panels' types.
class MainPanels
{
public:
    struct Services
    {
        const AppPaths& paths;
        const Clock& clock;
        MessageBoxService& messages;
        Autostart& autostart;
        Random& random;
        QmZiYuan& ziYuan; // the alarm sound queue and the calendar control
        ComponentRegistry& components; // the lookups panel makes its own calendar
        NoticeSink& notices; // where the alarms and the timed shutdown show their notices
        ShellOpen& shellOpen; // the settings panel's tools
        FolderBrowser& folders; // the settings panel's music folder
        QString programPath{}; // the running program, for the autostart entry
        QString initialPassword{};
        // Optional: the animations' frames straight to the screen (none: drawn as widgets).
        ScreenBlitterSource* blitters = nullptr;
    };

    // The services must outlive the panels.
    explicit MainPanels(Services services);
    ~MainPanels();
    MainPanels(const MainPanels&) = delete;
    MainPanels& operator=(const MainPanels&) = delete;

    // Sends the settings panel's skin pictures to `main` (background, bookmarks) and to the home
    // panel. The main window docks the panels into its panel host itself.
    void attach(QmMain& main);

    // What the main window is handed.
    PanelRegistry& registry() { return m_registry; }
    EventListOwner& eventList();
    PlayListSource& playList();
    EnvironmentSource& environment();

    // The alarm panel's wiring (its engine's tick).
    AlarmPanelDriver& alarms() { return *m_alarms; }
    // The diary's refresh after its groups changed (the group editor calls it whether or not the
    // diary is shown): a diary never shown yet is made, and set up, first.
    void rbnPicReset();

    // The calendar control, or a stand-in that gives no texts when it could not be created.
    automation::Dispatch& calendar();
    // The address book's refresh after its groups changed; the panel is made first when it has
    // never been shown.
    void tbnPicReset();
    // Drops the keyword searches under way in the diary and the address book and returns once
    // their database connections are closed (before the exit compacts the databases).
    void cancelSearches();

private:
    class SettingsLink;
    class PersonalHost;
    void applySkinPicture(int slot, const QPixmap& picture);

    Services m_s;
    NoCalendar m_noCalendar;
    std::unique_ptr<PictureFileDialog> m_pictures; // the diary editor's picture button, the contacts' photos
    std::unique_ptr<AlarmPanelDriver> m_alarms;
    std::unique_ptr<PersonalHost> m_personalHost; // the settings panel's way to the others
    PanelRegistry m_registry; // after what its panels were handed: they go first
    std::unique_ptr<SettingsLink> m_settings;
    QPointer<QmMain> m_main;
};

// The program: the start routine and everything that lives from start to exit.
class MainApp
{
public:
    enum class Start { Running, SecondInstance, Failed };

    // `messages` shows the start-up errors (by default real message boxes); `powerOff` switches
    // the computer off at the end of the timed shutdown (by default through logind). The check of
    // the databases after the first paint runs once the user has left the desktop (where its idle
    // time cannot be told, the program) alone for `idleBeforeCheck`.
    explicit MainApp(AppPaths paths,
                     std::unique_ptr<MessageBoxService> messages = {},
                     std::unique_ptr<PowerOff> powerOff = {},
                     std::chrono::milliseconds idleBeforeCheck = IdleDbCheck::DefaultQuiet);
    ~MainApp();

    // Registers the control library, refuses a second copy, then builds and shows the main window.
    // What the window's first picture does not need (the notification-area icon, the hot key, the
    // alarm panel, today's events, the first song) follows from the event loop once the window has
    // been painted.
    Start start();
    // That follow-up has run.
    bool startFinished() const;

    QmMain* mainWindow() const { return m_main.get(); }
    // The notice window, made with the first notice (null until then): InfoFrm::request() shows a
    // notice.
    InfoFrm* notice() const;
    QmZiYuan* ziYuan() const { return m_ziYuan.get(); }
    MainPanels* panels() const { return m_panels.get(); }
    // Services the panels call on.
    ShellOpen* shellOpen() const { return m_shellOpen.get(); }
    Autostart* autostart() const { return m_autostart.get(); }
    MessageBoxService* messages() const { return m_messages.get(); }
    const Clock* clock() const { return m_clock.get(); }

    // The database work off the GUI thread: a job registers here, and the exit stops them all
    // before it compacts.
    DbWorkers& dbWorkers() { return m_dbWorkers; }

    // What the start-up check of the databases found and did (those checked after the first
    // paint follow as their check ends), and what the exit compaction did (empty until the exit
    // ran), kept for a log.
    const QList<DbCompactor::Recovery>& databaseRecoveries() const { return m_recoveries; }
    // The check after the first paint of the databases the start had no reason to doubt, run
    // while the user is idle; null when there were none.
    IdleDbCheck* laterDatabaseCheck() const { return m_laterCheck.get(); }
    const QList<DbCompactor::Compaction>& databaseCompactions() const { return m_compactions; }

private:
    // The notice window with its buttons wired to the main window and the exit.
    std::unique_ptr<InfoFrm> makeNoticeWindow();
    // Mends an interrupted compaction and tells the user of each database that cannot be used;
    // a database read through only where there is reason to doubt it, however the last run ended.
    void checkDatabases();
    // The quick check of the others, off the GUI thread, while the user is idle.
    void checkDatabasesLater();
    void tellDatabase(const DbCompactor::Recovery& recovery);
    void loadStep();
    void finishStart(const QIcon& icon);

    AppPaths m_paths;
    DbWorkers m_dbWorkers; // outlives every job (declared before them)
    std::unique_ptr<ComponentRegistry> m_registry;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<MessageBoxService> m_messages;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<GlobalHotKey> m_hotKey;
    std::unique_ptr<WindowStack> m_windowStack;
    std::unique_ptr<ScreenBlitterSource> m_blitters;
    std::unique_ptr<PowerOff> m_powerOff;
    std::unique_ptr<Autostart> m_autostart;
    std::unique_ptr<ShellOpen> m_shellOpen;
    std::unique_ptr<FolderBrowser> m_folderBrowser;
    std::unique_ptr<PasswordVerifier> m_verifier;
    std::unique_ptr<LockFlags> m_lockFlags;
    std::unique_ptr<PasswordCheck> m_passwordCheck;
    std::unique_ptr<QmZiYuan> m_ziYuan;
    std::unique_ptr<MainPanels> m_panels;
    // The panels' searches, stopped by every exit, also one after a refused power-off (ends
    // before m_panels).
    DbWorkers::Job m_searches;
    std::unique_ptr<QmMain> m_main;
    std::unique_ptr<NoticeWindowSink> m_noticeSink;
    std::unique_ptr<ExitRoutine> m_exit;
    QPointer<AfterFirstPaint> m_afterFirstPaint; // owned by the main window
    std::unique_ptr<DesktopIdle> m_desktopIdle; // the check's idle time (outlives it)
    std::unique_ptr<IdleDbCheck> m_laterCheck;
    std::unique_ptr<InputWatch> m_inputWatch; // tells the check of the user's input
    std::chrono::milliseconds m_idleBeforeCheck;
    QStringList m_checkLater;
    QList<DbCompactor::Recovery> m_recoveries;
    QList<DbCompactor::Compaction> m_compactions;
};

} // namespace qm
