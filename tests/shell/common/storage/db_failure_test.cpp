/*
 * Runs a real query against three paths that hold no usable database and checks the exact message
 * built from the path and the errors the query returned.
 */
#include "shell/common/storage/db_failure.h"

#include "shell/common/storage/data_cycle.h"

#include <QFile>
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
        // The block closes the file, which flushes its bytes, before a query opens it.
        QFile f(notDb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Filler without SQLite's header; a file of zero length would open as an empty database
        // instead.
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
        // A read serves the Save case too: the action passed below only changes the message's
        // verb.
        const DbRows rows = DataCycle(c.path).query(QStringLiteral("SELECT * FROM Diary"));
        ASSERT_FALSE(rows.ok());
        EXPECT_EQ(dbFailureMessage(c.action, QStringLiteral("日志数据库"), c.path, rows.error, rows.sqlError),
                  c.expected);
    }
}

} // namespace qm
