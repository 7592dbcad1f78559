#pragma once

#include "diary/journal_kinds.h"
#include "diary/journal_lines.h"
#include "shell/common/failure_text.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace qm {

class Clock;
class DataCycle;

// The journal database's two tables as the diary panel uses them: the rows it lists (only the
// fields a line shows), the keyword search over the visible text of the bodies, one row read
// whole, and the three writes of the editor. Every operation opens the file, does its work and
// closes it, and reports its outcome: `error` holds the message for the user.
class JournalStore
{
public:
    using Line = JournalLine;

    struct Lines
    {
        JournalLines lines;
        QString error;
    };

    struct Outcome
    {
        QString error; // empty when it was done
        qint64 id = 0; // the row written
        bool gone = false; // no row has the id any more (the error says it may have been deleted)
    };

    struct Row
    {
        std::optional<QSqlRecord> row; // none: no row has the id, or the read failed
        QString error;
    };

    // What the editor hands to a save. An article: title, author, category field (an id or "00")
    // and RTF; a diary entry: `author` is the weather, title and category are not stored.
    struct EditorFields
    {
        QString title;
        QString author;
        QString classField;
        QString rtf;
    };

    JournalStore(const DataCycle& journal, const Clock& clock);

    // The lines of `kind` in `sort` order, only the category `classField` when one is given. An
    // article's line is its title; a diary entry's its date "yyyy年mm月dd日".
    Lines list(JournalKind kind, const QString& classField, JournalSort sort) const;
    // The rows whose searched text holds every word (all rows for no words), read one at a time,
    // listed like list() in `sort` order: titles as they are, bodies by their visible text (a
    // diary text restored first). Only the id, the line's fields and the searched field are read.
    // It may run on any thread: each call opens its own connection there. A search that the
    // journal cycle's DbInterrupt cancels lists nothing and tells nothing (a result to drop).
    Lines search(SearchField field, const QStringList& words, JournalSort sort) const;

    // Makes the indexes the lists read their rows from, where the database lacks them (a journal
    // from before they were built in). A database that cannot be written is left as it is.
    void addListIndexes() const;
    // The statements that make those indexes; the build makes the same ones.
    static const QStringList& listIndexes();

    // The row `id` with all its fields.
    Row read(JournalKind kind, qint64 id) const;

    // Whether the diary holds an entry of `day` (its stored date "yyyymmdd"); none when the read
    // failed, with the message in `error`.
    std::optional<bool> hasDiaryOf(QDate day, QString* error) const;

    // rSaveRecord: mode 0 adds a row, any other mode writes the row `id`; an id that no row has
    // writes nothing and is told. A diary entry's date is today's, written only when it is added;
    // its text is stored scrambled. An article's time is the moment of every save.
    Outcome rSaveRecord(int mode, JournalKind kind, qint64 id, const EditorFields& fields) const;
    // The fields rSaveRecord writes for the editor's `fields` at the moment `now`.
    static QVariantMap fieldsOf(int mode, JournalKind kind, const EditorFields& fields, const QDateTime& now);
    // rDeleteRecord: deletes the row `id`; an id that no row has is told.
    Outcome rDeleteRecord(JournalKind kind, qint64 id) const;
    // rLoadEditRecord: the fields of row `id` as the editor shows them (a diary text restored, or
    // empty when it cannot be), and a diary entry's stored date in `title`.
    struct Loaded
    {
        Outcome outcome;
        EditorFields fields;
    };
    Loaded rLoadEditRecord(JournalKind kind, qint64 id) const;

    const QString& path() const;

private:
    Lines collect(JournalKind kind,
                  const QString& sql,
                  const QVariantList& binds,
                  JournalSort sort,
                  const std::optional<SearchField>& field,
                  const QStringList& words) const;
    QString failure(FailedAction action, const QString& error, const QSqlError& sqlError) const;
    QString gone(const QString& what) const;

    const DataCycle& m_journal;
    const Clock& m_clock;
};

// The table of a kind.
QString journalTable(JournalKind kind);

} // namespace qm
