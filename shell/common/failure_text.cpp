/*
 * Sorts failures given as errno values, Qt file errors, SQL errors or picture paths into one set
 * of kinds, and words each kind for the user. The factory functions choose the kind and keep the
 * raw text or code beside it; text() later works from the kind, and failureMessage() puts that
 * reason behind the action, the file's name and its path. Several factories look at the disk when
 * they are called, so they should run soon after the failure, before the file or its folder
 * changes.
 */
#include "shell/common/failure_text.h"

#include "platform/system_error_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <cerrno>
#include <unistd.h>

namespace qm {

namespace {

// SQLite's primary result codes (the low byte of an extended one).
constexpr int SqlitePerm = 3;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteNoMem = 7;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoErr = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADb = 26;

// The longest path SQLite's file layer takes (the unix VFS's mxPathname), and the longest suffix
// it adds to a database's path for a file of its own ("-journal").
constexpr qsizetype SqliteMaxPathBytes = 512;
constexpr qsizetype SqliteLongestSuffixBytes = 8;

// Errnos that mean the same to the user share a kind: a used-up quota (EDQUOT) counts as NoSpace
// just like a full disk. A number not listed becomes SystemError, which text() words by the number
// itself.
FailureReason::Kind kindOfErrno(int errorNumber)
{
    using Kind = FailureReason::Kind;
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return Kind::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return Kind::NoSpace;
    case EISDIR:
        return Kind::IsFolder;
    case ENOENT:
        return Kind::Missing;
    case EROFS:
        return Kind::ReadOnlyDisk;
    case EIO:
        return Kind::DiskError;
    case ENOMEM:
        return Kind::OutOfMemory;
    default:
        return Kind::SystemError;
    }
}

// Qt's file classes keep only the system's text of the errno they met (qt_error_string); the
// number is found again by comparing with the text of each number the system has.
int errnoOfText(const QString& systemText)
{
    if (systemText.isEmpty())
        return 0;
    // The match is exact, so the text must be in the language qt_error_string() uses now. If two
    // numbers share a text, the lower one is returned.
    for (int n = 1; n <= EHWPOISON; ++n) {
        if (systemText == qt_error_string(n))
            return n;
    }
    return 0;
}

// Why the database file `path` may not be written, as the system says it for the file and for
// its folder (where SQLite keeps its journal): a disk that can only be read, no permission, or
// nothing known (0).
int writeRefusalOf(const QString& path)
{
    if (path.isEmpty())
        return 0;
    // A permission refusal is only remembered, not returned at once, because the folder, tested
    // second, may still show a read-only disk, which takes precedence.
    int permission = 0;
    for (const QString& p : {path, QFileInfo(path).absolutePath()}) {
        if (::access(QFile::encodeName(p).constData(), W_OK) == 0)
            continue;
        if (errno == EROFS)
            return EROFS;
        // Other errnos are passed over: a file that does not exist yet gives ENOENT, and the
        // folder then decides.
        if (errno == EACCES || errno == EPERM)
            permission = EACCES;
    }
    return permission;
}

} // namespace

FailureReason::FailureReason(Kind kind, QString text, int code)
    : m_kind(kind)
    , m_text(std::move(text))
    , m_code(code)
{
}

FailureReason FailureReason::fromErrno(int errorNumber, const QString& systemText)
{
    // A given number wins over the text. With 0 and the system's text for ENOSPC, the search finds
    // 28 on Linux and the kind becomes NoSpace; with 0 and no text the result is Unknown.
    const int number = errorNumber != 0 ? errorNumber : errnoOfText(systemText);
    if (number == 0)
        return {Kind::Unknown, systemText};
    return {kindOfErrno(number), systemText.isEmpty() ? qt_error_string(number) : systemText, number};
}

FailureReason FailureReason::own(const QString& words)
{
    return {Kind::Own, words};
}

FailureReason FailureReason::fromFile(const QFileDevice& file)
{
    return fromFile(file.error(), file.fileName(), file.errorString());
}

