#include "shell/notice_countdown.h"

namespace qm {

void NoticeCountdown::reset()
{
    m_ticks = 0;
    m_shutdown = false;
}

void NoticeCountdown::request(const QString& message)
{
    if (!isShutdownMessage(message))
        return;
    m_ticks = 0;
    m_shutdown = true;
}

NoticeCountdown::End NoticeCountdown::tick()
{
    ++m_ticks;
    if (m_ticks < EndTick)
        return End::None;
    return m_shutdown ? End::Shutdown : End::Close;
}

QString NoticeCountdown::secondsLeft() const
{
    const int left = 30 - m_ticks / 10;
    return QStringLiteral("%1").arg(left < 0 ? 0 : left, 2, 10, QLatin1Char('0'));
}

} // namespace qm
