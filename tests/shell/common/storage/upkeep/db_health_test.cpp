#include "shell/common/storage/upkeep/db_health.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <functional>

namespace qm {

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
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
