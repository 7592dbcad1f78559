#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/db_interrupt.h"
#include "shell/common/storage/upkeep/db_compactor.h"
#include "tests/support/temp_program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <gtest/gtest.h>

namespace qm {

namespace {

// A program folder with the shipped databases; the journal database gets some diary rows.
class DbCompactorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(addDiaryRows(journalPath(), 200), 200);
    }

    QString journalPath() const { return folder.paths().journalDbPath(); }
    QString journalTemp() const { return folder.paths().journalDbTempPath(); }

    // Adds `n` diary rows of about 2 KB each in one statement; returns the rows added.
    static int addDiaryRows(const QString& db, int n, const QString& day = QStringLiteral("20260101"))
    {
        const DbResult added = DataCycle(db).exec(
            QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < ?) "
                           "INSERT INTO Diary (ddate, dtianqi, dtext) "
                           "SELECT ?, 'w' || i, replace(hex(zeroblob(1000)), '00', 'ab') FROM k"),
            {n, day});
        return added.ok() ? added.rowsAffected : -1;
    }

    static QStringList diaryWeather(const QString& db)
    {
        QStringList weather;
        const DbRows rows = DataCycle(db).query(QStringLiteral("SELECT dtianqi FROM Diary ORDER BY id"));
        for (const QSqlRecord& row : rows.rows)
            weather.append(row.value(0).toString());
        return weather;
    }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The database as it was, with pages in its middle overwritten: it opens, its header and
    // schema are whole, but reading it through fails.
    static QByteArray withBrokenPages(const QByteArray& db)
    {
        QByteArray broken = db;
        const qsizetype middle = (db.size() / 2) / 4096 * 4096;
        broken.replace(middle, 3 * 4096, QByteArray(3 * 4096, 'x'));
        return broken;
    }

    static qint64 pragma(const QString& db, const char* name)
    {
        const DbRows rows = DataCycle(db).query(QStringLiteral("PRAGMA ") + QLatin1String(name));
        return rows.ok() && !rows.rows.isEmpty() ? rows.rows.first().value(0).toLongLong() : -1;
    }

    test::TempProgramFolder folder{true};
};

} // namespace

TEST_F(DbCompactorTest, CompactionShrinksTheFileAndKeepsEveryRow)
{
    ASSERT_TRUE(DataCycle(journalPath()).exec(QStringLiteral("DELETE FROM Diary WHERE id > 20")).ok());
    const QStringList kept = diaryWeather(journalPath());
    ASSERT_EQ(kept.size(), 20);
    const qint64 sizeBefore = QFileInfo(journalPath()).size();

    const DbCompactor::Compaction result = DbCompactor::compactOnExit(journalPath(), journalTemp());

    EXPECT_EQ(result.status, DbCompactor::Compaction::Compacted) << result.error.toStdString();
    EXPECT_LT(QFileInfo(journalPath()).size(), sizeBefore / 2);
    EXPECT_FALSE(QFileInfo::exists(journalTemp()));
    EXPECT_EQ(diaryWeather(journalPath()), kept);
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    // The compacted file is a working database: new rows get fresh ids.
    EXPECT_EQ(addDiaryRows(journalPath(), 1, QStringLiteral("20260202")), 1);
}

TEST_F(DbCompactorTest, StaleTemporaryFileNeverReplacesTheLiveDatabase)
{
    const AppPaths& paths = folder.paths();
    const struct
    {
        QString db;
        QString temp;
        QString table; // a table that gets a row after the stale copy was made
    } cases[] = {
        {paths.mainDbPath(), paths.mainDbTempPath(), QStringLiteral("Class")},
        {paths.journalDbPath(), paths.journalDbTempPath(), QStringLiteral("Article")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.temp.toStdString());
        // An older copy left by an interrupted exit, then a row written since.
        ASSERT_TRUE(QFile::copy(c.db, c.temp));
        const DbResult added = DataCycle(c.db).insert(c.table, {{QStringLiteral("id"), 77}});
        ASSERT_TRUE(added.ok()) << added.error.toStdString();
        const qint64 diaryRows = diaryWeather(paths.journalDbPath()).size();

        const DbCompactor::Compaction result = DbCompactor::compactOnExit(c.db, c.temp);

        // Nothing was deleted: the database stays as it is, but the stale copy goes all the same.
        EXPECT_EQ(result.status, DbCompactor::Compaction::NothingToGain) << result.error.toStdString();
        EXPECT_EQ(DataCycle(c.db).findById(c.table, 77).rows.size(), 1);
        EXPECT_EQ(diaryWeather(paths.journalDbPath()).size(), diaryRows);
        EXPECT_FALSE(QFileInfo::exists(c.temp));
    }
}

