#pragma once

#include "settings/favorite_store.h"
#include "shell/common/storage/database/data_group_ref.h"

#include <QStringList>
#include <QUrl>

#include <optional>

namespace qm {

class DataCycle;
class MessageBoxService;
class ShellOpen;

// The favourites page without its widgets: the group filter and its id twin, the group list of
// the add row, the sites listed and the site clicked last, and actions 5-7 with their checks and
// messages. The form shows what it holds and hands it what the user typed and chose.
//
// A site that could not be stored or deleted is told in a box titled "错误"; the typed boxes
// then keep their text.
class FavoritesPage
{
public:
    // What an action asks of the form.
    struct Step
    {
        enum class Focus { None, Name, Address };
        Focus focus = Focus::None;
        bool listed = false; // the list was loaded again
        bool clearBoxes = false; // the name and address boxes are emptied
    };

    // The references must outlive the page.
    FavoritesPage(const DataCycle& mainDb, MessageBoxService& messages, ShellOpen& shell);

    // sLoadFavGroups: the favourites' groups in table order, the filter back on all sites, the
    // add row on the first group (none without groups), then the list. A read failure is told
    // when `tell`, else only logged.
    void loadGroups(bool tell = true);
    // The filter's choice (0: all sites, k: group k - 1), then the list.
    void chooseFilter(int index);
    // A click on row `row` of the list: it becomes the site clicked last. Null for no row.
    const FavoriteStore::Site* click(int row);

    // Action 5: opens the address shown (the site clicked last) when the open rule takes it (see
    // openFault); an empty box does nothing, any other address that cannot be opened is told with
    // why, and so is an address the desktop does not open.
    void open(const QString& shownAddress);
    // Action 6: adds a site from the typed name and address to group `groupIndex` of the add row
    // (-1: none).
    Step add(const QString& name, int groupIndex, const QString& address);
    // Action 7: deletes the site clicked last after a question that names it; with either box
    // empty, or when that site is no longer stored, nothing is asked.
    Step remove(const QString& name, const QString& address);

    const QList<GroupRef::Group>& groups() const { return m_groups; }
    // The filter's entries ("*所有列表*", then the groups) and its id twin ("0", then the ids).
    QStringList filterNames() const;
    QStringList filterIds() const;
    int filterIndex() const { return m_filter; }
    const QList<FavoriteStore::Site>& sites() const { return m_sites; }
    // swFp: the id of the site clicked last, 0 before the first click.
    qint64 clickedId() const { return m_clicked; }

    // Why an address cannot be opened or stored.
    enum class AddressFault { None, NotWeb, ControlCharacter, Blank, Malformed, NoHost };

    // The open rule: no control character anywhere; blanks around the address are no part of it,
    // blanks inside are refused; then an http or https address with a host.
    static AddressFault openFault(const QString& address);
    // The add rule: the first seven characters, lower-cased, are "http://", and the open rule
    // holds, so that every site stored can be opened.
    static AddressFault storeFault(const QString& address);
    static bool storableAddress(const QString& address) { return storeFault(address) == AddressFault::None; }
    // The address as a web address the desktop may open, when the open rule takes it.
    static std::optional<QUrl> openableUrl(const QString& address);

private:
    // sLoadFavList: the sites of the filter's choice.
    bool loadList(bool tell);
    void tell(const QString& failure);
    // Tells a failure, or only logs it (a load the user did not ask for).
    void report(const QString& failure, bool tellUser);

    FavoriteStore m_store;
    MessageBoxService& m_messages;
    ShellOpen& m_shell;
    QList<GroupRef::Group> m_groups;
    int m_filter = 0;
    QList<FavoriteStore::Site> m_sites;
    qint64 m_clicked = 0;
};

} // namespace qm
