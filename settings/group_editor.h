#pragma once

#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/data_group_ref.h"

#include <QObject>
#include <QStringList>

namespace qm {

class MessageBoxService;

// The groups of the diary and articles, the address book and the favourites, as the group page
// edits them: the only writer of the table `Class`. It lists the groups of one owner at a time,
// adds, renames and deletes with the page's checks and messages, and after every change lists
// again and asks the owner's panel to read its groups again. Records that refer to a group are
// never touched; ids are 64-bit, so every group can be renamed and deleted.
//
// A change that could not be stored is told in a box titled "错误" that says why; no success
// message follows and nothing is listed again.
class GroupEditor final : public QObject
{
    Q_OBJECT
public:
    // The owner options scOpt(0)-(2): owners "1" (diary and articles), "2" (address book) and
    // "3" (favourites).
    static constexpr int OptionCount = 3;
    static QString ownerOf(int option) { return QString::number(option + 1); }

    // Where the focus goes after a refused name.
    enum class Focus { None, AddBox, RenameBox };

    // The references must outlive the editor.
    GroupEditor(const DataCycle& mainDb, MessageBoxService& messages, QObject* parent = nullptr);

    // The click on scOpt(option): the owner's groups in table order (a read failure is told and
    // lists none).
    void chooseOwner(int option);
    // The chosen option, -1 before the first.
    int option() const { return m_option; }
    const QList<GroupRef::Group>& groups() const { return m_groups; }
    QStringList names() const;

    // Action 8: adds a group named `name` to the chosen owner.
    Focus add(const QString& name);
    // Action 9: renames the group at position `selected` of the list (-1: none) to `name`.
    Focus rename(int selected, const QString& name);
    // Action 10: deletes the group at position `selected` after the question.
    void remove(int selected);

    // sClassEdit: mode 0 adds a group `name` of `owner` (`id` ignored), 1 renames group `id` to
    // `name` and writes its owner again, 2 deletes group `id`; any other mode does nothing.
    DbResult sClassEdit(int mode, qint64 id, const QString& owner, const QString& name) const;

signals:
    // The groups were listed again (the page's lists follow, back on the first group).
    void listed();
    // The owner of option `option` is to read its groups again.
    void refreshOwner(int option);

private:
    bool list(int option);
    // Lists again and refreshes the owner; false when the list could not be read.
    bool afterChange();
    // An empty name, or one the chosen owner's list holds already (compared exactly), is told.
    bool refused(const QString& name);
    bool tellFailure(const DbResult& result);
    void tellGone(const QString& what);

    const DataCycle& m_db;
    MessageBoxService& m_messages;
    int m_option = -1;
    QList<GroupRef::Group> m_groups;
};

} // namespace qm