TEST_F(DbCompactorTest, FailedCompactionLeavesTheDatabaseUntouched)
{
    const struct
    {
        const char* name;
        bool noDatabase; // the file to compact is no database
        bool tempUnusable; // the temporary file cannot be written (its folder is missing)
    } cases[] = {
        {"no database", true, false},
        {"temporary file cannot be written", false, true},
    };
    const QByteArray healthy = contentOf(journalPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(journalPath(), healthy);
        if (c.noDatabase) {
            writeFile(journalPath(), QByteArray(8192, 'q'));
        } else { // space worth giving back, so the compaction is tried
            ASSERT_TRUE(DataCycle(journalPath()).exec(QStringLiteral("DELETE FROM Diary WHERE id > 20")).ok());
        }
        const QByteArray before = contentOf(journalPath());
        const QString temp = c.tempUnusable ? folder.paths().file(QStringLiteral("missing/qmdt.qdk")) : journalTemp();

        const DbCompactor::Compaction result = DbCompactor::compactOnExit(journalPath(), temp);

        EXPECT_EQ(result.status, DbCompactor::Compaction::Failed);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(contentOf(journalPath()), before);
        EXPECT_FALSE(QFileInfo::exists(temp));
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    }
}

// A temporary file beside a database that fails its check may be the only healthy copy of the
// data: the exit leaves both exactly as they are.
TEST_F(DbCompactorTest, UnusableDatabaseKeepsItsCopyAtExit)
{
    const QByteArray copy = contentOf(journalPath());
    const QByteArray unusable[] = {QByteArray(8192, 'd'), QByteArray()};
    for (const QByteArray& db : unusable) {
        SCOPED_TRACE(db.size());
        writeFile(journalTemp(), copy);
        writeFile(journalPath(), db);

        const DbCompactor::Compaction result = DbCompactor::compactOnExit(journalPath(), journalTemp());

        EXPECT_EQ(result.status, DbCompactor::Compaction::Failed);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(contentOf(journalTemp()), copy);
        EXPECT_EQ(contentOf(journalPath()), db);
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("msjt60.dll*")}, QDir::Files).size(), 1);
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    }
}

TEST_F(DbCompactorTest, MissingDatabaseIsSkippedAndItsTemporaryFileKept)
{
    const QString copy = journalTemp();
    ASSERT_TRUE(QFile::rename(journalPath(), copy));
    const QByteArray onlyCopy = contentOf(copy);

    const DbCompactor::Compaction result = DbCompactor::compactOnExit(journalPath(), copy);

    EXPECT_EQ(result.status, DbCompactor::Compaction::SkippedMissing);
    EXPECT_FALSE(QFileInfo::exists(journalPath()));
    EXPECT_EQ(contentOf(copy), onlyCopy);
    // The main database is looked at all the same (nothing deleted there: nothing to gain).
    EXPECT_EQ(DbCompactor::compactOnExit(folder.paths().mainDbPath(), folder.paths().mainDbTempPath()).status,
              DbCompactor::Compaction::NothingToGain);
}

