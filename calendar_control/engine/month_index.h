#pragma once

// The first day of every lunar month of 1900-2100, built at compile time from the lunar-year
// table, so a conversion is one binary search instead of a walk over the years.

#include "calendar_control/engine/lunar_year_table.h"

#include <array>
#include <cstdint>

namespace qm::selvane::detail {

// Julian day number of 1900-01-31, lunar 1900-01-01; month starts count days from here.
inline constexpr std::int64_t kFirstTableJulianDay = 2415051;

struct MonthStart
{
    std::int32_t day; // days since 1900-01-31
    std::int16_t year;
    std::int8_t month;
    bool leap;
};

constexpr int ordinaryMonthDays(std::uint32_t entry, int month)
{
    return (entry >> (16 - month)) & 1U ? 30 : 29;
}

constexpr int leapMonthDays(std::uint32_t entry)
{
    return (entry & 0xFU) == 0 ? 0 : ((entry >> 16) & 1U ? 30 : 29);
}

constexpr int monthCount()
{
    int count = 0;
    for (std::uint32_t entry : kLunarYearTable)
        count += (entry & 0xFU) == 0 ? 12 : 13;
    return count;
}

// One entry per lunar month in order (a leap month follows the ordinary month of its number),
// then a closing entry for lunar 2101-01-01: the first day after the table.
inline constexpr int kMonthStartCount = monthCount() + 1;

constexpr std::array<MonthStart, kMonthStartCount> buildMonthStarts()
{
    std::array<MonthStart, kMonthStartCount> starts{};
    int i = 0;
    std::int32_t day = 0;
    for (int index = 0; index < static_cast<int>(kLunarYearTable.size()); ++index) {
        const std::uint32_t entry = kLunarYearTable[index];
        const auto year = static_cast<std::int16_t>(1900 + index);
        const int leapMonth = static_cast<int>(entry & 0xFU);
        for (int month = 1; month <= 12; ++month) {
            starts[i++] = {day, year, static_cast<std::int8_t>(month), false};
            day += ordinaryMonthDays(entry, month);
            if (month == leapMonth) {
                starts[i++] = {day, year, static_cast<std::int8_t>(month), true};
                day += leapMonthDays(entry);
            }
        }
    }
    starts[i] = {day, 2101, 1, false};
    return starts;
}

inline constexpr std::array<MonthStart, kMonthStartCount> kMonthStarts = buildMonthStarts();

} // namespace qm::selvane::detail
