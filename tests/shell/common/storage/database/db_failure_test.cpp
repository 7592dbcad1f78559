/*
 * Checks the Chinese sentence that dbFailureMessage builds for a failed database call. The cases
 * provoke failures through DataCycle, such as a missing file, a damaged page or a read-only disk,
 * and pass the returned error text and QSqlError on together with the action, the kind of file and
 * its path. The whole sentence is compared, so the wording, the path and the reason are all fixed
 * here. The last test also saves a settings file, to hold both kinds of file to one reason text.
 */
#include "shell/common/storage/database/db_failure.h"

#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/full_disk.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {

// The reason comes from what is at the path and from the database's own error.
TEST(DbFailure, NamesTheActionTheFileAndWhy)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("msjt60.dll"));
    const QString notDb = dir.filePath(QStringLiteral("notes.dll"));
    {
        // The inner block ends the life of f, which flushes and closes it before DataCycle opens
        // the same path.
        QFile f(notDb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    struct Case
    {
        QString path;
        FailedAction action;
        QString expected;
    };
    // The action only chooses the verb: the second case says 保存 although the call that failed is a
    // SELECT like the others.
    const Case cases[] = {
        {missing, FailedAction::Read, QStringLiteral("无法读取日志数据库“%1”：文件不存在").arg(missing)},
        {notDb, FailedAction::Save, QStringLiteral("无法保存日志数据库“%1”：不是有效的数据库文件").arg(notDb)},
        {dir.path(),
         FailedAction::Read,
         QStringLiteral("无法读取日志数据库“%1”：这是一个文件夹，不是文件").arg(dir.path())},
    };
    for (const Case& c : cases) {
        const DbRows rows = DataCycle(c.path).query(QStringLiteral("SELECT * FROM Diary"));
        ASSERT_FALSE(rows.ok());
        EXPECT_EQ(dbFailureMessage(c.action, FailedFile::JournalDatabase, c.path, rows.error, rows.sqlError),
                  c.expected);
    }
}

// What SQLite says in its own words (a missing table, a damaged page) is told in Chinese, by the
// row-by-row read and by the query alike.
TEST(DbFailure, SqlitesOwnWordsNeverReachTheBox)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("msdao64.dll"));
    {
        // Made with Qt directly, because DataCycle does not create a missing file. The block makes
        // sure that made and q are gone before removeDatabase, which Qt requires of a connection
        // that is to be removed.
        QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damaged"));
        made.setDatabaseName(db);
        ASSERT_TRUE(made.open());
        QSqlQuery q(made);
        // Has to come before the first table, which fixes the page size of the file; the offsets
        // used below count on 4096.
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_size = 4096")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Favorite (id INTEGER PRIMARY KEY, fname TEXT)")));
        // 400 rows of 500 characters make about 200000 bytes, or some 50 pages, so the table has
        // many leaf pages to damage.
        ASSERT_TRUE(
            q.exec(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 400) "
                                  "INSERT INTO Favorite (fname) SELECT printf('%.500c', 'x') FROM k")));
        made.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damaged"));
    {
        // A leaf page of the table (pages 1 and 2 are the schema and the table's root) overwritten.
        QFile file(db);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_GT(file.size(), 8 * 4096);
        // Pages count from 1, so byte 4 * 4096 = 16384 is where page 5 begins.
        ASSERT_TRUE(file.seek(4 * 4096));
        // The first byte of a table page tells its type, and 0xff is no valid type, so SQLite
        // reports damage once a scan gets there.
        file.write(QByteArray(4096, '\xff'));
    }
    const DataCycle cycle(db);
    const auto row = [](const DbRow&) { return true; };
    // The reads run while this table is filled, so the loop below only compares. Error code 1 gets
    // the general sentence with its number, while damage has a sentence of its own.
    const struct
    {
        const char* what;
        DbResult read;
        QString why;
    } cases[] = {
        {"missing table, row by row",
         cycle.forEachRow(QStringLiteral("SELECT * FROM Tongxun"), {}, row),
         QStringLiteral("数据库出错（错误码 1）")},
        {"damaged page, row by row",
         cycle.forEachRow(QStringLiteral("SELECT fname FROM Favorite"), {}, row),
         QStringLiteral("数据库文件已损坏")},
        {"missing table, query",
         [&] {
             // query() returns DbRows, so its two errors are moved into a DbResult to fit the
             // table; the zeros are not looked at.
             const DbRows rows = cycle.query(QStringLiteral("SELECT * FROM Tongxun"));
             return DbResult{rows.error, 0, 0, rows.sqlError};
         }(),
         QStringLiteral("数据库出错（错误码 1）")},
        {"damaged page, query",
         [&] {
             const DbRows rows = cycle.query(QStringLiteral("SELECT fname FROM Favorite"));
             return DbResult{rows.error, 0, 0, rows.sqlError};
         }(),
         QStringLiteral("数据库文件已损坏")},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.read.ok()) << c.what;
        EXPECT_EQ(dbFailureMessage(FailedAction::Read, FailedFile::MainDatabase, db, c.read.error, c.read.sqlError)
                      .toStdString(),
                  QStringLiteral("无法读取主数据库“%1”：%2").arg(db, c.why).toStdString())
            << c.what << ": " << c.read.error.toStdString();
    }
}

// A disk that can only be read is told in the same words for the settings file and for a
// database, never as a missing permission.
TEST(DbFailure, AReadOnlyDiskIsToldAlikeForTheSettingsFileAndTheDatabases)
{
    const QString disk = test::fullDiskFolder();
    if (disk.isEmpty())
        return test::runOnFullDisk();
    const QString settings = disk + QStringLiteral("/msado32.qrs");
    const QString db = disk + QStringLiteral("/msdao64.dll");
    // Both files have to be made while the disk still takes writes, and the connection is closed
    // and removed before the disk changes.
    ASSERT_TRUE(SetFile(settings).write({{1, SetRec{}}}).ok());
    {
        QSqlDatabase made = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read-only disk"));
        made.setDatabaseName(db);
        ASSERT_TRUE(made.open());
        ASSERT_TRUE(QSqlQuery(made).exec(QStringLiteral("CREATE TABLE Favorite (id INTEGER PRIMARY KEY, fname TEXT)")));
        made.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("read-only disk"));
    test::makeDiskReadOnly(disk);

    const QString why = QStringLiteral("磁盘只能读取，不能写入");
    const SetFile::Status saved = SetFile(settings).write({{2, SetRec{}}});
    EXPECT_EQ(saved.error, QStringLiteral("无法保存设置文件“%1”：%2").arg(settings, why));
    const DbResult inserted = DataCycle(db).insert(QStringLiteral("Favorite"), {{QStringLiteral("fname"), 1}});
    ASSERT_FALSE(inserted.ok());
    EXPECT_EQ(dbFailureMessage(FailedAction::Save, FailedFile::MainDatabase, db, inserted.error, inserted.sqlError),
              QStringLiteral("无法保存主数据库“%1”：%2").arg(db, why))
        << inserted.sqlError.nativeErrorCode().toStdString();
    // Only writing is refused: opening the database for a read must not depend on being able to
    // write.
    EXPECT_TRUE(DataCycle(db).query(QStringLiteral("SELECT * FROM Favorite")).ok()) << "still readable";
}

} // namespace qm
