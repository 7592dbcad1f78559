#include "diary/journal_store.h"

#include "platform/clock.h"
#include "shell/common/dates/day_digits.h"
#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/db_failure.h"
#include "shell/common/storage/database/list_indexes.h"
#include "shell/common/text/gb_text.h"
#include "shell/common/text/search_words.h"
#include "shell/common/text/text_order.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <vector>

namespace qm {

namespace {

QString field(const QSqlRecord& row, const char* name)
{
    return row.value(QLatin1String(name)).toString();
}

// A listed row with what orders it: the numeric value of its date or time, or (for titles) its
// position among the collation keys. The line's text is made once the order is known.
struct Ordered
{
    qint64 number = 0;
    qint64 id = 0;
    qsizetype row = 0; // position of its text among the texts read
};

// The numeric value of a short text (a date or a time) as the database holds it.
qint64 numberOf(QByteArrayView utf8)
{
    std::array<char16_t, 32> units{};
    if (utf8.size() <= qsizetype(units.size())) {
        bool ascii = true;
        for (qsizetype i = 0; i < utf8.size() && ascii; ++i) {
            ascii = static_cast<unsigned char>(utf8[i]) < 0x80;
            units[std::size_t(i)] = char16_t(static_cast<unsigned char>(utf8[i]));
        }
        if (ascii)
            return textAsNumber(QStringView(units.data(), utf8.size()));
    }
    return textAsNumber(QString::fromUtf8(utf8));
}

// The visible text a search tests, from its column in the search's query (search()); `stored`
// is room for the column's text, kept from row to row.
QString searchedText(SearchField searched, const DbRow& row, QString& stored)
{
    switch (searched) {
    case SearchField::Title:
        return row.text(1);
    case SearchField::Body:
        row.textInto(3, stored);
        return rich_text::plainText(stored);
    case SearchField::Diary:
        row.textInto(2, stored);
        if (stored.isEmpty())
            return {};
        return rich_text::plainText(mdScramble(stored, 1).value_or(QString()));
    }
    return {};
}

void sortLines(std::vector<Ordered>& rows, const JournalLines& read, JournalKind kind, JournalSort sort)
{
    if (kind == JournalKind::Article && sort == JournalSort::ByTitle) {
        // Titles in the order the program lists texts in (pinyin, Latin letters by the alphabet),
        // equal titles by id.
        const std::vector<qsizetype> order = textOrder(
            qsizetype(rows.size()),
            [&](qsizetype i) { return read.text(rows[std::size_t(i)].row); },
            [&](qsizetype i) { return rows[std::size_t(i)].id; });
        std::vector<Ordered> sorted;
        sorted.reserve(rows.size());
        for (const qsizetype i : order)
            sorted.push_back(rows[std::size_t(i)]);
        rows = std::move(sorted);
        return;
    }
    // Dates and times by their numeric value; equal ones by id in the same direction.
    const bool ascending = sort == JournalSort::ByTitle;
    std::sort(rows.begin(), rows.end(), [ascending](const Ordered& a, const Ordered& b) {
        if (a.number != b.number)
            return ascending ? a.number < b.number : a.number > b.number;
        return ascending ? a.id < b.id : a.id > b.id;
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

JournalStore::Lines JournalStore::search(SearchField searched, const QStringList& words, JournalSort sort) const
{
    switch (searched) {
    case SearchField::Title:
        return collect(
            JournalKind::Article, QStringLiteral("SELECT id, wtitle, wtime FROM Article"), {}, sort, searched, words);
    case SearchField::Body:
        return collect(JournalKind::Article,
                       QStringLiteral("SELECT id, wtitle, wtime, wtext FROM Article"),
                       {},
                       sort,
                       searched,
                       words);
    case SearchField::Diary:
        return collect(
            JournalKind::Diary, QStringLiteral("SELECT id, ddate, dtext FROM Diary"), {}, sort, searched, words);
    }
    return {};
}

JournalStore::Lines JournalStore::collect(JournalKind kind,
                                          const QString& sql,
                                          const QVariantList& binds,
                                          JournalSort sort,
                                          const std::optional<SearchField>& searched,
                                          const QStringList& words) const
{
    // Every query reads the id, the line's field (the date, or the title and the time), then the
    // searched field where it is not one of them.
    std::vector<Ordered> rows;
    JournalLines read; // the line fields as they are stored, in the order read
    QString stored; // the searched text of the row at hand
    const DbResult done = m_journal.forEachRow(sql, binds, [&](const DbRow& row) {
        if (searched && !words.isEmpty() && !containsAllWords(searchedText(*searched, row, stored), words))
            return true;
        Ordered o;
        o.id = row.integer(0);
        o.row = read.size();
        o.number = numberOf(row.utf8(kind == JournalKind::Diary ? 1 : 2));
        read.appendUtf8(o.id, row.utf8(1));
        rows.push_back(o);
        return true;
    });
    Lines result;
    if (done.cancelled)
        return result;
    if (!done.ok()) {
        result.error = failure(FailedAction::Read, done.error, done.sqlError);
        return result;
    }
    sortLines(rows, read, kind, sort);
    result.lines.reserve(qsizetype(rows.size()), qsizetype(rows.size()) * (kind == JournalKind::Diary ? 11 : 16));
    for (const Ordered& o : rows) {
        const QStringView text = read.text(o.row);
        if (kind == JournalKind::Diary)
            result.lines.append(o.id, dayLineOf(text));
        else
            result.lines.append(o.id, text);
    }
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
