#include "shell/common/failure_text.h"

#include "platform/system_error_text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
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
        {EIO, Kind::DiskError, QStringLiteral("读写磁盘时出错")},
        {ELOOP, Kind::SystemError, QStringLiteral("文件的路径无法使用")},
        {EXDEV, Kind::SystemError, QStringLiteral("不能跨磁盘移动")},
        {EPROTO, Kind::SystemError, QStringLiteral("系统错误（错误码 %1）").arg(EPROTO)},
    };
    for (const Case& c : cases) {
        const FailureReason reason = FailureReason::fromErrno(c.number);
        EXPECT_EQ(reason.kind(), c.kind) << c.number;
        EXPECT_EQ(reason.text(), c.text) << c.number;
        // The number lost, the system's text still tells it.
        EXPECT_EQ(FailureReason::fromErrno(0, qt_error_string(c.number)).text(), c.text) << c.number;
    }
    // The system's words, in whatever language, are for the log only.
    const FailureReason localised = FailureReason::fromErrno(EIO, QStringLiteral("输入/输出错误"));
    EXPECT_EQ(localised.text(), QStringLiteral("读写磁盘时出错"));
    EXPECT_EQ(localised.systemText(), QStringLiteral("输入/输出错误"));
    EXPECT_FALSE(FailureReason::fromErrno(0).text().isEmpty()) << "a failure always has a reason";
}

// Every errno is told in Chinese, also when only the system's text of it is left (Qt's file
// errors): the same words as for the number, and the system's text kept for the log.
TEST(FailureText, EveryErrnoIsToldInChineseFromItsNumberOrItsText)
{
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("msado32.qrs"));
    for (int n = 1; n <= EHWPOISON; ++n) {
        const QString system = qt_error_string(n);
        const FailureReason reasons[] = {
            FailureReason::fromErrno(n),
            FailureReason::fromErrno(n, system),
            FailureReason::fromErrno(0, system),
            FailureReason::fromFile(QFileDevice::WriteError, path, system),
        };
        for (const FailureReason& reason : reasons) {
            EXPECT_EQ(reason.text().toStdString(), systemErrorText(n).toStdString()) << n;
            EXPECT_FALSE(reason.text().contains(latin)) << n;
            EXPECT_EQ(reason.systemText(), system) << n;
        }
    }
    // A text of Qt's own that names no errno: a reason in general words, the text for the log.
    const FailureReason unknown =
        FailureReason::fromFile(QFileDevice::WriteError, path, QStringLiteral("Partial write. Partition full?"));
    EXPECT_EQ(unknown.kind(), Kind::Unknown);
    EXPECT_EQ(unknown.text(), QStringLiteral("原因不明"));
    EXPECT_EQ(unknown.systemText(), QStringLiteral("Partial write. Partition full?"));
    // The program's own words are shown as they are, and are nothing the system said.
    const FailureReason own = FailureReason::own(QStringLiteral("该联系人已不存在"));
    EXPECT_EQ(own.text(), QStringLiteral("该联系人已不存在"));
    EXPECT_TRUE(own.systemText().isEmpty());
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
        QStringLiteral("原因不明"));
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
    EXPECT_EQ(FailureReason::fromSql(error, path).kind(), Kind::NotDatabase) << error.nativeErrorCode().toStdString();
    EXPECT_EQ(FailureReason::fromSql(error, path).text(), QStringLiteral("不是有效的数据库文件"));
}

// Every failure of a database says why in Chinese, by the kind of SQLite's result code (an
// extended code by its primary one), or in general words with the code where no kind fits; never
// in SQLite's own words. The folder here may be written, so no refusal of the disk is found.
TEST(FailureText, EveryResultCodeOfSqliteIsToldInChinese)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("msdao64.dll"));
    const struct
    {
        const char* code;
        const char16_t* text;
    } cases[] = {
        {"13", u"磁盘空间不足"}, // SQLITE_FULL
        {"8", u"没有权限"}, // SQLITE_READONLY
        {"1032", u"没有权限"}, // SQLITE_READONLY_DBMOVED
        {"26", u"不是有效的数据库文件"}, // SQLITE_NOTADB
        {"11", u"数据库文件已损坏"}, // SQLITE_CORRUPT
        {"267", u"数据库文件已损坏"}, // SQLITE_CORRUPT_VTAB
        {"5", u"数据库正被其他程序使用"}, // SQLITE_BUSY
        {"262", u"数据库正被其他程序使用"}, // SQLITE_LOCKED_SHAREDCACHE
        {"10", u"读写磁盘时出错"}, // SQLITE_IOERR
        {"266", u"读写磁盘时出错"}, // SQLITE_IOERR_READ
        {"7", u"内存不足"}, // SQLITE_NOMEM
        {"14", u"数据库文件无法打开"}, // SQLITE_CANTOPEN
        {"1", u"数据库出错（错误码 1）"}, // SQLITE_ERROR: a missing table, among others
        {"2067", u"数据库出错（错误码 19）"}, // SQLITE_CONSTRAINT_UNIQUE
        {"", u"数据库出错"}, // no code of SQLite
        {"none", u"数据库出错"},
    };
    for (const auto& c : cases) {
        const FailureReason reason = FailureReason::fromSql(QSqlError(QStringLiteral("Unable to fetch row"),
                                                                      QStringLiteral("database says"),
                                                                      QSqlError::StatementError,
                                                                      QString::fromLatin1(c.code)),
                                                            path);
        EXPECT_EQ(reason.text().toStdString(), QString::fromUtf16(c.text).toStdString()) << c.code;
    }
}

