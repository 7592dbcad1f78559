/*
 * Runs database files through compaction on exit and recovery at start-up, on real files in a
 * temporary program folder. A test lays out a state of the database and its temporary file, calls
 * DbCompactor with both paths, then checks the status it reports against the rows, bytes and files
 * found on disk. Rows are written and read through DataCycle objects that last for one statement,
 * between the steps that copy, rename or replace the files.
 */
#include "shell/common/data_cycle.h"
#include "shell/common/db_compactor.h"
#include "tests/support/temp_program_folder.h"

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
    // A fatal failure in SetUp() keeps the test body from running, so the tests can count on the
    // 200 added rows.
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
        // k counts from 1 to n and gives one row for each number; its first SELECT always yields a
        // row, so n must be at least 1. hex(zeroblob(1000)) is 2000 zeros, that is 1000 pairs,
        // each replaced by ab, so dtext keeps 2000 characters. dtianqi runs w1, w2 and so on,
        // which tells the rows apart. The values are bound in the order of the question marks: n,
        // then the day.
        const DbResult added = DataCycle(db).exec(
            QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < ?) "
                           "INSERT INTO Diary (ddate, dtianqi, dtext) "
                           "SELECT ?, 'w' || i, replace(hex(zeroblob(1000)), '00', 'ab') FROM k"),
            {n, day});
        // A failed statement gives -1, which can equal no count a test expects.
        return added.ok() ? added.rowsAffected : -1;
    }

    // Sorted by id, so that lists taken before and after a compaction can be compared item by
    // item.
    static QStringList diaryWeather(const QString& db)
    {
        QStringList weather;
        const DbRows rows = DataCycle(db).query(QStringLiteral("SELECT dtianqi FROM Diary ORDER BY id"));
        for (const QSqlRecord& row : rows.rows)
            weather.append(row.value(0).toString());
        return weather;
    }

    // Returns void because ASSERT_TRUE needs it; a failure leaves only this function, not the test
    // that called it. The file is closed when the QFile goes, so the content can be read back
    // after the call.
    static void writeFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A file that cannot be opened gives an empty array, just as an empty file does, so tests
    // check with exists() whether a file is there.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // GoogleTest builds a new fixture for each test, so files damaged in one test do not reach the
    // next.
    test::TempProgramFolder folder{true};
};

} // namespace

