// Gregorian → lunar conversion over every day of 1901-2100, in ns per conversion, beside a bare
// binary search over month starts (the least any table lookup can cost).
#include "lunar_calendar.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using namespace qm::selvane;

std::vector<QDate> allDays()
{
    std::vector<QDate> days;
    for (QDate d(1901, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1))
        days.push_back(d);
    return days;
}

void reportPerConversion(benchmark::State& state, std::size_t conversions)
{
    state.counters["per_conversion"] = benchmark::Counter(
        static_cast<double>(conversions), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SolarToLunarText(benchmark::State& state)
{
    const auto days = allDays();
    for (auto _ : state) {
        for (const QDate& d : days)
            benchmark::DoNotOptimize(SolarToLunar(d));
    }
    reportPerConversion(state, days.size());
}
BENCHMARK(BM_SolarToLunarText)->Unit(benchmark::kMillisecond);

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

// The baseline: month starts as Julian days, built here from the public table, and one binary
// search per day giving the month and the day within it.
void BM_PlainMonthStartLookup(benchmark::State& state)
{
    struct Start
    {
        qint64 julianDay;
        int month;
    };
    std::vector<Start> starts;
    qint64 jd = FirstLunarTableDate().toJulianDay();
    for (int y = kFirstLunarYear; y <= kLastLunarYear; ++y) {
        const int leap = *LeapMonthOf(y);
        for (int m = 1; m <= 12; ++m) {
            starts.push_back({jd, m});
            jd += *LunarMonthDays(y, m);
            if (m == leap) {
                starts.push_back({jd, -m});
                jd += *LeapMonthDays(y);
            }
        }
    }
    const auto days = allDays();
    for (auto _ : state) {
        for (const QDate& d : days) {
            const qint64 day = d.toJulianDay();
            const auto next = std::upper_bound(
                starts.begin(), starts.end(), day, [](qint64 v, const Start& s) { return v < s.julianDay; });
            const Start& start = *(next - 1);
            benchmark::DoNotOptimize(start.month);
            benchmark::DoNotOptimize(day - start.julianDay + 1);
        }
    }
    reportPerConversion(state, days.size());
}
BENCHMARK(BM_PlainMonthStartLookup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
