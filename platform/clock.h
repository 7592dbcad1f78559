#pragma once

#include <QDate>
#include <QDateTime>

#include <limits>
#include <mutex>

namespace qm {

// Every "now" of the program is asked of a Clock, so tests can fix the time.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

// The computer's clock in its local time zone. The value carries the zone's offset from UTC at
// that instant (Qt::OffsetFromUTC), not Qt::LocalTime: its date() and time() are the local ones,
// and asking for them reads no zone file. The zone itself is read again at most once a second,
// so a change of the system's time zone (or of TZ) shows within a second.
class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    // The local date and time of `msecs` milliseconds since 1970-01-01 00:00 UTC.
    QDateTime at(qint64 msecs) const;

private:
    // The second the offset was last read for, and that offset; guarded by the mutex, as now()
    // may be asked from any thread.
    mutable std::mutex m_mutex;
    mutable qint64 m_second = std::numeric_limits<qint64>::min();
    mutable int m_offset = 0;
};

} // namespace qm
