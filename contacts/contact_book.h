#pragma once

#include "contacts/contact_list.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace qm {

class DataCycle;

namespace contacts {

// The address book's browsing side without widgets: the group filter and its id twin, the list of
// names and its id twin, the keyword search and the table view with its sort order.
//
// Every load reads only the fields the list and the table show (from an index that holds them,
// never the rows with the photos). A load that cannot read the database empties the list and
// returns the text of the box to show ("错误"); callers tell it once per user action.
class ContactBook
{
public:
    enum class FilterState { All, Group, Search };
    static constexpr int ColumnCount = ContactList::ColumnCount;

    enum class SearchOutcome { Listed, NoWords, Failed };

    // What a search reads: the field (its position in searchFieldNames()) and the words.
    struct SearchTerms
    {
        int field = 0;
        QStringList words;
    };

    // The contacts a load or a search read, in name order, or why they could not be read.
    struct Loaded
    {
        ContactList contacts;
        QString failure;
    };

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
    // that field, ASCII letters in either case, every other character as itself (none is a
    // wildcard), over all contacts; a field that is empty or missing never matches. Words of any
    // length and any number of them are searched. A text without words changes nothing.
    // `failure` gets the text of a failed load.
    SearchOutcome search(int field, const QString& text, QString* failure = nullptr);
    // The same in three steps, so the reading can run on another thread: the terms of a text (none
    // when it has no words), the reading (any thread; it opens its own connection; cancelled by
    // the DbInterrupt of `mainDb`, it reads nothing and tells nothing: a result to drop), and
    // showing what was read.
    static std::optional<SearchTerms> searchTerms(int field, const QString& text);
    static Loaded readSearch(const DataCycle& mainDb, const SearchTerms& terms);
    QString showSearch(Loaded loaded);

    // Filter and its id twin.
    const QStringList& filterTexts() const { return m_filterTexts; }
    const QStringList& filterIds() const { return m_filterIds; }
    int filterIndex() const { return m_filterIndex; }
    bool filterEnabled() const { return m_state != FilterState::Search; }
    FilterState filterState() const { return m_state; }
    // The group ids an editor offers (the filter's ids from entry 1) and their names.
    QStringList groupIds() const { return m_filterIds.mid(1); }
    QStringList groupNames() const { return m_filterTexts.mid(1); }

    // The listed contacts in name order (the name list and its id twin).
    const ContactList& contacts() const { return m_contacts; }
    qsizetype count() const { return m_contacts.size(); }
    bool hasContacts() const { return !m_contacts.isEmpty(); }
    QString name(qsizetype row) const;
    qint64 id(qsizetype row) const { return m_contacts.id(row); }
    // All names and all ids as text, for callers that want lists.
    QStringList names() const;
    QStringList ids() const;

    // The table's rows in its sort order: cell `column` of table row `row`.
    qsizetype tableRowCount() const { return m_contacts.size(); }
    QUtf8StringView tableCell(qsizetype row, int column) const;
    // The position in the name list of table row `row`.
    qsizetype tableRowContact(qsizetype row) const;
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
    int firstWithName(QAnyStringView name) const;

    // Makes the index the list reads its rows from, where the database lacks it (one made before
    // it was built in); a database that cannot be written is left as it is.
    void addListIndexes() const;
    // The statements that make that index; the build makes the same ones.
    static const QStringList& listIndexes();

private:
    QString loadContacts(const QString& where, const QStringList& binds);
    QString show(Loaded loaded);
    void sortTable() const;

    const DataCycle& m_db;
    QStringList m_filterTexts;
    QStringList m_filterIds;
    int m_filterIndex = 0;
    FilterState m_state = FilterState::All;
    ContactList m_contacts; // in name order
    // Positions in m_contacts in the table's sort order, worked out when the table is first
    // asked for a row after a change; empty while it is the name order itself.
    mutable std::vector<qsizetype> m_tableOrder;
    mutable bool m_tableSorted = false;
    int m_sortColumn = 0;
    bool m_sortAscending = true;
    bool m_tableShown = false;
    bool m_toggled = false;
};

} // namespace contacts
} // namespace qm