// Every database state at start-up against every state of its temporary copy: which file holds
// the data afterwards, where an unusable file was kept, and whether the user is told. Nothing is
// ever deleted but a leftover copy beside a healthy database.
TEST_F(DbCompactorTest, StartUpMendsOrTellsEveryStateOfADatabaseAndItsCopy)
{
    using R = DbCompactor::Recovery;
    enum Db { Healthy, Junk, ZeroBytes, Folder, Missing };
    enum Temp { Copy, Damaged, NoTemp };
    enum After { DbAsFound, CopyInPlace }; // what stands at the database's name afterwards
    const struct
    {
        Db db;
        Temp temp;
        R::Status status;
        After after;
        bool tempRemains; // byte for byte as it was
        bool keptAside; // the unusable database, as it was, under a new name
        bool told;
    } cases[] = {
        {Healthy, Copy, R::StaleTempRemoved, DbAsFound, false, false, false},
        {Healthy, Damaged, R::StaleTempRemoved, DbAsFound, false, false, false},
        {Healthy, NoTemp, R::NothingToDo, DbAsFound, false, false, false},
        {Junk, Copy, R::Restored, CopyInPlace, false, true, true},
        {Junk, Damaged, R::Unusable, DbAsFound, true, false, true},
        {Junk, NoTemp, R::Unusable, DbAsFound, false, false, true},
        {ZeroBytes, Copy, R::Restored, CopyInPlace, false, true, true},
        {ZeroBytes, Damaged, R::Unusable, DbAsFound, true, false, true},
        {ZeroBytes, NoTemp, R::Unusable, DbAsFound, false, false, true},
        {Folder, Copy, R::Restored, CopyInPlace, false, true, true},
        {Folder, Damaged, R::Unusable, DbAsFound, true, false, true},
        {Folder, NoTemp, R::Unusable, DbAsFound, false, false, true},
        // An exit cut short between its steps: mended without a word.
        {Missing, Copy, R::Restored, CopyInPlace, false, false, false},
        {Missing, Damaged, R::Unusable, DbAsFound, true, false, true},
        {Missing, NoTemp, R::Unusable, DbAsFound, false, false, true},
    };
    const char* dbNames[] = {"healthy", "junk", "zero bytes", "folder", "missing"};
    const char* reasons[] = {"", "不是数据库", "空", "文件夹", "不存在"};
    const char* tempNames[] = {"copy", "damaged copy", "no copy"};

    // The copy is older than the database: the database has one diary row more.
    const QByteArray copy = contentOf(journalPath());
    ASSERT_EQ(addDiaryRows(journalPath(), 1, QStringLiteral("20261216")), 1);
    const QByteArray database = contentOf(journalPath());
    QByteArray junk(8192, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + 13) % 251);
    const QDateTime now(QDate(2026, 12, 17), QTime(10, 55, 12));
    const QString aside = journalPath() + QStringLiteral(".damaged-20261217-105512");
    const QDir dir(folder.path());

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(dbNames[c.db]) + " beside " + tempNames[c.temp]);
        for (const QString& name : dir.entryList({QStringLiteral("msjt60.dll*"), QStringLiteral("qmdt.qdk")},
                                                 QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            ASSERT_TRUE(QFile::remove(dir.filePath(name)) || QDir(dir.filePath(name)).removeRecursively());
        }
        switch (c.db) {
        case Healthy:
            writeFile(journalPath(), database);
            break;
        case Junk:
            writeFile(journalPath(), junk);
            break;
        case ZeroBytes:
            writeFile(journalPath(), {});
            break;
        case Folder:
            ASSERT_TRUE(QDir().mkpath(journalPath() + QStringLiteral("/inside")));
            break;
        case Missing:
            break;
        }
        if (c.temp == Copy)
            writeFile(journalTemp(), copy);
        else if (c.temp == Damaged)
            writeFile(journalTemp(), copy.left(copy.size() / 3));
        const QByteArray dbBefore = contentOf(journalPath());
        const QByteArray tempBefore = contentOf(journalTemp());

        const R result = DbCompactor::recoverInterruptedCompaction(journalPath(), journalTemp(), now);

        EXPECT_EQ(result.status, c.status) << result.error.toStdString();
        EXPECT_EQ(result.dbPath, journalPath());
        if (c.after == CopyInPlace) {
            EXPECT_EQ(contentOf(journalPath()), tempBefore);
        } else {
            EXPECT_EQ(QFileInfo::exists(journalPath()), c.db != Missing);
            EXPECT_EQ(QFileInfo(journalPath()).isDir(), c.db == Folder);
            EXPECT_EQ(contentOf(journalPath()), dbBefore);
        }
        EXPECT_EQ(QFileInfo::exists(journalTemp()), c.tempRemains);
        if (c.tempRemains) {
            EXPECT_EQ(contentOf(journalTemp()), tempBefore);
        }
        EXPECT_EQ(result.keptAside, c.keptAside ? aside : QString());
        EXPECT_EQ(QFileInfo::exists(aside), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(contentOf(aside), dbBefore);
            EXPECT_EQ(QFileInfo(aside + QStringLiteral("/inside")).isDir(), c.db == Folder);
        }
        EXPECT_EQ(result.message.isEmpty(), !c.told) << result.message.toStdString();
        if (c.told) {
            EXPECT_TRUE(result.message.contains(journalPath())) << result.message.toStdString();
            EXPECT_TRUE(result.message.contains(QString::fromUtf8(reasons[c.db]))) << result.message.toStdString();
            if (c.keptAside) {
                EXPECT_TRUE(result.message.contains(aside)) << result.message.toStdString();
            }
        }
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    }
}

