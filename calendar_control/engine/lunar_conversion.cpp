// Lunar month and year lengths, and the conversion of Gregorian days into lunar dates.
#include "calendar_control/engine/lunar_calendar.h"
#include "calendar_control/engine/month_index.h"

#include <algorithm>

namespace qm::selvane {

using namespace detail;

namespace {

// The table entry for a year: years before the table use the first entry without its leap
// month; years after it have none.
std::optional<std::uint32_t> entryOf(int year)
{
    if (year > kLastLunarYear)
        return std::nullopt;
    if (year < kFirstLunarYear)
        return kLunarYearTable.front() & ~0xFU;
    return kLunarYearTable[year - kFirstLunarYear];
}

// Writes `value` as `width` decimal digits with leading zeros.
void putDigits(char16_t* out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
}

} // namespace

std::optional<int> LunarMonthDays(int year, int month)
{
    const auto entry = entryOf(year);
    if (!entry || month < 1 || month > 12)
        return std::nullopt;
    return ordinaryMonthDays(*entry, month);
}

std::optional<int> LeapMonthOf(int year)
{
    const auto entry = entryOf(year);
    if (!entry)
        return std::nullopt;
    return static_cast<int>(*entry & 0xFU);
}

std::optional<int> LeapMonthDays(int year)
{
    const auto entry = entryOf(year);
    if (!entry)
        return std::nullopt;
    return leapMonthDays(*entry);
}

std::optional<int> LunarYearDays(int year)
{
    const auto entry = entryOf(year);
    if (!entry)
        return std::nullopt;
    int days = leapMonthDays(*entry);
    for (int month = 1; month <= 12; ++month)
        days += ordinaryMonthDays(*entry, month);
    return days;
}

QDate FirstLunarTableDate()
{
    return QDate::fromJulianDay(kFirstTableJulianDay);
}

QDate LastLunarTableDate()
{
    return QDate::fromJulianDay(kFirstTableJulianDay + kMonthStarts.back().day - 1);
}

std::optional<LunarDate> SolarToLunarDate(QDate date)
{
    if (!date.isValid())
        return std::nullopt;
    const std::int64_t day = date.toJulianDay() - kFirstTableJulianDay;
    if (day < 0 || day >= kMonthStarts.back().day)
        return std::nullopt;
    // The last month starting on or before the day; the closing entry bounds the search.
    const auto next = std::upper_bound(kMonthStarts.begin(),
                                       kMonthStarts.end() - 1,
                                       day,
                                       [](std::int64_t d, const MonthStart& start) { return d < start.day; });
    const MonthStart& start = *(next - 1);
    return LunarDate{start.year, start.month, static_cast<int>(day - start.day) + 1, start.leap};
}

std::optional<QString> SolarToLunar(QDate date)
{
    const auto lunar = SolarToLunarDate(date);
    if (!lunar)
        return std::nullopt;
    char16_t text[9];
    text[0] = lunar->leap ? u'1' : u'0';
    putDigits(text + 1, lunar->year, 4);
    putDigits(text + 5, lunar->month, 2);
    putDigits(text + 7, lunar->day, 2);
    return QString(reinterpret_cast<const QChar*>(text), 9);
}

std::optional<QString> SolarToLunar(const QDateTime& dateTime)
{
    return SolarToLunar(dateTime.date());
}

} // namespace qm::selvane
