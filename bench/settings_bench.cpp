// The settings panel's work that runs often: the play list read on every visit to the music page
// (every line checked on disk), and the panel's 100 ms tick, which runs from start to exit; and the
// two waits of the password pages: a cover unlock and a password save, one slow hash each.
#include "platform/clock.h"
#include "settings/panel_tick.h"
#include "settings/password_store.h"
#include "settings/play_list_file.h"
#include "shell/common/security/password_check.h"
#include "shell/common/security/password_hash.h"
#include "shell/common/sound/play_list.h"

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

// The lock cover's check of a typed top-level password (one read of the settings file, one hash).
void BM_CoverUnlock(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/msado32.qrs");
    const qm::PasswordVerifier verifier;
    qm::PasswordStore store(file, verifier);
    if (!store.saveTopLevel(QStringLiteral("Top-Level9")).ok())
        state.SkipWithError("no settings file");
    const qm::PasswordCheck check(file, verifier);
    for (auto _ : state) {
        if (check.checkTopLevel(QStringLiteral("Top-Level9")) != qm::PasswordCheck::Result::Unlocked)
            state.SkipWithError("not opened");
    }
}
BENCHMARK(BM_CoverUnlock)->Unit(benchmark::kMillisecond);

// Action 12: a new top-level password hashed and the settings file rewritten.
void BM_PasswordSave(benchmark::State& state)
{
    QTemporaryDir dir;
    const qm::PasswordVerifier verifier;
    qm::PasswordStore store(dir.path() + QStringLiteral("/msado32.qrs"), verifier);
    for (auto _ : state) {
        if (!store.saveTopLevel(QStringLiteral("Top-Level9")).ok())
            state.SkipWithError("not stored");
    }
}
BENCHMARK(BM_PasswordSave)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