TEST_F(DbCompactorTest, UnusableDatabaseIsKeptAsideWithoutReplacingAnyFile)
{
    const QByteArray copy = contentOf(journalPath());
    writeFile(journalTemp(), copy);
    writeFile(journalPath(), QByteArray(8192, 'd'));
    const QString taken = journalPath() + QStringLiteral(".damaged-20261217-105512");
    writeFile(taken, "kept from an earlier start");

    const DbCompactor::Recovery result = DbCompactor::recoverInterruptedCompaction(
        journalPath(), journalTemp(), QDateTime(QDate(2026, 12, 17), QTime(10, 55, 12)));

    EXPECT_EQ(result.status, DbCompactor::Recovery::Restored) << result.error.toStdString();
    EXPECT_EQ(result.keptAside, taken + QStringLiteral("-2"));
    EXPECT_EQ(contentOf(result.keptAside), QByteArray(8192, 'd'));
    EXPECT_EQ(contentOf(taken), "kept from an earlier start");
    EXPECT_EQ(contentOf(journalPath()), copy);
    EXPECT_FALSE(QFileInfo::exists(journalTemp()));
}

// The start checks both databases the user writes, main first, where it has reason to doubt them;
// the exit looks at both.
TEST_F(DbCompactorTest, StartAndExitCoverBothDatabases)
{
    const AppPaths& paths = folder.paths();
    writeFile(paths.mainDbPath(), {});
    ASSERT_TRUE(DataCycle(journalPath()).exec(QStringLiteral("DELETE FROM Diary WHERE id > 20")).ok());
    writeFile(journalTemp(), "an older copy");

    const QList<DbCompactor::Recovery> found = DbCompactor::checkAtStart(paths).recoveries;

    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].dbPath, paths.mainDbPath());
    EXPECT_EQ(found[0].status, DbCompactor::Recovery::Unusable);
    EXPECT_EQ(found[0].health.state, DbHealth::Empty);
    EXPECT_EQ(found[1].dbPath, paths.journalDbPath());
    EXPECT_EQ(found[1].status, DbCompactor::Recovery::StaleTempRemoved);
    EXPECT_TRUE(found[1].message.isEmpty());

    const QList<DbCompactor::Compaction> done = DbCompactor::compactAllOnExit(paths);

    ASSERT_EQ(done.size(), 2);
    EXPECT_EQ(done[0].dbPath, paths.mainDbPath());
    // An empty file has no space to give back: it is left as it is.
    EXPECT_EQ(done[0].status, DbCompactor::Compaction::NothingToGain);
    EXPECT_EQ(done[1].dbPath, paths.journalDbPath());
    EXPECT_EQ(done[1].status, DbCompactor::Compaction::Compacted) << done[1].error.toStdString();
    EXPECT_EQ(contentOf(paths.mainDbPath()), QByteArray());
}