TEST(FailureText, TheMessageSaysWhatWhichFileAndWhy)
{
    const FailureReason full = FailureReason::fromErrno(ENOSPC);
    const QString path = QStringLiteral("/tmp/%1 和 %2/msado32.qrs");
    EXPECT_EQ(failureTitle(), QStringLiteral("错误"));
    EXPECT_EQ(failureMessage(FailedAction::Save, FailedFile::Settings, path, full),
              QStringLiteral("无法保存设置文件“/tmp/%1 和 %2/msado32.qrs”：磁盘空间不足"));
    EXPECT_EQ(failureMessage(FailedAction::Read, FailedFile::Settings, path, full),
              QStringLiteral("无法读取设置文件“/tmp/%1 和 %2/msado32.qrs”：磁盘空间不足"));
    EXPECT_EQ(failureMessage(FailedAction::Open, FailedFile::MainDatabase, path, full),
              QStringLiteral("无法打开主数据库“/tmp/%1 和 %2/msado32.qrs”：磁盘空间不足"));
}

// The one table of the words: one name for each file, one reason for each cause, one verb for each
// action. Every failure text the helpers can make is walked and must be made of exactly these
// words; no two files share a name, no two causes a reason.
TEST(FailureText, EveryTextIsMadeOfTheOneTableOfWords)
{
    const std::pair<FailedFile, QString> files[] = {
        {FailedFile::Settings, QStringLiteral("设置文件")},
        {FailedFile::MainDatabase, QStringLiteral("主数据库")},
        {FailedFile::JournalDatabase, QStringLiteral("日志数据库")},
        {FailedFile::Picture, QStringLiteral("图片文件")},
        {FailedFile::PlayList, QStringLiteral("播放列表文件")},
    };
    const std::pair<int, QString> causes[] = {
        {EACCES, QStringLiteral("没有权限")},
        {ENOSPC, QStringLiteral("磁盘空间不足")},
        {EISDIR, QStringLiteral("这是一个文件夹，不是文件")},
        {ENOENT, QStringLiteral("文件不存在")},
        {EROFS, QStringLiteral("磁盘只能读取，不能写入")},
    };
    const std::pair<FailedAction, QString> actions[] = {
        {FailedAction::Save, QStringLiteral("保存")},
        {FailedAction::Read, QStringLiteral("读取")},
        {FailedAction::Open, QStringLiteral("打开")},
    };
    const QString path = QStringLiteral("/p/f");
    QSet<QString> names;
    QSet<QString> reasons;
    for (const auto& [file, name] : files) {
        EXPECT_EQ(failedFileName(file), name);
        names.insert(failedFileName(file));
        for (const auto& [number, reason] : causes) {
            reasons.insert(FailureReason::fromErrno(number).text());
            for (const auto& [action, verb] : actions)
                EXPECT_EQ(failureMessage(action, file, path, FailureReason::fromErrno(number)),
                          QStringLiteral("无法") + verb + name + QStringLiteral("“/p/f”：") + reason);
        }
    }
    EXPECT_EQ(names.size(), std::size(files));

    // Causes told by a database or a picture, in the same words.
    QSqlError readOnly(QStringLiteral("driver"),
                       QStringLiteral("attempt to write a readonly database"),
                       QSqlError::StatementError,
                       QStringLiteral("8"));
    QSqlError notDb(QStringLiteral("driver"),
                    QStringLiteral("file is not a database"),
                    QSqlError::StatementError,
                    QStringLiteral("26"));
    QSqlError full(QStringLiteral("driver"),
                   QStringLiteral("database or disk is full"),
                   QSqlError::StatementError,
                   QStringLiteral("13"));
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("msdao64.dll"));
    EXPECT_EQ(FailureReason::fromSql(readOnly, db).text(), QStringLiteral("没有权限"));
    EXPECT_EQ(FailureReason::fromSql(full, db).text(), QStringLiteral("磁盘空间不足"));
    EXPECT_EQ(FailureReason::fromSql(notDb, db).text(), QStringLiteral("不是有效的数据库文件"));
    reasons.insert(FailureReason::fromSql(notDb, db).text());
    const QString notPicture = dir.filePath(QStringLiteral("a.jpg"));
    QFile text(notPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("text");
    text.close();
    EXPECT_EQ(pictureFailureMessage(notPicture),
              QStringLiteral("无法读取图片文件“%1”：不是可以读取的图片").arg(notPicture));
    EXPECT_EQ(pictureFailureMessage(dir.filePath(QStringLiteral("gone.jpg"))),
              QStringLiteral("无法读取图片文件“%1”：文件不存在").arg(dir.filePath(QStringLiteral("gone.jpg"))));
    EXPECT_EQ(pictureFailureMessage(dir.path()),
              QStringLiteral("无法读取图片文件“%1”：这是一个文件夹，不是文件").arg(dir.path()));
    reasons.insert(FailureReason::ofPicture(notPicture).text());
    EXPECT_EQ(reasons.size(), std::size(causes) + 2) << "one reason for one cause";

    // The timed shutdown's refusals, each in Chinese.
    const std::pair<PowerOff::Refusal, QString> refusals[] = {
        {PowerOff::Refusal::NotAllowed, QStringLiteral("没有关机的权限")},
        {PowerOff::Refusal::NoService, QStringLiteral("系统的关机服务不可用")},
        {PowerOff::Refusal::Busy, QStringLiteral("系统正在关机或休眠")},
        {PowerOff::Refusal::Other, QStringLiteral("系统拒绝了关机请求")},
    };
    for (const auto& [refusal, why] : refusals)
        EXPECT_EQ(powerOffFailureMessage(refusal), QStringLiteral("无法关闭本计算机：") + why);
}

} // namespace
} // namespace qm
