#include "settings/note_store.h"

#include "shell/common/security/scramble.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/db_failure.h"

namespace qm {

namespace {

const QString kTable = QStringLiteral("XinXiang");

} // namespace

NoteStore::NoteStore(QString mainDbPath)
    : m_dbPath(std::move(mainDbPath))
{
}

QString NoteStore::load(int note) const
{
    const DbRows rows = DataCycle(m_dbPath).findById(kTable, rowOf(note));
    if (!rows.ok() || rows.rows.isEmpty())
        return {};
    return mdScramble(rows.rows.first().value(QStringLiteral("xtext")).toString(), 1).value_or(QString());
}

QString NoteStore::save(int note, const QString& rtf) const
{
    const qint64 row = rowOf(note);
    const DbResult r = DataCycle(m_dbPath).saveByMode(
        kTable, 1, row, {{QStringLiteral("xtext"), mdScramble(rtf, 0).value_or(QString())}});
    if (!r.ok())
        return dbFailureMessage(FailedAction::Save, FailedFile::MainDatabase, m_dbPath, r.error, r.sqlError);
    if (r.rowsAffected == 0) {
        return failureMessage(FailedAction::Save,
                              FailedFile::MainDatabase,
                              m_dbPath,
                              FailureReason::own(QStringLiteral("重要资料的第%1行不存在").arg(row)));
    }
    return {};
}

} // namespace qm
