// The settings panel's work that runs often: the play list read on every visit to the music page
// (every line checked on disk), and the panel's 100 ms tick, which runs from start to exit.
#include "platform/clock.h"
#include "settings/panel_tick.h"
#include "settings/play_list_file.h"
#include "shell/common/play_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_PlayListLoad2000(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 2000; ++i) {
        const QString path = dir.path() + QStringLiteral("/歌曲 %1.mp3").arg(i);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        paths << path;
    }
    const QString file = dir.path() + QStringLiteral("/PyList.qpx");
    qm::play_list_file::save(file, paths);
    for (auto _ : state) {
        const qm::PlayList list = qm::PlayList::load(file);
        if (list.count() != 2000)
            state.SkipWithError("not every line read");
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_PlayListLoad2000)->Unit(benchmark::kMillisecond);

void BM_PanelTick(benchmark::State& state)
{
    qm::SystemClock clock;
    qm::PanelTick tick(clock);
    const qm::PanelTick::ShutdownTime armed{true, QStringLiteral("18"), QStringLiteral("30")};
    for (auto _ : state)
        benchmark::DoNotOptimize(tick.tick(armed).frame);
}
BENCHMARK(BM_PanelTick);

} // namespace

BENCHMARK_MAIN();
