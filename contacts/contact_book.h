#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace qm {

class DataCycle;

namespace contacts {

// The address book's browsing side without widgets: the group filter and its id twin, the list of
// names and its id twin, the keyword search and the table view with its sort order.
//
// Every load reads only the fields the list and the table show (never the photos). A load that
// cannot read the database leaves what was listed as it was and returns the text of the box to
// show ("错误"); callers tell it once per user action.
class ContactBook
{
public:
    enum class FilterState { All, Group, Search };
    static constexpr int ColumnCount = 5;

    // One row of the table view: the contact's id and its five cells.
    struct TableRow
    {
        QString id;
        std::array<QString, ColumnCount> cells;
    };

    enum class SearchOutcome { Listed, NoWords, Failed };

    // `mainDb` must outlive the book.
    explicit ContactBook(const DataCycle& mainDb);

    // The search fields, in the order of the field list ("姓名" … "备注信息").
    static const QStringList& searchFieldNames();
    // The table's headers and column widths.
    static const QStringList& columnHeaders();
    static const std::array<int, ColumnCount>& columnWidths();

    // Refills the filter from the address-book groups (entry 0 "*全部列表*" with the id "0"),
    // chooses entry 0 and lists every contact. Returns a failure text, or empty.
    QString loadGroups();
    // tbnPicReset: loadGroups, and the filter is usable again.
    QString reset();
    // The user chose filter entry `index`: entry 0 lists everyone, entry k the contacts of group k.
    QString chooseGroup(int index);
    // The keyword search over search field `field`: every word (searchWords) must be contained in
    // that field, matched as plain text (ASCII letters in either case), over all contacts. A text
    // without words changes nothing. `failure` gets the text of a failed load.
    SearchOutcome search(int field, const QString& text, QString* failure = nullptr);

    // Filter and its id twin.
    const QStringList& filterTexts() const { return m_filterTexts; }
    const QStringList& filterIds() const { return m_filterIds; }
    int filterIndex() const { return m_filterIndex; }
    bool filterEnabled() const { return m_state != FilterState::Search; }
    FilterState filterState() const { return m_state; }
    // The group ids an editor offers (the filter's ids from entry 1) and their names.
    QStringList groupIds() const { return m_filterIds.mid(1); }
    QStringList groupNames() const { return m_filterTexts.mid(1); }

    // Name list and its id twin, in name order.
    const QStringList& names() const { return m_names; }
    const QStringList& ids() const { return m_ids; }
    bool hasContacts() const { return !m_names.isEmpty(); }

    // The table's rows in its sort order: row i of the table.
    qsizetype tableRowCount() const { return m_tableOrder.size(); }
    const TableRow& tableRow(qsizetype i) const { return m_rows[std::size_t(m_tableOrder.at(i))]; }
    int sortColumn() const { return m_sortColumn; }
    bool sortAscending() const { return m_sortAscending; }
    // A click on header `column`: that column is sorted on and the direction flips, whichever
    // column it is.
    void headerClicked(int column);

    // The table: hidden at start; toggled only while contacts are listed. Returns whether it
    // toggled.
    bool tableShown() const { return m_tableShown; }
    bool toggleTable();
    // The toggle's picture: 0 its own start icon, then `ImgLst` 16 while the table is shown and 15
    // while it is hidden.
    int toggleIcon() const { return m_toggled ? (m_tableShown ? 16 : 15) : 0; }

    // The first listed contact whose name is exactly `name`, or -1.
    int firstWithName(const QString& name) const;

private:
    QString loadContacts(const QString& where, const QStringList& binds);
    void sortTable();

    const DataCycle& m_db;
    QStringList m_filterTexts;
    QStringList m_filterIds;
    int m_filterIndex = 0;
    FilterState m_state = FilterState::All;
    QStringList m_names;
    QStringList m_ids;
    std::vector<TableRow> m_rows; // in name order
    QList<qsizetype> m_tableOrder; // positions in m_rows in the table's sort order
    int m_sortColumn = 0;
    bool m_sortAscending = true;
    bool m_tableShown = false;
    bool m_toggled = false;
};

} // namespace contacts
} // namespace qm
