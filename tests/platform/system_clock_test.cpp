#include "platform/clock.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

namespace qm {
namespace {

// Puts the process in time zone `zone` (through TZ) for the life of the object.
class ScopedZone
{
public:
    explicit ScopedZone(const QString& zone)
        : m_env(std::in_place, "TZ", zone)
    {
        ::tzset();
    }
    ~ScopedZone()
    {
        m_env.reset();
        ::tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::optional<test::ScopedEnv> m_env;
};

qint64 utcMSecs(const char* isoUtc)
{
    return QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODateWithMs).toMSecsSinceEpoch();
}

QString localText(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

struct ZoneCase
{
    const char* zone;
    const char* utc;
    const char* local;
    int offset;
};

} // namespace

// The local date and time of an instant, in zones with and without summer time, on both sides of
// each change, with a half-hour offset, across the new year and before 1970 (a negative count).
TEST(SystemClock, GivesTheLocalDateAndTimeOfAnInstantInEveryZone)
{
    const ZoneCase cases[] = {
        {"Asia/Shanghai", "2026-01-15T12:00:00.000Z", "2026-01-15 20:00:00.000", 8 * 3600},
        {"Asia/Shanghai", "2026-12-31T15:59:59.999Z", "2026-12-31 23:59:59.999", 8 * 3600},
        {"Asia/Shanghai", "2026-12-31T16:00:00.000Z", "2027-01-01 00:00:00.000", 8 * 3600},
        {"Europe/Berlin", "2026-03-29T00:59:59.999Z", "2026-03-29 01:59:59.999", 3600},
        {"Europe/Berlin", "2026-03-29T01:00:00.000Z", "2026-03-29 03:00:00.000", 2 * 3600},
        {"Europe/Berlin", "2026-10-25T00:59:59.999Z", "2026-10-25 02:59:59.999", 2 * 3600},
        {"Europe/Berlin", "2026-10-25T01:00:00.000Z", "2026-10-25 02:00:00.000", 3600},
        {"America/St_Johns", "2026-01-15T12:00:00.250Z", "2026-01-15 08:30:00.250", -(3 * 3600 + 1800)},
        {"America/St_Johns", "2026-07-01T12:00:00.000Z", "2026-07-01 09:30:00.000", -(2 * 3600 + 1800)},
        {"UTC", "2026-06-01T00:00:00.000Z", "2026-06-01 00:00:00.000", 0},
        {"UTC", "1969-12-31T23:59:59.500Z", "1969-12-31 23:59:59.500", 0},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.utc);
        const ScopedZone zone(QString::fromLatin1(c.zone));
        const qint64 msecs = utcMSecs(c.utc);
        const QDateTime local = SystemClock().at(msecs);
        EXPECT_EQ(localText(local), QString::fromLatin1(c.local));
        EXPECT_EQ(local.offsetFromUtc(), c.offset);
        EXPECT_EQ(local.toMSecsSinceEpoch(), msecs);
        // What Qt's own local time says of the same instant.
        const QDateTime qt = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
        EXPECT_EQ(local.date(), qt.date());
        EXPECT_EQ(local.time(), qt.time());
    }
}

// The zone is read again once the second has changed: a new TZ shows in the next second without
// anyone else reading the zone.
TEST(SystemClock, FollowsAChangedZoneInTheNextSecond)
{
    const qint64 msecs = utcMSecs("2026-03-29T00:59:58.500Z");
    const ScopedZone berlin(QStringLiteral("Europe/Berlin"));
    SystemClock clock;
    EXPECT_EQ(localText(clock.at(msecs)), QStringLiteral("2026-03-29 01:59:58.500"));
    const test::ScopedEnv shanghai("TZ", QStringLiteral("Asia/Shanghai"));
    EXPECT_EQ(localText(clock.at(msecs + 1000)), QStringLiteral("2026-03-29 08:59:59.500"));
}

TEST(SystemClock, NowIsTheCurrentLocalTime)
{
    const ScopedZone zone(QStringLiteral("America/St_Johns"));
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = SystemClock().now();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_EQ(now.offsetFromUtc(), after.offsetFromUtc());
}

} // namespace qm
