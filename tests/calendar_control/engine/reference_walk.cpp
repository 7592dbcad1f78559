/*
 * Converts a date by subtracting whole years and then whole months from a day offset until it is
 * used up. The helpers decode single fields of the engine's own LunarYearTable(), so this checks
 * the engine's indexing and not the table's content. A subtraction that goes too far is added
 * back, once for the year and once for the month.
 */
#include "tests/calendar_control/engine/reference_walk.h"

#include "calendar_control/engine/lunar_calendar.h"

namespace qm::test {

namespace {

std::uint32_t entry(int year)
{
    return selvane::LunarYearTable().at(std::max(year, 1900) - 1900);
}

int monthDays(int year, int month)
{
    // Month 1 is bit 15 and month 12 is bit 4; a set bit means 30 days.
    return (entry(year) >> (16 - month)) & 1U ? 30 : 29;
}

int leapMonth(int year)
{
    return year < 1900 ? 0 : static_cast<int>(entry(year) & 0xFU);
}

int leapDays(int year)
{
    if (leapMonth(year) == 0)
        return 0;
    // Bit 16 holds the leap month's length, apart from the twelve ordinary months.
    return (entry(year) >> 16) & 1U ? 30 : 29;
}

int yearDays(int year)
{
    int days = leapDays(year);
    for (int m = 1; m <= 12; ++m)
        days += monthDays(year, m);
    return days;
}

} // namespace

std::optional<QString> ReferenceSolarToLunar(QDate date)
{
    const QDate split(2000, 2, 5);
    const bool early = date <= split;
    const QDate base = early ? QDate(1900, 1, 31) : split;
    const int firstYear = early ? 1900 : 2000;
    const int lastYear = early ? 2000 : 2100;

    qint64 offset = base.daysTo(date);
    int year = firstYear;
    int lastLength = 0;
    while (year <= lastYear && offset >= 0) {
        lastLength = yearDays(year);
        offset -= lastLength;
        ++year;
    }
    // A negative offset means the last year taken off contains the date. For 1900-01-31 the offset
    // goes 0, -384 and back to 0, and the year returns from 1901 to 1900. An offset still at 0 or
    // more lies past the last year.
    if (offset < 0) {
        offset += lastLength;
        --year;
    } else {
        return std::nullopt;
    }

    const int leap = leapMonth(year);
    bool inLeap = false;
    int month = 1;
    while (month <= 12 && offset > 0) {
        // Just after the ordinary month `leap`, the counter steps back so that the same number is
        // used again with the leap length. inLeap stops this from happening twice.
        if (leap > 0 && month == leap + 1 && !inLeap) {
            --month;
            inLeap = true;
            lastLength = leapDays(year);
        } else {
            lastLength = monthDays(year, month);
        }
        if (inLeap && month == leap + 1)
            inLeap = false;
        offset -= lastLength;
        ++month;
    }
    // The offset ran out exactly on a month boundary next to the leap month, and inLeap tells
    // which one. 2020-05-23 arrives with month 5 and inLeap false, so it becomes the first day of
    // leap month 4. 2020-06-21 arrives with inLeap true and stays month 5.
    if (offset == 0 && leap > 0 && month == leap + 1) {
        if (inLeap) {
            inLeap = false;
        } else {
            inLeap = true;
            --month;
        }
    }
    if (offset < 0) {
        offset += lastLength;
        --month;
    }
    return QString::asprintf("%c%04d%02d%02d", inLeap ? '1' : '0', year, month, static_cast<int>(offset + 1));
}

} // namespace qm::test
