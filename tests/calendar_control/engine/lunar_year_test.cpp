// Month, leap-month and year lengths read from the lunar-year table.
#include "calendar_control/engine/lunar_calendar.h"
#include "tests/calendar_control/engine/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qm::selvane;

TEST(LunarYear, Year1900HasItsLeapEighthMonthAndMonthLengths)
{
    // The twelve ordinary months add up to 5 * 29 + 7 * 30 = 355 days. The leap month is not in
    // this array; its 29 days bring the year to the 384 checked below.
    const int expected[12] = {29, 30, 29, 29, 30, 29, 30, 30, 30, 30, 29, 30};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(LunarMonthDays(1900, m), expected[m - 1]) << "month " << m;
    EXPECT_EQ(LeapMonthOf(1900), 8);
    EXPECT_EQ(LeapMonthDays(1900), 29);
    EXPECT_EQ(LunarYearDays(1900), 384);
}

TEST(LunarYear, LeapMonthsAndTheirLengths)
{
    struct Case
    {
        int year, leapMonth, leapDays, yearDays;
    };
    // A year inside the table without a leap month, such as 2005, reports 0 for both the month and
    // its length. That is a real value, distinct from the std::nullopt given for years after the
    // table.
    const Case cases[] = {
        {1906, 4, 30, 384},
        {2020, 4, 29, 384},
        {2001, 4, 29, 384},
        {2004, 2, 29, 384},
        {2005, 0, 0, 354},
        {2033, 11, 29, 384}, // mended entry: leap eleventh month
        {2100, 0, 0, 354},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(LeapMonthOf(c.year), c.leapMonth);
        EXPECT_EQ(LeapMonthDays(c.year), c.leapDays);
        EXPECT_EQ(LunarYearDays(c.year), c.yearDays);
    }
}

TEST(LunarYear, YearsBeforeTheTableUse1900WithoutLeapMonth)
{
    // Ordinary month lengths fall back to the 1900 entry, so month 2 has 30 days and month 11 has
    // 29 as in 1900. The leap month is dropped, which leaves 384 - 29 = 355 days.
    EXPECT_EQ(LunarMonthDays(1899, 2), 30);
    EXPECT_EQ(LunarMonthDays(1, 11), 29);
    EXPECT_EQ(LeapMonthOf(1899), 0);
    EXPECT_EQ(LeapMonthDays(1899), 0);
    EXPECT_EQ(LunarYearDays(1899), 384 - 29);
}

TEST(LunarYear, OutOfRangeGivesNoValue)
{
    EXPECT_EQ(LunarMonthDays(2101, 1), std::nullopt);
    EXPECT_EQ(LeapMonthOf(2101), std::nullopt);
    EXPECT_EQ(LeapMonthDays(2101), std::nullopt);
    EXPECT_EQ(LunarYearDays(2101), std::nullopt);
    EXPECT_EQ(LunarMonthDays(2000, 0), std::nullopt);
    EXPECT_EQ(LunarMonthDays(2000, 13), std::nullopt);
}

TEST(LunarYear, YearLengthsAddUpToTheTableRange)
{
    // Ties the month data to the two end dates. daysTo() leaves out the starting day, hence the +
    // 1 for a range that includes both ends. LunarYearDays() is dereferenced unchecked, which
    // relies on the loop staying within the first and last table years.
    qint64 days = 0;
    for (int y = kFirstLunarYear; y <= kLastLunarYear; ++y)
        days += *LunarYearDays(y);
    EXPECT_EQ(days, FirstLunarTableDate().daysTo(LastLunarTableDate()) + 1);
    EXPECT_EQ(FirstLunarTableDate(), QDate(1900, 1, 31));
    EXPECT_EQ(LastLunarTableDate(), QDate(2101, 1, 28));
}