// An exit compacts a database only when its free pages are a real share of it (a tenth), however
// large the file; otherwise the file is not rewritten at all. Either way every row stays.
TEST_F(DbCompactorTest, ExitCompactsOnlyWhereFreeSpaceIsWorthGivingBack)
{
    const struct
    {
        qint64 pages, freePages;
        bool worth;
    } rule[] = {
        {1000, 0, false},
        {1000, 99, false},
        {1000, 100, true},
        {369000, 36899, false}, // 1.4 GB of 4 KB pages, just under a tenth free
        {369000, 36900, true},
        {369000, 3690, false}, // 1 % of it free: 14 MB, not worth rewriting 1.4 GB
        {10, 1, true},
        {0, 0, false},
    };
    for (const auto& r : rule) {
        EXPECT_EQ(DbCompactor::worthCompacting(r.pages, r.freePages), r.worth)
            << r.pages << " pages, " << r.freePages << " free";
    }

    const struct
    {
        const char* name;
        const char* deletion; // what the user deleted since the last exit
        DbCompactor::Compaction::Status status;
    } cases[] = {
        {"nothing changed", nullptr, DbCompactor::Compaction::NothingToGain},
        {"a few rows deleted", "DELETE FROM Diary WHERE id % 50 = 0", DbCompactor::Compaction::NothingToGain},
        {"most rows deleted", "DELETE FROM Diary WHERE id > 40", DbCompactor::Compaction::Compacted},
    };
    const QByteArray shipped = contentOf(journalPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(journalPath(), shipped);
        if (c.deletion) {
            ASSERT_TRUE(DataCycle(journalPath()).exec(QLatin1String(c.deletion)).ok());
        }
        const QStringList rows = diaryWeather(journalPath());
        const QByteArray before = contentOf(journalPath());
        const qint64 freePages = pragma(journalPath(), "freelist_count");

        const DbCompactor::Compaction result = DbCompactor::compactOnExit(journalPath(), journalTemp());

        EXPECT_EQ(result.status, c.status) << result.error.toStdString();
        EXPECT_EQ(diaryWeather(journalPath()), rows);
        EXPECT_FALSE(QFileInfo::exists(journalTemp()));
        if (c.status == DbCompactor::Compaction::NothingToGain) {
            EXPECT_EQ(contentOf(journalPath()), before) << "left as it is";
        } else {
            EXPECT_LT(contentOf(journalPath()).size(), before.size() / 2);
            EXPECT_GT(freePages, 0);
            EXPECT_EQ(pragma(journalPath(), "freelist_count"), 0);
        }
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    }
}

// Which databases a start reads through before the first paint, however the last run ended: only
// those it has reason to doubt (a temporary copy or a link lies beside it, it does not open). The
// others are only opened, and their quick check after the first paint finds what the start did
// not look for, changing nothing.
TEST_F(DbCompactorTest, StartReadsThroughOnlyTheDatabasesItHasReasonToDoubt)
{
    using R = DbCompactor::Recovery;
    enum File { Healthy, BrokenPages, NoDatabase, Missing };
    enum Beside { Nothing, TempCopy, Link };
    const struct
    {
        const char* name;
        File journal;
        Beside beside; // what lies where the journal's temporary copy goes
        bool journalNow; // the journal is read through before the first paint
        R::Status status; // of the journal, now or later
    } cases[] = {
        {"healthy", Healthy, Nothing, false, R::NothingToDo},
        {"broken pages", BrokenPages, Nothing, false, R::Unusable},
        {"no database", NoDatabase, Nothing, true, R::Unusable},
        {"missing", Missing, Nothing, true, R::Unusable},
        {"copy beside a healthy one", Healthy, TempCopy, true, R::StaleTempRemoved},
        {"copy beside broken pages", BrokenPages, TempCopy, true, R::Restored},
        {"link beside a healthy one", Healthy, Link, true, R::StaleTempRemoved},
    };
    const AppPaths& paths = folder.paths();
    const QByteArray healthy = contentOf(journalPath());
    const QByteArray mainDb = contentOf(paths.mainDbPath());
    const QDateTime now(QDate(2026, 12, 17), QTime(10, 55, 12));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("msjt60.dll.damaged-*")}))
            ASSERT_TRUE(QFile::remove(folder.paths().file(name)));
        writeFile(journalPath(),
                  c.journal == BrokenPages  ? withBrokenPages(healthy)
                  : c.journal == NoDatabase ? QByteArray(8192, 'q')
                                            : healthy);
        if (c.journal == Missing) {
            ASSERT_TRUE(QFile::remove(journalPath()));
        }
        QFile::remove(journalTemp());
        if (c.beside == TempCopy)
            writeFile(journalTemp(), healthy);
        if (c.beside == Link) {
            ASSERT_TRUE(QFile::link(folder.paths().file(QStringLiteral("nowhere")), journalTemp()));
        }
        const QByteArray journalBefore = contentOf(journalPath());

        const DbCompactor::StartCheck found = DbCompactor::checkAtStart(paths, now);

        // The main database is healthy: always checked after the first paint.
        QStringList checkedNow;
        for (const R& r : found.recoveries)
            checkedNow.append(r.dbPath);
        QStringList expectedNow;
        QStringList expectedLater{paths.mainDbPath()};
        (c.journalNow ? expectedNow : expectedLater).append(journalPath());
        EXPECT_EQ(checkedNow, expectedNow);
        EXPECT_EQ(found.later, expectedLater);

        std::optional<R> journal;
        for (const R& r : found.recoveries) {
            if (r.dbPath == journalPath())
                journal = r;
        }
        if (!c.journalNow) {
            EXPECT_EQ(contentOf(journalPath()), journalBefore) << "not touched at start";
            DbInterrupt interrupt;
            journal = DbCompactor::checkLater(journalPath(), interrupt);
        }
        ASSERT_TRUE(journal.has_value());
        EXPECT_EQ(journal->status, c.status) << journal->error.toStdString();
        EXPECT_EQ(journal->message.isEmpty(), c.status != R::Unusable && c.status != R::Restored);
        if (c.status == R::Unusable) {
            EXPECT_TRUE(journal->message.contains(journalPath())) << journal->message.toStdString();
            EXPECT_EQ(contentOf(journalPath()), journalBefore) << "an unusable database is left as it is";
        }
        if (c.status == R::Restored) {
            EXPECT_EQ(contentOf(journalPath()), healthy);
        }
        if (c.status == R::StaleTempRemoved) {
            EXPECT_FALSE(QFileInfo(journalTemp()).exists() || QFileInfo(journalTemp()).isSymLink());
        }
        EXPECT_EQ(contentOf(paths.mainDbPath()), mainDb);
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    }
}

