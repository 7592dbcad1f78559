#include "contacts/contact_store.h"

#include "platform/clock.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/db_failure.h"
#include "shell/common/text/gb_text.h"

#include <QSqlRecord>

namespace qm::contacts {

namespace {

const QString kTable = QStringLiteral("Tongxun");

// The text boxes and their fields, in the order of the editor's boxes.
const std::array<QString, 8> kTextFields{QStringLiteral("tname"),
                                         QStringLiteral("tmobel"),
                                         QStringLiteral("tqq"),
                                         QStringLiteral("tcity"),
                                         QStringLiteral("tdanwei"),
                                         QStringLiteral("tmail"),
                                         QStringLiteral("tsr"),
                                         QStringLiteral("tinfo")};

// Position `p` of a list of `count` entries, or nothing chosen when out of range.
int chosenIn(qint64 p, qsizetype count)
{
    return p >= 0 && p < count ? int(p) : -1;
}

// Why a contact that was listed cannot be loaded, saved or deleted any more.
FailureReason contactGone()
{
    return FailureReason::own(QStringLiteral("该联系人已不存在"));
}

} // namespace

ContactStore::ContactStore(const DataCycle& mainDb, const Clock& clock)
    : m_db(mainDb)
    , m_clock(clock)
{
}

QString ContactStore::table()
{
    return kTable;
}

QVariantMap ContactStore::fieldsOf(const EditorValues& v, const QStringList& groupIds, QDate today)
{
    using E = EditorValues;
    const int group = v.chosen[E::Group];
    const int ethnic = v.chosen[E::Ethnic];
    QVariantMap f;
    for (int i = 0; i < 8; ++i)
        f.insert(kTextFields[i], v.texts[i]);
    f.insert(QStringLiteral("tclass"),
             group >= 0 && group < groupIds.size() ? groupIds.at(group) : QStringLiteral("0"));
    f.insert(QStringLiteral("tsex"), QString::number(v.chosen[E::Sex] + 1));
    f.insert(QStringLiteral("tminzhu"), ethnic >= 0 ? ethnicEntries().value(ethnic) : QString());
    f.insert(QStringLiteral("tsrtx"), QString::number(v.chosen[E::Reminder]));
    f.insert(QStringLiteral("tfunfo"), QString::number(v.chosen[E::Marital]));
    f.insert(QStringLiteral("tphoto"), v.photo);
    f.insert(QStringLiteral("tdate"), today.toString(QStringLiteral("yyyyMMdd")));
    return f;
}

EditorValues ContactStore::valuesOf(const QSqlRecord& row, const QStringList& groupIds)
{
    using E = EditorValues;
    EditorValues v;
    const auto field = [&row](const QString& name) { return row.value(name).toString(); };
    for (int i = 0; i < 8; ++i)
        v.texts[i] = field(kTextFields[i]);
    if (const QString group = field(QStringLiteral("tclass")); !group.isEmpty())
        v.chosen[E::Group] = int(groupIds.indexOf(group));
    if (const QString sex = field(QStringLiteral("tsex")); !sex.isEmpty())
        v.chosen[E::Sex] = chosenIn(textAsNumber(sex) - 1, sexEntries().size());
    if (const QString ethnic = field(QStringLiteral("tminzhu")); !ethnic.isEmpty())
        v.chosen[E::Ethnic] = int(ethnicEntries().indexOf(ethnic));
    if (const QString reminder = field(QStringLiteral("tsrtx")); !reminder.isEmpty())
        v.chosen[E::Reminder] = chosenIn(textAsNumber(reminder), reminderEntries().size());
    if (const QString marital = field(QStringLiteral("tfunfo")); !marital.isEmpty())
        v.chosen[E::Marital] = chosenIn(textAsNumber(marital), maritalEntries().size());
    v.photo = field(QStringLiteral("tphoto"));
    return v;
}

QString ContactStore::failureText(FailedAction action, const FailureReason& reason) const
{
    return failureMessage(action, FailedFile::MainDatabase, m_db.path(), reason);
}

QString ContactStore::failureText(FailedAction action, const QString& error, const QSqlError& sqlError) const
{
    return dbFailureMessage(action, FailedFile::MainDatabase, m_db.path(), error, sqlError);
}

ContactStore::Loaded ContactStore::loadEditor(qint64 id, const QStringList& groupIds) const
{
    Loaded loaded;
    const DbRows rows = m_db.findById(kTable, id);
    if (!rows.ok()) {
        loaded.failure = failureText(FailedAction::Read, rows.error, rows.sqlError);
    } else if (rows.rows.isEmpty()) {
        loaded.failure = failureText(FailedAction::Read, contactGone());
    } else {
        loaded.values = valuesOf(rows.rows.first(), groupIds);
    }
    return loaded;
}

ContactStore::Outcome
ContactStore::saveContact(int mode, qint64 id, const EditorValues& values, const QStringList& groupIds) const
{
    Outcome outcome;
    const DbResult r = m_db.saveByMode(kTable, mode, id, fieldsOf(values, groupIds, m_clock.today()));
    if (!r.ok())
        outcome.failure = failureText(FailedAction::Save, r.error, r.sqlError);
    else if (r.rowsAffected == 0)
        outcome.failure = failureText(FailedAction::Save, contactGone());
    else
        outcome.id = r.id;
    return outcome;
}

ContactStore::Outcome ContactStore::deleteContact(qint64 id) const
{
    Outcome outcome;
    const DbResult r = m_db.deleteById(kTable, id);
    if (!r.ok())
        outcome.failure = failureText(FailedAction::Save, r.error, r.sqlError);
    else if (r.rowsAffected == 0)
        outcome.failure = failureText(FailedAction::Save, contactGone());
    else
        outcome.id = id;
    return outcome;
}

} // namespace qm::contacts
