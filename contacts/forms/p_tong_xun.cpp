/*
 * Builds the address-book panel's controls and carries out what the user does with them. The
 * filter, a reset, a search, a delete and a save change m_book, and showLoad() then puts the new
 * state on screen, selecting a row and so drawing its card. The name list and the table read the
 * same m_book through two models, so both are refreshed after a load. m_filling keeps selection
 * signals raised by the code from counting as the user's. m_told limits failures to one message
 * per action, so the entry points call beginAction() first.
 */
#include "contacts/forms/p_tong_xun.h"

#include "contacts/contact_card.h"
#include "contacts/editor_rules.h"
#include "contacts/forms/contact_card_view.h"
#include "contacts/forms/contact_editor_page.h"
#include "platform/message_box.h"
#include "platform/picture_file_dialog.h"
#include "shell/common/app_paths.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/lines.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_rows.h"
#include "shell/common/forms/text_select_all.h"
#include "shell/common/image_list.h"
#include "shell/common/outside_picture.h"
#include "shell/common/storage/workers/search_runner.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTreeView>

namespace qm::contacts {

namespace {

// The lines under the title and the search bar.
const QColor kLine(0x9f, 0xb7, 0xd6);

} // namespace

// m_book and m_store are built from m_db, so m_db has to stay declared before them in the class:
// members are initialized in the order of their declaration, whatever order is written here.
pTongXun::pTongXun(const AppPaths& paths,
                   const Clock& clock,
                   MessageBoxService& messages,
                   automation::Dispatch& calendar,
                   PictureFileDialog& pictures,
                   QWidget* parent,
                   std::function<void()> searchBeforeStep)
    : PanelPage(QStringLiteral("pTongXun"), parent)
    , m_messages(messages)
    , m_calendar(calendar)
    , m_pictures(pictures)
    , m_db(paths.mainDbPath())
    , m_book(m_db)
    , m_store(m_db, clock)
{
    // Both models must exist before the panes are built, as buildLeftPane() and buildCardPage()
    // hand them to their views.
    m_nameModel = new ContactNameModel(m_book, this);
    m_tableModel = new ContactTableModel(m_book, this);
    m_search = new SearchRunner(this, std::move(searchBeforeStep));
    connect(m_search, &SearchRunner::runningChanged, this, &pTongXun::searchRunning);
    // Sibling widgets stack in the order they are made, so the backdrop comes first and the card
    // page and the editor, made later, lie over it.
    buildBackdrop();
    buildLeftPane();
    buildCardPage();
    m_editor = new ContactEditorPage(this);
    m_editor->hide();
    // These four belong to the editor page but end in the same tButtonAction() as buttons 0 to 4.
    // i is captured by value, so each button keeps its own number.
    for (int i = 5; i <= 8; ++i) {
        m_editor->button(i)->setToolTip(QString());
        connect(m_editor->button(i), &SkinButton::clicked, this, [this, i] { tButtonAction(i); });
    }

    // tInitPanel: the groups and every contact, the first search field, button 0's face.
    m_book.addListIndexes();
    beginAction();
    // A failure here is told but does not stop the set-up: showLoad() still sets the filter,
    // buttons and pages from what m_book holds.
    tell(m_book.loadGroups());
    showLoad();
    m_tSCmb->setCurrentIndex(0);
}

pTongXun::~pTongXun() = default;

// Makes one of the buttons 0 to 4 and keeps it in m_buttons under `index`, which must stay below
// the array's size of 5. `caption` is the name of a picture holding the words, not the words
// themselves.
SkinButton* pTongXun::makeButton(int index, QWidget* parent, QPoint at, const QString& caption)
{
    SkinButton* b = nullptr;
    if (index == 0) {
        // Button 0 is 64 wide: the same faces, stretched.
        b = new SkinButton(parent);
        b->setFixedSize(64, 24);
        const auto face = [](int n) { return ImageList::imgLst(n).scaled(64, 20); };
        b->setFace(face(10));
        // b is also the context object, so these connections end with the button and the captured
        // pointer is not used after it.
        connect(b, &SkinButton::hovered, b, [b, face](bool inside) { b->setFace(face(inside ? 11 : 10)); });
        connect(b, &SkinButton::pressed, b, [b, face](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                b->setFace(face(12));
        });
        // A release goes back to face 10 even with the pointer still inside; face 11 returns with
        // the next hovered(true).
        connect(b, &SkinButton::released, b, [b, face](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                b->setFace(face(10));
        });
    } else {
        b = new SkinButton(10, 11, 12, QSize(54, 24), parent);
    }
    b->move(at);
    b->setCaption(ImageList::picture(caption));
    connect(b, &SkinButton::clicked, this, [this, index] { tButtonAction(index); });
    m_buttons[std::size_t(index)] = b;
    return b;
}

void pTongXun::buildBackdrop()
{
    // Behind the pages, seen only while the card page is hidden.
    auto* area = new QWidget(this);
    // The same rectangle as the card page, so a visible card page covers the backdrop completely.
    area->setGeometry(202, 24, 438, 332);
    makePicture(area, QRect(129, 60, 180, 120), ImageList::picture(QStringLiteral("contacts_backdrop")));
    const LabelLook centred{.color = QColor(128, 128, 128), .alignment = Qt::AlignCenter};
    m_tbbLab[0] = makeLabel(area, QRect(0, 196, 438, 18), QStringLiteral("没有符合条件的信息可以显示！"), centred);
    m_tbbLab[1] = makeLabel(area, QRect(0, 216, 438, 18), QStringLiteral("No Found Can Disply Information!"), centred);
}

void pTongXun::buildLeftPane()
{
    m_tLfPic = new QWidget(this);
    m_tLfPic->setGeometry(0, 0, 158, 380);
    QWidget* pane = m_tLfPic;
    makePicture(pane, QRect(0, 0, 158, 24), ImageList::picture(QStringLiteral("contacts_title")));
    makeLine(pane, QRect(0, 25, 158, 1), kLine);

    auto* filter = new ComboFocusFrame(QRect(4, 32, 150, 18), pane);
    m_tCmb = filter->combo();
    // activated comes only from a choice by the user, unlike currentIndexChanged, so the clear()
    // and setCurrentIndex() in showLoad() do not start another load from here.
    connect(m_tCmb, &QComboBox::activated, this, [this](int index) {
        beginAction();
        tell(m_book.chooseGroup(index));
        showLoad();
    });

    m_tList = new QListView(pane);
    m_tList->setGeometry(4, 54, 150, 186);
    m_tList->setStyleSheet(QStringLiteral("QListView { border: 1px solid #9f9f9f; }"));
    m_tList->setUniformItemSizes(true);
    fitRowsToText(m_tList);
    m_tList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tList->setModel(m_nameModel);
    // The selection model exists only once setModel() has run, so this connection must come after
    // it. A refill also moves the current row; m_filling tells that apart from a click or an arrow
    // key.
    connect(m_tList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_filling) {
            beginAction();
            tShowContact();
        }
    });

    makeButton(1, pane, QPoint(20, 246), QStringLiteral("caption_reset"));
    makeButton(2, pane, QPoint(84, 246), QStringLiteral("caption_add"));
    makeButton(3, pane, QPoint(20, 274), QStringLiteral("caption_edit"));
    makeButton(4, pane, QPoint(84, 274), QStringLiteral("caption_delete"));

    m_tbtImg = makePicture(pane, QRect(67, 302, 24, 24), ImageList::picture(QStringLiteral("contacts_table")));
    m_tbtImg->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the press on the icon is caught in eventFilter().
    m_tbtImg->installEventFilter(this);

    makeLabel(pane, QPoint(1, 330), QStringLiteral("～走的最急的是最美的景色～"), {.color = QColor(0, 128, 128)});
    makeLabel(pane, QPoint(1, 346), QStringLiteral("～伤的最深的是最真的感情～"), {.color = QColor(192, 64, 0)});
    makeLabel(pane, QPoint(22, 363), QStringLiteral("§ 生活有你更精彩 §"), {.color = QColor(0, 64, 128), .bold = true});
}

