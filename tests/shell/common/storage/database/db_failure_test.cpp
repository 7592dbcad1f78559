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

// A disk that can only be read is told in the same words for the settings file and for a
// database, never as a missing permission.
TEST(DbFailure, AReadOnlyDiskIsToldAlikeForTheSettingsFileAndTheDatabases)
{
    const QString disk = test::fullDiskFolder();
    if (disk.isEmpty())
        return test::runOnFullDisk();
    const QString settings = disk + QStringLiteral("/msado32.qrs");
    const QString db = disk + QStringLiteral("/msdao64.dll");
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
    EXPECT_TRUE(DataCycle(db).query(QStringLiteral("SELECT * FROM Favorite")).ok()) << "still readable";
}

} // namespace qm
