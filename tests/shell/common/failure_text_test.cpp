#include "shell/common/failure_text.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace qm {
namespace {

using Kind = FailureReason::Kind;

TEST(FailureText, ErrnoValuesAUserCanActOnAreToldInChinese)
{
    struct Case
    {
        int number;
        Kind kind;
        QString text;
    };
    const Case cases[] = {
        {EACCES, Kind::NoPermission, QStringLiteral("没有权限")},
        {EPERM, Kind::NoPermission, QStringLiteral("没有权限")},
        {ENOSPC, Kind::NoSpace, QStringLiteral("磁盘空间不足")},
        {EDQUOT, Kind::NoSpace, QStringLiteral("磁盘空间不足")},
        {EISDIR, Kind::IsFolder, QStringLiteral("这是一个文件夹，不是文件")},
        {ENOENT, Kind::Missing, QStringLiteral("文件不存在")},
        {EROFS, Kind::ReadOnlyDisk, QStringLiteral("磁盘只能读取，不能写入")},
        {EIO, Kind::Other, qt_error_string(EIO)}, // the system's own words
    };
    for (const Case& c : cases) {
        const FailureReason reason = FailureReason::fromErrno(c.number);
        EXPECT_EQ(reason.kind(), c.kind) << c.number;
        EXPECT_EQ(reason.text(), c.text) << c.number;
        // The number lost, the system's text still tells it.
        EXPECT_EQ(FailureReason::fromErrno(0, qt_error_string(c.number)).text(), c.text) << c.number;
    }
    EXPECT_EQ(FailureReason::fromErrno(EIO, QStringLiteral("设备出错")).text(), QStringLiteral("设备出错"));
    EXPECT_FALSE(FailureReason::fromErrno(0).text().isEmpty()) << "a failure always has a reason";
}

TEST(FailureText, AFailedFileIsToldByWhatIsAtItsPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QFile folder(dir.filePath(QStringLiteral("folder")));
    EXPECT_FALSE(folder.open(QIODevice::ReadOnly));
    EXPECT_EQ(FailureReason::fromFile(folder).kind(), Kind::IsFolder);

    QFile missing(dir.filePath(QStringLiteral("missing")));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(FailureReason::fromFile(missing).kind(), Kind::Missing);

    EXPECT_EQ(FailureReason::fromFile(QFileDevice::PermissionsError, missing.fileName(), QString()).kind(),
              Kind::NoPermission);
    EXPECT_EQ(
        FailureReason::fromFile(QFileDevice::WriteError, dir.path() + QStringLiteral("/x"), QStringLiteral("?")).text(),
        QStringLiteral("?"));
}

TEST(FailureText, AFileThatIsNoDatabaseIsToldAsSuch)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("msdao64.dll"));
    QFile text(path);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("failure-text"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open()); // SQLite tells only at the first query
        QSqlQuery query(db);
        EXPECT_FALSE(query.exec(QStringLiteral("SELECT * FROM sqlite_master")));
        error = query.lastError();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("failure-text"));
    EXPECT_EQ(FailureReason::fromSql(error).kind(), Kind::NotDatabase) << error.nativeErrorCode().toStdString();
    EXPECT_EQ(FailureReason::fromSql(error).text(), QStringLiteral("不是有效的数据库文件"));

    const auto sql = [](const char* code) {
        return FailureReason::fromSql(QSqlError(QStringLiteral("driver"),
                                                QStringLiteral("database says"),
                                                QSqlError::StatementError,
                                                QString::fromLatin1(code)));
    };
    EXPECT_EQ(sql("13").kind(), Kind::NoSpace); // SQLITE_FULL
    EXPECT_EQ(sql("8").kind(), Kind::NoPermission); // SQLITE_READONLY
    EXPECT_EQ(sql("1032").kind(), Kind::NoPermission); // SQLITE_READONLY_DBMOVED
    EXPECT_EQ(sql("1").kind(), Kind::Other);
    EXPECT_TRUE(sql("1").text().contains(QStringLiteral("database says")));
}

TEST(FailureText, TheMessageSaysWhatWhichFileAndWhy)
{
    const FailureReason full = FailureReason::fromErrno(ENOSPC);
    const QString path = QStringLiteral("/tmp/%1 和 %2/msado32.qrs");
    EXPECT_EQ(failureTitle(), QStringLiteral("错误"));
    EXPECT_EQ(failureMessage(FailedAction::Save, QStringLiteral("设置文件"), path, full),
              QStringLiteral("无法保存设置文件“/tmp/%1 和 %2/msado32.qrs”：磁盘空间不足"));
    EXPECT_EQ(failureMessage(FailedAction::Read, QStringLiteral("设置文件"), path, full),
              QStringLiteral("无法读取设置文件“/tmp/%1 和 %2/msado32.qrs”：磁盘空间不足"));
    EXPECT_EQ(failureMessage(FailedAction::Open, QStringLiteral("数据库"), path, full),
              QStringLiteral("无法打开数据库“/tmp/%1 和 %2/msado32.qrs”：磁盘空间不足"));
}

} // namespace
} // namespace qm