void pTongXun::buildCardPage()
{
    m_cardPage = new QWidget(this);
    m_cardPage->setGeometry(202, 24, 438, 332);
    // A child widget is transparent unless told to fill itself; without this the backdrop's texts
    // would show through the page.
    m_cardPage->setAutoFillBackground(true);
    QWidget* page = m_cardPage;

    // The search bar: 找人 按 [field] 查找 [text] [开始搜索].
    makePicture(page, QRect(0, 7, 48, 24), ImageList::picture(QStringLiteral("contacts_find")));
    makeLabel(page, QPoint(52, 12), QStringLiteral("按"), {.color = Qt::black});
    auto* field = new ComboFocusFrame(QRect(68, 9, 84, 18), page);
    m_tSCmb = field->combo();
    m_tSCmb->addItems(ContactBook::searchFieldNames());
    makeLabel(page, QPoint(156, 12), QStringLiteral("查找"), {.color = Qt::black});
    m_tCxTxt = new QLineEdit(page);
    m_tCxTxt->setGeometry(184, 9, 160, 18);
    m_tCxTxt->setFrame(false);
    m_tCxTxt->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #9f9f9f; padding: 0 1px; }"));
    new TextSelectAll(m_tCxTxt, TextSelectAll::OnDoubleClick);
    m_tCxTxt->installEventFilter(this);
    makeButton(0, page, QPoint(352, 6), QStringLiteral("caption_search"));
    makeLine(page, QRect(0, 37, 438, 1), kLine);

    m_card = new ContactCardView(page);

    // The table's frame takes the page below the search bar: 40 + 292 = 332, the page's height.
    // Made after the card, it lies over it, so showing or hiding this one widget switches between
    // table and card.
    m_tnPic = new QWidget(page);
    m_tnPic->setGeometry(0, 40, 438, 292);
    m_tnPic->setAutoFillBackground(true);
    m_tLstView = new QTreeView(m_tnPic);
    m_tLstView->setGeometry(0, 0, 438, 292);
    m_tLstView->setRootIsDecorated(false);
    m_tLstView->setItemsExpandable(false);
    m_tLstView->setUniformRowHeights(true);
    fitRowsToText(m_tLstView);
    m_tLstView->setAllColumnsShowFocus(true);
    m_tLstView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tLstView->setModel(m_tableModel);
    m_tLstView->header()->setSectionsClickable(true);
    m_tLstView->header()->setStretchLastSection(false);
    for (int c = 0; c < ContactBook::ColumnCount; ++c)
        m_tLstView->setColumnWidth(c, ContactBook::columnWidths()[std::size_t(c)]);
    // Only the table is refilled after a header click; the name list, its selection and the card
    // are left as they are.
    connect(m_tLstView->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_book.headerClicked(column);
        fillTable();
    });
    connect(m_tLstView, &QTreeView::doubleClicked, this, [this] { tableDoubleClicked(); });
    m_tnPic->hide();
}

