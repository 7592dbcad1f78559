#pragma once

#include "platform/message_box.h"
#include "shell/common/app_paths.h"

#include <QString>

#include <memory>

namespace qm {

class Autostart;
class Clock;
class ComponentRegistry;
class ExitRoutine;
class GlobalHotKey;
class InfoFrm;
class InfoFrmNoticeSink;
class LockFlags;
class PasswordCheck;
class PasswordVerifier;
class PowerOff;
class QmMain;
class QmZiYuan;
class Random;
class ShellOpen;
class SingleInstance;
class TrayIcon;
class WindowStack;

// The program: the start routine and everything that lives from start to exit.
class MainApp
{
public:
    enum class Start { Running, SecondInstance, Failed };

    // `messages` shows the start-up errors (by default real message boxes).
    explicit MainApp(AppPaths paths, std::unique_ptr<MessageBoxService> messages = {});
    ~MainApp();

    // Registers the control library, refuses a second copy, then builds and shows the main window.
    Start start();

    QmMain* mainWindow() const { return m_main.get(); }
    // The notice window: InfoFrm::request() shows a notice.
    InfoFrm* notice() const { return m_notice.get(); }
    QmZiYuan* ziYuan() const { return m_ziYuan.get(); }
    // Services the panels call on.
    ShellOpen* shellOpen() const { return m_shellOpen.get(); }
    Autostart* autostart() const { return m_autostart.get(); }
    MessageBoxService* messages() const { return m_messages.get(); }
    const Clock* clock() const { return m_clock.get(); }

private:
    void loadStep();

    AppPaths m_paths;
    std::unique_ptr<ComponentRegistry> m_registry;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<MessageBoxService> m_messages;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<GlobalHotKey> m_hotKey;
    std::unique_ptr<WindowStack> m_windowStack;
    std::unique_ptr<PowerOff> m_powerOff;
    std::unique_ptr<Autostart> m_autostart;
    std::unique_ptr<ShellOpen> m_shellOpen;
    std::unique_ptr<PasswordVerifier> m_verifier;
    std::unique_ptr<LockFlags> m_lockFlags;
    std::unique_ptr<PasswordCheck> m_passwordCheck;
    std::unique_ptr<QmZiYuan> m_ziYuan;
    std::unique_ptr<QmMain> m_main;
    std::unique_ptr<InfoFrm> m_notice;
    std::unique_ptr<InfoFrmNoticeSink> m_noticeSink;
    std::unique_ptr<ExitRoutine> m_exit;
};

} // namespace qm
