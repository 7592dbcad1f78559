// Solar-term dates: astronomical dates for 1901-2100, the mean-year formula outside them.
#include "calendar_control/engine/lunar_calendar.h"
#include "calendar_control/engine/mean_solar_term.h"
#include "tests/calendar_control/engine/qstring_printer.h"
#include "tests/calendar_control/engine/reference_data.h"

#include <gtest/gtest.h>

using namespace qm::selvane;

namespace {

// 1951's 冬至 falls within seconds of midnight; references disagree on its date.
bool isMidnightTerm(const qm::test::ReferenceSolarTerm& t)
{
    return t.year == 1951 && t.number == 24;
}

} // namespace

TEST(SolarTerms, TableNamesAndMonths)
{
    ASSERT_EQ(SolarTermNames().size(), 24);
    EXPECT_EQ(SolarTermNames().first(), QStringLiteral("小寒"));
    EXPECT_EQ(SolarTermNames().at(2), QStringLiteral("立春"));
    // Names are stored from index 0 while term numbers start at 1, so term n is at n - 1 and 冬至,
    // term 24, is at index 23.
    EXPECT_EQ(SolarTermNames().last(), QStringLiteral("冬至"));
    EXPECT_EQ(SolarTermMinutes()[23], 504758);
}

TEST(SolarTerms, EveryTermOf1901To2100IsTheAstronomicalDate)
{
    const auto terms = qm::test::ReferenceSolarTerms();
    // 200 years of 24 terms. Checking the size first keeps a truncated reference file from passing
    // with fewer comparisons.
    ASSERT_EQ(terms.size(), 4800);
    for (const auto& t : terms) {
        SCOPED_TRACE((t.moment + QLatin1Char(' ') + t.name).toStdString());
        ASSERT_EQ(SolarTermNames().at(t.number - 1), t.name);
        const QDate date = SolarTermDate(t.year, t.number);
        // For the one term on the edge of midnight, the reference date and the day after it are
        // both accepted.
        if (isMidnightTerm(t))
            EXPECT_TRUE(date == t.date || date == t.date.addDays(1));
        else
            EXPECT_EQ(date, t.date);
    }
}

// Scanning every day finds exactly the reference terms, each on its day, and nothing else.
TEST(SolarTerms, SolarTermOfNamesExactlyTheTermDays)
{
    QHash<QDate, QString> expected;
    // The midnight term takes the engine's own date here, since the reference may differ by a day.
    // For that term the scan therefore checks only that SolarTermOf() and SolarTermDate() agree.
    for (const auto& t : qm::test::ReferenceSolarTerms())
        expected.insert(isMidnightTerm(t) ? SolarTermDate(t.year, t.number) : t.date, t.name);
    int found = 0;
    for (QDate d(1901, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1)) {
        const QString term = SolarTermOf(d);
        // A day without a term yields a single space, not an empty string, and the hash lookup
        // below uses the same default.
        if (term != QStringLiteral(" "))
            ++found;
        ASSERT_EQ(term, expected.value(d, QStringLiteral(" "))) << d.toString(Qt::ISODate).toStdString();
    }
    // The count adds to the day-by-day comparison: if two reference terms fell on one date, the
    // second would overwrite the first in the hash and fewer than 4800 would be found.
    EXPECT_EQ(found, 4800);
}

TEST(SolarTerms, KnownDatesAndNoTerm)
{
    EXPECT_EQ(SolarTermDate(2004, 3), QDate(2004, 2, 4));
    EXPECT_EQ(SolarTermOf(QDate(2004, 2, 4)), QStringLiteral("立春"));
    EXPECT_EQ(SolarTermOf(QDate(2004, 2, 5)), QStringLiteral(" "));
    EXPECT_EQ(SolarTermOf(QDate(2004, 12, 21)), QStringLiteral("冬至"));
    EXPECT_EQ(SolarTermOf(QDate(2004, 1, 6)), QStringLiteral("小寒"));
    EXPECT_EQ(SolarTermOf(QDate(2004, 1, 21)), QStringLiteral("大寒"));
    EXPECT_EQ(SolarTermOf(QDate()), QStringLiteral(" "));
    // Term numbers outside 1-24 give an invalid QDate, while SolarTermOf() answers an invalid date
    // with the no-term space.
    EXPECT_FALSE(SolarTermDate(2004, 0).isValid());
    EXPECT_FALSE(SolarTermDate(2004, 25).isValid());
}

// Outside 1901-2100 the dates come from the mean-year formula.
TEST(SolarTerms, MeanYearFormulaOutsideTheTabulatedYears)
{
    struct Case
    {
        int year, n;
        QDate date;
    };
    // 1900 and 2101 are the years right next to the tabulated range, where a wrong limit would
    // show first. The 1899 row guards against rounding the time up: eleven minutes more would make
    // it the 22nd.
    const Case cases[] = {
        {1900, 1, {1900, 1, 6}},
        {1900, 24, {1900, 12, 22}},
        {1899, 12, {1899, 6, 21}}, // 23:49 on the 21st
        {1800, 7, {1800, 4, 5}},
        {2101, 1, {2101, 1, 5}},
        {2101, 24, {2101, 12, 22}},
        {2200, 3, {2200, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " term " + std::to_string(c.n));
        // Both calls must give the same date, which shows that SolarTermDate() passes these years
        // on to the formula.
        EXPECT_EQ(detail::MeanSolarTermDate(c.year, c.n), c.date);
        EXPECT_EQ(SolarTermDate(c.year, c.n), c.date);
    }
    EXPECT_EQ(SolarTermOf(QDate(2101, 1, 5)), QStringLiteral("小寒"));
}

// The formula alone is never more than a day off in 1901-2100 and misses 183 of the 4800 dates,
// the ones the astronomical table corrects.
TEST(SolarTerms, MeanYearFormulaAgainstAstronomicalDates)
{
    int differing = 0;
    for (const auto& t : qm::test::ReferenceSolarTerms()) {
        // The gap is signed, positive when the formula is late, so the limit needs the absolute
        // value.
        const qint64 gap = t.date.daysTo(detail::MeanSolarTermDate(t.year, t.number));
        EXPECT_LE(std::abs(gap), 1) << t.moment.toStdString();
        if (gap != 0)
            ++differing;
    }
    // An exact count rather than an upper limit, so that a change in the formula can show up even
    // while the gaps stay within one day.
    EXPECT_EQ(differing, 183);
}
