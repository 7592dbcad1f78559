#include "platform/clock.h"

#include <ctime>

namespace qm {

QDateTime SystemClock::now() const
{
    return at(QDateTime::currentMSecsSinceEpoch());
}

QDateTime SystemClock::at(qint64 msecs) const
{
    // QDateTime::currentDateTime() would read the zone (tzset(), a stat() of /etc/localtime) on
    // every call, and the program asks for the time ten times a second in several places. A zone
    // changes its offset only on a whole second, so one reading serves the whole second.
    const qint64 second = msecs / 1000 - (msecs % 1000 < 0 ? 1 : 0);
    int offset = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (second != m_second) {
            ::tzset();
            const std::time_t t = static_cast<std::time_t>(second);
            std::tm local{};
            if (!::localtime_r(&t, &local))
                return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
            m_second = second;
            m_offset = static_cast<int>(local.tm_gmtoff);
        }
        offset = m_offset;
    }
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, offset);
}

} // namespace qm
