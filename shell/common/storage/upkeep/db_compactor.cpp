#include "shell/common/storage/upkeep/db_compactor.h"
#include "shell/common/log.h"

#include "shell/common/app_paths.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/db_interrupt.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qm {

namespace {

// Flushes a file, or a folder's entries, to the disk.
bool syncToDisk(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

QString systemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// Replaces `to` (if there is one) with `from` in one step.
bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Gives `from` the name `to` only while nothing has that name; false with errno EEXIST when
// something has.
bool renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse a replacement by itself: look first.
    struct stat st;
    if (::lstat(target.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(source.constData(), target.constData()) == 0;
}

// Moves the unusable file `path` aside under a name of its own in the same folder; returns that
// name, or an empty text (and `error`) when it could not be moved.
QString keepAside(const QString& path, const QDateTime& now, QString* error)
{
    const QString base = path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= 100; ++n) {
        const QString aside = n == 1 ? base : QStringLiteral("%1-%2").arg(base).arg(n);
        if (renameNoReplace(path, aside))
            return aside;
        const int failure = errno;
        if (failure != EEXIST) {
            *error = QStringLiteral("cannot rename %1 to %2: %3").arg(path, aside, systemError(failure));
            return {};
        }
    }
    *error = QStringLiteral("no free name to keep %1 aside").arg(path);
    return {};
}

bool removeEntry(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

// Removes what SQLite may have left beside a temporary copy it was writing: its rollback
// journal, or a write-ahead log and its index. Never the database's own: those belong to
// `dbPath`'s name, not the copy's. Missing ones are nothing to do; a removal that fails is only
// logged (a lone journal opens nothing by itself, and the next removal tries again).
void removeCopyLeftovers(const QString& tempPath)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString path = tempPath + QLatin1String(suffix);
        if (!removeEntry(path) && errno != ENOENT)
            qCWarning(qmStorage).noquote() << "cannot remove" << path << ":" << systemError(errno);
    }
}

// Removes a temporary copy with what SQLite left beside it; false (errno set) when the copy
// itself could not be removed, and then its leftovers stay with it.
bool removeCopy(const QString& tempPath)
{
    if (!removeEntry(tempPath) && errno != ENOENT)
        return false;
    removeCopyLeftovers(tempPath);
    return true;
}

QString unusableMessage(const QString& dbPath, const DbHealth& db, const QString& tempPath, const DbHealth* copy)
{
    if (!copy) {
        return QStringLiteral("数据库文件“%1”无法使用：%2。\n\n这个文件保持原样，用到它的功能将无法正常工作。")
            .arg(dbPath, db.reason());
    }
    return QStringLiteral("数据库文件“%1”无法使用：%2。\n它的临时副本“%3”也无法使用：%4。\n\n"
                          "两个文件都保持原样，用到它的功能将无法正常工作。")
        .arg(dbPath, db.reason(), tempPath, copy->reason());
}

// A database that cannot be read now: it, and its temporary copy where one lies beside it, are
// kept as they are, and the next start checks again.
QString notReadNowMessage(const QString& dbPath, const DbHealth& db, const QString& tempPath, bool copyBeside)
{
    const QString kept = copyBeside ? QStringLiteral("这个文件和它的临时副本“%1”都保持原样").arg(tempPath)
                                    : QStringLiteral("这个文件保持原样");
    return QStringLiteral(
               "数据库文件“%1”无法读取：%2。\n\n%3，下次启动时再检查；在此之前，用到它的功能可能无法正常工作。")
        .arg(dbPath, db.reason(), kept);
}

// An unusable database whose temporary copy cannot be read now: whether the copy is whole is not
// known, so both are kept as they are and the next start decides again.
QString copyNotReadNowMessage(const QString& dbPath, const DbHealth& db, const QString& tempPath, const DbHealth& copy)
{
    return QStringLiteral("数据库文件“%1”无法使用：%2。\n它的临时副本“%3”无法读取：%4。\n\n"
                          "两个文件都保持原样，下次启动时再检查；在此之前，用到它的功能将无法正常工作。")
        .arg(dbPath, db.reason(), tempPath, copy.reason());
}

QString restoredMessage(const QString& dbPath, const DbHealth& db, const QString& tempPath, const QString& aside)
{
    return QStringLiteral("数据库文件“%1”已损坏（%2），已从它的临时副本“%3”恢复。\n\n损坏的文件保存为“%4”。")
        .arg(dbPath, db.reason(), tempPath, aside);
}

QString restoreFailedMessage(const QString& dbPath, const DbHealth& db, const QString& tempPath, const QString& aside)
{
    QString text =
        QStringLiteral("数据库文件“%1”无法使用：%2。\n从它的临时副本“%3”恢复失败：无法改动程序文件夹里的文件。")
            .arg(dbPath, db.reason(), tempPath);
    if (!aside.isEmpty())
        text += QStringLiteral("\n\n损坏的文件保存为“%1”，数据都在副本里。").arg(aside);
    else
        text += QStringLiteral("\n\n两个文件都保持原样。");
    return text;
}

// What start-up recovery decided and how the exit's compaction went: nobody is at the screen for
// the latter, and the former's messages say less than a log needs.
void logRecovery(const DbCompactor::Recovery& r)
{
    switch (r.status) {
    case DbCompactor::Recovery::NothingToDo:
        return;
    case DbCompactor::Recovery::Restored:
        qCWarning(qmStorage).noquote() << "restored" << r.dbPath << "from its temporary copy"
                                       << (r.keptAside.isEmpty()
                                               ? QString()
                                               : QStringLiteral("; the unusable file kept as ") + r.keptAside);
        return;
    case DbCompactor::Recovery::StaleTempRemoved:
        qCInfo(qmStorage).noquote() << "removed the leftover temporary copy beside" << r.dbPath;
        return;
    case DbCompactor::Recovery::Unusable:
        qCWarning(qmStorage).noquote() << r.dbPath << "is unusable and has no healthy copy:" << r.error;
        return;
    case DbCompactor::Recovery::LeftAlone:
        qCWarning(qmStorage).noquote() << "left" << r.dbPath << "and its temporary copy alone:" << r.error;
        return;
    case DbCompactor::Recovery::CannotReadNow:
        qCWarning(qmStorage).noquote() << r.dbPath
                                       << "cannot be read now; nothing changed, checked again at the next start:"
                                       << r.error;
        return;
    }
}

// A database found CannotReadNow at start: nothing is changed.
DbCompactor::Recovery
notReadNow(const QString& dbPath, const DbHealth& health, const QString& tempPath, bool copyBeside)
{
    DbCompactor::Recovery result;
    result.dbPath = dbPath;
    result.status = DbCompactor::Recovery::CannotReadNow;
    result.health = health;
    result.error = health.error;
    result.message = notReadNowMessage(dbPath, health, tempPath, copyBeside);
    return result;
}

bool presentAt(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The database's pages and free pages; false when they cannot be read.
bool spaceOf(const QString& dbPath, qint64* pages, qint64* freePages, QString* error)
{
    const DbRows space = DataCycle(dbPath).query(
        QStringLiteral("SELECT page_count, freelist_count FROM pragma_page_count(), pragma_freelist_count()"));
    if (!space.ok() || space.rows.size() != 1) {
        *error = space.ok() ? QStringLiteral("cannot read the page counts of %1").arg(dbPath) : space.error;
        return false;
    }
    const QSqlRecord& row = space.rows.first();
    *pages = row.value(0).toLongLong();
    *freePages = row.value(1).toLongLong();
    return true;
}

void logCompaction(const DbCompactor::Compaction& c)
{
    if (c.status == DbCompactor::Compaction::Failed)
        qCWarning(qmStorage).noquote() << "compaction of" << c.dbPath << "failed:" << c.error;
    else if (!c.error.isEmpty())
        qCWarning(qmStorage).noquote() << c.error;
}

} // namespace

DbCompactor::Compaction DbCompactor::compactOnExit(const QString& dbPath, const QString& tempPath)
{
    Compaction result;
    result.dbPath = dbPath;
    if (!QFileInfo(dbPath).isFile()) {
        result.status = Compaction::SkippedMissing;
        return result;
    }
    if (DataCycle::hasOpenConnection(dbPath)) {
        result.error = QStringLiteral("database in use, not compacted: %1").arg(dbPath);
        return result;
    }
    const QFileInfo temp(tempPath);
    if (temp.exists() || temp.isSymLink()) {
        // The temporary file may be the only healthy copy of the data.
        const DbHealth health = DbHealth::check(dbPath);
        if (!health.ok()) {
            result.error = QStringLiteral("database unusable, it and its temporary copy %1 are kept: %2")
                               .arg(tempPath, health.error);
            return result;
        }
        if (!removeCopy(tempPath)) {
            result.error =
                QStringLiteral("cannot remove the old temporary file %1: %2").arg(tempPath, systemError(errno));
            return result;
        }
    }

    qint64 pages = 0;
    qint64 freePages = 0;
    if (!spaceOf(dbPath, &pages, &freePages, &result.error))
        return result;
    if (!worthCompacting(pages, freePages)) {
        result.status = Compaction::NothingToGain;
        return result;
    }

    auto fail = [&](const QString& error) {
        removeCopy(tempPath);
        result.status = Compaction::Failed;
        result.error = error;
        return result;
    };

    const DbResult vacuum = DataCycle(dbPath).exec(QStringLiteral("VACUUM INTO ?"), {temp.absoluteFilePath()});
    if (!vacuum.ok())
        return fail(vacuum.error);
    // The copy is fresh from SQLite's own writer, which checked every write; what is left to
    // prove is that the file holds a whole, sound database, every page read back: the quick
    // check. (The full integrity check would also compare every index with its table, which a
    // copy written row by row cannot get wrong, and costs a multiple of it.)
    const DbHealth copy = DbHealth::check(tempPath);
    if (!copy.ok())
        return fail(copy.error);
    if (!QFile::setPermissions(tempPath, QFileInfo(dbPath).permissions()))
        return fail(QStringLiteral("cannot set the permissions of %1").arg(tempPath));
    if (!syncToDisk(tempPath, false))
        return fail(QStringLiteral("cannot sync %1").arg(tempPath));
    if (!renameOver(tempPath, dbPath))
        return fail(QStringLiteral("cannot rename %1 to %2").arg(tempPath, dbPath));

    result.status = Compaction::Compacted;
    if (!syncToDisk(folderOf(dbPath), true))
        result.error = QStringLiteral("compacted, but the folder of %1 could not be synced").arg(dbPath);
    return result;
}

DbCompactor::Recovery
DbCompactor::recoverInterruptedCompaction(const QString& dbPath, const QString& tempPath, const QDateTime& now)
{
    const DbHealth health = DbHealth::check(dbPath);
    const bool tempPresent = presentAt(tempPath);
    // Whatever kept it from being read says nothing of its data: nothing may replace it now.
    if (health.state == DbHealth::CannotReadNow)
        return notReadNow(dbPath, health, tempPath, tempPresent);

    Recovery result;
    result.dbPath = dbPath;
    result.health = health;
    if (result.health.ok()) {
        if (!tempPresent)
            return result;
        // The database is the committed state; the temporary file is an older or partial copy.
        if (!removeCopy(tempPath)) {
            const int failure = errno;
            result.status = Recovery::LeftAlone;
            result.error = QStringLiteral("cannot remove %1: %2").arg(tempPath, systemError(failure));
            return result;
        }
        result.status = Recovery::StaleTempRemoved;
        return result;
    }

    if (!tempPresent) {
        result.status = Recovery::Unusable;
        result.error = result.health.error;
        result.message = unusableMessage(dbPath, result.health, tempPath, nullptr);
        return result;
    }
    const DbHealth copy = DbHealth::check(tempPath);
    if (copy.state == DbHealth::CannotReadNow) {
        result.status = Recovery::CannotReadNow;
        result.error = result.health.error + QStringLiteral("; temporary copy: ") + copy.error;
        result.message = copyNotReadNowMessage(dbPath, result.health, tempPath, copy);
        return result;
    }
    if (!copy.ok()) {
        result.status = Recovery::Unusable;
        result.error = result.health.error + QStringLiteral("; temporary copy: ") + copy.error;
        result.message = unusableMessage(dbPath, result.health, tempPath, &copy);
        return result;
    }

    // The copy is all there is of the data: it takes the database's name, and whatever stands
    // in its way is kept aside, not deleted.
    const QFileInfo dbEntry(dbPath);
    const bool missing = !dbEntry.exists() && !dbEntry.isSymLink();
    if (!missing) {
        result.keptAside = keepAside(dbPath, now, &result.error);
        if (result.keptAside.isEmpty()) {
            result.status = Recovery::LeftAlone;
            result.message = restoreFailedMessage(dbPath, result.health, tempPath, {});
            return result;
        }
    }
    if (!renameOver(tempPath, dbPath)) {
        const int failure = errno;
        result.status = Recovery::LeftAlone;
        result.error = QStringLiteral("cannot rename %1 to %2: %3").arg(tempPath, dbPath, systemError(failure));
        // Back as it was found, where that can be done.
        if (!missing && renameNoReplace(result.keptAside, dbPath))
            result.keptAside.clear();
        result.message = restoreFailedMessage(dbPath, result.health, tempPath, result.keptAside);
        return result;
    }
    if (!syncToDisk(folderOf(dbPath), true))
        result.error = QStringLiteral("restored, but the folder of %1 could not be synced").arg(dbPath);
    result.status = Recovery::Restored;
    if (!missing)
        result.message = restoredMessage(dbPath, result.health, tempPath, result.keptAside);
    return result;
}

bool DbCompactor::worthCompacting(qint64 pages, qint64 freePages)
{
    return freePages > 0 && freePages * 10 >= pages;
}

DbCompactor::StartCheck DbCompactor::checkAtStart(const AppPaths& paths, const QDateTime& now)
{
    StartCheck result;
    const std::pair<QString, QString> databases[] = {{paths.mainDbPath(), paths.mainDbTempPath()},
                                                     {paths.journalDbPath(), paths.journalDbTempPath()}};
    for (const auto& [db, temp] : databases) {
        const bool copyBeside = presentAt(temp);
        std::optional<DbHealth> opened;
        if (!copyBeside) {
            opened = DbHealth::opens(db);
            if (opened->ok()) {
                result.later.append(db);
                continue;
            }
        }
        Recovery found;
        if (opened && opened->state == DbHealth::CannotReadNow) {
            // Reading it through now would only meet the same (a lock: another busy wait).
            found = notReadNow(db, *opened, temp, false);
        } else {
            qCInfo(qmStorage).noquote() << "reading" << db << "through before the window:"
                                        << (copyBeside ? "a temporary copy lies beside it" : "it does not open");
            found = recoverInterruptedCompaction(db, temp, now);
        }
        logRecovery(found);
        // Still to be checked: the day's check is not done until it could be read.
        if (found.health.state == DbHealth::CannotReadNow)
            result.later.append(db);
        result.recoveries.append(found);
    }
    return result;
}

std::optional<DbCompactor::Recovery> DbCompactor::checkLater(const QString& dbPath, DbInterrupt& interrupt)
{
    Recovery result;
    result.dbPath = dbPath;
    result.health = DbHealth::check(dbPath, interrupt);
    if (interrupt.interrupted())
        return std::nullopt;
    if (!result.health.ok()) {
        result.error = result.health.error;
        if (result.health.state == DbHealth::CannotReadNow) {
            // Nothing to tell of the file: the next start checks it again.
            result.status = Recovery::CannotReadNow;
        } else {
            result.status = Recovery::Unusable;
            result.message = unusableMessage(dbPath, result.health, {}, nullptr);
        }
        logRecovery(result);
    }
    return result;
}

QList<DbCompactor::Compaction> DbCompactor::compactAllOnExit(const AppPaths& paths)
{
    const QList<Compaction> results{compactOnExit(paths.mainDbPath(), paths.mainDbTempPath()),
                                    compactOnExit(paths.journalDbPath(), paths.journalDbTempPath())};
    for (const Compaction& c : results)
        logCompaction(c);
    return results;
}

} // namespace qm
