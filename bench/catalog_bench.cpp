// The favourites page's load at the settings panel's build: 1,000 sites and 60 groups (20 of them
// the favourites'), the groups read, the sites read, named by their group and put in text order.
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_shell_open.h"
#include "settings/favorites_page.h"
#include "shell/common/storage/database/data_cycle.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_FavouritesLoad1000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/msdao64.dll");
    QFile::copy(QStringLiteral(QM_PROGRAM_DIR "/msdao64.dll"), path);
    const qm::DataCycle db(path);
    QList<qint64> groups;
    for (int owner = 1; owner <= 3; ++owner) {
        for (int g = 1; g <= 20; ++g) {
            const qm::DbResult r =
                db.insert(QStringLiteral("Class"),
                          {{"mfp", QString::number(owner)}, {"mclass", QStringLiteral("分组%1-%2").arg(owner).arg(g)}});
            if (owner == 3)
                groups.append(r.id);
        }
    }
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                           "INSERT INTO Favorite (fname, fclass, fadd) SELECT '网站' || i, ?, "
                           "'http://site' || i || '.example/' FROM n"),
            {QString::number(groups.at(5))});
    qm::FakeMessageBox messages;
    qm::FakeShellOpen shell;
    qm::FavoritesPage page(db, messages, shell);
    for (auto _ : state) {
        page.loadGroups();
        if (page.sites().size() != 1000 || !messages.shown.isEmpty())
            state.SkipWithError("not every site listed");
        benchmark::DoNotOptimize(page.sites().size());
    }
}
BENCHMARK(BM_FavouritesLoad1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