FailureReason FailureReason::fromFile(QFileDevice::FileError error, const QString& path, const QString& systemText)
{
    // The order of the tests matters: a folder at the path wins over the errno found from the
    // text, and that errno wins over what the state of the path suggests.
    const QFileInfo info(path);
    if (info.isDir())
        return {Kind::IsFolder, systemText};
    if (const int n = errnoOfText(systemText))
        return fromErrno(n, systemText);
    // A missing or unreadable path explains only a failed open or read. After a failed write the
    // target may rightly be absent, as QSaveFile writes under a temporary name until it commits.
    const bool opening = error == QFileDevice::OpenError || error == QFileDevice::ReadError;
    if (opening && !info.exists() && !info.isSymLink())
        return {Kind::Missing, systemText};
    if (error == QFileDevice::PermissionsError || (opening && info.exists() && !info.isReadable()))
        return {Kind::NoPermission, systemText};
    return {Kind::Unknown, systemText};
}

FailureReason FailureReason::fromSql(const QSqlError& error, const QString& path)
{
    bool number = false;
    // An extended code carries the primary one in its low byte: 1032 & 0xff is 8, SqliteReadOnly.
    // Text that is no number leaves the flag false and ends as a DatabaseError without a code.
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    if (!number || code == 0)
        return {Kind::DatabaseError, error.text()};
    Kind kind = Kind::DatabaseError;
    switch (code) {
    case SqlitePerm:
    case SqliteReadOnly:
        // Both codes say only that access was refused. Unless the disk proves to be read-only the
        // kind is NoPermission, even when the check finds nothing (0).
        kind = writeRefusalOf(path) == EROFS ? Kind::ReadOnlyDisk : Kind::NoPermission;
        break;
    case SqliteCantOpen: {
        // The file or its journal could not be opened: the path or the state of the disk tells why.
        if (databasePathTooLong(path)) {
            kind = Kind::PathTooLong;
            break;
        }
        // The refusal is 0, EROFS or EACCES, so the kind is CannotOpenDatabase, ReadOnlyDisk or
        // NoPermission.
        const int refusal = writeRefusalOf(path);
        kind = refusal ? kindOfErrno(refusal) : Kind::CannotOpenDatabase;
        break;
    }
    case SqliteFull:
        kind = Kind::NoSpace;
        break;
    case SqliteNotADb:
        kind = Kind::NotDatabase;
        break;
    case SqliteCorrupt:
        kind = Kind::DamagedDatabase;
        break;
    case SqliteBusy:
    case SqliteLocked:
        kind = Kind::DatabaseInUse;
        break;
    case SqliteIoErr:
        kind = Kind::DiskError;
        break;
    case SqliteNoMem:
        kind = Kind::OutOfMemory;
        break;
    default:
        break;
    }
    // The code is kept for each kind, but text() shows it only for DatabaseError: code 1 has no
    // case above and is told as "数据库出错（错误码 1）".
    return {kind, error.text(), code};
}

FailureReason FailureReason::ofPicture(const QString& path)
{
    // Judges by the path alone and never tries to decode the file: one that exists and can be read
    // is reported as NotPicture. Call it only after loading the picture has failed.
    const QFileInfo info(path);
    if (info.isDir())
        return {Kind::IsFolder, {}};
    if (!info.exists())
        return {Kind::Missing, {}};
    if (!info.isReadable())
        return {Kind::NoPermission, {}};
    return {Kind::NotPicture, {}};
}

