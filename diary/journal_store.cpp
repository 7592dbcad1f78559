#include "diary/journal_store.h"

#include "platform/clock.h"
#include "shell/common/dates/day_digits.h"
#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/data_cycle.h"
#include "shell/common/storage/db_failure.h"
#include "shell/common/storage/list_indexes.h"
#include "shell/common/text/gb_text.h"
#include "shell/common/text/search_words.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace qm {

namespace {

QString field(const QSqlRecord& row, const char* name)
{
    return row.value(QLatin1String(name)).toString();
}

// A line with what orders it: the numeric value of a date or time, or a title's collation key.
struct Ordered
{
    JournalStore::Line line;
    qint64 number = 0;
    QString title;
};

// The visible text a search tests.
QString searchedText(SearchField searched, const QSqlRecord& row)
{
    switch (searched) {
    case SearchField::Title:
        return field(row, "wtitle");
    case SearchField::Body:
        return rich_text::plainText(field(row, "wtext"));
    case SearchField::Diary: {
        const QString stored = field(row, "dtext");
        if (stored.isEmpty())
            return {};
        return rich_text::plainText(mdScramble(stored, 1).value_or(QString()));
    }
    }
    return {};
}

void sortLines(QList<Ordered>& rows, JournalKind kind, JournalSort sort)
{
    if (kind == JournalKind::Article && sort == JournalSort::ByTitle) {
        // Titles in the order a Chinese reader expects (pinyin, Latin letters by the alphabet),
        // equal titles by id.
        QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
        collator.setNumericMode(true);
        QList<QCollatorSortKey> keys;
        keys.reserve(rows.size());
        for (const Ordered& row : std::as_const(rows))
            keys.append(collator.sortKey(row.title));
        QList<qsizetype> order(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            const int c = keys.at(a).compare(keys.at(b));
            return c != 0 ? c < 0 : rows.at(a).line.id < rows.at(b).line.id;
        });
        QList<Ordered> sorted;
        sorted.reserve(rows.size());
        for (const qsizetype i : order)
            sorted.append(rows.at(i));
        rows = std::move(sorted);
        return;
    }
    // Dates and times by their numeric value; equal ones by id in the same direction.
    const bool ascending = sort == JournalSort::ByTitle;
    std::stable_sort(rows.begin(), rows.end(), [ascending](const Ordered& a, const Ordered& b) {
        if (a.number != b.number)
            return ascending ? a.number < b.number : a.number > b.number;
        return ascending ? a.line.id < b.line.id : a.line.id > b.line.id;
    });
}

} // namespace

QString journalTable(JournalKind kind)
{
    return kind == JournalKind::Diary ? QStringLiteral("Diary") : QStringLiteral("Article");
}

JournalStore::JournalStore(const DataCycle& journal, const Clock& clock)
    : m_journal(journal)
    , m_clock(clock)
{
}

const QString& JournalStore::path() const
{
    return m_journal.path();
}

JournalStore::Lines JournalStore::list(JournalKind kind, const QString& classField, JournalSort sort) const
{
    if (kind == JournalKind::Diary)
        return collect(kind, QStringLiteral("SELECT id, ddate FROM Diary"), {}, sort, std::nullopt, {});
    if (classField.isEmpty())
        return collect(kind, QStringLiteral("SELECT id, wtitle, wtime FROM Article"), {}, sort, std::nullopt, {});
    return collect(kind,
                   QStringLiteral("SELECT id, wtitle, wtime FROM Article WHERE wclass = ?"),
                   {classField},
                   sort,
                   std::nullopt,
                   {});
}

JournalStore::Lines JournalStore::search(SearchField searched,
                                         const QStringList& words,
                                         JournalSort sort,
                                         const std::atomic_bool* stop) const
{
    switch (searched) {
    case SearchField::Title:
        return collect(JournalKind::Article,
                       QStringLiteral("SELECT id, wtitle, wtime FROM Article"),
                       {},
                       sort,
                       searched,
                       words,
                       stop);
    case SearchField::Body:
        return collect(JournalKind::Article,
                       QStringLiteral("SELECT id, wtitle, wtime, wtext FROM Article"),
                       {},
                       sort,
                       searched,
                       words,
                       stop);
    case SearchField::Diary:
        return collect(
            JournalKind::Diary, QStringLiteral("SELECT id, ddate, dtext FROM Diary"), {}, sort, searched, words, stop);
    }
    return {};
}

JournalStore::Lines JournalStore::collect(JournalKind kind,
                                          const QString& sql,
                                          const QVariantList& binds,
                                          JournalSort sort,
                                          const std::optional<SearchField>& searched,
                                          const QStringList& words,
                                          const std::atomic_bool* stop) const
{
    QList<Ordered> rows;
    qint64 seen = 0;
    const DbResult read = m_journal.forEachRow(sql, binds, [&](const QSqlRecord& row) {
        // A search to be dropped looks at its flag once per batch of rows.
        if (stop && ++seen % 32 == 0 && stop->load(std::memory_order_relaxed))
            return false;
        if (searched && !words.isEmpty() && !containsAllWords(searchedText(*searched, row), words))
            return true;
        Ordered o;
        o.line.id = row.value(0).toLongLong();
        if (kind == JournalKind::Diary) {
            const QString date = field(row, "ddate");
            o.line.text = dayLineOf(date);
            o.number = textAsNumber(date);
        } else {
            o.line.text = field(row, "wtitle");
            o.title = o.line.text;
            o.number = textAsNumber(field(row, "wtime"));
        }
        rows.append(std::move(o));
        return true;
    });
    Lines result;
    if (!read.ok()) {
        result.error = failure(FailedAction::Read, read.error, read.sqlError);
        return result;
    }
    sortLines(rows, kind, sort);
    result.lines.reserve(rows.size());
    for (Ordered& row : rows)
        result.lines.append(std::move(row.line));
    return result;
}

