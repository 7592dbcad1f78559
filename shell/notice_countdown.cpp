#include "notice_countdown.h"

namespace qm {

NoticeCountdown::End NoticeCountdown::tick(const QString& message)
{
    ++m_ticks;
    if (m_ticks < EndTick)
        return End::None;
    return message == shutdownMessage() ? End::Shutdown : End::Close;
}

QString NoticeCountdown::secondsLeft() const
{
    const int left = 30 - m_ticks / 10;
    return QStringLiteral("%1").arg(left < 0 ? 0 : left, 2, 10, QLatin1Char('0'));
}

} // namespace qm
