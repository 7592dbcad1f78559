#pragma once

#include "contacts/editor_values.h"
#include "shell/common/failure_text.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QSqlError;
class QSqlRecord;

namespace qm {

class Clock;
class DataCycle;

namespace contacts {

// The only writer of the table `Tongxun`: loads a contact into the editor's values, saves the
// editor's values as a new or an existing contact, deletes a contact. Each call is one database
// cycle and touches only the row whose id it was given.
//
// `groupIds` are the ids (as text) of the groups editor list 0 offers, in its order: editor
// position p is the group `groupIds[p]`.
class ContactStore
{
public:
    // What a call did: `failure` is the text of the box to show ("错误"), empty on success.
    struct Outcome
    {
        QString failure;
        qint64 id = 0; // the contact written
        bool ok() const { return failure.isEmpty(); }
    };
    struct Loaded
    {
        EditorValues values;
        QString failure;
        bool ok() const { return failure.isEmpty(); }
    };

    // The references must outlive the store.
    ContactStore(const DataCycle& mainDb, const Clock& clock);

    // The editor's values for contact `id`: empty fields change nothing, texts as stored, codes by
    // their numeric value; a code out of range, an ethnic text that is no entry or a group that is
    // not offered chooses nothing. A contact that is gone or a database that cannot be read is a
    // failure.
    Loaded loadEditor(qint64 id, const QStringList& groupIds) const;
    // Mode 0 adds a contact, any other mode rewrites contact `id` (a contact that is gone is a
    // failure and nothing is written). `tdate` is today.
    Outcome saveContact(int mode, qint64 id, const EditorValues& values, const QStringList& groupIds) const;
    // Deletes contact `id`; a contact that is gone is a failure.
    Outcome deleteContact(qint64 id) const;

    // The table the store writes.
    static QString table();
    // The 15 stored fields of the editor's values (all but `id`).
    static QVariantMap fieldsOf(const EditorValues& values, const QStringList& groupIds, QDate today);
    // The editor's values of a stored row.
    static EditorValues valuesOf(const QSqlRecord& row, const QStringList& groupIds);

private:
    QString failureText(FailedAction action, const FailureReason& reason) const;
    QString failureText(FailedAction action, const QString& error, const QSqlError& sqlError) const;

    const DataCycle& m_db;
    const Clock& m_clock;
};

} // namespace contacts
} // namespace qm
