#pragma once

#include "platform/power_off.h"

#include <QFileDevice>
#include <QString>

class QSqlError;

namespace qm {

// The one way a failed store or load is told: a box titled failureTitle() whose text says what
// could not be done, with which file, and why. Each file has one name (FailedFile) and each cause
// one reason (FailureReason::Kind), whichever panel tells it. Why is always told in Chinese: a
// failure of the system by its errno (systemErrorText: words of our own for the common kinds, a
// general reason with the number for the rest), a database failure by the kind of SQLite's result
// code (or a general reason with the code), a file that is no database or no picture as such. The
// system's and SQLite's own words are kept for the log (FailureReason::systemText()).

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
        NotPicture,
        Missing,
        ReadOnlyDisk,
        // A database's own failures, by SQLite's result code.
        DamagedDatabase, // SQLITE_CORRUPT
        DatabaseInUse, // SQLITE_BUSY, SQLITE_LOCKED
        DiskError, // SQLITE_IOERR
        OutOfMemory, // SQLITE_NOMEM
        CannotOpenDatabase, // SQLITE_CANTOPEN where the disk shows no reason
        PathTooLong, // SQLITE_CANTOPEN for a path past SQLite's limit (databasePathTooLong)
        DatabaseError, // any other: "数据库出错（错误码 N）", without N when no code is known
        SystemError, // any other errno N: systemErrorText(N)
        Unknown, // nothing tells why: no errno, and the system's text names none
        Own, // a reason in the program's own words (own())
    };

    // From an errno value. `systemText` is what the failing call said (for the log); when empty,
    // the system's text for the number. Without a number, the number whose system text
    // `systemText` is (as Qt's file classes keep only the text), else Unknown.
    static FailureReason fromErrno(int errorNumber, const QString& systemText = {});

    // A reason the program tells in its own words: "该联系人已不存在", "图片太大（…）".
    static FailureReason own(const QString& words);

    // From a file (QFile, QSaveFile) whose open, read or write failed: its error and error text,
    // read together with the state of its path (a folder there, nothing there, not readable).
    static FailureReason fromFile(const QFileDevice& file);
    static FailureReason fromFile(QFileDevice::FileError error, const QString& path, const QString& systemText);

    // From a database error (SQLite's result codes) on the database file `path`: a database
    // that may not be written is told apart by the state of the file and its folder (a disk that
    // can only be read, or no permission), one that cannot be opened by the length of its path.
    // Always a reason in Chinese: an error without a code of SQLite is a DatabaseError without its
    // number.
    static FailureReason fromSql(const QSqlError& error, const QString& path);

    // Why the picture file `path` gave no picture: missing, a folder, not readable, or no
    // picture that can be read.
    static FailureReason ofPicture(const QString& path);

    Kind kind() const { return m_kind; }

    // Why, for the user: always in Chinese (Own: the words given).
    QString text() const;

    // What the system or SQLite said, in its own words (mostly English), for the log line of the
    // failure; empty when nothing was said.
    QString systemText() const { return m_kind == Kind::Own ? QString() : m_text; }

private:
    FailureReason(Kind kind, QString text, int code = 0);

    Kind m_kind;
    QString m_text; // the system's words; Own: the program's
    int m_code = 0; // SystemError: the errno value; DatabaseError: SQLite's primary result code, 0 when none
};

// Whether SQLite refuses to open the database file `path` for the length of its path: it opens no
// database whose rollback journal's path ("<path>-journal", the longest name it adds; "-wal" and
// "-shm" are shorter) would be past 512 bytes, counting the real path (every link resolved) in
// UTF-8, and answers SQLITE_CANTOPEN. A path of 504 bytes opens; one of 505 does not.
bool databasePathTooLong(const QString& path);

// What could not be done.
enum class FailedAction {
    Save,
    Read,
    Open,
};

// The files a failure names.
enum class FailedFile {
    Settings, // msado32.qrs
    MainDatabase, // msdao64.dll
    JournalDatabase, // msjt60.dll
    Picture, // a picture the user chose
    PlayList, // a play list of the music page
    ClipboardPicture, // a picture pasted from the clipboard (no file: no path)
};

// The one name of each file in the texts: "设置文件", "主数据库", "日志数据库" …
QString failedFileName(FailedFile file);

// The text of the box: "无法保存设置文件“/x/msado32.qrs”：磁盘空间不足". The path is shown with the
// system's separators; without one (an empty path) the file's name alone says what failed:
// "无法读取剪贴板中的图片：不是可以读取的图片".
QString failureMessage(FailedAction action, FailedFile file, const QString& path, const FailureReason& reason);

// A picture the user chose that gives no picture: "无法读取图片文件“…”：…".
QString pictureFailureMessage(const QString& path);

// The timed shutdown's refusal: "无法关闭本计算机：…", with the reason in Chinese.
QString powerOffFailureMessage(PowerOff::Refusal refusal);

} // namespace qm
