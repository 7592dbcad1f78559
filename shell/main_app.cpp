#include "shell/main_app.h"

#include "contacts/forms/p_tong_xun.h"
#include "diary/forms/p_ri_zhi.h"
#include "leisure/forms/p_xiu_xian.h"
#include "lookups/forms/p_cha_xun.h"
#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/component_registry.h"
#include "platform/linux/logind_power_off.h"
#include "platform/linux/qt_folder_browser.h"
#include "platform/linux/qt_media_player.h"
#include "platform/linux/qt_message_box.h"
#include "platform/linux/qt_picture_file_dialog.h"
#include "platform/linux/qt_shell_open.h"
#include "platform/linux/qt_tray_icon.h"
#include "platform/linux/single_instance.h"
#include "platform/linux/system_random.h"
#include "platform/linux/xcb_desktop_idle.h"
#include "platform/linux/xcb_hot_key.h"
#include "platform/linux/xcb_screen_blitter.h"
#include "platform/linux/xcb_window_stack.h"
#include "platform/linux/xdg_autostart.h"
#include "platform/media_player.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "reminders/forms/f_head.h"
#include "reminders/forms/p_clock.h"
#include "reminders/notice_sink.h"
#include "settings/forms/catalog_pages.h"
#include "settings/forms/p_set_up.h"
#include "settings/forms/personal_pages_set.h"
#include "settings/forms/profile_pages.h"
#include "settings/forms/settings_host.h"
#include "shell/after_first_paint.h"
#include "shell/common/dates/lunar_date.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/animation_label.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/image_list.h"
#include "shell/common/log.h"
#include "shell/common/security/initial_password.h"
#include "shell/common/security/password_check.h"
#include "shell/common/security/password_hash.h"
#include "shell/common/sound/lazy_media_player.h"
#include "shell/common/sound/music_player.h"
#include "shell/common/storage/leftovers/write_leftovers.h"
#include "shell/common/storage/records/set_file.h"
#include "shell/common/storage/upkeep/db_compactor.h"
#include "shell/exit_routine.h"
#include "shell/first_paint_report.h"
#include "shell/info_frm.h"
#include "shell/input_watch.h"
#include "shell/lock_flags.h"
#include "shell/notice_window_sink.h"
#include "shell/own_windows.h"
#include "shell/program_folder_check.h"
#include "shell/qm_main.h"
#include "shell/qm_zi_yuan.h"
#include "shell/settings_start_up.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QScreen>

namespace qm {

// The settings panel as the main window's start-up reaches it: made, hidden, on first use.
class MainPanels::SettingsLink final : public PlayListSource, public EnvironmentSource
{
public:
    explicit SettingsLink(PanelRegistry& panels)
        : m_panels(panels)
    {
    }
    void sGetPyList() override
    {
        if (pSetUp* p = panel())
            p->sGetPyList();
    }
    const PlayList& playList() const override
    {
        const pSetUp* p = panel();
        return p ? p->playList() : m_none;
    }
    void sReadHJ() override
    {
        if (pSetUp* p = panel())
            p->sReadHJ();
    }

private:
    pSetUp* panel() const { return qobject_cast<pSetUp*>(m_panels.panel(Panel::Settings)); }

    PanelRegistry& m_panels;
    PlayList m_none;
};

// What the settings panel's personal pages ask of the other panels.
class MainPanels::PersonalHost final : public SettingsHost
{
public:
    explicit PersonalHost(MainPanels& panels)
        : m_panels(panels)
    {
    }
    void rbnPicReset() override { m_panels.rbnPicReset(); }
    void tbnPicReset() override { m_panels.tbnPicReset(); }
    void setAvatarPicture(const QPixmap& picture) override
    {
        if (FHead* home = this->home())
            home->setAvatarPicture(picture);
    }
    void setSexPicture(const QPixmap& picture) override
    {
        if (FHead* home = this->home())
            home->setSexPicture(picture);
    }
    void cGetJieri() override { m_panels.eventList().cGetJieri(); }

private:
    FHead* home() const { return qobject_cast<FHead*>(m_panels.m_registry.panel(Panel::Home)); }

