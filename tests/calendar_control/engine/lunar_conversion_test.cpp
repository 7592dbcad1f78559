// Gregorian → lunar conversion: known dates, every day against two references, the table's ends.
#include "calendar_control/engine/lunar_calendar.h"
#include "tests/calendar_control/engine/qstring_printer.h"
#include "tests/calendar_control/engine/reference_data.h"
#include "tests/calendar_control/engine/reference_walk.h"

#include <gtest/gtest.h>

using namespace qm::selvane;

TEST(SolarToLunar, KnownDates)
{
    struct Case
    {
        QDate date;
        const char* lunar;
    };
    const Case cases[] = {
        {{1900, 1, 31}, "019000101"},
        {{1901, 1, 1}, "019001111"},
        {{2000, 2, 4}, "019991229"},
        {{2000, 2, 5}, "020000101"},
        {{2004, 1, 21}, "020031230"},
        {{2004, 1, 22}, "020040101"},
        {{2020, 5, 23}, "120200401"}, // first day of a leap month
        {{2020, 6, 21}, "020200501"}, // first day after it
        {{1995, 10, 9}, "119950815"},
        {{2034, 1, 19}, "120331129"}, // last day of a leap eleventh month
        {{2057, 9, 28}, "020570830"}, // disputed: this table starts the ninth month a day later
        {{2057, 9, 29}, "020570901"},
        {{2101, 1, 28}, "021001229"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(SolarToLunar(c.date), QString::fromLatin1(c.lunar));
        const QString text = QString::fromLatin1(c.lunar);
        const LunarDate parts{text.mid(1, 4).toInt(), text.mid(5, 2).toInt(), text.mid(7, 2).toInt(), text[0] == '1'};
        EXPECT_EQ(SolarToLunarDate(c.date), parts);
    }
}

TEST(SolarToLunar, TimeOfDayIsIgnored)
{
    EXPECT_EQ(SolarToLunar(QDateTime(QDate(2004, 1, 21), QTime(18, 0))), QStringLiteral("020031230"));
    EXPECT_EQ(SolarToLunar(QDateTime(QDate(2004, 1, 22), QTime(23, 59, 59))), QStringLiteral("020040101"));
}

TEST(SolarToLunar, DaysOutsideTheTableHaveNoLunarDate)
{
    const QDate outside[] = {
        QDate(1900, 1, 30),
        QDate(1900, 1, 1),
        QDate(1, 1, 1),
        QDate(2101, 1, 29),
        QDate(9999, 12, 31),
        QDate(),
    };
    for (const QDate& date : outside) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(SolarToLunar(date), std::nullopt);
        EXPECT_EQ(SolarToLunarDate(date), std::nullopt);
        EXPECT_EQ(SolarToLunar(QDateTime(date, QTime(12, 0))), std::nullopt);
    }
}

// The indexed conversion gives exactly what walking the year and month lengths from the fixed
// bases gives, on every day of the table.
TEST(SolarToLunar, MatchesTheReferenceWalkOnEveryDay)
{
    int compared = 0;
    for (QDate d = FirstLunarTableDate(); d <= LastLunarTableDate(); d = d.addDays(1), ++compared) {
        const auto expected = qm::test::ReferenceSolarToLunar(d);
        ASSERT_TRUE(expected.has_value()) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(SolarToLunar(d), expected) << d.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(compared, 73412);
    EXPECT_EQ(qm::test::ReferenceSolarToLunar(LastLunarTableDate().addDays(1)), std::nullopt);
}

// Every day of 1901-2100 agrees with an independent lunar-year table, except the disputed ninth
// month of 2057 (by either table's reckoning).
TEST(SolarToLunar, MatchesIndependentTableOnEveryDayOf1901To2100)
{
    const QHash<QDate, QString> reference = qm::test::ReferenceLunarDays();
    const auto inDisputedMonth = [](const QString& lunar) { return lunar.startsWith(QStringLiteral("0205709")); };
    int compared = 0;
    int skipped = 0;
    for (QDate d(1901, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1)) {
        const QString expected = reference.value(d);
        ASSERT_FALSE(expected.isEmpty()) << d.toString(Qt::ISODate).toStdString();
        const QString actual = SolarToLunar(d).value_or(QString());
        if (inDisputedMonth(expected) || inDisputedMonth(actual)) {
            ++skipped;
            continue;
        }
        EXPECT_EQ(actual, expected) << d.toString(Qt::ISODate).toStdString();
        ++compared;
    }
    EXPECT_EQ(compared + skipped, 73049);
    EXPECT_LE(skipped, 31);
}
