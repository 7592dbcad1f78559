#include "contacts/contact_book.h"

#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/data_group_ref.h"
#include "shell/common/storage/database/db_failure.h"
#include "shell/common/storage/database/list_indexes.h"
#include "shell/common/text/search_words.h"
#include "shell/common/text/text_order.h"

namespace qm::contacts {

namespace {

const QString kAll = QStringLiteral("*全部列表*");
const QString kSearchResults = QStringLiteral("*搜索结果*");

// The field each search choice searches, in the order of searchFieldNames().
const std::array<QString, 6> kSearchFields{QStringLiteral("tname"),
                                           QStringLiteral("tmobel"),
                                           QStringLiteral("tqq"),
                                           QStringLiteral("tcity"),
                                           QStringLiteral("tdanwei"),
                                           QStringLiteral("tinfo")};

QByteArrayView sexText(QByteArrayView code)
{
    if (code == "1")
        return "男";
    if (code == "2")
        return "女";
    return "另类";
}

QString readFailure(const DataCycle& db, const QString& error, const QSqlError& sqlError = {})
{
    return dbFailureMessage(FailedAction::Read, FailedFile::MainDatabase, db.path(), error, sqlError);
}

QByteArrayView utf8(QUtf8StringView text)
{
    return QByteArrayView(text.data(), text.size());
}

// The fields a list line and a table row show, in the order of the query below.
constexpr int kListedFields = 6; // id, tname, tsex, tmobel, tqq, tcity

// The contacts the query finds (those whose `searched` column holds every word, when `words` are
// given), in name order, equal names by id.
ContactBook::Loaded readContacts(const DataCycle& db,
                                 const QString& where,
                                 const QVariantList& binds,
                                 const QString& searchedField,
                                 const QStringList& words)
{
    QString sql = QStringLiteral("SELECT id, tname, tsex, tmobel, tqq, tcity");
    int searched = -1;
    if (!searchedField.isEmpty()) {
        // A field the list shows is read once; another one as a seventh column.
        const QStringList listed{QStringLiteral("tname"),
                                 QStringLiteral("tsex"),
                                 QStringLiteral("tmobel"),
                                 QStringLiteral("tqq"),
                                 QStringLiteral("tcity")};
        searched = int(listed.indexOf(searchedField)) + 1;
        if (searched == 0) {
            sql += QStringLiteral(", ") + searchedField;
            searched = kListedFields;
        }
    }
    sql += QStringLiteral(" FROM Tongxun");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;

    AsciiCaseWords matcher(words);
    ContactList read;
    const DbResult result = db.forEachRow(sql, binds, [&](const DbRow& r) {
        // A missing field (NULL) is the empty text, which holds no word.
        if (searched > 0 && !matcher.foundIn(r.text(searched)))
            return true;
        read.beginRow(r.integer(0));
        read.addCellUtf8(r.utf8(1));
        read.addCellUtf8(sexText(r.utf8(2)));
        for (int field = 3; field < kListedFields; ++field)
            read.addCellUtf8(r.utf8(field));
        return true;
    });
    ContactBook::Loaded loaded;
    if (result.cancelled)
        return loaded;
    if (!result.ok()) {
        loaded.failure = readFailure(db, result.error, result.sqlError);
        return loaded;
    }
    // The rows come in the index's order (by group, then by the bytes of the name): the list's
    // order is the names' collation, equal names by id.
    const std::vector<qsizetype> order = utf8TextOrder(
        read.size(), [&read](qsizetype i) { return utf8(read.name(i)); }, [&read](qsizetype i) { return read.id(i); });
    read.reorder(order);
    loaded.contacts = std::move(read);
    return loaded;
}

} // namespace

ContactBook::ContactBook(const DataCycle& mainDb)
    : m_db(mainDb)
    , m_filterTexts{kAll}
    , m_filterIds{QStringLiteral("0")}
{
}

const QStringList& ContactBook::searchFieldNames()
{
    static const QStringList names{QStringLiteral("姓名"),
                                   QStringLiteral("联系电话"),
                                   QStringLiteral("QQ/MSN"),
                                   QStringLiteral("所在城市"),
                                   QStringLiteral("工作单位"),
                                   QStringLiteral("备注信息")};
    return names;
}

const QStringList& ContactBook::columnHeaders()
{
    static const QStringList headers{QStringLiteral("姓名"),
                                     QStringLiteral("性别"),
                                     QStringLiteral("联系电话"),
                                     QStringLiteral("QQ/MSN"),
                                     QStringLiteral("所在地")};
    return headers;
}

const std::array<int, ContactBook::ColumnCount>& ContactBook::columnWidths()
{
    static constexpr std::array<int, ColumnCount> widths{72, 44, 102, 102, 100};
    return widths;
}

QString ContactBook::loadGroups()
{
    QString error;
    QSqlError sqlError;
    const GroupRef groups = GroupRef::load(m_db, QStringLiteral("2"), &error, &sqlError);
    m_filterTexts = {kAll};
    m_filterIds = {QStringLiteral("0")};
    for (const GroupRef::Group& g : groups.groups()) {
        m_filterTexts.append(g.name);
        m_filterIds.append(GroupRef::fieldFor(g.id));
    }
    m_filterIndex = 0;
    if (m_state == FilterState::Group)
        m_state = FilterState::All;
    // One message for the action: the contacts' failure, else the groups'.
    const QString contacts = loadContacts({}, {});
    if (contacts.isEmpty() && !error.isEmpty())
        return readFailure(m_db, error, sqlError);
    return contacts;
}

QString ContactBook::reset()
{
    m_state = FilterState::All;
    return loadGroups();
}

QString ContactBook::chooseGroup(int index)
{
    if (index < 0 || index >= m_filterIds.size() || m_state == FilterState::Search)
        return {};
    m_filterIndex = index;
    m_state = index == 0 ? FilterState::All : FilterState::Group;
    if (index == 0)
        return loadContacts({}, {});
    return loadContacts(QStringLiteral("tclass = ?"), {m_filterIds.at(index)});
}

std::optional<ContactBook::SearchTerms> ContactBook::searchTerms(int field, const QString& text)
{
    SearchTerms terms;
    terms.words = searchWords(text);
    if (terms.words.isEmpty())
        return std::nullopt;
    terms.field = qBound(0, field, int(kSearchFields.size()) - 1);
    return terms;
}

ContactBook::Loaded ContactBook::readSearch(const DataCycle& mainDb, const SearchTerms& terms)
{
    // The words are matched here, not by the database: a pattern match there has limits on the
    // length of a word and on the number of words.
    return readContacts(mainDb, {}, {}, kSearchFields.at(std::size_t(terms.field)), terms.words);
}

QString ContactBook::showSearch(Loaded loaded)
{
    m_state = FilterState::Search;
    m_filterTexts[0] = kSearchResults;
    m_filterIndex = 0;
    return show(std::move(loaded));
}

ContactBook::SearchOutcome ContactBook::search(int field, const QString& text, QString* failure)
{
    const std::optional<SearchTerms> terms = searchTerms(field, text);
    if (!terms)
        return SearchOutcome::NoWords;
    const QString error = showSearch(readSearch(m_db, *terms));
    if (failure)
        *failure = error;
    return error.isEmpty() ? SearchOutcome::Listed : SearchOutcome::Failed;
}

QString ContactBook::loadContacts(const QString& where, const QStringList& binds)
{
    QVariantList values;
    for (const QString& b : binds)
        values.append(b);
    return show(readContacts(m_db, where, values, {}, {}));
}

QString ContactBook::show(Loaded loaded)
{
    // A list that could not be read is emptied: no contact of an old list stays to be opened.
    if (!loaded.failure.isEmpty())
        m_contacts.clear();
    else
        m_contacts = std::move(loaded.contacts);
    m_tableSorted = false;
    m_tableOrder = {};
    return loaded.failure;
}

QString ContactBook::name(qsizetype row) const
{
    return m_contacts.name(row).toString();
}

QStringList ContactBook::names() const
{
    QStringList list;
    list.reserve(m_contacts.size());
    for (qsizetype i = 0; i < m_contacts.size(); ++i)
        list.append(m_contacts.name(i).toString());
    return list;
}

QStringList ContactBook::ids() const
{
    QStringList list;
    list.reserve(m_contacts.size());
    for (qsizetype i = 0; i < m_contacts.size(); ++i)
        list.append(QString::number(m_contacts.id(i)));
    return list;
}

void ContactBook::sortTable() const
{
    if (m_tableSorted)
        return;
    m_tableSorted = true;
    // The contacts are in name order already, equal names in a stable order: that is the table's
    // order by name, ascending.
    if (m_sortColumn == 0 && m_sortAscending) {
        m_tableOrder = {};
        return;
    }
    m_tableOrder = utf8TextOrder(
        m_contacts.size(), [this](qsizetype i) { return utf8(m_contacts.cell(i, m_sortColumn)); }, m_sortAscending);
}

qsizetype ContactBook::tableRowContact(qsizetype row) const
{
    sortTable();
    return m_tableOrder.empty() ? row : m_tableOrder[std::size_t(row)];
}

QUtf8StringView ContactBook::tableCell(qsizetype row, int column) const
{
    return m_contacts.cell(tableRowContact(row), column);
}

void ContactBook::headerClicked(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortAscending = !m_sortAscending;
    m_tableSorted = false;
}

bool ContactBook::toggleTable()
{
    if (!hasContacts())
        return false;
    m_tableShown = !m_tableShown;
    m_toggled = true;
    return true;
}

int ContactBook::firstWithName(QAnyStringView name) const
{
    for (qsizetype i = 0; i < m_contacts.size(); ++i) {
        if (QAnyStringView::equal(m_contacts.name(i), name))
            return int(i);
    }
    return -1;
}

const QStringList& ContactBook::listIndexes()
{
    // The list's query finds every column it reads in this index (the id comes with it), also
    // when it asks for one group.
    static const QStringList statements{
        QStringLiteral("CREATE INDEX IF NOT EXISTS TongxunList ON Tongxun (tclass, tname, tsex, tmobel, tqq, tcity)"),
    };
    return statements;
}

void ContactBook::addListIndexes() const
{
    addMissingIndexes(m_db, listIndexes());
}

} // namespace qm::contacts
