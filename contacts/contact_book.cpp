#include "contacts/contact_book.h"

#include "shell/common/storage/data_cycle.h"
#include "shell/common/storage/data_group_ref.h"
#include "shell/common/storage/db_failure.h"
#include "shell/common/text/search_words.h"
#include "shell/common/text/text_order.h"

#include <QSqlRecord>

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

QString sexText(const QString& code)
{
    if (code == QLatin1String("1"))
        return QStringLiteral("男");
    if (code == QLatin1String("2"))
        return QStringLiteral("女");
    return QStringLiteral("另类");
}

QString readFailure(const DataCycle& db, const QString& error, const QSqlError& sqlError = {})
{
    return dbFailureMessage(FailedAction::Read, QStringLiteral("数据库"), db.path(), error, sqlError);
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
    const GroupRef groups = GroupRef::load(m_db, QStringLiteral("2"), &error);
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
        return readFailure(m_db, error);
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

ContactBook::SearchOutcome ContactBook::search(int field, const QString& text, QString* failure)
{
    const QStringList words = searchWords(text);
    if (words.isEmpty())
        return SearchOutcome::NoWords;
    const QString name = kSearchFields.at(std::size_t(qBound(0, field, int(kSearchFields.size()) - 1)));
    m_state = FilterState::Search;
    m_filterTexts[0] = kSearchResults;
    m_filterIndex = 0;
    QStringList conditions;
    QStringList binds;
    for (const QString& w : words) {
        conditions.append(DataCycle::likeContains(name));
        binds.append(DataCycle::containsPattern(w));
    }
    const QString error = loadContacts(conditions.join(QLatin1String(" AND ")), binds);
    if (failure)
        *failure = error;
    return error.isEmpty() ? SearchOutcome::Listed : SearchOutcome::Failed;
}

QString ContactBook::loadContacts(const QString& where, const QStringList& binds)
{
    QString sql = QStringLiteral("SELECT id, tname, tsex, tmobel, tqq, tcity FROM Tongxun");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY id ASC");
    QVariantList values;
    for (const QString& b : binds)
        values.append(b);
    std::vector<TableRow> rows;
    QStringList names;
    const DbResult read = m_db.forEachRow(sql, values, [&rows, &names](const QSqlRecord& r) {
        TableRow row;
        row.id = r.value(0).toString();
        row.cells = {r.value(1).toString(),
                     sexText(r.value(2).toString()),
                     r.value(3).toString(),
                     r.value(4).toString(),
                     r.value(5).toString()};
        names.append(row.cells[0]);
        rows.push_back(std::move(row));
        return true;
    });
    if (!read.ok())
        return readFailure(m_db, read.error, read.sqlError);

    const QList<qsizetype> order = textOrder(names);
    m_names.clear();
    m_ids.clear();
    m_rows.clear();
    m_names.reserve(order.size());
    m_ids.reserve(order.size());
    m_rows.reserve(std::size_t(order.size()));
    for (const qsizetype i : order) {
        m_names.append(names.at(i));
        m_ids.append(rows[std::size_t(i)].id);
        m_rows.push_back(std::move(rows[std::size_t(i)]));
    }
    sortTable();
    return {};
}

void ContactBook::sortTable()
{
    QStringList texts;
    texts.reserve(qsizetype(m_rows.size()));
    for (const TableRow& r : m_rows)
        texts.append(r.cells.at(std::size_t(m_sortColumn)));
    m_tableOrder = textOrder(texts, m_sortAscending);
}

void ContactBook::headerClicked(int column)
{
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortAscending = !m_sortAscending;
    sortTable();
}

bool ContactBook::toggleTable()
{
    if (!hasContacts())
        return false;
    m_tableShown = !m_tableShown;
    m_toggled = true;
    return true;
}

int ContactBook::firstWithName(const QString& name) const
{
    return int(m_names.indexOf(name));
}

} // namespace qm::contacts