SkinButton* pTongXun::tbnPic(int i) const
{
    if (i >= 5)
        return m_editor->button(i);
    return m_buttons.at(std::size_t(i));
}

QWidget* pTongXun::tpgPic(int i) const
{
    return i == 0 ? m_cardPage : static_cast<QWidget*>(m_editor);
}

// isHidden() asks for the page's own state, so the answer also holds while the panel or its window
// is not on screen, where isVisible() would say false.
bool pTongXun::editorShown() const
{
    return !m_editor->isHidden();
}

bool pTongXun::cardPageShown() const
{
    return !m_cardPage->isHidden();
}

// An empty text means success, so callers may pass a result on without testing it. After the first
// failure the rest stay silent until beginAction() is called again.
void pTongXun::tell(const QString& failure)
{
    if (failure.isEmpty() || m_told)
        return;
    m_told = true;
    m_messages.inform(failureTitle(), failure);
}

int pTongXun::selectedRow() const
{
    const QModelIndex current = m_tList->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The row of the name list is used directly as a position in m_book, so the two must be refreshed
// together. 0 stands for no contact: nothing is current, or the row lies past the end.
qint64 pTongXun::selectedId() const
{
    const int row = selectedRow();
    return row >= 0 && row < m_book.count() ? m_book.id(row) : 0;
}

void pTongXun::showLoad()
{
    // Refreshing the name model can move the current row. Without the flag the handler would start
    // a new action, clearing m_told, and draw a card in the middle of the refill.
    m_filling = true;
    m_tCmb->clear();
    m_tCmb->addItems(m_book.filterTexts());
    m_tCmb->setCurrentIndex(m_book.filterIndex());
    m_tCmb->setEnabled(m_book.filterEnabled());
    m_nameModel->refresh();
    fillTable();
    m_filling = false;

    const bool found = m_book.hasContacts();
    m_buttons[3]->setEnabled(found);
    m_buttons[4]->setEnabled(found);
    // An open editor stays in front; the card page comes back with the next tShowPage(1).
    if (!editorShown())
        m_cardPage->setVisible(found);
    // A load ends on the first row; remove() and save(), which want another one, select it
    // afterwards.
    if (found)
        selectRow(0);
    else
        m_card->clearCard();
}

// The rows are ordered by m_book, not by the view, whose own sorting is not turned on; the
// indicator only draws the arrow that matches that order.
void pTongXun::fillTable()
{
    m_tableModel->refresh();
    m_tLstView->header()->setSortIndicatorShown(true);
    m_tLstView->header()->setSortIndicator(m_book.sortColumn(),
                                           m_book.sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Keeps the selection handler quiet and draws the card itself. The card is thus drawn once, also
// when `row` was current already and no signal would come, and m_told survives, so one action
// still gives one message.
void pTongXun::selectRow(int row)
{
    m_filling = true;
    m_tList->setCurrentIndex(m_nameModel->index(row));
    m_filling = false;
    tShowContact();
}

// Clears the card before anything else, so that with no row selected it stays empty instead of
// showing the previous contact.
void pTongXun::tShowContact()
{
    m_card->clearCard();
    if (selectedRow() < 0)
        return;
    QString failure;
    const CardTexts card = readCard(m_db, selectedId(), m_calendar, &failure);
    tell(failure);
    m_card->showCard(card);
}

void pTongXun::toggleTable()
{
    // m_book.toggleTable() changes state, so it stands last: it is not reached while the card page
    // is hidden or the editor is open. If it returns false, frame and icon stay as they were.
    if (!cardPageShown() || editorShown() || !m_book.toggleTable())
        return;
    m_tnPic->setVisible(m_book.tableShown());
    m_tbtImg->setPixmap(ImageList::imgLst(m_book.toggleIcon()));
}

// Table and name list can be in different orders, so the row is carried over by its name in column
// 0, not by its number; of several contacts with one name, the first is selected. toggleTable()
// then brings the card forward.
void pTongXun::tableDoubleClicked()
{
    const QModelIndex current = m_tLstView->currentIndex();
    if (!current.isValid())
        return;
    beginAction();
    const int row = m_book.firstWithName(m_book.tableCell(current.row(), 0));
    if (row >= 0)
        selectRow(row);
    toggleTable();
}

void pTongXun::tbnPicReset()
{
    beginAction();
    tell(m_book.reset());
    showLoad();
}

// The left pane is disabled while the editor is shown, so the selection and the filter cannot be
// changed by hand under an open editor. Mode 1 leaves the card page hidden when no contact is
// listed, and the backdrop shows.
void pTongXun::tShowPage(int mode)
{
    if (mode == 0) {
        m_cardPage->hide();
        m_editor->show();
        m_tLfPic->setEnabled(false);
    } else if (mode == 1) {
        m_cardPage->setVisible(m_book.hasContacts());
        m_editor->hide();
        m_tLfPic->setEnabled(true);
    }
}

void pTongXun::tButtonAction(int index)
{
    beginAction();
    switch (index) {
    case 0:
        find();
        break;
    case 1:
        tbnPicReset();
        break;
    case 2:
        add();
        break;
    case 3:
        edit();
        break;
    case 4:
        remove();
        break;
    case 5:
        insertPhoto();
        break;
    case 6:
        m_editor->clearPhoto();
        break;
    case 7:
        save();
        break;
    case 8:
        tShowPage(1);
        break;
    default:
        break;
    }
}

void pTongXun::find()
{
    const std::optional<ContactBook::SearchTerms> terms =
        ContactBook::searchTerms(m_tSCmb->currentIndex(), m_tCxTxt->text());
    if (!terms) {
        m_messages.inform(QStringLiteral("找人"), QStringLiteral("请输入要搜索的内容！"));
        m_tCxTxt->setFocus();
        return;
    }
    // Read on the runner's thread with a connection of its own; shown when it comes back.
    const QString path = m_db.path();
    // The thread gets copies of the path and the terms and touches no member of the panel; the
    // result enters m_book in searchRead().
    m_search->start<ContactBook::Loaded>(
        [path, terms = *terms](DbInterrupt& stop) { return ContactBook::readSearch(DataCycle(path, stop), terms); },
        [this](ContactBook::Loaded loaded) { searchRead(std::move(loaded)); });
}

void pTongXun::searchRead(ContactBook::Loaded loaded)
{
    // The click that started the search has ended and may have used up its one message, so the
    // result counts as an action of its own.
    beginAction();
    tell(m_book.showSearch(std::move(loaded)));
    showLoad();
}

// The end of a search enables the left pane only if no editor is open, so it cannot undo the lock
// set by tShowPage(0). The table's frame is locked too, which keeps header clicks and
// double-clicks away from m_book until the result is in.
void pTongXun::searchRunning(bool running)
{
    // The search box, its field and its button stay usable: a new search replaces the running one.
    m_tLfPic->setEnabled(!running && !editorShown());
    m_tnPic->setEnabled(!running);
}

bool pTongXun::searching() const
{
    return m_search->isRunning();
}

void pTongXun::cancelSearch()
{
    m_search->cancelAndWait();
}

void pTongXun::hideEvent(QHideEvent* event)
{
    // Leaving the panel (it is hidden itself, not with the window) drops a running search.
    if (isHidden())
        m_search->cancel();
    PanelPage::hideEvent(event);
}

void pTongXun::add()
{
    m_tMdfp = 0;
    m_editId = 0;
    // Taken together with the names given to fillLists(), so that a position in the editor's group
    // list still means the same group at the save, even if the groups were reloaded in between.
    m_editGroupIds = m_book.groupIds();
    tShowPage(0);
    m_editor->clearBoxes();
    m_editor->fillLists(m_book.groupNames());
    // Needs the lists filled: before fillLists() there is no position 0 to choose.
    m_editor->chooseFirstEntries();
    m_editor->tMdTxt(0)->setFocus();
}

void pTongXun::edit()
{
    if (selectedRow() < 0)
        return;
    // The contact is read first: one that cannot be read opens no empty editor.
    const QStringList groupIds = m_book.groupIds();
    const ContactStore::Loaded loaded = m_store.loadEditor(selectedId(), groupIds);
    if (!loaded.ok()) {
        tell(loaded.failure);
        return;
    }
    // Set only after the contact was read, so a failed load leaves mode, id and groups unchanged.
    m_tMdfp = 1;
    m_editId = selectedId();
    m_editGroupIds = groupIds;
    tShowPage(0);
    m_editor->fillLists(m_book.groupNames());
    m_editor->clearBoxes();
    // Comes after fillLists() because a position can only be chosen in a list that already has
    // entries.
    m_editor->setValues(loaded.values);
    m_editor->tMdTxt(0)->setFocus();
}

void pTongXun::remove()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString question = QStringLiteral("是否确认删除此联系人[") + m_book.name(row) + QStringLiteral("]？");
    if (!m_messages.askYesNo(QStringLiteral("警告"), question))
        return;
    const ContactStore::Outcome deleted = m_store.deleteContact(selectedId());
    if (!deleted.ok()) {
        tell(deleted.failure);
        return;
    }
    // Remembered before the reload, since showLoad() moves the selection to row 0.
    m_tIdxLab = row;
    tell(m_book.reset());
    showLoad();
    const int p = editor_rules::positionAfterDelete(m_tIdxLab, int(m_book.count()));
    // showLoad() has just selected a row; the contact is read a second time only if the wanted
    // position is a different one.
    if (p >= 0 && p != selectedRow())
        selectRow(p);
}

// An empty path ends quietly and an unreadable picture is told; either way the photo already in
// the editor stays.
void pTongXun::insertPhoto()
{
    const QString path = m_pictures.choosePicture();
    if (path.isEmpty())
        return;
    // Decoded at the size the photo is stretched to before its frame is cut out.
    const OutsidePicture::Read picture =
        OutsidePicture::fromFile(path, OutsidePicture::stretchedTo(contacts::editor_rules::kStretchedSize));
    if (picture.failure) {
        tell(failureMessage(FailedAction::Read, FailedFile::Picture, path, *picture.failure));
        return;
    }
    m_editor->setPhoto(editor_rules::photoOf(picture.image));
}

void pTongXun::save()
{
    const EditorValues values = m_editor->values();
    using E = EditorValues;
    // A refused save writes nothing and leaves the editor open, with the focus in the box at
    // fault; that box is emptied only if the rule asks for it.
    if (const auto refusal = editor_rules::checkSave(values.texts[E::Name], values.texts[E::Birth])) {
        m_messages.inform(editor_rules::refusalTitle(), refusal->message);
        QLineEdit* box = m_editor->tMdTxt(refusal->box);
        if (refusal->emptyBox)
            box->clear();
        box->setFocus();
        return;
    }
    const int mode = m_tMdfp;
    // Mode, id and groups are those from when the editor opened, not the present selection, which
    // a reload may have moved.
    const ContactStore::Outcome saved = m_store.saveContact(mode, m_editId, values, m_editGroupIds);
    if (!saved.ok()) {
        tell(saved.failure); // the editor stays open with everything typed
        return;
    }
    m_messages.inform(QStringLiteral("保存"), QStringLiteral("保存成功！"));
    tShowPage(1);
    m_tIdxLab = selectedRow();
    tell(m_book.reset());
    showLoad();
    // After an edit the old position is chosen again: with row 4 edited, showLoad() selects row 0,
    // and 4 is then selected if the list still reaches that far. After an add the first row stays
    // selected.
    if (mode == 1 && m_tIdxLab >= 0 && m_tIdxLab < m_book.count() && m_tIdxLab != selectedRow())
        selectRow(m_tIdxLab);
}

// Returning true keeps the event from the watched control. A press of any button on the icon is
// taken, but only the left one toggles; Key_Enter is the keypad's key, and both it and Return
// start the search.
bool pTongXun::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tbtImg && event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            toggleTable();
        return true;
    }
    if (watched == m_tCxTxt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            tButtonAction(0);
            return true;
        }
    }
    return PanelPage::eventFilter(watched, event);
}

} // namespace qm::contacts
