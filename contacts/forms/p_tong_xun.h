#pragma once

#include "contacts/contact_book.h"
#include "contacts/contact_models.h"
#include "contacts/contact_store.h"
#include "shell/common/forms/panel_page.h"
#include "shell/common/storage/database/data_cycle.h"

#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QTreeView;

namespace qm {

class AppPaths;
class Clock;
class MessageBoxService;
class PictureFileDialog;
class SearchRunner;
class SkinButton;

namespace automation {
class Dispatch;
}

} // namespace qm

namespace qm::contacts {

class ContactCardView;
class ContactEditorPage;

// The address book, panel 4: a 640 x 380 page with the left pane (group filter, name list,
// buttons 1-4, table toggle), the card page (search bar, contact card, table view) and the
// editor page at the same place, with the backdrop behind them that shows while no contact is
// listed. The constructor runs the panel's set-up (groups and contacts loaded).
//
// The references must outlive the panel: `calendar` gives the lunar birthdays, `messages` the
// input errors, questions and failures, `pictures` the photo files. `searchBeforeStep`, for tests:
// runs on the search's thread before each step of its statements (SearchRunner). None in the
// program.
class pTongXun final : public PanelPage
{
    Q_OBJECT
public:
    pTongXun(const AppPaths& paths,
             const Clock& clock,
             MessageBoxService& messages,
             automation::Dispatch& calendar,
             PictureFileDialog& pictures,
             QWidget* parent = nullptr,
             std::function<void()> searchBeforeStep = {});
    ~pTongXun() override;

    // Reloads the groups and every contact and makes the filter usable again (the reset button;
    // the group editor calls it after changing the address-book groups). An editor that is open
    // stays in front and still saves the contact it loaded.
    void tbnPicReset();
    // The action of button 0-8: find, reset, add, edit, delete, insert photo, clear photo, save,
    // cancel; any other index does nothing.
    void tButtonAction(int index);
    // 0 shows the editor, 1 the card page (when contacts are listed).
    void tShowPage(int mode);

    // A search reads the contacts on another thread; meanwhile the left pane is disabled and the
    // window keeps painting. A new search, hiding the panel and this call cancel it (its result is
    // dropped); this call returns once its database connection is closed.
    void cancelSearch();
    bool searching() const;

    const ContactBook& book() const { return m_book; }
    bool editorShown() const;
    bool cardPageShown() const;

    // Controls by their names, for tests.
    QWidget* tLfPic() const { return m_tLfPic; }
    QComboBox* tCmb() const { return m_tCmb; }
    QListView* tList() const { return m_tList; }
    QComboBox* tSCmb() const { return m_tSCmb; }
    QLineEdit* tCxTxt() const { return m_tCxTxt; }
    SkinButton* tbnPic(int i) const;
    QLabel* tbtImg() const { return m_tbtImg; }
    QWidget* tpgPic(int i) const;
    QWidget* tnPic() const { return m_tnPic; }
    QTreeView* tLstView() const { return m_tLstView; }
    ContactCardView* card() const { return m_card; }
    ContactEditorPage* editor() const { return m_editor; }
    QLabel* tbbLab(int i) const { return m_tbbLab.at(std::size_t(i)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildLeftPane();
    void buildCardPage();
    void buildBackdrop();
    SkinButton* makeButton(int index, QWidget* parent, QPoint at, const QString& caption);

    // After a load: the filter, the name list, the table, the pages and buttons 3 and 4.
    void showLoad();
    void fillTable();
    void selectRow(int row);
    void tShowContact();
    void toggleTable();
    void tableDoubleClicked();

    void find();
    void searchRead(ContactBook::Loaded loaded);
    void searchRunning(bool running);
    void add();
    void edit();
    void remove();
    void insertPhoto();
    void save();

    // A failure told at most once per user action.
    void beginAction() { m_told = false; }
    void tell(const QString& failure);
    qint64 selectedId() const;
    int selectedRow() const;

    MessageBoxService& m_messages;
    automation::Dispatch& m_calendar;
    PictureFileDialog& m_pictures;
    DataCycle m_db;
    ContactBook m_book;
    ContactStore m_store;

    QWidget* m_tLfPic = nullptr;
    QComboBox* m_tCmb = nullptr;
    ContactNameModel* m_nameModel = nullptr;
    ContactTableModel* m_tableModel = nullptr;
    QListView* m_tList = nullptr;
    QLabel* m_tbtImg = nullptr;
    QWidget* m_cardPage = nullptr; // tpgPic(0)
    QComboBox* m_tSCmb = nullptr;
    QLineEdit* m_tCxTxt = nullptr;
    QWidget* m_tnPic = nullptr;
    QTreeView* m_tLstView = nullptr;
    ContactCardView* m_card = nullptr;
    ContactEditorPage* m_editor = nullptr; // tpgPic(1)
    std::array<QLabel*, 2> m_tbbLab{};
    std::array<SkinButton*, 5> m_buttons{}; // 0-4; 5-8 lie on the editor page
    SearchRunner* m_search = nullptr;

    int m_tIdxLab = 0; // the list position remembered across a reload
    int m_tMdfp = 0; // editor mode: 0 add, 1 edit
    qint64 m_editId = 0; // the contact the editor loaded
    QStringList m_editGroupIds; // the groups the editor offers, in its order
    bool m_filling = false; // the lists are being refilled: their signals are not the user's
    bool m_told = false;
};

} // namespace qm::contacts
