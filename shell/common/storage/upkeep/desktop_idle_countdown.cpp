#include "shell/common/storage/upkeep/desktop_idle_countdown.h"

#include "platform/desktop_idle.h"

namespace qm {

DesktopIdleCountdown::DesktopIdleCountdown(DesktopIdle& desktop)
    : m_desktop(desktop)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { timeUp(); });
}

void DesktopIdleCountdown::start(std::chrono::milliseconds after)
{
    // Called for each input the program sees too: no read of the idle time until the time is up.
    m_watching = false;
    m_after = after;
    m_timer.start(after);
}

void DesktopIdleCountdown::stop()
{
    m_watching = false;
    m_timer.stop();
}

void DesktopIdleCountdown::watchInput()
{
    m_watching = true;
    m_lastIdle = m_desktop.idleTime();
    m_timer.start(PollInterval);
}

void DesktopIdleCountdown::timeUp()
{
    const std::optional<std::chrono::milliseconds> idle = m_desktop.idleTime();
    if (m_watching) {
        if (idle && m_lastIdle && *idle < *m_lastIdle) {
            m_watching = false;
            if (input)
                input();
            return;
        }
        if (idle)
            m_lastIdle = idle;
        m_timer.start(PollInterval);
        return;
    }
    // An idle time that cannot be read (the server gone) leaves the countdown to the clock alone.
    if (idle && *idle < m_after) {
        m_timer.start(m_after - *idle);
        return;
    }
    if (due)
        due();
}

} // namespace qm
