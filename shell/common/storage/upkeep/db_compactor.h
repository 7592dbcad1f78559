#pragma once

#include "shell/common/storage/upkeep/db_health.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

class AppPaths;
class DbInterrupt;

// Compaction of the databases the user writes, at exit, and the mending of an interrupted one
// at the next start. No path through either loses a committed row: the database file is only
// ever replaced by a complete, checked and synced copy, in one atomic rename, and a temporary
// copy is only deleted while the database beside it is healthy.
class DbCompactor
{
public:
    struct Compaction
    {
        enum Status {
            Compacted,
            NothingToGain, // too little free space to be worth a rewrite: left as it is
            SkippedMissing,
            Failed,
        };
        QString dbPath;
        Status status = Failed;
        QString error; // for a log; may be set even when compacted (the folder was not synced)
    };

    struct Recovery
    {
        enum Status {
            NothingToDo, // a healthy database and no temporary file
            Restored, // the database was missing or unusable; its healthy temporary copy took its name
            StaleTempRemoved, // a leftover copy beside a healthy database was removed
            Unusable, // the database is missing or unusable and has no healthy copy; nothing changed
            LeftAlone, // a step could not be done (a rename or removal failed); nothing was lost
            // The database cannot be read now (DbHealth::CannotReadNow: busy, locked, not to be
            // opened …), or it is unusable and its copy cannot be read now: nothing changed, and the
            // next start decides again.
            CannotReadNow,
        };
        QString dbPath;
        Status status = NothingToDo;
        DbHealth health; // of the database as it was found
        QString keptAside; // Restored: where the unusable file now lies (empty when there was none)
        QString error; // for a log
        QString message; // for the user (title "错误"); empty when there is nothing to tell
    };

    // Compacts `dbPath` through the temporary file `tempPath` (in the same folder) when its free
    // pages are worth giving back (worthCompacting): a stale temporary file is removed first, with
    // the journal SQLite may have left beside it (only when the database passes its check; otherwise both are left as
    // they are and the compaction fails), the database is copied compacted into it, the copy is checked and synced,
    // renamed over the database, and the folder is synced. A database with too little free space is left as it is. A
    // missing database is skipped (a temporary file beside it is kept: it may be the only copy). On any failure the
    // database is left as it was and a temporary file this call made is removed, with its journal. Must run while no
    // connection to the database is open; otherwise it fails and changes nothing.
    static Compaction compactOnExit(const QString& dbPath, const QString& tempPath);

    // Whether a database of `pages` pages, `freePages` of them free, is worth rewriting: its free
    // pages are at least a tenth of it. The share, not the amount: a rewrite costs the whole
    // file, so a large file with a little free space is left as it is.
    static bool worthCompacting(qint64 pages, qint64 freePages);

    // At start-up, for one database and its temporary file:
    // - a healthy database beside a temporary file: the file is a leftover and is removed, with
    //   the journal (or write-ahead log) SQLite may have left beside it;
    // - a missing database beside a healthy copy: the copy takes its name (nothing to tell: it
    //   is how an exit cut short between its steps looks);
    // - an unusable database (a folder, empty, no database, damaged) beside a healthy copy: the
    //   unusable file is kept aside in the same folder as "<name>.damaged-<yyyyMMdd-HHmmss>"
    //   (`now`; never over an existing file), the copy takes its name, and the user is told;
    // - a database missing or unusable with no healthy copy: nothing changes, the user is told;
    // - a database that cannot be read now (locked by another program, its path too long …), or
    //   an unusable one whose copy cannot be read now: nothing changes (the copy is not even read),
    //   and the user is told why and that the next start checks again.
    // It reads the database through (the quick check), so the start runs it only where there is
    // reason to doubt the file (checkAtStart).
    static Recovery recoverInterruptedCompaction(const QString& dbPath,
                                                 const QString& tempPath,
                                                 const QDateTime& now = QDateTime::currentDateTime());

    // What the start found of the program's two databases the user writes (main, then journal).
    struct StartCheck
    {
        QList<Recovery> recoveries; // of the databases checked before the first paint
        // Checked after the first paint: databases with no reason for doubt, and those that could
        // not be read now (told at start; the day's check is done only once they could be read).
        QStringList later;
    };

    // The start-up check, however the last run ended. A database is read through now
    // (recoverInterruptedCompaction) only where there is reason to doubt it: a temporary copy (or
    // a link) lies beside it, or the file does not open as a database with tables. Every other
    // database is only opened, and left for checkLater(): an end that skipped the exit (a kill, a
    // logout, a crash) leaves nothing else to doubt, since every write is a transaction SQLite
    // rolls back from its journal at the next open, and an exit cut short during its compaction
    // leaves the temporary copy beside the database. A database that could not be opened for now
    // (DbHealth::CannotReadNow) is told from that open, without reading it again.
    static StartCheck checkAtStart(const AppPaths& paths, const QDateTime& now = QDateTime::currentDateTime());
    // The quick check of a database the start had no reason to doubt, run off the GUI thread
    // while the user goes on: it changes nothing; a database that fails is Unusable with its
    // message; one that cannot be read now is CannotReadNow without a message (the next start
    // checks it again). None when `interrupt` ended it first.
    static std::optional<Recovery> checkLater(const QString& dbPath, DbInterrupt& interrupt);

    // The exit's compaction of both databases.
    static QList<Compaction> compactAllOnExit(const AppPaths& paths);
};

} // namespace qm
