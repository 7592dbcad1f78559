#pragma once

#include "shell/common/storage/upkeep/idle_db_check.h"

#include <QTimer>

#include <chrono>
#include <optional>

namespace qm {

class DesktopIdle;

// The countdown to an idle time of the whole desktop: it runs out once no program at all has had
// input for the time asked (the desktop's idle time, read when that time is up and, where input
// came meanwhile, again when it could be up next). While the check runs it reads the idle time
// every PollInterval and tells of the first input it finds there (the idle time fell), to
// whichever program it went. Nothing is read otherwise: once stopped it wakes nothing.
class DesktopIdleCountdown final : public IdleDbCheck::Countdown
{
public:
    // Short enough that a running check gives way at once to a user who comes back.
    static constexpr std::chrono::milliseconds PollInterval{250};

    // `desktop` must outlive the countdown.
    explicit DesktopIdleCountdown(DesktopIdle& desktop);

    void start(std::chrono::milliseconds after) override;
    void stop() override;
    void watchInput() override;

private:
    void timeUp();

    DesktopIdle& m_desktop;
    QTimer m_timer;
    std::chrono::milliseconds m_after{};
    bool m_watching = false;
    std::optional<std::chrono::milliseconds> m_lastIdle; // the watch's last reading
};

} // namespace qm
