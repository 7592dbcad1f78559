#include "shell/common/security/password_hash.h"

#include <benchmark/benchmark.h>

// One password check against a stored form: the cost a user waits for at the lock prompt, and
// the cost of every guess of someone holding the settings file.
static void BM_VerifyStoredPassword(benchmark::State& state)
{
    const qm::PasswordVerifier verifier(QStringLiteral("806179"));
    const QString stored = verifier.hash(u"Secret12");
    for (auto _ : state)
        benchmark::DoNotOptimize(verifier.verify(u"Secret12", stored));
}
BENCHMARK(BM_VerifyStoredPassword)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
