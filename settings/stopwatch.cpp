#include "settings/stopwatch.h"

namespace qm {

QString Stopwatch::caption() const
{
    return m_running ? QStringLiteral("停止") : QStringLiteral("开始");
}

QString Stopwatch::text() const
{
    return QStringLiteral("%1:%2.%3")
        .arg(m_minutes, 2, 10, QLatin1Char('0'))
        .arg(m_seconds, 2, 10, QLatin1Char('0'))
        .arg(m_tenths);
}

bool Stopwatch::toggle()
{
    m_running = !m_running;
    return m_running;
}

void Stopwatch::reset()
{
    m_minutes = 0;
    m_seconds = 0;
    m_tenths = 0;
}

void Stopwatch::tick()
{
    if (++m_tenths == 10) {
        m_tenths = 0;
        ++m_seconds;
    }
    if (m_seconds == 60) {
        m_seconds = 0;
        ++m_minutes;
    }
}

} // namespace qm
