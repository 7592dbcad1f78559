#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/db_failure.h"
#include "shell/common/storage/upkeep/db_health.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <functional>

using qm::test::contentOf;
using qm::test::writeFile;

namespace qm {

namespace {

// A folder below `root` whose path, with "/" and a file name of `nameBytes` bytes, is `bytes`
// bytes long in UTF-8: nested folders with Chinese names (three bytes a character), as a user
// names them. Empty when it cannot be made.
QString folderFor(const QString& root, qsizetype bytes, qsizetype nameBytes)
{
    QString folder = root;
    const QString part = QStringLiteral("/日记与通讯录的备份文件夹");
    while ((folder + part).toUtf8().size() + 1 + nameBytes + 40 < bytes)
        folder += part;
    // The rest in ASCII, to the byte.
    const qsizetype rest = bytes - (folder.toUtf8().size() + 1 + 1 + nameBytes);
    if (rest < 1)
        return {};
    folder += QLatin1Char('/') + QString(rest, QLatin1Char('x'));
    return QDir().mkpath(folder) ? folder : QString();
}

// An SQLite database with no table at all.
bool makeTablelessDatabase(const QString& path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tableless"));
        db.setDatabaseName(path);
        ok = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tableless"));
    return ok;
}

} // namespace

// Each kind of file that can stand where a database should is told apart, and the check leaves
// it exactly as it was (a missing file is not created).
TEST(DbHealthTest, EachKindOfUnusableFileIsToldApartAndLeftAsItWas)
{
    test::TempProgramFolder folder(true);
    const QString db = folder.paths().journalDbPath();
    const QByteArray shipped = contentOf(db);
    ASSERT_GE(shipped.size(), 3 * 4096);
    QByteArray brokenPages = shipped;
    brokenPages.replace(4096, 2 * 4096, QByteArray(2 * 4096, 'x')); // the header survives

    const struct
    {
        const char* name;
        std::function<bool()> make;
        DbHealth::State state;
        const char* reason; // part of the reason a user reads
    } cases[] = {
        {"shipped database", [] { return true; }, DbHealth::Healthy, ""},
        {"missing", [&] { return QFile::remove(db); }, DbHealth::Missing, "不存在"},
        {"folder", [&] { return QFile::remove(db) && QDir().mkpath(db); }, DbHealth::Folder, "文件夹"},
        {"zero bytes", [&] { return writeFile(db, {}); }, DbHealth::Empty, "空"},
        {"text", [&] { return writeFile(db, QByteArray(8192, 'q')); }, DbHealth::NotADatabase, "不是数据库"},
        {"shorter than a header", [&] { return writeFile(db, "SQLite"); }, DbHealth::NotADatabase, "不是数据库"},
        {"broken pages", [&] { return writeFile(db, brokenPages); }, DbHealth::Damaged, "损坏"},
        {"no tables", [&] { return QFile::remove(db) && makeTablelessDatabase(db); }, DbHealth::NoTables, "数据表"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(db).removeRecursively();
        QFile::remove(db);
        ASSERT_TRUE(writeFile(db, shipped));
        ASSERT_TRUE(c.make());
        const bool existed = QFileInfo::exists(db);
        const QByteArray before = contentOf(db);

        const DbHealth health = DbHealth::check(db);

        EXPECT_EQ(health.state, c.state) << health.error.toStdString();
        EXPECT_EQ(health.ok(), c.state == DbHealth::Healthy);
        EXPECT_EQ(health.error.isEmpty(), health.ok());
        EXPECT_TRUE(health.reason().contains(QString::fromUtf8(c.reason))) << health.reason().toStdString();
        EXPECT_EQ(QFileInfo::exists(db), existed);
        EXPECT_EQ(contentOf(db), before);
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
        EXPECT_EQ(DbHealth::check(db, true).state, c.state) << "the thorough check agrees";
    }
}

} // namespace qm

namespace qm {

// SQLite opens no database whose path, with the "-journal" it adds, is past 512 bytes (its real
// path, links resolved): a path of 504 bytes opens, one of 505 is told as too long, before SQLite
// is asked, by the check and by any database work on it, and the file is left as it was.
TEST(DbHealthTest, APathPastSqlitesLimitIsToldAsTooLong)
{
    test::TempProgramFolder folder(true);
    const QByteArray shipped = contentOf(folder.paths().journalDbPath());
    const QString name = QStringLiteral("msjt60.dll");
    const QString fits = folderFor(folder.path() + QStringLiteral("/fits"), 504, name.size());
    const QString past = folderFor(folder.path() + QStringLiteral("/past"), 505, name.size());
    ASSERT_FALSE(fits.isEmpty());
    ASSERT_FALSE(past.isEmpty());
    // A short link to the long folder: SQLite counts the path the link leads to.
    const QString link = folder.path() + QStringLiteral("/short");
    ASSERT_TRUE(QFile::link(past, link));
    const struct
    {
        QString db;
        bool tooLong;
    } cases[] = {
        {fits + QLatin1Char('/') + name, false},
        {past + QLatin1Char('/') + name, true},
        {link + QLatin1Char('/') + name, true},
    };
    ASSERT_EQ(cases[0].db.toUtf8().size(), 504);
    ASSERT_EQ(cases[1].db.toUtf8().size(), 505);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.db.toStdString());
        if (!QFileInfo::exists(c.db)) {
            ASSERT_TRUE(writeFile(c.db, shipped));
        }

        const DbHealth health = DbHealth::check(c.db);
        const DbRows rows = DataCycle(c.db).query(QStringLiteral("SELECT count(*) FROM Diary"));

        EXPECT_EQ(health.state, c.tooLong ? DbHealth::CannotReadNow : DbHealth::Healthy) << health.error.toStdString();
        EXPECT_EQ(rows.ok(), !c.tooLong) << rows.error.toStdString();
        if (c.tooLong) {
            EXPECT_EQ(health.reason().toStdString(), "文件的路径太长");
            EXPECT_EQ(health.sqlError.nativeErrorCode().toStdString(), "14") << "SQLITE_CANTOPEN, as SQLite says it";
            EXPECT_EQ(dbFailureMessage(FailedAction::Read, FailedFile::JournalDatabase, c.db, rows.error, rows.sqlError)
                          .toStdString(),
                      QStringLiteral("无法读取日志数据库“%1”：文件的路径太长").arg(c.db).toStdString());
        }
        EXPECT_EQ(contentOf(c.db), shipped);
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    }
}

} // namespace qm
