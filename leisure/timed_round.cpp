#include "leisure/timed_round.h"

namespace qm {

QString TimedRound::clockText(int tenths)
{
    return QStringLiteral("%1分%2秒").arg(tenths / 600).arg(tenths / 10 % 60);
}

void TimedRound::start(int tenths)
{
    m_timeLeft = tenths;
    m_running = true;
}

TimedRound::Tick TimedRound::tick(bool done)
{
    if (!m_running)
        return Tick::Idle;
    const int t = m_timeLeft - 1;
    if (t <= 0) {
        m_text = clockText(0);
        m_running = false;
        return Tick::Lost;
    }
    m_timeLeft = t;
    m_text = clockText(t);
    if (!done)
        return Tick::Running;
    m_running = false;
    return Tick::Won;
}

} // namespace qm
