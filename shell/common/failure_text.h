#pragma once

#include <QFileDevice>
#include <QString>

class QSqlError;

namespace qm {

// The one way a failed store or load is told: a box titled failureTitle() whose text says what
// could not be done, with which file, and why. Why is told in Chinese for the failures a user can
// act on (no permission, a full disk, a folder in the file's place, a file that is no database, a
// missing file), in the system's own words otherwise.

// The title of every failure box.
inline QString failureTitle()
{
    return QStringLiteral("错误");
}

// Why a file could not be written, read or opened.
class FailureReason
{
public:
    enum class Kind {
        NoPermission,
        NoSpace,
        IsFolder,
        NotDatabase,
        Missing,
        ReadOnlyDisk,
        Other,
    };

    // From an errno value. `systemText` is what the failing call said; when empty, the system's
    // text for the number is used.
    static FailureReason fromErrno(int errorNumber, const QString& systemText = {});

    // From a file (QFile, QSaveFile) whose open, read or write failed: its error and error text,
    // read together with the state of its path (a folder there, nothing there, not readable).
    static FailureReason fromFile(const QFileDevice& file);
    static FailureReason fromFile(QFileDevice::FileError error, const QString& path, const QString& systemText);

    // From a database error (SQLite's result codes).
    static FailureReason fromSql(const QSqlError& error);

    Kind kind() const { return m_kind; }

    // In Chinese for every kind but Other, which gives the system's text.
    QString text() const;

private:
    FailureReason(Kind kind, QString systemText);

    Kind m_kind;
    QString m_systemText;
};

// What could not be done.
enum class FailedAction {
    Save,
    Read,
    Open,
};

// The text of the box: "无法保存设置文件“/x/msado32.qrs”：磁盘空间不足". `what` names the file's role
// ("设置文件", "数据库"); the path is shown with the system's separators. Without a file (an empty
// path) `what` alone names it: "无法读取剪贴板中的图片：不是可以读取的图片".
QString failureMessage(FailedAction action, const QString& what, const QString& path, const FailureReason& reason);

} // namespace qm