const QStringList& JournalStore::listIndexes()
{
    // Each list query finds its columns in an index (the id comes with every index), so a list
    // never walks the rows' records, where the long texts are.
    static const QStringList statements{
        QStringLiteral("CREATE INDEX IF NOT EXISTS DiaryList ON Diary (ddate)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS ArticleList ON Article (wclass, wtitle, wtime)"),
    };
    return statements;
}

void JournalStore::addListIndexes() const
{
    addMissingIndexes(m_journal, listIndexes());
}

JournalStore::Row JournalStore::read(JournalKind kind, qint64 id) const
{
    const DbRows rows = m_journal.findById(journalTable(kind), id);
    Row result;
    if (!rows.ok())
        result.error = failure(FailedAction::Read, rows.error, rows.sqlError);
    else if (!rows.rows.isEmpty())
        result.row = rows.rows.first();
    return result;
}

QVariantMap JournalStore::fieldsOf(int mode, JournalKind kind, const EditorFields& fields, const QDateTime& now)
{
    QVariantMap values;
    if (kind == JournalKind::Article) {
        values.insert(QStringLiteral("wtitle"), fields.title);
        values.insert(QStringLiteral("wzuozhe"), fields.author);
        values.insert(QStringLiteral("wclass"), fields.classField);
        values.insert(QStringLiteral("wtext"), fields.rtf);
        values.insert(QStringLiteral("wtime"), digitsOfDay(now.date()) + now.time().toString(QStringLiteral("HHmm")));
    } else {
        if (mode == 0)
            values.insert(QStringLiteral("ddate"), digitsOfDay(now.date()));
        values.insert(QStringLiteral("dtianqi"), fields.author);
        values.insert(QStringLiteral("dtext"), mdScramble(fields.rtf, 0).value_or(QString()));
    }
    return values;
}

JournalStore::Outcome JournalStore::rSaveRecord(int mode, JournalKind kind, qint64 id, const EditorFields& fields) const
{
    const DbResult saved =
        m_journal.saveByMode(journalTable(kind), mode, id, fieldsOf(mode, kind, fields, m_clock.now()));
    Outcome outcome;
    if (!saved.ok()) {
        outcome.error = failure(FailedAction::Save, saved.error, saved.sqlError);
    } else if (saved.rowsAffected == 0) {
        outcome.error = gone(QStringLiteral("保存"));
        outcome.gone = true;
    } else {
        outcome.id = saved.id;
    }
    return outcome;
}

JournalStore::Outcome JournalStore::rDeleteRecord(JournalKind kind, qint64 id) const
{
    const DbResult deleted = m_journal.deleteById(journalTable(kind), id);
    Outcome outcome;
    if (!deleted.ok()) {
        outcome.error = failure(FailedAction::Save, deleted.error, deleted.sqlError);
    } else if (deleted.rowsAffected == 0) {
        outcome.error = gone(QStringLiteral("删除"));
        outcome.gone = true;
    } else {
        outcome.id = id;
    }
    return outcome;
}

JournalStore::Loaded JournalStore::rLoadEditRecord(JournalKind kind, qint64 id) const
{
    Loaded loaded;
    const Row found = read(kind, id);
    if (!found.error.isEmpty()) {
        loaded.outcome.error = found.error;
        return loaded;
    }
    if (!found.row) {
        loaded.outcome.error = gone(QStringLiteral("打开"));
        loaded.outcome.gone = true;
        return loaded;
    }
    const QSqlRecord& row = *found.row;
    loaded.outcome.id = id;
    if (kind == JournalKind::Article) {
        loaded.fields.title = field(row, "wtitle");
        loaded.fields.author = field(row, "wzuozhe");
        loaded.fields.classField = field(row, "wclass");
        loaded.fields.rtf = field(row, "wtext");
    } else {
        loaded.fields.title = field(row, "ddate");
        loaded.fields.author = field(row, "dtianqi");
        const QString stored = field(row, "dtext");
        if (!stored.isEmpty())
            loaded.fields.rtf = mdScramble(stored, 1).value_or(QString());
    }
    return loaded;
}

std::optional<bool> JournalStore::hasDiaryOf(QDate day, QString* error) const
{
    const DbRows found =
        m_journal.query(QStringLiteral("SELECT id FROM Diary WHERE ddate = ? LIMIT 1"), {digitsOfDay(day)});
    if (!found.ok()) {
        *error = failure(FailedAction::Read, found.error, found.sqlError);
        return std::nullopt;
    }
    return !found.rows.isEmpty();
}

QString JournalStore::failure(FailedAction action, const QString& error, const QSqlError& sqlError) const
{
    return dbFailureMessage(action, FailedFile::JournalDatabase, m_journal.path(), error, sqlError);
}

QString JournalStore::gone(const QString& what) const
{
    return QStringLiteral("无法%1这一篇：它已不在%2“%3”中，可能已被删除")
        .arg(what, failedFileName(FailedFile::JournalDatabase), QDir::toNativeSeparators(m_journal.path()));
}

} // namespace qm
