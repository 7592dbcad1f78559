#include "diary/journal_store.h"
#include "diary/viewer_texts.h"
#include "platform/clock.h"
#include "shell/common/app_paths.h"
#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/data_group_ref.h"
#include "tests/shell/common/rich_text/rich_text_samples.h"

#include <QFile>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <memory>

// The diary panel's three costly steps on a large journal: filling the list (ids and the shown
// field only), a keyword search that reads every body one row at a time, and showing one entry
// (its row, its labels, its RTF read into a document).

namespace {

constexpr int kRows = 10000;

// About 2 KB of RTF: paragraphs in three fonts with bold and colour runs; `photo` adds a
// 410 x 300 picture.
QString entryRtf(int n, bool photo)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0xC0, 0x20, 0x20));
    QTextCharFormat kai;
    kai.setFontFamilies({QStringLiteral("楷体_GB2312")});
    kai.setFontPointSize(15);
    for (int p = 0; p < 6; ++p) {
        c.insertText(QStringLiteral("第%1篇，第%2段：").arg(n).arg(p), bold);
        c.insertText(QStringLiteral("今天天气晴朗，我们去湖边散步，看见许多野鸭在水面上游来游去。"), plain);
        c.insertText(QStringLiteral("Evening walk by the lake. "), kai);
        c.insertBlock();
    }
    if (photo)
        c.insertImage(qm::test::photoPicture(410, 300));
    return qm::rich_text::writeRtf(doc);
}

class Journal
{
public:
    Journal()
        : paths(dir.path())
    {
        const qm::AppPaths built(QStringLiteral(QM_PROGRAM_DIR));
        QFile::copy(built.journalDbPath(), paths.journalDbPath());
        QFile::copy(built.mainDbPath(), paths.mainDbPath());
        QFile::setPermissions(paths.journalDbPath(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(paths.mainDbPath(), QFile::ReadOwner | QFile::WriteOwner);
        const QString texts[] = {entryRtf(1, false), entryRtf(2, false), entryRtf(3, true)};
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
            db.setDatabaseName(paths.journalDbPath());
            db.open();
            db.transaction();
            QSqlQuery diary(db);
            diary.prepare(QStringLiteral("INSERT INTO Diary (ddate, dtianqi, dtext) VALUES (?, ?, ?)"));
            QSqlQuery article(db);
            article.prepare(
                QStringLiteral("INSERT INTO Article (wtitle, wzuozhe, wclass, wtime, wtext) VALUES (?, ?, ?, ?, ?)"));
            for (int i = 0; i < kRows; ++i) {
                const QString& rtf = i % 20 == 0 ? texts[2] : texts[i % 2];
                const QDate day = QDate(1990, 1, 1).addDays(i);
                diary.addBindValue(day.toString(QStringLiteral("yyyyMMdd")));
                diary.addBindValue(QStringLiteral("晴"));
                diary.addBindValue(qm::mdScramble(rtf, 0).value_or(QString()));
                diary.exec();
                article.addBindValue(QStringLiteral("文章%1号").arg((i * 7919) % kRows));
                article.addBindValue(QStringLiteral("作者"));
                article.addBindValue(QStringLiteral("00"));
                article.addBindValue(day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("1200"));
                article.addBindValue(rtf);
                article.exec();
            }
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    }

    QTemporaryDir dir;
    qm::AppPaths paths;
    qm::SystemClock clock;
    qm::DataCycle journal{paths.journalDbPath()};
    qm::DataCycle mainDb{paths.mainDbPath()};
    qm::JournalStore store{journal, clock};
};

Journal& journal()
{
    static const std::unique_ptr<Journal> made = std::make_unique<Journal>();
    return *made;
}

void BM_FillList(benchmark::State& state)
{
    const auto kind = state.range(0) == 0 ? qm::JournalKind::Article : qm::JournalKind::Diary;
    const auto sort = state.range(1) == 0 ? qm::JournalSort::ByTitle : qm::JournalSort::ByTime;
    qsizetype lines = 0;
    for (auto _ : state)
        lines = journal().store.list(kind, {}, sort).lines.size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_FillList)
    ->ArgNames({"diary", "by_time"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_SearchBodies(benchmark::State& state)
{
    const auto field = state.range(0) == 0 ? qm::SearchField::Body : qm::SearchField::Diary;
    qsizetype lines = 0;
    for (auto _ : state)
        lines = journal()
                    .store.search(field, {QStringLiteral("野鸭"), QStringLiteral("lake")}, qm::JournalSort::ByTime)
                    .lines.size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_SearchBodies)->ArgNames({"diary"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One entry as the viewer shows it: its row, the group names, its labels, its RTF read; with a
// photo (row 1) or without (row 2).
void BM_ShowEntry(benchmark::State& state)
{
    const qint64 id = state.range(0);
    for (auto _ : state) {
        const qm::JournalStore::Row row = journal().store.read(qm::JournalKind::Article, id);
        const qm::GroupRef groups = qm::GroupRef::load(journal().mainDb, QStringLiteral("1"));
        const qm::ViewerTexts texts = qm::articleViewerTexts(*row.row, groups);
        QTextDocument doc;
        qm::rich_text::readRtf(texts.rtf, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
}
BENCHMARK(BM_ShowEntry)->ArgNames({"id"})->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    journal(); // made before the first timing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
