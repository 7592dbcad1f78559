#pragma once

#include <QString>

namespace qm {

// Compaction of the databases the user writes, at exit, and the mending of an interrupted one
// at the next start. No path through either loses a committed row: the database file is only
// ever replaced by a complete, checked and synced copy, in one atomic rename.
class DbCompactor
{
public:
    struct Compaction
    {
        enum Status { Compacted, SkippedMissing, Failed };
        Status status = Failed;
        QString error;
    };

    struct Recovery
    {
        enum Status {
            NothingToDo, // no temporary file
            Restored, // the database was missing; its temporary copy took its name
            StaleTempRemoved, // a leftover copy beside a healthy database was removed
            LeftAlone, // the files could not be judged safe to touch; nothing changed
        };
        Status status = NothingToDo;
        QString error;
    };

    // Compacts `dbPath` through the temporary file `tempPath` (in the same folder): a stale
    // temporary file is removed first, the database is copied compacted into it, the copy is
    // checked and synced, renamed over the database, and the folder is synced. A missing
    // database is skipped (a temporary file beside it is kept: it may be the only copy). On
    // any failure the database is left as it was and the temporary file is removed. Must run
    // while no connection to the database is open; otherwise it fails and changes nothing.
    static Compaction compactOnExit(const QString& dbPath, const QString& tempPath);

    // At start-up: a database missing beside its temporary file is restored from that file
    // (when the file is a healthy database); a temporary file beside a healthy database is a
    // leftover and is removed. A damaged database or copy is left alone for the user.
    static Recovery recoverInterruptedCompaction(const QString& dbPath, const QString& tempPath);
};

} // namespace qm
