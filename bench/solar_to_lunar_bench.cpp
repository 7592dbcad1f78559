// Gregorian → lunar conversion over every day of 1901-2100, in ns per conversion, beside a bare
// binary search over month starts (the least any table lookup can cost).
#include "calendar_control/engine/lunar_calendar.h"
#include "calendar_control/engine/month_index.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using namespace qm::selvane;

// The list is built once per benchmark, outside the timed loop, so stepping through dates is not
// measured. It holds 73049 days: 200 years of 365 plus 49 leap days, since 2100 is not a leap
// year. They all lie between the first and last day of the month index, which the unchecked lookup
// below depends on.
std::vector<QDate> allDays()
{
    std::vector<QDate> days;
    for (QDate d(1901, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1))
        days.push_back(d);
    return days;
}

void reportPerConversion(benchmark::State& state, std::size_t conversions)
{
    // The rate flag multiplies the count by the iterations and divides by the measured time; the
    // invert flag turns that into seconds per conversion. A pass over 73049 days taking 7.3049 ms
    // is reported as 100 ns.
    state.counters["per_conversion"] = benchmark::Counter(
        static_cast<double>(conversions), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SolarToLunarText(benchmark::State& state)
{
    const auto days = allDays();
    for (auto _ : state) {
        // The result is handed to DoNotOptimize because nothing else uses it, and the compiler
        // could otherwise drop the conversion.
        for (const QDate& d : days)
            benchmark::DoNotOptimize(SolarToLunar(d));
    }
    reportPerConversion(state, days.size());
}
BENCHMARK(BM_SolarToLunarText)->Unit(benchmark::kMillisecond);

// Stops at the LunarDate struct, so the gap to the text benchmark is roughly the cost of writing
// the nine characters into a QString.
void BM_SolarToLunarDate(benchmark::State& state)
{
    const auto days = allDays();
    for (auto _ : state) {
        for (const QDate& d : days)
            benchmark::DoNotOptimize(SolarToLunarDate(d));
    }
    reportPerConversion(state, days.size());
}
BENCHMARK(BM_SolarToLunarDate)->Unit(benchmark::kMillisecond);

// The baseline: the engine's month-start index searched directly, without the date checks and
// result building around it.
void BM_PlainMonthStartLookup(benchmark::State& state)
{
    using qm::selvane::detail::kFirstTableJulianDay;
    using qm::selvane::detail::kMonthStarts;
    using qm::selvane::detail::MonthStart;
    const auto days = allDays();
    for (auto _ : state) {
        for (const QDate& d : days) {
            // Offsets count from 1900-01-31 as day 0, so 1901-01-01 becomes 335.
            const std::int64_t day = d.toJulianDay() - kFirstTableJulianDay;
            // Finds the first month that starts after the day, so the entry before it is the month
            // containing the day.
            const auto next = std::upper_bound(kMonthStarts.begin(),
                                               kMonthStarts.end(),
                                               day,
                                               [](std::int64_t v, const MonthStart& s) { return v < s.day; });
            // Stepping back needs no check here: the first entry starts at day 0 and no offset is
            // negative, so the search cannot return begin().
            const MonthStart& start = *(next - 1);
            benchmark::DoNotOptimize(start.month);
            benchmark::DoNotOptimize(day - start.day + 1);
        }
    }
    reportPerConversion(state, days.size());
}
BENCHMARK(BM_PlainMonthStartLookup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