// The check after the first paint gives way to the exit: interrupted, it tells nothing.
TEST_F(DbCompactorTest, InterruptedLaterCheckTellsNothing)
{
    writeFile(journalPath(), withBrokenPages(contentOf(journalPath())));
    DbInterrupt interrupt;
    interrupt.interrupt();
    EXPECT_FALSE(DbCompactor::checkLater(journalPath(), interrupt).has_value());
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
}

// Folder names are file names, not URI or SQL text: spaces, '#', '?', '%', quotes and Chinese
// characters in the program folder's path change nothing.
TEST_F(DbCompactorTest, FolderNamesWithSpecialCharactersWork)
{
    const QString odd = folder.paths().file(QStringLiteral("a b#?%25'中"));
    ASSERT_TRUE(QDir().mkpath(odd));
    const AppPaths paths(odd);
    ASSERT_TRUE(QFile::copy(journalPath(), paths.journalDbPath()));
    const QStringList rows = diaryWeather(paths.journalDbPath());
    ASSERT_EQ(rows.size(), 200);
    ASSERT_TRUE(DataCycle(paths.journalDbPath()).exec(QStringLiteral("DELETE FROM Diary WHERE id > 100")).ok());

    const DbCompactor::Compaction result = DbCompactor::compactOnExit(paths.journalDbPath(), paths.journalDbTempPath());

    EXPECT_EQ(result.status, DbCompactor::Compaction::Compacted) << result.error.toStdString();
    EXPECT_EQ(diaryWeather(paths.journalDbPath()), rows.mid(0, 100));
    EXPECT_FALSE(QFileInfo::exists(paths.journalDbTempPath()));
    EXPECT_EQ(QDir(odd).entryList(QDir::Files), QStringList{QStringLiteral("msjt60.dll")});
}

// A temporary copy goes with what SQLite left beside it (its rollback journal, or a write-ahead
// log and its index), whether the start finds it beside a healthy database or the exit finds it
// stale; nothing else in the folder is touched.
TEST_F(DbCompactorTest, ARemovedTemporaryCopyTakesItsJournalAlong)
{
    const QDir dir(folder.path());
    const QStringList before = dir.entryList(QDir::Files);
    const QString leftovers[] = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    const struct
    {
        const char* name;
        bool atStart;
    } cases[] = {{"at start", true}, {"at exit", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::copy(journalPath(), journalTemp()));
        for (const QString& suffix : leftovers)
            writeFile(journalTemp() + suffix, QByteArray(512, 'j'));

        if (c.atStart) {
            EXPECT_EQ(DbCompactor::recoverInterruptedCompaction(journalPath(), journalTemp()).status,
                      DbCompactor::Recovery::StaleTempRemoved);
        } else {
            EXPECT_EQ(DbCompactor::compactOnExit(journalPath(), journalTemp()).status,
                      DbCompactor::Compaction::NothingToGain);
        }
        EXPECT_EQ(dir.entryList(QDir::Files).join(' '), before.join(' '));
    }
}

} // namespace qm
