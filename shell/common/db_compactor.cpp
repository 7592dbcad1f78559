/*
 * Replaces a SQLite file with a compacted copy, and settles what an interrupted replacement left
 * behind. The copy is built under a second name, checked through DataCycle and flushed, and only
 * then renamed over the original, so the rename is the one step where old content gives way to
 * new. Compaction and recovery share the health check and the rename, and both report a status
 * with an error text. Recovery has to run before anything creates a new file at the database's
 * path, because a missing database is its sign to restore the copy.
 */
#include "shell/common/db_compactor.h"

#include "shell/common/data_cycle.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace qm {

namespace {

// A usable database: passes SQLite's integrity check and holds at least one table (an empty
// file would pass the check as an empty database).
bool isHealthy(const QString& path, QString* error)
{
    const DataCycle db(path);
    const DbRows check = db.query(QStringLiteral("PRAGMA integrity_check"));
    if (!check.ok()) {
        *error = check.error;
        return false;
    }
    // A sound database answers with the single row "ok"; otherwise the rows describe the problems
    // found, so both the count and the text are tested.
    if (check.rows.size() != 1 || check.rows.first().value(0).toString() != QLatin1String("ok")) {
        *error = QStringLiteral("integrity check failed: %1").arg(path);
        return false;
    }
    const DbRows tables = db.query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
    if (!tables.ok() || tables.rows.isEmpty() || tables.rows.first().value(0).toLongLong() < 1) {
        *error = QStringLiteral("no tables in %1").arg(path);
        return false;
    }
    return true;
}

// Flushes a file, or a folder's entries, to the disk.
bool syncToDisk(const QString& path, bool folder)
{
    // A read-only descriptor is enough for fsync, and O_DIRECTORY makes the open fail when the
    // path is no folder.
    const int fd = ::open(QFile::encodeName(path).constData(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool renameOver(const QString& from, const QString& to)
{
    // std::rename replaces an existing target, which QFile::rename refuses to do.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

DbCompactor::Compaction DbCompactor::compactOnExit(const QString& dbPath, const QString& tempPath)
{
    Compaction result;
    if (!QFileInfo(dbPath).isFile()) {
        result.status = Compaction::SkippedMissing;
        return result;
    }
    if (DataCycle::hasOpenConnection(dbPath)) {
        result.error = QStringLiteral("database in use, not compacted: %1").arg(dbPath);
        return result;
    }
    const QFileInfo temp(tempPath);
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to catch
    // that case.
    if (temp.exists() || temp.isSymLink()) {
        if (!QFile::remove(tempPath)) {
            result.error = QStringLiteral("cannot remove the old temporary file %1").arg(tempPath);
            return result;
        }
    }

    // Only for steps before the rename has succeeded: until then the database still has its old
    // content and the copy can be dropped.
    auto fail = [&](const QString& error) {
        QFile::remove(tempPath);
        result.status = Compaction::Failed;
        result.error = error;
        return result;
    };

    // VACUUM INTO refuses a target that already has content, hence the removal above.
    const DbResult vacuum = DataCycle(dbPath).exec(QStringLiteral("VACUUM INTO ?"), {temp.absoluteFilePath()});
    if (!vacuum.ok())
        return fail(vacuum.error);
    QString error;
    if (!isHealthy(tempPath, &error))
        return fail(error);
    // The copy was created with default permissions, which the rename would give to the database.
    // Set before the sync so they are flushed too.
    if (!QFile::setPermissions(tempPath, QFileInfo(dbPath).permissions()))
        return fail(QStringLiteral("cannot set the permissions of %1").arg(tempPath));
    if (!syncToDisk(tempPath, false))
        return fail(QStringLiteral("cannot sync %1").arg(tempPath));
    if (!renameOver(tempPath, dbPath))
        return fail(QStringLiteral("cannot rename %1 to %2").arg(tempPath, dbPath));

    // The new file is in place from here on, so a failed folder sync leaves the status at
    // Compacted and only fills in the error.
    result.status = Compaction::Compacted;
    if (!syncToDisk(folderOf(dbPath), true))
        result.error = QStringLiteral("compacted, but the folder of %1 could not be synced").arg(dbPath);
    return result;
}

DbCompactor::Recovery DbCompactor::recoverInterruptedCompaction(const QString& dbPath, const QString& tempPath)
{
    Recovery result;
    if (!QFileInfo::exists(tempPath))
        return result;

    QString error;
    if (!QFileInfo::exists(dbPath)) {
        // The temporary file holds the only copy of the data.
        if (!isHealthy(tempPath, &error)) {
            result.status = Recovery::LeftAlone;
            result.error = error;
            return result;
        }
        if (!renameOver(tempPath, dbPath)) {
            result.status = Recovery::LeftAlone;
            result.error = QStringLiteral("cannot rename %1 to %2").arg(tempPath, dbPath);
            return result;
        }
        syncToDisk(folderOf(dbPath), true);
        result.status = Recovery::Restored;
        return result;
    }

    // The database is the committed state; the temporary file is an older copy of it.
    if (!isHealthy(dbPath, &error)) {
        // With the database damaged, the copy may hold the only readable data, so it must not be
        // deleted.
        result.status = Recovery::LeftAlone;
        result.error = error;
        return result;
    }
    if (!QFile::remove(tempPath)) {
        result.status = Recovery::LeftAlone;
        result.error = QStringLiteral("cannot remove %1").arg(tempPath);
        return result;
    }
    result.status = Recovery::StaleTempRemoved;
    return result;
}

} // namespace qm
