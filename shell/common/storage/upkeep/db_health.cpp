#include "shell/common/storage/upkeep/db_health.h"

#include "shell/common/failure_text.h"
#include "shell/common/storage/database/data_cycle.h"

#include <QFile>
#include <QFileInfo>

namespace qm {

namespace {

// The 16 bytes every SQLite database file begins with.
const QByteArray kSqliteHeader("SQLite format 3\0", 16);

// SQLite's primary result codes that are its verdict on the file itself.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADb = 26;

DbHealth unhealthy(DbHealth::State state, const QString& error)
{
    DbHealth health;
    health.state = state;
    health.error = error;
    return health;
}

// A file that could not be read for a reason of the system (`reason`), not of its content.
DbHealth notReadNow(const QString& error, const FailureReason& reason)
{
    DbHealth health = unhealthy(DbHealth::CannotReadNow, error);
    health.cause = reason.text();
    return health;
}

// A failed statement on the database `path`: Damaged where SQLite says the file is corrupt or no
// database (an extended code by its primary one), else it cannot be read now, for the reason
// SQLite's code gives.
DbHealth failed(const DbRows& rows, const QString& path)
{
    bool number = false;
    const int code = rows.sqlError.nativeErrorCode().toInt(&number) & 0xff;
    DbHealth health;
    if (number && (code == SqliteCorrupt || code == SqliteNotADb))
        health = unhealthy(DbHealth::Damaged, rows.error);
    else
        health = notReadNow(rows.error, FailureReason::fromSql(rows.sqlError, path));
    health.sqlError = rows.sqlError;
    return health;
}

} // namespace

QString DbHealth::reason() const
{
    switch (state) {
    case Healthy:
        return QStringLiteral("可以使用");
    case Missing:
        return QStringLiteral("文件不存在");
    case Folder:
        return QStringLiteral("这是一个文件夹，不是数据库文件");
    case Empty:
        return QStringLiteral("文件是空的，不是数据库文件");
    case NotADatabase:
        return QStringLiteral("不是数据库文件");
    case Damaged:
        return QStringLiteral("数据库已损坏");
    case NoTables:
        return QStringLiteral("数据库中没有任何数据表");
    case CannotReadNow:
        return cause;
    }
    return {};
}

DbHealth DbHealth::check(const QString& path, bool thorough)
{
    return run(path, thorough ? Depth::Integrity : Depth::Quick, nullptr);
}

DbHealth DbHealth::check(const QString& path, DbInterrupt& interrupt)
{
    return run(path, Depth::Quick, &interrupt);
}

DbHealth DbHealth::opens(const QString& path)
{
    return run(path, Depth::Opens, nullptr);
}

DbHealth DbHealth::run(const QString& path, Depth depth, DbInterrupt* interrupt)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return unhealthy(Missing, QStringLiteral("database file not found: %1").arg(path));
    if (info.isDir())
        return unhealthy(Folder, QStringLiteral("a folder stands where the database should be: %1").arg(path));
    if (!info.exists())
        return unhealthy(Missing, QStringLiteral("broken link where the database should be: %1").arg(path));

    // SQLite opens anything without complaint; the header tells a database from other bytes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return notReadNow(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()),
                          FailureReason::fromFile(file));
    const QByteArray head = file.read(kSqliteHeader.size());
    const bool readFailed = file.error() != QFileDevice::NoError;
    const FailureReason readFailure = FailureReason::fromFile(file);
    file.close();
    if (readFailed)
        return notReadNow(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()), readFailure);
    if (head.isEmpty())
        return unhealthy(Empty, QStringLiteral("empty file: %1").arg(path));
    if (head != kSqliteHeader)
        return unhealthy(NotADatabase, QStringLiteral("not an SQLite database: %1").arg(path));

    const DataCycle db = interrupt ? DataCycle(path, *interrupt) : DataCycle(path);
    if (depth != Depth::Opens) {
        const DbRows check = db.query(depth == Depth::Integrity ? QStringLiteral("PRAGMA integrity_check")
                                                                : QStringLiteral("PRAGMA quick_check"));
        if (!check.ok())
            return failed(check, path);
        if (check.rows.size() != 1 || check.rows.first().value(0).toString() != QLatin1String("ok"))
            return unhealthy(Damaged, QStringLiteral("database check failed: %1").arg(path));
    }
    const DbRows tables = db.query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
    if (!tables.ok())
        return failed(tables, path);
    if (tables.rows.isEmpty() || tables.rows.first().value(0).toLongLong() < 1)
        return unhealthy(NoTables, QStringLiteral("no tables in %1").arg(path));
    DbHealth healthy;
    healthy.state = Healthy;
    return healthy;
}

} // namespace qm