TEST_F(DbCompactorTest, CompactionShrinksTheFileAndKeepsEveryRow)
{
    ASSERT_TRUE(DataCycle(journalPath()).exec(QStringLiteral("DELETE FROM Diary WHERE id > 20")).ok());
    const QStringList kept = diaryWeather(journalPath());
    ASSERT_EQ(kept.size(), 20);
    // Taken after the DELETE, so that any shrinking is the work of the compaction. SQLite by
    // default keeps freed pages in the file; 180 of the 200 rows are gone, about 360 KB of text,
    // which leaves room for the bound of one half.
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
        // This row is in the live database but not in the copy made just before, so finding it
        // afterwards shows which of the two was kept.
        const DbResult added = DataCycle(c.db).insert(c.table, {{QStringLiteral("id"), 77}});
        ASSERT_TRUE(added.ok()) << added.error.toStdString();
        // Read from the journal in both cases: compacting the main database must not change the
        // diary either.
        const qint64 diaryRows = diaryWeather(paths.journalDbPath()).size();

        const DbCompactor::Compaction result = DbCompactor::compactOnExit(c.db, c.temp);

        EXPECT_EQ(result.status, DbCompactor::Compaction::Compacted) << result.error.toStdString();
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file of one repeated letter lacks the header a SQLite database starts with. SQLite can
        // open such a file and reports the error only at the first statement.
        if (c.noDatabase)
            writeFile(journalPath(), QByteArray(8192, 'q'));
        // Read after any junk has been written, so it holds the exact bytes the call meets.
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

TEST_F(DbCompactorTest, MissingDatabaseIsSkippedAndItsTemporaryFileKept)
{
    const QString copy = journalTemp();
    // Renamed, not copied: the temporary path now holds the only copy of the data, and removing it
    // as stale would lose the diary.
    ASSERT_TRUE(QFile::rename(journalPath(), copy));
    const QByteArray onlyCopy = contentOf(copy);

    const DbCompactor::Compaction result = DbCompactor::compactOnExit(journalPath(), copy);

    EXPECT_EQ(result.status, DbCompactor::Compaction::SkippedMissing);
    EXPECT_FALSE(QFileInfo::exists(journalPath()));
    EXPECT_EQ(contentOf(copy), onlyCopy);
    // The main database is compacted all the same.
    EXPECT_EQ(DbCompactor::compactOnExit(folder.paths().mainDbPath(), folder.paths().mainDbTempPath()).status,
              DbCompactor::Compaction::Compacted);
}

TEST_F(DbCompactorTest, StartUpRecoversAnInterruptedCompaction)
{
    const QStringList rows = diaryWeather(journalPath());
    ASSERT_EQ(rows.size(), 200);
    using R = DbCompactor::Recovery;
    const struct
    {
        const char* name;
        bool dbPresent;
        QByteArray temp; // "db": a copy of the database; "junk": no database; empty: no file
        R::Status status;
        bool dbHasRows; // afterwards the database holds the 200 rows
        bool tempRemains; // afterwards the temporary file is still there
    } cases[] = {
        {"database missing beside its copy", false, "db", R::Restored, true, false},
        {"stale copy beside the database", true, "db", R::StaleTempRemoved, true, false},
        {"nothing interrupted", true, "", R::NothingToDo, true, false},
        {"database missing beside a damaged copy", false, "junk", R::LeftAlone, false, true},
        {"junk beside the database", true, "junk", R::StaleTempRemoved, true, false},
    };
    // Kept in memory because each pass deletes both files and builds its own state from these
    // bytes, so no case depends on what the one before left behind.
    const QByteArray database = contentOf(journalPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(journalPath());
        QFile::remove(journalTemp());
        if (c.dbPresent)
            writeFile(journalPath(), database);
        if (c.temp == "db")
            writeFile(journalTemp(), database);
        else if (c.temp == "junk")
            writeFile(journalTemp(), QByteArray(4096, 'j'));

        // With a working database in place the temporary file goes, whatever it holds. With the
        // database missing, the temporary file takes its place if it is a database, and stays
        // where it is if it is junk.
        const R result = DbCompactor::recoverInterruptedCompaction(journalPath(), journalTemp());

        EXPECT_EQ(result.status, c.status) << result.error.toStdString();
        // The comparison itself is the value checked: where dbHasRows is false, finding the 200
        // rows would be the failure.
        EXPECT_EQ(diaryWeather(journalPath()) == rows, c.dbHasRows);
        EXPECT_EQ(QFileInfo::exists(journalTemp()), c.tempRemains);
    }
}

// Folder names are file names, not URI or SQL text: spaces, '#', '?', '%', quotes and Chinese
// characters in the program folder's path change nothing.
TEST_F(DbCompactorTest, FolderNamesWithSpecialCharactersWork)
{
    // In a URI, # would start the fragment, ? the query, and %25 would be decoded to %; in SQL
    // text the quote would end a string literal. A path pasted into either without escaping would
    // name another file or fail.
    const QString odd = folder.paths().file(QStringLiteral("a b#?%25'中"));
    ASSERT_TRUE(QDir().mkpath(odd));
    const AppPaths paths(odd);
    ASSERT_TRUE(QFile::copy(journalPath(), paths.journalDbPath()));
    const QStringList rows = diaryWeather(paths.journalDbPath());
    ASSERT_EQ(rows.size(), 200);
    ASSERT_TRUE(DataCycle(paths.journalDbPath()).exec(QStringLiteral("DELETE FROM Diary WHERE id > 100")).ok());

    const DbCompactor::Compaction result = DbCompactor::compactOnExit(paths.journalDbPath(), paths.journalDbTempPath());

    EXPECT_EQ(result.status, DbCompactor::Compaction::Compacted) << result.error.toStdString();
    // Ids 1 to 100 survive the DELETE, which are the first 100 entries of the sorted list.
    EXPECT_EQ(diaryWeather(paths.journalDbPath()), rows.mid(0, 100));
    EXPECT_FALSE(QFileInfo::exists(paths.journalDbTempPath()));
    // The database must be the only file left; a temporary file or a side file of SQLite would
    // show up in this listing.
    EXPECT_EQ(QDir(odd).entryList(QDir::Files), QStringList{QStringLiteral("msjt60.dll")});
}

TEST_F(DbCompactorTest, DamagedDatabaseKeepsItsCopyAtStartUp)
{
    const QByteArray copy = contentOf(journalPath());
    writeFile(journalTemp(), copy);
    // Here the database file exists but is junk, so its presence alone must not make the copy
    // count as stale: the copy may be the only good data. Recovery leaves both files as they are,
    // byte for byte.
    writeFile(journalPath(), QByteArray(8192, 'd'));

    const DbCompactor::Recovery result = DbCompactor::recoverInterruptedCompaction(journalPath(), journalTemp());

    EXPECT_EQ(result.status, DbCompactor::Recovery::LeftAlone);
    EXPECT_EQ(contentOf(journalTemp()), copy);
    EXPECT_EQ(contentOf(journalPath()), QByteArray(8192, 'd'));
}

} // namespace qm