QString FailureReason::text() const
{
    // A cause the system shares with the databases and pictures has the words of its errno.
    switch (m_kind) {
    case Kind::NoPermission:
        return systemErrorText(EACCES);
    case Kind::NoSpace:
        return systemErrorText(ENOSPC);
    case Kind::IsFolder:
        return systemErrorText(EISDIR);
    case Kind::NotDatabase:
        return QStringLiteral("不是有效的数据库文件");
    case Kind::NotPicture:
        return QStringLiteral("不是可以读取的图片");
    case Kind::Missing:
        return systemErrorText(ENOENT);
    case Kind::ReadOnlyDisk:
        return systemErrorText(EROFS);
    case Kind::DamagedDatabase:
        return QStringLiteral("数据库文件已损坏");
    case Kind::DatabaseInUse:
        return QStringLiteral("数据库正被其他程序使用");
    case Kind::DiskError:
        return systemErrorText(EIO);
    case Kind::OutOfMemory:
        return systemErrorText(ENOMEM);
    case Kind::CannotOpenDatabase:
        return QStringLiteral("数据库文件无法打开");
    case Kind::PathTooLong:
        return QStringLiteral("文件的路径太长");
    case Kind::DatabaseError:
        return m_code > 0 ? QStringLiteral("数据库出错（错误码 %1）").arg(m_code) : QStringLiteral("数据库出错");
    case Kind::SystemError:
        return systemErrorText(m_code);
    case Kind::Own:
        // Empty own words fall through to the general reason at the end, so the box is not left
        // without a cause.
        if (!m_text.isEmpty())
            return m_text;
        break;
    case Kind::Unknown:
        break;
    }
    return systemErrorText(0);
}

bool databasePathTooLong(const QString& path)
{
    if (path.isEmpty())
        return false;
    // canonicalFilePath() is empty when the file does not exist; the cleaned absolute path, with
    // its links unresolved, is measured instead.
    const QFileInfo info(path);
    // SQLite resolves every link of the path before it measures it.
    QString real = info.canonicalFilePath();
    if (real.isEmpty())
        real = QDir::cleanPath(info.absoluteFilePath());
    // Bytes count, not characters: "/" and 168 Chinese characters of three bytes each make 505,
    // and 505 + 8 = 513 is past the limit, though the path has only 169 characters.
    return real.toUtf8().size() + SqliteLongestSuffixBytes > SqliteMaxPathBytes;
}

QString failedFileName(FailedFile file)
{
    switch (file) {
    case FailedFile::Settings:
        return QStringLiteral("设置文件");
    case FailedFile::MainDatabase:
        return QStringLiteral("主数据库");
    case FailedFile::JournalDatabase:
        return QStringLiteral("日志数据库");
    case FailedFile::Picture:
        return QStringLiteral("图片文件");
    case FailedFile::PlayList:
        return QStringLiteral("播放列表文件");
    case FailedFile::ClipboardPicture:
        return QStringLiteral("剪贴板中的图片");
    }
    return {};
}

QString failureMessage(FailedAction action, FailedFile file, const QString& path, const FailureReason& reason)
{
    QString verb;
    switch (action) {
    case FailedAction::Save:
        verb = QStringLiteral("保存");
        break;
    case FailedAction::Read:
        verb = QStringLiteral("读取");
        break;
    case FailedAction::Open:
        verb = QStringLiteral("打开");
        break;
    }
    if (path.isEmpty())
        return QStringLiteral("无法%1%2：%3").arg(verb, failedFileName(file), reason.text());
    // All values go into one arg() call, which fills the places together. Chained calls would also
    // replace a "%1" that happens to stand in the path.
    return QStringLiteral("无法%1%2“%3”：%4")
        .arg(verb, failedFileName(file), QDir::toNativeSeparators(path), reason.text());
}

QString pictureFailureMessage(const QString& path)
{
    return failureMessage(FailedAction::Read, FailedFile::Picture, path, FailureReason::ofPicture(path));
}

QString powerOffFailureMessage(PowerOff::Refusal refusal)
{
    QString why;
    switch (refusal) {
    case PowerOff::Refusal::NoService:
        why = QStringLiteral("系统的关机服务不可用");
        break;
    case PowerOff::Refusal::NotAllowed:
        why = QStringLiteral("没有关机的权限");
        break;
    case PowerOff::Refusal::Busy:
        why = QStringLiteral("系统正在关机或休眠");
        break;
    // None gets the wording of a refusal too, so the caller has to rule it out before asking for a
    // message.
    case PowerOff::Refusal::None:
    case PowerOff::Refusal::Other:
        why = QStringLiteral("系统拒绝了关机请求");
        break;
    }
    return QStringLiteral("无法关闭本计算机：%1").arg(why);
}

} // namespace qm
