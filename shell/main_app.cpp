#include "shell/main_app.h"

#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/component_registry.h"
#include "platform/linux/logind_power_off.h"
#include "platform/linux/qt_media_player.h"
#include "platform/linux/qt_message_box.h"
#include "platform/linux/qt_shell_open.h"
#include "platform/linux/qt_tray_icon.h"
#include "platform/linux/single_instance.h"
#include "platform/linux/xcb_hot_key.h"
#include "platform/linux/xcb_window_stack.h"
#include "platform/linux/xdg_autostart.h"
#include "platform/media_player.h"
#include "reminders/forms/p_clock.h"
#include "shell/common/db_compactor.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/image_list.h"
#include "shell/common/password_hash.h"
#include "shell/common/set_file.h"
#include "shell/exit_routine.h"
#include "shell/info_frm.h"
#include "shell/info_frm_notice_sink.h"
#include "shell/lock_flags.h"
#include "shell/password_check.h"
#include "shell/program_folder_check.h"
#include "shell/qm_main.h"
#include "shell/qm_zi_yuan.h"

#include <QApplication>
#include <QMenu>
#include <QRandomGenerator>
#include <QScreen>

namespace qm {
namespace {

// The InitialPassword setting: the password of a password field that was never set.
const QString kInitialPassword = QStringLiteral("806179");

} // namespace

MainApp::MainApp(AppPaths paths, std::unique_ptr<MessageBoxService> messages)
    : m_paths(std::move(paths))
    , m_messages(messages ? std::move(messages) : std::make_unique<QtMessageBox>())
{
}

MainApp::~MainApp()
{
    // The windows go before the services they use.
    m_main.reset();
    m_noticeSink.reset();
    m_notice.reset();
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
        m_messages->inform(QStringLiteral("错误"), registered.error);
        return Start::Failed;
    }
    ComponentRegistry::registerDataFormatting();

    // A second copy ends here, silently.
    m_instance = std::make_unique<SingleInstance>(m_paths.lockFilePath());
    if (m_instance->acquire() == SingleInstance::Outcome::HeldElsewhere)
        return Start::SecondInstance;

    if (!programFolderWritable(m_paths.programDir()))
        m_messages->inform(QStringLiteral("错误"), programFolderNotWritableMessage(m_paths.programDir()));
    // A settings file that cannot be read is told once, here; its locks then lock nothing.
    QString settingsError;
    SetFile(m_paths.setFilePath()).read(RecPassword, &settingsError);
    if (!settingsError.isEmpty())
        m_messages->inform(QStringLiteral("错误"), settingsError);

    // An exit that was cut short may have left a database only in its temporary copy.
    DbCompactor::recoverInterruptedCompaction(m_paths.mainDbPath(), m_paths.mainDbTempPath());
    DbCompactor::recoverInterruptedCompaction(m_paths.journalDbPath(), m_paths.journalDbTempPath());

    loadStep();
    return Start::Running;
}

void MainApp::loadStep()
{
    m_clock = std::make_unique<SystemClock>();
    m_tray = std::make_unique<QtTrayIcon>();
    m_hotKey = std::make_unique<XcbHotKey>();
    m_windowStack = std::make_unique<XcbWindowStack>();
    m_powerOff = std::make_unique<LogindPowerOff>();
    m_autostart = std::make_unique<XdgAutostart>();
    m_shellOpen = std::make_unique<QtShellOpen>();
    m_verifier = std::make_unique<PasswordVerifier>(kInitialPassword);
    m_lockFlags = std::make_unique<LockFlags>(m_paths.setFilePath());
    m_passwordCheck = std::make_unique<PasswordCheck>(m_paths.setFilePath(), *m_verifier);

    QmZiYuan::Players players{
        std::make_unique<QtMediaPlayer>(), std::make_unique<QtMediaPlayer>(), std::make_unique<QtMediaPlayer>()};
    m_ziYuan = std::make_unique<QmZiYuan>(m_paths, *m_registry, std::move(players));

    m_notice = std::make_unique<InfoFrm>(*m_clock);
    m_noticeSink = std::make_unique<InfoFrmNoticeSink>(*m_notice);

    QmMain::Services s;
    s.paths = &m_paths;
    s.clock = m_clock.get();
    s.lockFlags = m_lockFlags.get();
    s.passwordCheck = m_passwordCheck.get();
    s.messages = m_messages.get();
    s.windowStack = m_windowStack.get();
    s.autostart = m_autostart.get();
    s.ziYuan = m_ziYuan.get();
    s.notices = m_noticeSink.get();
    s.uniform = [] { return QRandomGenerator::global()->generateDouble(); };
    s.initialPassword = kInitialPassword;
    m_main = std::make_unique<QmMain>(std::move(s));

    ExitRoutine::Parts parts;
    parts.tray = m_tray.get();
    parts.players = {&m_ziYuan->MMc1(), &m_ziYuan->MMc2(), &m_ziYuan->MMc3()};
    parts.hotKey = m_hotKey.get();
    parts.compactDatabases = [this] {
        DbCompactor::compactOnExit(m_paths.mainDbPath(), m_paths.mainDbTempPath());
        DbCompactor::compactOnExit(m_paths.journalDbPath(), m_paths.journalDbTempPath());
    };
    parts.quit = [] { QCoreApplication::exit(0); };
    m_exit = std::make_unique<ExitRoutine>(std::move(parts));

    QmMain* main = m_main.get();
    m_ziYuan->onShowClick = [main] { main->mnShowToggle(); };
    m_ziYuan->onPanel = [main](int panel) { main->MbtPicGoGo(panel); };
    m_ziYuan->onExit = [this] { m_exit->run(); };
    m_notice->onShowEvents = [main] {
        main->MbtPicGoGo(3);
        if (pClock* alarms = main->clockPanel())
            alarms->cbnGoGo(0);
    };
    m_notice->onShutdown = [this] { m_exit->powerOffAndExit(*m_powerOff, *m_messages); };

    // The notification-area icon, the hot key, then the start-up sequence.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(ImageList::picture(QStringLiteral("app_%1").arg(size)));
    m_tray->onDoubleClick = [this] { m_ziYuan->mnShow_Click(); };
    m_tray->onMenuRequest = [this](const QPoint& pos) { m_ziYuan->menu1()->popup(pos); };
    m_tray->add(icon, QStringLiteral("Quillmoor"));
    m_hotKey->onPressed = [this] { m_ziYuan->mnShow_Click(); };
    m_hotKey->grab();
    main->setWindowIcon(icon);
    main->MInitMain();

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        main->move(area.center() - QPoint(main->width() / 2, main->height() / 2));
    }
    main->show();
}

} // namespace qm
