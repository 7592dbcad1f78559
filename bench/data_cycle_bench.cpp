#include "shell/common/app_paths.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/upkeep/db_compactor.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Each database routine opens the file, runs one statement and closes it again: these measure
// what one such cycle costs on the shipped main database, and what the exit compaction costs.

namespace {

struct BuiltCopy
{
    QTemporaryDir dir;
    qm::AppPaths paths{dir.path()};
    BuiltCopy()
    {
        const qm::AppPaths built(QStringLiteral(QM_PROGRAM_DIR));
        QFile::copy(built.mainDbPath(), paths.mainDbPath());
        QFile::copy(built.journalDbPath(), paths.journalDbPath());
        QFile::setPermissions(paths.mainDbPath(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(paths.journalDbPath(), QFile::ReadOwner | QFile::WriteOwner);
    }
};

} // namespace

// The area-code page's city search: open, contains-search over City and Area, read, close.
static void BM_CitySearchCycle(benchmark::State& state)
{
    BuiltCopy copy;
    const qm::DataCycle db(copy.paths.mainDbPath());
    const QString sql = QStringLiteral("SELECT * FROM VCity WHERE %1 OR %2 ORDER BY AreaID")
                            .arg(qm::DataCycle::likeContains(QStringLiteral("City")),
                                 qm::DataCycle::likeContains(QStringLiteral("Area")));
    const QString pattern = qm::DataCycle::containsPattern(QStringLiteral("南"));
    qsizetype rows = 0;
    for (auto _ : state)
        rows = db.query(sql, {pattern, pattern}).rows.size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_CitySearchCycle)->Unit(benchmark::kMillisecond);

// The smallest routine: open, find one row by id, close.
static void BM_FindByIdCycle(benchmark::State& state)
{
    BuiltCopy copy;
    const qm::DataCycle db(copy.paths.mainDbPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(db.query(QStringLiteral("SELECT * FROM VCity WHERE AreaID = ?"), {100}));
}
BENCHMARK(BM_FindByIdCycle)->Unit(benchmark::kMicrosecond);

// Exit compaction of a journal database holding `range(0)` diary entries of about 4 KB each:
// with half of them deleted (range(1) = 1: compacted) or none (0: nothing to gain, left as it is).
static void BM_CompactJournal(benchmark::State& state)
{
    BuiltCopy copy;
    const QString db = copy.paths.journalDbPath();
    const qm::DataCycle journal(db);
    journal.exec(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < ?) "
                                "INSERT INTO Diary (ddate, dtext) SELECT '20260101', "
                                "replace(hex(zeroblob(2000)), '00', 'ab') FROM k"),
                 {qlonglong(state.range(0))});
    const bool deleted = state.range(1) != 0;
    if (deleted)
        journal.exec(QStringLiteral("DELETE FROM Diary WHERE id % 2 = 0"));
    const QString kept = db + QStringLiteral(".before");
    QFile::copy(db, kept);
    const auto expected = deleted ? qm::DbCompactor::Compaction::Compacted : qm::DbCompactor::Compaction::NothingToGain;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(db);
        QFile::copy(kept, db);
        state.ResumeTiming();
        const auto result = qm::DbCompactor::compactOnExit(db, copy.paths.journalDbTempPath());
        if (result.status != expected)
            state.SkipWithError(result.error.toUtf8().constData());
    }
    state.counters["MB"] = double(QFile(kept).size()) / 1e6;
}
BENCHMARK(BM_CompactJournal)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