    MainPanels& m_panels;
};

MainPanels::MainPanels(Services services)
    : m_s(services)
    , m_pictures(std::make_unique<QtPictureFileDialog>())
{
    m_alarms = std::make_unique<AlarmPanelDriver>(
        m_s.paths, m_s.clock, m_s.ziYuan.List1(), calendar(), m_s.notices, m_s.random);
    m_settings = std::make_unique<SettingsLink>(m_registry);
    m_personalHost = std::make_unique<PersonalHost>(*this);

    m_registry.registerPanel(Panel::Home, [this](QWidget* parent) {
        auto head = std::make_unique<FHead>(m_s.paths, m_s.clock, calendar(), parent);
        head->clockBox()->setBlitterSource(m_s.blitters);
        return head;
    });
    m_registry.registerPanel(Panel::Diary, [this](QWidget* parent) {
        pRiZhi::Services s{
            .paths = m_s.paths,
            .clock = m_s.clock,
            .messages = m_s.messages,
            .pictures = m_pictures.get(),
            .lunarDate = [this](QDate date) { return chineseDate(calendar(), date); },
            .attachEditMenu = [&zi = m_s.ziYuan](RichTextBox* box,
                                                 EditMenuState::Box kind) { zi.attachEditMenu(box, kind); }};
        return std::make_unique<pRiZhi>(std::move(s), parent);
    });
    m_registry.registerPanel(Panel::Leisure, [this](QWidget* parent) {
        return std::make_unique<pXiuXian>(pXiuXian::Services{.paths = m_s.paths,
                                                             .clock = m_s.clock,
                                                             .messages = m_s.messages,
                                                             .random = m_s.random,
                                                             .sounds = &m_s.ziYuan.List2()},
                                          parent);
    });
    m_registry.registerPanel(Panel::Alarms, [this](QWidget* parent) {
        auto panel = std::make_unique<pClock>(m_s.paths, m_s.clock, m_alarms->sounds(), m_s.messages, parent);
        m_alarms->attach(*panel);
        for (int i = 0; i < 2; ++i)
            panel->cbPic(i)->setBlitterSource(m_s.blitters);
        panel->ctvLab()->setBlitterSource(m_s.blitters);
        return panel;
    });
    m_registry.registerPanel(Panel::Contacts, [this](QWidget* parent) {
        return std::make_unique<contacts::pTongXun>(
            m_s.paths, m_s.clock, m_s.messages, calendar(), *m_pictures, parent);
    });
    m_registry.registerPanel(Panel::Lookups, [this](QWidget* parent) {
        return std::make_unique<lookups::pChaXun>(m_s.paths, m_s.clock, m_s.messages, m_s.components, parent);
    });
    m_registry.registerPanel(Panel::Settings, [this](QWidget* parent) {
        auto panel = std::make_unique<pSetUp>(
            pSetUp::Services{.paths = m_s.paths,
                             .clock = m_s.clock,
                             .random = m_s.random,
                             .messages = m_s.messages,
                             .autostart = m_s.autostart,
                             .shellOpen = m_s.shellOpen,
                             .folders = m_s.folders,
                             .alarmSounds = m_s.ziYuan.List1(),
                             .notices = m_s.notices,
                             .blitters = m_s.blitters,
                             .programPath = m_s.programPath,
                             .initialPassword = m_s.initialPassword,
                             // the first picture of the main window does not wait for the pages
                             .buildLater = true},
            parent);
        const PersonalServices ps{.paths = m_s.paths,
                                  .clock = m_s.clock,
                                  .messages = m_s.messages,
                                  .shellOpen = m_s.shellOpen,
                                  .host = *m_personalHost,
                                  .initialPassword = m_s.initialPassword,
                                  .attachEditMenu = [&zi = m_s.ziYuan](RichTextBox* box, EditMenuState::Box kind) {
                                      zi.attachEditMenu(box, kind);
                                  }};
        panel->setPersonalPages(
            std::make_unique<PersonalPagesSet>(makeProfilePages(*panel, ps), makeCatalogPages(*panel, ps)));
        QObject::connect(panel.get(), &pSetUp::pictureChosen, panel.get(), [this](int slot, const QPixmap& picture) {
            applySkinPicture(slot, picture);
        });
        QObject::connect(panel.get(), &pSetUp::playEntryRequested, panel.get(), [this](int index) {
            if (m_main && m_main->music())
                m_main->music()->playEntry(index);
        });
        QObject::connect(panel.get(), &pSetUp::folderBrowserOpen, panel.get(), [this](bool open) {
            if (!m_main)
                return;
            if (open)
                m_main->MTime().stop();
            else
                m_main->MTime().start();
        });
        return panel;
    });
}

MainPanels::~MainPanels() = default;

void MainPanels::attach(QmMain& main)
{
    m_main = &main;
}

EventListOwner& MainPanels::eventList()
{
    return *m_alarms;
}

PlayListSource& MainPanels::playList()
{
    return *m_settings;
}

EnvironmentSource& MainPanels::environment()
{
    return *m_settings;
}

void MainPanels::rbnPicReset()
{
    if (auto* diary = qobject_cast<pRiZhi*>(m_registry.panel(Panel::Diary)))
        diary->rbnPicReset();
}

void MainPanels::tbnPicReset()
{
    if (auto* contacts = qobject_cast<contacts::pTongXun*>(m_registry.panel(Panel::Contacts)))
        contacts->tbnPicReset();
}

void MainPanels::cancelSearches()
{
    if (auto* diary = qobject_cast<pRiZhi*>(m_registry.existing(Panel::Diary)))
        diary->cancelSearch();
    if (auto* contacts = qobject_cast<contacts::pTongXun*>(m_registry.existing(Panel::Contacts)))
        contacts->cancelSearch();
}

automation::Dispatch& MainPanels::calendar()
{
    if (automation::Control* control = m_s.ziYuan.mSelvane())
        return *control;
    return m_noCalendar;
}

void MainPanels::applySkinPicture(int slot, const QPixmap& picture)
{
    if (slot == 2) {
        if (auto* home = qobject_cast<FHead*>(m_registry.existing(Panel::Home)))
            home->setFrontPicture(picture);
    } else if (m_main && slot == 0) {
        m_main->setBackgroundPicture(picture);
    } else if (m_main && slot == 1) {
        m_main->setBookmarkPicture(picture);
    }
}

MainApp::MainApp(AppPaths paths,
                 std::unique_ptr<MessageBoxService> messages,
                 std::unique_ptr<PowerOff> powerOff,
                 std::chrono::milliseconds idleBeforeCheck)
    : m_paths(std::move(paths))
    , m_messages(messages ? std::move(messages) : std::make_unique<QtMessageBox>())
    , m_powerOff(std::move(powerOff))
    , m_idleBeforeCheck(idleBeforeCheck)
{
}

MainApp::~MainApp()
{
    m_inputWatch.reset();
    m_laterCheck.reset();
    // The windows go before the services they use, the panels with the main window.
    m_main.reset();
    m_panels.reset();
    m_noticeSink.reset();
    m_ziYuan.reset();
}

MainApp::Start MainApp::start()
{
    installFontSubstitutions();

    // The calendar control library of the program folder, then the data-formatting stand-in.
    m_registry = std::make_unique<ComponentRegistry>();
    const QString selvane = m_paths.file(QString::fromLatin1(automation::selvane1::kLibraryFileName));
    const ComponentRegistry::Result registered = m_registry->registerServer(selvane);
    if (!registered.ok) {
        m_messages->inform(failureTitle(), registered.error);
        return Start::Failed;
    }
    ComponentRegistry::registerDataFormatting();

    // A second copy ends here, silently; one started while the running copy ends (its windows gone,
    // its databases being compacted) waits here for its end, without a window, and then runs. A
    // lock that cannot be had is told, and the program runs: better than not running at all; where
    // the program folder's own cannot be used, the user's own lock keeps at least the user's
    // sessions to one copy. A copy that could not wait for an ending one tells why, and ends.
    const auto files = [](const AppPaths::InstanceLocks& locks) {
        return SingleInstance::Files{
            .running = locks.running,
            .exiting = locks.exiting,
            .waiting = locks.waiting,
            .owners = locks.inProgramFolder ? LockFile::Owners::Anyone : LockFile::Owners::Own,
        };
    };
    const AppPaths::InstanceLocks locks = m_paths.instanceLocks();
    m_instance = std::make_unique<SingleInstance>(
        files(locks), locks.inProgramFolder ? std::optional(files(m_paths.userInstanceLocks())) : std::nullopt);
    const SingleInstance::Outcome instance = m_instance->acquire();
    if (!m_instance->errorText().isEmpty())
        m_messages->inform(failureTitle(), m_instance->errorText());
    if (instance == SingleInstance::Outcome::HeldElsewhere)
        return Start::SecondInstance;

    if (!programFolderWritable(m_paths.programDir()))
        m_messages->inform(failureTitle(), programFolderNotWritableMessage(m_paths.programDir()));
    // A settings file that cannot be read is told once, here; its locks then lock nothing.
    QString settingsError;
    SetFile(m_paths.setFilePath()).read(RecPassword, &settingsError);
    if (!settingsError.isEmpty())
        m_messages->inform(failureTitle(), settingsError);

    checkDatabases();
    FirstPaintReport::mark("databases");

    loadStep();
    return Start::Running;
}

std::unique_ptr<InfoFrm> MainApp::makeNoticeWindow()
{
    auto notice = std::make_unique<InfoFrm>(*m_clock);
    QmMain* main = m_main.get();
    QObject::connect(notice.get(), &InfoFrm::eventListClicked, main, [main, &events = m_panels->eventList()] {
        main->goTo(Panel::Alarms);
        events.cbnGoGo(0);
    });
    QObject::connect(
        notice.get(), &InfoFrm::shutdownDue, main, [this] { m_exit->powerOffAndExit(*m_powerOff, *m_messages); });
    return notice;
}

InfoFrm* MainApp::notice() const
{
    return m_noticeSink ? m_noticeSink->window() : nullptr;
}

bool MainApp::startFinished() const
{
    return m_afterFirstPaint && m_afterFirstPaint->done();
}

void MainApp::checkDatabases()
{
    const DbCompactor::StartCheck found = DbCompactor::checkAtStart(m_paths);
    m_recoveries = found.recoveries;
    m_checkLater = found.later;
    // A database that cannot be used or read now is told here, once, one box each.
    for (const DbCompactor::Recovery& recovery : std::as_const(m_recoveries))
        tellDatabase(recovery);
}

void MainApp::checkDatabasesLater()
{
    if (m_checkLater.isEmpty())
        return;
    m_desktopIdle = std::make_unique<XcbDesktopIdle>();
    m_laterCheck = std::make_unique<IdleDbCheck>(IdleDbCheck::Setup{
        .dbPaths = m_checkLater,
        .datePath = m_paths.checkedDatePath(),
        .clock = *m_clock,
        .workers = m_dbWorkers,
        .quiet = m_idleBeforeCheck,
        .desktop = m_desktopIdle.get(),
    });
    QObject::connect(
        m_laterCheck.get(), &IdleDbCheck::checked, m_laterCheck.get(), [this](const DbCompactor::Recovery& recovery) {
            m_recoveries.append(recovery);
            tellDatabase(recovery);
        });
    // The program's own input: the rule where the desktop's idle time cannot be told; where it can,
    // that time covers this input too, and this tells of it at once (also to a check the exit
    // stopped, which no idle time wakes).
    m_inputWatch = std::make_unique<InputWatch>([check = m_laterCheck.get()] { check->noteInput(); });
    m_laterCheck->begin();
}

void MainApp::tellDatabase(const DbCompactor::Recovery& recovery)
{
    // None for a database the later check could not read now (a lock of another program): the
    // next start checks it again and tells what it finds.
    if (!recovery.message.isEmpty())
        m_messages->inform(failureTitle(), recovery.message);
}

void MainApp::loadStep()
{
    m_clock = std::make_unique<SystemClock>();
    m_random = std::make_unique<SystemRandom>();
    m_tray = std::make_unique<QtTrayIcon>();
    m_hotKey = std::make_unique<XcbHotKey>();
    m_windowStack = std::make_unique<XcbWindowStack>();
    m_blitters = std::make_unique<XcbScreenBlitterSource>();
    if (!m_powerOff)
        m_powerOff = std::make_unique<LogindPowerOff>();
    m_autostart = std::make_unique<XdgAutostart>();
    m_shellOpen = std::make_unique<QtShellOpen>();
    m_folderBrowser = std::make_unique<QtFolderBrowser>();
    m_verifier = std::make_unique<PasswordVerifier>(InitialPassword::read(m_paths));
    m_lockFlags = std::make_unique<LockFlags>(m_paths.setFilePath());
    m_passwordCheck = std::make_unique<PasswordCheck>(m_paths.setFilePath(), *m_verifier);
    FirstPaintReport::mark("services");

    // Each player loads the sound back end when it first plays a file, not at start.
    const LazyMediaPlayer::Factory qtPlayer = [] { return std::make_unique<QtMediaPlayer>(); };
    const auto lazyPlayer = [&qtPlayer] {
        return std::make_unique<LazyMediaPlayer>(qtPlayer, &QtMediaPlayer::canOpen);
    };
    QmZiYuan::Players players{lazyPlayer(), lazyPlayer(), lazyPlayer()};
    m_ziYuan = std::make_unique<QmZiYuan>(m_paths, *m_registry, std::move(players));
    FirstPaintReport::mark("resources");

    m_noticeSink = std::make_unique<NoticeWindowSink>([this] { return makeNoticeWindow(); });

    m_panels = std::make_unique<MainPanels>(MainPanels::Services{
        .paths = m_paths,
        .clock = *m_clock,
        .messages = *m_messages,
        .autostart = *m_autostart,
        .random = *m_random,
        .ziYuan = *m_ziYuan,
        .components = *m_registry,
        .notices = *m_noticeSink,
        .shellOpen = *m_shellOpen,
        .folders = *m_folderBrowser,
        .programPath = QCoreApplication::applicationFilePath(),
        .initialPassword = m_verifier->initialPassword(),
        .blitters = m_blitters.get(),
    });
    // The panels' searches read on threads of their own: the exit drops them and waits.
    m_searches = m_dbWorkers.addLasting([this] { m_panels->cancelSearches(); });
    m_main = std::make_unique<QmMain>(QmMain::Services{
        .clock = *m_clock,
        .lockFlags = *m_lockFlags,
        .passwordCheck = *m_passwordCheck,
        .messages = *m_messages,
        .ziYuan = *m_ziYuan,
        .panels = m_panels->registry(),
        .eventList = m_panels->eventList(),
        .playList = m_panels->playList(),
        .environment = m_panels->environment(),
        .initialPassword = m_verifier->initialPassword(),
        .windowStack = m_windowStack.get(),
        .tray = m_tray.get(),
    });
    m_panels->attach(*m_main);
    FirstPaintReport::mark("main-window");

    ExitRoutine::Parts parts;
    parts.tray = m_tray.get();
    parts.players = {&m_ziYuan->MMc1(), &m_ziYuan->MMc2(), &m_ziYuan->MMc3()};
    parts.hotKey = m_hotKey.get();
    parts.workers = &m_dbWorkers;
    parts.markExiting = [this] { m_instance->markExiting(); };
    parts.hideWindows = [] { OwnWindows::hideAll(); };
    parts.compactDatabases = [this] { m_compactions = DbCompactor::compactAllOnExit(m_paths); };
    parts.quit = [] { QCoreApplication::exit(0); };
    m_exit = std::make_unique<ExitRoutine>(std::move(parts));

    QmMain* main = m_main.get();
    QObject::connect(m_ziYuan.get(), &QmZiYuan::showClicked, main, &QmMain::mnShowToggle);
    QObject::connect(m_ziYuan.get(), &QmZiYuan::panelChosen, main, &QmMain::goTo);
    QObject::connect(m_ziYuan.get(), &QmZiYuan::exitClicked, main, [this] { m_exit->run(); });

    // The window comes first, with what its first picture shows; the notification-area icon, the
    // hot key and the rest of the start-up sequence follow once it has been painted.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(ImageList::picture(QStringLiteral("app_%1").arg(size)));
    main->setWindowIcon(icon);
    main->MInitFirst();
    FirstPaintReport::mark("first-picture");

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        main->move(area.center() - QPoint(main->width() / 2, main->height() / 2));
    }
    main->show();
    FirstPaintReport::mark("shown");
    m_afterFirstPaint = new AfterFirstPaint(*main, [this, icon] { finishStart(icon); });
}

void MainApp::finishStart(const QIcon& icon)
{
    m_tray->onDoubleClick = [this] { m_ziYuan->mnShow_Click(); };
    m_tray->onMenuRequest = [this](const QPoint& pos) { m_ziYuan->menu1()->popup(pos); };
    m_tray->add(icon, QStringLiteral("Quillmoor"));
    m_hotKey->onPressed = [this] { m_ziYuan->mnShow_Click(); };
    m_hotKey->grab();
    FirstPaintReport::mark("tray-and-hot-key");
    m_main->MInitRest();
    FirstPaintReport::mark("settled");
    // A write killed halfway may have left its temporary file beside the file it replaces: nothing
    // before the first paint needs them gone.
    removeWriteLeftovers(m_paths, m_autostart->location());
    // Older builds kept a marker of a running program; nothing reads it any more.
    QFile::remove(m_paths.oldRunMarkerPath());
    checkDatabasesLater();
}

} // namespace qm
