#include "leisure/box_pushing/box_level.h"
#include "tools/box_levels/box_solver.h"

#include <benchmark/benchmark.h>

// The solver proving the shipped levels, one band at a time (1-23, 24-40, 41-52), single-threaded:
// what the level test costs on a CI machine.
static void BM_ProveBand(benchmark::State& state)
{
    const int band = static_cast<int>(state.range(0));
    const qm::BoxLevelTable& table = qm::BoxLevelTable::shipped();
    std::int64_t states = 0;
    for (auto _ : state) {
        states = 0;
        for (int n = 1; n <= table.count(); ++n) {
            if (qm::box_band::of(n) != band)
                continue;
            const qm::BoxLevel level = table.level(n);
            const auto r = qm::boxsolver::solve(level.layout.toStdString(), level.col, level.row);
            states += r.states;
            benchmark::DoNotOptimize(r.pushes);
        }
    }
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_ProveBand)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
