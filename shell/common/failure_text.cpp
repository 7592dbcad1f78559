#include "shell/common/failure_text.h"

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
    default:
        return Kind::Other;
    }
}

// Qt's file classes keep only the system's text of the errno they met (qt_error_string); the
// number is found again by comparing with the texts of the known ones.
int errnoOfText(const QString& systemText)
{
    for (int n : {EACCES, EPERM, ENOSPC, EDQUOT, EISDIR, ENOENT, EROFS}) {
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
    int permission = 0;
    for (const QString& p : {path, QFileInfo(path).absolutePath()}) {
        if (::access(QFile::encodeName(p).constData(), W_OK) == 0)
            continue;
        if (errno == EROFS)
            return EROFS;
        if (errno == EACCES || errno == EPERM)
            permission = EACCES;
    }
    return permission;
}

} // namespace

FailureReason::FailureReason(Kind kind, QString systemText, int code)
    : m_kind(kind)
    , m_systemText(std::move(systemText))
    , m_code(code)
{
}

FailureReason FailureReason::fromErrno(int errorNumber, const QString& systemText)
{
    const QString text = systemText.isEmpty() && errorNumber != 0 ? qt_error_string(errorNumber) : systemText;
    const Kind kind = kindOfErrno(errorNumber);
    return {kind != Kind::Other ? kind : kindOfErrno(errnoOfText(text)), text};
}

FailureReason FailureReason::fromFile(const QFileDevice& file)
{
    return fromFile(file.error(), file.fileName(), file.errorString());
}

FailureReason FailureReason::fromFile(QFileDevice::FileError error, const QString& path, const QString& systemText)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {Kind::IsFolder, systemText};
    if (const int n = errnoOfText(systemText))
        return fromErrno(n, systemText);
    const bool opening = error == QFileDevice::OpenError || error == QFileDevice::ReadError;
    if (opening && !info.exists() && !info.isSymLink())
        return {Kind::Missing, systemText};
    if (error == QFileDevice::PermissionsError || (opening && info.exists() && !info.isReadable()))
        return {Kind::NoPermission, systemText};
    return {Kind::Other, systemText};
}

FailureReason FailureReason::fromSql(const QSqlError& error, const QString& path)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    if (!number || code == 0)
        return {Kind::DatabaseError, error.text()};
    Kind kind = Kind::DatabaseError;
    switch (code) {
    case SqlitePerm:
    case SqliteReadOnly:
        kind = writeRefusalOf(path) == EROFS ? Kind::ReadOnlyDisk : Kind::NoPermission;
        break;
    case SqliteCantOpen: {
        // The file or its journal could not be opened: the state of the disk tells why.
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
    return {kind, error.text(), code};
}

FailureReason FailureReason::ofPicture(const QString& path)
{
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
    switch (m_kind) {
    case Kind::NoPermission:
        return QStringLiteral("没有权限");
    case Kind::NoSpace:
        return QStringLiteral("磁盘空间不足");
    case Kind::IsFolder:
        return QStringLiteral("这是一个文件夹，不是文件");
    case Kind::NotDatabase:
        return QStringLiteral("不是有效的数据库文件");
    case Kind::NotPicture:
        return QStringLiteral("不是可以读取的图片");
    case Kind::Missing:
        return QStringLiteral("文件不存在");
    case Kind::ReadOnlyDisk:
        return QStringLiteral("磁盘只能读取，不能写入");
    case Kind::DamagedDatabase:
        return QStringLiteral("数据库文件已损坏");
    case Kind::DatabaseInUse:
        return QStringLiteral("数据库正被其他程序使用");
    case Kind::DiskError:
        return QStringLiteral("读写磁盘时出错");
    case Kind::OutOfMemory:
        return QStringLiteral("内存不足");
    case Kind::CannotOpenDatabase:
        return QStringLiteral("数据库文件无法打开");
    case Kind::DatabaseError:
        return m_code > 0 ? QStringLiteral("数据库出错（错误码 %1）").arg(m_code) : QStringLiteral("数据库出错");
    case Kind::Other:
        break;
    }
    return m_systemText.isEmpty() ? QStringLiteral("原因不明") : m_systemText;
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
    case PowerOff::Refusal::None:
    case PowerOff::Refusal::Other:
        why = QStringLiteral("系统拒绝了关机请求");
        break;
    }
    return QStringLiteral("无法关闭本计算机：%1").arg(why);
}

} // namespace qm
