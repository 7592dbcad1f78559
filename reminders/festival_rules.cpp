/*
 * Works out which festivals fall in an events window. Each table row has its MMDD text split, then
 * its kind selects a Gregorian, lunar or n-th Sunday search, and a hit becomes a date, offset and
 * name. The built-in November festival is tested afterwards and appended last, whatever its
 * offset.
 */
#include "reminders/festival_rules.h"

#include "calendar_control/engine/lunar_calendar.h"

namespace qm {

namespace {

// MMDD as two numbers, or none unless the text is exactly four ASCII digits.
std::optional<std::pair<int, int>> monthAndDay(const QString& jdate)
{
    if (jdate.size() != 4)
        return std::nullopt;
    for (const QChar c : jdate) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return std::pair{jdate.left(2).toInt(), jdate.mid(2).toInt()};
}

} // namespace

QString FestivalRules::thanksgivingName()
{
    return QStringLiteral("感恩节");
}

// Counts matching weekdays from day 1: for the fourth Thursday of November 2023 it passes the 2nd,
// 9th and 16th and returns the 23rd. If the month ends first, the result is an invalid date, which
// EventWindow::offsetOf rejects.
QDate FestivalRules::nthWeekday(int year, int month, int weekday, int n)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    int count = 0;
    for (QDate day = first; day.month() == month; day = day.addDays(1)) {
        if (day.dayOfWeek() == weekday)
            ++count;
        if (count >= n)
            return day;
    }
    return {};
}

std::optional<int> FestivalRules::lunarOffset(int month, int day, const EventWindow& window)
{
    // Day 00 is the eve of day 1: the day before the one whose lunar date is day 1.
    const int shift = day == 0 ? 1 : 0;
    const int lunarDay = day == 0 ? 1 : day;
    if (month < 1 || month > 12 || lunarDay > 30)
        return std::nullopt;
    for (int k = 0; k <= window.daysAhead(); ++k) {
        // For an eve the day after the candidate is looked up, so there is no need to know whether
        // the month before has 29 or 30 days. The last lookup then lies one day beyond the window.
        const auto lunar = selvane::SolarToLunarDate(window.today().addDays(k + shift));
        if (lunar && !lunar->leap && lunar->month == month && lunar->day == lunarDay)
            return k;
    }
    return std::nullopt;
}

std::optional<FestivalOccurrence> FestivalRules::occurrenceOf(const FestivalRow& row, const EventWindow& window)
{
    const auto md = monthAndDay(row.jdate);
    if (!md)
        return std::nullopt;
    const auto [month, day] = *md;
    const QDate today = window.today();

    // Stays empty for an unknown kind, and the row is then dropped.
    std::optional<int> offset;
    if (row.jiyuan == QLatin1String("1")) {
        offset = window.offsetOf(month, day);
    } else if (row.jiyuan == QLatin1String("2")) {
        offset = lunarOffset(month, day, window);
    } else if (row.jiyuan == QLatin1String("3")) {
        if (today.month() == month)
            offset = window.offsetOf(nthWeekday(today.year(), month, Qt::Sunday, day));
    }
    if (!offset)
        return std::nullopt;
    return FestivalOccurrence{today.addDays(*offset), *offset, row.jname};
}

QList<FestivalOccurrence> FestivalRules::occurrences(const QList<FestivalRow>& rows, const EventWindow& window)
{
    QList<FestivalOccurrence> out;
    for (const FestivalRow& row : rows) {
        if (auto found = occurrenceOf(row, window))
            out << *found;
    }
    const QDate today = window.today();
    if (today.month() == 11) {
        const QDate date = nthWeekday(today.year(), 11, Qt::Thursday, 4);
        if (const auto k = window.offsetOf(date))
            out << FestivalOccurrence{date, *k, thanksgivingName()};
    }
    return out;
}

} // namespace qm
