#pragma once

#include "shell/common/storage/db_health.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace qm {

class AppPaths;

// Compaction of the databases the user writes, at exit, and the mending of an interrupted one
// at the next start. No path through either loses a committed row: the database file is only
// ever replaced by a complete, checked and synced copy, in one atomic rename, and a temporary
// copy is only deleted while the database beside it is healthy.
class DbCompactor
{
public:
    struct Compaction
    {
        enum Status { Compacted, SkippedMissing, Failed };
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
        };
        QString dbPath;
        Status status = NothingToDo;
        DbHealth health; // of the database as it was found
        QString keptAside; // Restored: where the unusable file now lies (empty when there was none)
        QString error; // for a log
        QString message; // for the user (title "错误"); empty when there is nothing to tell
    };

    // Compacts `dbPath` through the temporary file `tempPath` (in the same folder): a stale
    // temporary file is removed first (only when the database passes its check; otherwise both
    // are left as they are and the compaction fails), the database is copied compacted into it,
    // the copy is checked and synced, renamed over the database, and the folder is synced. A
    // missing database is skipped (a temporary file beside it is kept: it may be the only
    // copy). On any failure the database is left as it was and a temporary file this call made
    // is removed. Must run while no connection to the database is open; otherwise it fails and
    // changes nothing.
    static Compaction compactOnExit(const QString& dbPath, const QString& tempPath);

    // At start-up, for one database and its temporary file:
    // - a healthy database beside a temporary file: the file is a leftover and is removed;
    // - a missing database beside a healthy copy: the copy takes its name (nothing to tell: it
    //   is how an exit cut short between its steps looks);
    // - an unusable database (a folder, empty, no database, damaged) beside a healthy copy: the
    //   unusable file is kept aside in the same folder as "<name>.damaged-<yyyyMMdd-HHmmss>"
    //   (`now`; never over an existing file), the copy takes its name, and the user is told;
    // - a database missing or unusable with no healthy copy: nothing changes, the user is told.
    // Only the quick check runs, so it stays cheap on the program's small databases.
    static Recovery recoverInterruptedCompaction(const QString& dbPath,
                                                 const QString& tempPath,
                                                 const QDateTime& now = QDateTime::currentDateTime());

    // The program's two databases the user writes (main, then journal), as the start routine
    // and the exit routine run them.
    static QList<Recovery> recoverAtStart(const AppPaths& paths, const QDateTime& now = QDateTime::currentDateTime());
    static QList<Compaction> compactAllOnExit(const AppPaths& paths);
};

} // namespace qm
