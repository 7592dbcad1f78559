#pragma once

#include <QLoggingCategory>

namespace qm {

// The settings file, the databases, the play list and the pictures read: failed reads and writes
// (also those the user is told of, with the system's own words), the exit's compaction and the
// start's recovery, written to standard error under "qm.storage".
// Paths and reasons only: nothing logged here holds a password or a note's text.
Q_DECLARE_LOGGING_CATEGORY(qmStorage)

} // namespace qm
