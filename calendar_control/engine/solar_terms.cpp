// Dates of the 24 solar terms: astronomical dates for 1901-2100, the mean-year formula elsewhere.
#include "calendar_control/engine/lunar_calendar.h"
#include "calendar_control/engine/mean_solar_term.h"
#include "calendar_control/engine/solar_term_days.h"

#include <cmath>
#include <cstdint>

namespace qm::selvane {

namespace detail {

QDate MeanSolarTermDate(int year, int n)
{
    // Has to come before the minute table is read at n - 1.
    if (n < 1 || n > 24)
        return {};
    constexpr double kSecondsPerYear = 31556925.9747;
    constexpr std::int64_t kSecondsPerDay = 86400;
    constexpr std::int64_t kEpochSecondOfDay = 2 * 3600 + 5 * 60; // 02:05:00
    const std::int64_t epochJulianDay = QDate(1900, 1, 6).toJulianDay();
    const double seconds = kSecondsPerYear * (static_cast<double>(year) - 1900) + SolarTermMinutes()[n - 1] * 60.0;
    // Rounds down to whole seconds, then shifts the origin from 02:05 to midnight so that division
    // yields calendar days. Term 2 of 1900: 1272480 + 7500 = 1279980 s, which is 14 whole days, so
    // January 20.
    const auto sinceMidnight = static_cast<std::int64_t>(std::floor(seconds)) + kEpochSecondOfDay;
    // Floor division: moments before the epoch's midnight land on earlier days.
    std::int64_t days = sinceMidnight / kSecondsPerDay;
    // Integer division truncates toward zero: -1 second gives 0 days with remainder -1, and the
    // correction makes it day -1.
    if (sinceMidnight % kSecondsPerDay < 0)
        --days;
    return QDate::fromJulianDay(epochJulianDay + days);
}

} // namespace detail

QDate SolarTermDate(int year, int n)
{
    if (n < 1 || n > 24)
        return {};
    if (year < detail::kFirstTabulatedTermYear || year > detail::kLastTabulatedTermYear)
        return detail::MeanSolarTermDate(year, n);
    // Both range checks above keep the index within 0 (1901, term 1) and 4799 (2100, term 24).
    const int day = detail::kSolarTermDays[(year - detail::kFirstTabulatedTermYear) * 24 + n - 1];
    // Integer division pairs the terms by month: 3 and 4 both give February.
    return QDate(year, (n + 1) / 2, day);
}

QString SolarTermOf(QDate date)
{
    if (date.isValid()) {
        // May, for example, tries terms 9 and 10.
        const int first = 2 * date.month() - 1;
        for (int n : {first, first + 1}) {
            // An invalid term date never equals the valid `date`, so it simply counts as no match.
            if (SolarTermDate(date.year(), n) == date)
                return SolarTermNames().at(n - 1);
        }
    }
    return QStringLiteral(" ");
}

} // namespace qm::selvane
