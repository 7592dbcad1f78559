// Festival names and the line the month view writes under each day number.
#include "calendar_control/engine/lunar_calendar.h"
#include "tests/calendar_control/engine/qstring_printer.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace qm::selvane;

TEST(Festivals, DayLinePrecedence)
{
    struct Case
    {
        QDate date;
        QString text;
        bool isFestival;
    };
    const Case cases[] = {
        {{2004, 1, 22}, "春节", true}, // lunar 1-1
        {{2004, 1, 1}, "元旦", true}, // Gregorian only
        {{2020, 10, 1}, "中秋节", true}, // lunar festival wins over 国庆节
        {{2020, 10, 2}, "十六", false},
        {{2004, 1, 21}, "除夕", true}, // the last day of a 30-day twelfth month
        {{2025, 1, 28}, "除夕", true}, // the last day of a 29-day twelfth month
        {{2026, 2, 16}, "除夕", true},
        {{2004, 1, 20}, "廿九", false},
        {{1995, 9, 9}, "中秋节", true},
        {{1995, 10, 9}, "十五", false}, // leap eighth month: no second 中秋节
        {{2101, 1, 28}, "廿九", false},
        {{1900, 1, 31}, "春节", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        const auto line = DayLineOf(c.date);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->text, c.text);
        EXPECT_EQ(line->isFestival, c.isFestival);
    }
}

TEST(Festivals, NoLineOutsideTheTable)
{
    EXPECT_EQ(DayLineOf(QDate(1900, 1, 30)), std::nullopt);
    EXPECT_EQ(DayLineOf(QDate(2101, 1, 29)), std::nullopt);
    EXPECT_EQ(DayLineOf(QDate()), std::nullopt);
    EXPECT_EQ(SolarFestivalOf(QDate()), QString());
}

TEST(Festivals, LookupsByKey)
{
    EXPECT_EQ(SolarFestivalOf(QDate(2010, 12, 25)), QStringLiteral("圣诞节"));
    EXPECT_EQ(SolarFestivalOf(QDate(2010, 12, 24)), QString());
    EXPECT_EQ(LunarFestivalOf({2010, 12, 24, false}), QStringLiteral("小年"));
    EXPECT_EQ(LunarFestivalOf({2010, 12, 24, true}), QString());
    EXPECT_EQ(SolarFestivals().size(), 17);
    EXPECT_EQ(LunarFestivals().size(), 10);
}

// Each lunar festival falls exactly once in every lunar year, leap months of the same number
// included.
TEST(Festivals, EachLunarFestivalOncePerLunarYear)
{
    QMap<int, QMap<QString, int>> counts; // lunar year → festival → days
    int leapDaysOnFestivalKeys = 0;
    for (QDate d = FirstLunarTableDate(); d <= LastLunarTableDate(); d = d.addDays(1)) {
        const LunarDate lunar = *SolarToLunarDate(d);
        const QString name = LunarFestivalOf(lunar);
        if (!name.isEmpty())
            ++counts[lunar.year][name];
        if (lunar.leap && !LunarFestivalOf({lunar.year, lunar.month, lunar.day, false}).isEmpty())
            ++leapDaysOnFestivalKeys;
    }
    EXPECT_GT(leapDaysOnFestivalKeys, 0); // the scan does reach leap days with festival keys
    ASSERT_EQ(counts.size(), kLunarYearCount);
    for (auto year = counts.cbegin(); year != counts.cend(); ++year) {
        EXPECT_EQ(year.value().size(), 9) << year.key();
        for (auto festival = year.value().cbegin(); festival != year.value().cend(); ++festival)
            EXPECT_EQ(festival.value(), 1) << year.key() << ' ' << festival.key().toStdString();
    }
}
