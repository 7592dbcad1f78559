// The main window's 100 ms timer runs for the whole life of the program: its day check and its
// keep-uncovered decision must stay cheap. The window-stack query itself is a fake here; the
// X server round trip it stands for is not measured.
#include "platform/clock.h"
#include "platform/fake/fake_window_stack.h"
#include "shell/day_watch.h"
#include "shell/main_state.h"
#include "shell/month_grid.h"
#include "shell/uncover_rule.h"

#include <QSize>
#include <benchmark/benchmark.h>

namespace {

void BM_DayCheckNoChange(benchmark::State& state)
{
    qm::SystemClock clock;
    qm::MainState mainState;
    qm::DayWatch watch(clock, mainState);
    watch.redraw();
    for (auto _ : state)
        benchmark::DoNotOptimize(watch.tick());
}
BENCHMARK(BM_DayCheckNoChange);

void BM_KeepUncoveredDecision(benchmark::State& state)
{
    qm::FakeWindowStack stack;
    const QRect window(170, 119, 941, 562);
    stack.others.append(qm::UncoverRule::corners(window).at(3));
    for (auto _ : state) {
        const QList<bool> usable = qm::UncoverRule::usable(window, QSize(1280, 800), 0);
        QList<std::optional<bool>> other;
        for (auto owner : stack.ownersAt(qm::UncoverRule::corners(window), {1}))
            other.append(owner == qm::WindowStack::Owner::Other);
        benchmark::DoNotOptimize(qm::UncoverRule::shouldRaise(usable, other));
    }
}
BENCHMARK(BM_KeepUncoveredDecision);

void BM_MonthGridRedraw(benchmark::State& state)
{
    const QDate day(2010, 12, 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::MonthGrid(day).cells().size());
}
BENCHMARK(BM_MonthGridRedraw);

} // namespace

BENCHMARK_MAIN();
