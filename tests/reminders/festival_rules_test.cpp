/*
 * Checks how a festival row, a four-digit date and a kind, is turned into a day inside a window
 * that starts today. One table drives occurrenceOf through single rows, with an invalid date
 * meaning that nothing may be found. A second test runs occurrences over a whole list, where
 * unreadable rows drop out and Thanksgiving is added at the end by rule. Windows include both
 * today and their last day.
 */
#include "reminders/festival_rules.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// The kind in jiyuan decides how jdate is read: "1" as a Gregorian month and day, "2" as a lunar
// month and day, "3" as a month and the count of a Sunday in it.
struct RowCase
{
    const char* what;
    QDate today;
    int daysAhead;
    const char* jdate;
    const char* jiyuan;
    QDate expected; // invalid: not in the window
};

TEST(FestivalRulesTest, EachKindOfRowFindsItsDayInTheWindow)
{
    // Lunar 0100 means the day before lunar 0101: the new year of 17 February 2026 puts the eve on
    // the 16th, whatever the length of the last month. Kind 3 is sought in the month of today
    // alone, so from 31 July the Sunday of 2 August is not found although the window reaches 5
    // August. A leap month does not repeat the festival of the month whose number it shares.
    const RowCase cases[] = {
        {"Gregorian today", d(2026, 10, 1), 1, "1001", "1", d(2026, 10, 1)},
        {"Gregorian at the window's end", d(2026, 9, 26), 5, "1001", "1", d(2026, 10, 1)},
        {"Gregorian one day past the end", d(2026, 9, 25), 5, "1001", "1", {}},
        {"Gregorian yesterday", d(2026, 10, 2), 5, "1001", "1", {}},
        {"new year seen from late December", d(2026, 12, 29), 5, "0101", "1", d(2027, 1, 1)},
        {"new year seen from 27 December", d(2026, 12, 27), 5, "0101", "1", d(2027, 1, 1)},
        {"29 February in a leap year", d(2028, 2, 27), 3, "0229", "1", d(2028, 2, 29)},
        {"29 February in a common year", d(2027, 2, 27), 5, "0229", "1", {}},
        {"no such day", d(2026, 2, 27), 5, "0230", "1", {}},
        {"letters", d(2026, 2, 10), 5, "02a4", "1", {}},
        {"three digits", d(2026, 2, 10), 5, "214", "1", {}},
        {"five digits", d(2026, 2, 10), 5, "02140", "1", {}},
        {"unknown kind", d(2026, 10, 1), 5, "1001", "4", {}},
        {"mid-autumn from three days before", d(2026, 9, 22), 3, "0815", "2", d(2026, 9, 25)},
        {"mid-autumn beyond a one-day window", d(2026, 9, 22), 1, "0815", "2", {}},
        {"spring festival", d(2026, 2, 17), 1, "0101", "2", d(2026, 2, 17)},
        {"eve on its own day", d(2026, 2, 16), 1, "0100", "2", d(2026, 2, 16)},
        {"eve from three days before", d(2026, 2, 13), 3, "0100", "2", d(2026, 2, 16)},
        {"eve already past", d(2026, 2, 17), 5, "0100", "2", {}},
        {"lunar day above 30", d(2026, 9, 22), 5, "0831", "2", {}},
        {"lunar month 13", d(2026, 9, 22), 5, "1315", "2", {}},
        {"second lunar month", d(2023, 2, 20), 2, "0202", "2", d(2023, 2, 21)},
        {"leap month of the same number", d(2023, 3, 22), 5, "0202", "2", {}},
        {"second Sunday of May", d(2026, 5, 7), 3, "0502", "3", d(2026, 5, 10)},
        {"third Sunday of June", d(2026, 6, 21), 1, "0603", "3", d(2026, 6, 21)},
        {"Sunday count 0 is day 1", d(2026, 6, 1), 1, "0600", "3", d(2026, 6, 1)},
        {"first Sunday on the 2nd, from the 1st", d(2026, 8, 1), 5, "0801", "3", d(2026, 8, 2)},
        {"first Sunday on the 2nd, from the month before", d(2026, 7, 31), 5, "0801", "3", {}},
        {"fifth Sunday of a four-Sunday month", d(2026, 2, 20), 5, "0205", "3", {}},
    };
    for (const RowCase& c : cases) {
        const FestivalRow row{QString::fromLatin1(c.jdate), QString::fromLatin1(c.jiyuan), QStringLiteral("节")};
        const auto found = FestivalRules::occurrenceOf(row, EventWindow(c.today, c.daysAhead));
        // An empty result has no date to compare, so the case ends here.
        if (!c.expected.isValid()) {
            EXPECT_FALSE(found.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.what;
        EXPECT_EQ(found->date, c.expected) << c.what;
        // The offset counts days from today, so it is 0 on the day itself.
        EXPECT_EQ(found->offset, c.today.daysTo(c.expected)) << c.what;
    }
}

TEST(FestivalRulesTest, RowsComeInTableOrderThenThanksgivingOnlyInNovember)
{
    // The two rows for 22 November keep their order in the table, and the unreadable row between
    // them leaves no gap.
    const QList<FestivalRow> rows{
        {QStringLiteral("1122"), QStringLiteral("1"), QStringLiteral("甲")},
        {QStringLiteral("bad"), QStringLiteral("1"), QStringLiteral("坏")},
        {QStringLiteral("1122"), QStringLiteral("1"), QStringLiteral("乙")},
        {QStringLiteral("1015"), QStringLiteral("2"), QStringLiteral("下元节")}, // 2026-11-23
    };
    using Occ = FestivalOccurrence;
    // The window's last day is 21 + 5 = 26 November, the fourth Thursday, so Thanksgiving just
    // fits with offset 5.
    EXPECT_EQ(FestivalRules::occurrences(rows, EventWindow(d(2026, 11, 21), 5)),
              (QList<Occ>{{d(2026, 11, 22), 1, QStringLiteral("甲")},
                          {d(2026, 11, 22), 1, QStringLiteral("乙")},
                          {d(2026, 11, 23), 2, QStringLiteral("下元节")},
                          {d(2026, 11, 26), 5, QStringLiteral("感恩节")}}));
    // The fourth Thursday itself, and a window that ends the day before it.
    EXPECT_EQ(FestivalRules::occurrences({}, EventWindow(d(2026, 11, 26), 1)),
              (QList<Occ>{{d(2026, 11, 26), 0, QStringLiteral("感恩节")}}));
    // 20 + 5 gives 25 November.
    EXPECT_TRUE(FestivalRules::occurrences({}, EventWindow(d(2026, 11, 20), 5)).isEmpty());
    // In a year whose November starts on a Thursday the fourth is the 22nd.
    EXPECT_EQ(FestivalRules::nthWeekday(2029, 11, Qt::Thursday, 4), d(2029, 11, 22));
}

} // namespace
} // namespace qm
