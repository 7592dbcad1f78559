#pragma once

#include <QStringList>

namespace qm {

class DataCycle;

// Runs the `CREATE INDEX IF NOT EXISTS` statements whose index the database lacks, in one cycle.
// A database made by this build has them all and is only read; one that cannot be written keeps
// working without them (slower lists), which is logged, not told. Returns whether every index is
// there afterwards.
bool addMissingIndexes(const DataCycle& db, const QStringList& statements);

// The name of the index a `CREATE INDEX IF NOT EXISTS <name> ON ...` statement makes.
QString indexName(const QString& statement);

} // namespace qm
