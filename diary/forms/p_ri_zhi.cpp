/*
 * Builds the diary panel's widgets at fixed pixel positions and keeps them in step with a
 * DiaryPanelModel. A widget signal calls the model, directly or through command(), and the model
 * answers with changed(), editorFilled() or focusWanted(), which showModel(), fillEditor() and
 * focusOn() turn back into widget state. While showModel() sets the selector and the list,
 * m_syncing keeps their own signals from being taken for the user's choices. The pages must be
 * built before the model's signals are connected, because the handlers use the widgets without
 * checking that they exist.
 */
#include "diary/forms/p_ri_zhi.h"

#include "shell/common/app_paths.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/rich_text/rich_text_format_bar.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_rows.h"
#include "shell/common/forms/text_select_all.h"
#include "shell/common/image_list.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QTextCursor>

#include <utility>

namespace qm {

namespace {

// Our colours of the viewer: the strip under the header and the texts on it.
const QColor kStripColour{0xE4, 0xEE, 0xFA};
const QColor kStripText{0x1B, 0x3F, 0x6E};
const QColor kHeaderText{0x12, 0x3C, 0x78};
const QColor kPlaceholderText{0x86, 0x99, 0xB3};

// The caption is the name of a picture in the image list, not a text to show.
SkinButton* smallButton(QWidget* parent, QRect geometry, const QString& caption)
{
    auto* b = new SkinButton(10, 11, 12, geometry.size(), parent);
    b->move(geometry.topLeft());
    b->stretchFaces();
    b->setCaption(ImageList::picture(caption));
    return b;
}

QLineEdit* textBox(QWidget* parent, QRect geometry)
{
    auto* e = new QLineEdit(parent);
    e->setGeometry(geometry);
    new TextSelectAll(e, TextSelectAll::OnDoubleClick);
    return e;
}

} // namespace

// m_s is declared first and takes over the services, so the database members read their paths from
// m_s and not from the parameter that was moved from.
pRiZhi::pRiZhi(Services services, QWidget* parent)
    : PanelPage(QStringLiteral("pRiZhi"), parent)
    , m_s(std::move(services))
    , m_journal(m_s.paths.journalDbPath())
    , m_mainDb(m_s.paths.mainDbPath())
{
    // The model keeps references to both DataCycle members. They are declared before m_model, so
    // they are destroyed after it; changing the order of the members would break that.
    m_model = std::make_unique<DiaryPanelModel>(DiaryPanelModel::Services{.journal = m_journal,
                                                                          .mainDb = m_mainDb,
                                                                          .clock = m_s.clock,
                                                                          .messages = m_s.messages,
                                                                          .lunarDate = m_s.lunarDate});
    // Made before buildListPage(), which hands it to the list view.
    m_lineModel = new DiaryLineModel(*m_model, this);
    buildPlaceholder();
    buildListPage();
    buildViewerPage();
    buildEditorPage();
    // Connected before rInitPanel(), so that the first load already reaches the widgets.
    connect(m_model.get(), &DiaryPanelModel::changed, this, &pRiZhi::showModel);
    connect(m_model.get(), &DiaryPanelModel::editorFilled, this, &pRiZhi::fillEditor);
    connect(m_model.get(), &DiaryPanelModel::focusWanted, this, &pRiZhi::focusOn);

    // rInitPanel: the selector and the first list, the first search field, the button faces.
    m_model->rInitPanel();
    // showModel() does not set the search field, so it is copied here, once, after the model has
    // initialised it.
    rsCmb(0)->setCurrentIndex(m_model->searchField());
}

pRiZhi::~pRiZhi() = default;

QComboBox* pRiZhi::rCmb() const
{
    return m_rCmb->combo();
}

// Indexes 0 and 1 are the form's own boxes, and at() throws for any index outside 0 to 3. Boxes 2
// and 3 can be asked for only after buildEditorPage() has made the format bar.
QComboBox* pRiZhi::rsCmb(int i) const
{
    if (i == 2)
        return m_rftPic->fontBox();
    if (i == 3)
        return m_rftPic->sizeBox();
    return m_rsCmb.at(std::size_t(i))->combo();
}

void pRiZhi::rbnPicReset()
{
    m_model->rbnPicReset();
}

void pRiZhi::cancelSearch()
{
    // Passes true to wait until the connection is closed; hideEvent() drops the search without
    // waiting.
    m_model->cancelSearch(true);
}

// isHidden() is true only when the panel itself was hidden. When just the window around it hides,
// the event still arrives but isHidden() stays false, and a running search goes on.
void pRiZhi::hideEvent(QHideEvent* event)
{
    // Leaving the panel (it is hidden itself, not with the window) drops a running search.
    if (isHidden())
        m_model->cancelSearch();
    PanelPage::hideEvent(event);
}

// Nothing here hides the placeholder. It is built first, so the viewer and editor pages stack
// above it, and their text boxes, which start at y 76, lie over its place: the picture starts at
// 90 and the labels end at 268.
void pRiZhi::buildPlaceholder()
{
    m_rbbImg = new QLabel(this);
    const QPixmap picture = ImageList::picture(QStringLiteral("diary_empty"));
    m_rbbImg->setPixmap(picture);
    // Centres the picture in the 438 pixels right of x 202: one 200 wide starts at 202 + 119 =
    // 321.
    m_rbbImg->setGeometry(202 + (438 - picture.width()) / 2, 90, picture.width(), picture.height());
    const LabelLook look{.color = kPlaceholderText, .alignment = Qt::AlignCenter};
    m_rbbLab[0] = makeLabel(this, QRect(202, 230, 438, 18), QStringLiteral("没有符合条件的信息可以显示！"), look);
    m_rbbLab[1] = makeLabel(this, QRect(202, 250, 438, 18), QStringLiteral("No found can disply information!"), look);
}

void pRiZhi::buildListPage()
{
    QWidget* page = m_rbgPic[0] = new QWidget(this);
    page->setGeometry(0, 0, 158, 380);

    m_rCmb = new ComboFocusFrame(QRect(4, 6, 98, 18), page);
    // Refilling the box in showModel() also emits this signal, with -1 when it is cleared. Without
    // the guard, such passing values would go to the model as choices.
    connect(rCmb(), &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_syncing)
            m_model->chooseSelector(index);
    });
    // A button's index in m_rbnPic is also the command number it sends, so the order here is free
    // but the indexes are not.
    m_rbnPic[3] = smallButton(page, QRect(106, 5, 50, 20), QStringLiteral("caption_reset"));
    m_rbnPic[0] = smallButton(page, QRect(4, 30, 50, 20), QStringLiteral("diary_add"));
    m_rbnPic[1] = smallButton(page, QRect(55, 30, 50, 20), QStringLiteral("diary_edit"));
    m_rbnPic[2] = smallButton(page, QRect(106, 30, 50, 20), QStringLiteral("diary_delete"));

    m_rList = new QListView(page);
    m_rList->setGeometry(4, 56, 152, 292);
    fitRowsToText(m_rList);
    m_rList->setUniformItemSizes(true);
    m_rList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setModel() gives the view a new selection model, so the connection below has to come after
    // it; setting another model later would leave that connection behind.
    m_rList->setModel(m_lineModel);
    connect(m_rList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& row) {
        if (!m_syncing)
            m_model->chooseLine(row.row());
    });

    // Index 0 is the title and 1 the time; paintSortFaces() and the model's chooseSort() count the
    // same way.
    const char* sortCaptions[] = {"diary_by_title", "diary_by_time"};
    for (int i = 0; i < 2; ++i) {
        auto* b = m_rbsPic[std::size_t(i)] = new SkinButton(page);
        // The buttons cover x 4 to 58 and 64 to 118; the 6 pixels between them hold the dash
        // label.
        b->setGeometry(i == 0 ? 4 : 64, 354, 54, 20);
        b->setCaption(ImageList::picture(QString::fromLatin1(sortCaptions[i])));
        // The chosen button is disabled and shows face 12; the other shows 11 under the pointer
        // and 10 otherwise, and no pressed face.
        connect(b, &SkinButton::hovered, this, [b](bool inside) {
            if (b->isEnabled())
                b->setFace(ImageList::imgLst(inside ? 11 : 10));
        });
        connect(b, &SkinButton::clicked, this, [this, i] { m_model->chooseSort(i); });
    }
    makeLabel(page, QRect(58, 357, 6, 14), QStringLiteral("-"));
    makeLabel(page, QRect(120, 357, 36, 14), QStringLiteral("-排序"));

    // Only the four buttons of this page; 4, 5 and 6 are connected where they are built.
    for (int i = 0; i < 4; ++i)
        connect(m_rbnPic[std::size_t(i)], &SkinButton::clicked, this, [this, i] { command(i); });
}

void pRiZhi::buildViewerPage()
{
    QWidget* page = m_rbgPic[1] = new QWidget(this);
    page->setGeometry(202, 0, 438, 380);

    auto* magnifier = m_rbImg[1] = new SkinButton(page);
    magnifier->setGeometry(372, 5, 16, 16);
    magnifier->setFace(ImageList::picture(QStringLiteral("diary_magnifier")));
    connect(magnifier, &SkinButton::clicked, this, [this] { m_model->clickSearchIcon(1); });
    const LabelLook small{.color = kPlaceholderText, .font = pointFont(FontName::Song, 7)};
    makeLabel(page, QRect(392, 2, 44, 11), QStringLiteral("Search"), small);
    makeLabel(page, QRect(392, 13, 44, 11), QStringLiteral("Look↑"), small);

    m_rvLab[0] =
        makeLabel(page, QRect(6, 28, 426, 22), QString(), {.color = kHeaderText, .font = pointFont(FontName::Hei, 12)});
    // Made before the three texts, which therefore stack above the strip instead of being covered
    // by it.
    makeLabel(page, QRect(0, 52, 438, 20), QString(), {.background = kStripColour});
    const QRect second[] = {QRect(4, 55, 150, 14), QRect(154, 55, 150, 14), QRect(304, 55, 132, 14)};
    // Labels 1 to 3 take rectangles 0 to 2, and showModel() fills each label from the viewer text
    // of the same index.
    for (int i = 1; i < 4; ++i)
        m_rvLab[std::size_t(i)] = makeLabel(page, second[i - 1], QString(), {.color = kStripText});

    m_rvRtb = new RichTextBox(page);
    m_rvRtb->setGeometry(0, 76, 438, 304);
    m_rvRtb->setViewer(true);
    // Calling an empty std::function throws, so without this service the box simply gets no menu.
    if (m_s.attachEditMenu)
        m_s.attachEditMenu(m_rvRtb, EditMenuState::Box::Viewer);

    // Built last so that it stacks over the magnifier and its two small labels, which all lie
    // within the bar's 26 pixels of height.
    buildSearchBar(page);
}

void pRiZhi::buildSearchBar(QWidget* viewer)
{
    QWidget* bar = m_rbgPic[2] = new QWidget(viewer);
    bar->setGeometry(0, 0, 438, 26);
    // A plain child widget does not paint its own background, and the magnifier beneath would show
    // through.
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, kStripColour);
    bar->setPalette(palette);
    // A child not hidden explicitly would appear together with its parent; showModel() decides
    // from here on.
    bar->hide();

    makeLabel(bar, QRect(6, 6, 60, 14), QStringLiteral("查找日志-"));
    m_rsText = textBox(bar, QRect(64, 4, 150, 18));
    connect(m_rsText, &QLineEdit::returnPressed, this, [this] { command(4); });
    m_rsCmb[0] = new ComboFocusFrame(QRect(220, 4, 80, 18), bar);
    // The order of the lines carries meaning: input() passes the line's index as the search field.
    rsCmb(0)->addItems({QStringLiteral("标题"), QStringLiteral("正文"), QStringLiteral("个人日记")});
    rsCmb(0)->setCurrentIndex(0);
    m_rbnPic[4] = smallButton(bar, QRect(306, 3, 64, 20), QStringLiteral("diary_search"));
    connect(m_rbnPic[4], &SkinButton::clicked, this, [this] { command(4); });
    auto* pen = m_rbImg[0] = new SkinButton(bar);
    pen->setGeometry(414, 5, 16, 16);
    pen->setFace(ImageList::picture(QStringLiteral("diary_pen")));
    connect(pen, &SkinButton::clicked, this, [this] { m_model->clickSearchIcon(0); });
}

void pRiZhi::buildEditorPage()
{
    QWidget* page = m_rbgPic[3] = new QWidget(this);
    page->setGeometry(202, 0, 438, 380);
    page->hide();

    m_rmLab[0] = makeLabel(page, QRect(6, 6, 30, 14), QStringLiteral("标题"));
    m_rmTxt[0] = textBox(page, QRect(38, 4, 200, 18));
    m_rmLab[1] = makeLabel(page, QRect(248, 6, 30, 14), QStringLiteral("分类"));
    m_rsCmb[1] = new ComboFocusFrame(QRect(280, 4, 152, 18), page);
    m_rmLab[2] = makeLabel(page, QRect(6, 28, 30, 14), QStringLiteral("作者"));
    m_rmTxt[1] = textBox(page, QRect(38, 26, 200, 18));

    m_rmRtb = new RichTextBox(page);
    m_rmRtb->setGeometry(0, 76, 438, 274);
    if (m_s.attachEditMenu)
        m_s.attachEditMenu(m_rmRtb, EditMenuState::Box::EditorWithPictures);
    // The bar works on the text box it is given, so the box must exist first.
    m_rftPic = new RichTextFormatBar(RichTextFormatBar::Layout::Diary, *m_rmRtb, m_s.messages, m_s.pictures, page);
    m_rftPic->move(4, 50);

    m_rbnPic[5] = smallButton(page, QRect(316, 356, 54, 20), QStringLiteral("diary_cancel"));
    m_rbnPic[6] = smallButton(page, QRect(378, 356, 54, 20), QStringLiteral("caption_save"));
    for (int i = 5; i < 7; ++i)
        connect(m_rbnPic[std::size_t(i)], &SkinButton::clicked, this, [this, i] { command(i); });
}

// Copies every box, whichever page is open, and leaves it to the model to take what the command
// needs. An index is -1 when its box has no line chosen.
DiaryPanelModel::Input pRiZhi::input() const
{
    DiaryPanelModel::Input in;
    in.searchText = m_rsText->text();
    in.searchField = rsCmb(0)->currentIndex();
    in.title = m_rmTxt[0]->text();
    in.author = m_rmTxt[1]->text();
    in.categoryIndex = rsCmb(1)->currentIndex();
    in.rtf = m_rmRtb->rtf();
    in.plainText = m_rmRtb->plainText();
    return in;
}

// The other commands get a default Input with empty texts and category index -1, so a new command
// that needs the boxes must be added to the condition.
void pRiZhi::command(int n)
{
    // Only the search and the save read the boxes.
    m_model->rDoCommand(n, n == 4 || n == 6 ? input() : DiaryPanelModel::Input());
}

// The chosen button is disabled, so it can't be clicked again. Sorted by title, button 0 is
// disabled with face 12 and button 1 enabled with face 10.
void pRiZhi::paintSortFaces()
{
    const int chosen = m_model->sort() == JournalSort::ByTitle ? 0 : 1;
    for (int i = 0; i < 2; ++i) {
        SkinButton* b = m_rbsPic[std::size_t(i)];
        b->setEnabled(i != chosen);
        b->setFace(ImageList::imgLst(i == chosen ? 12 : 10));
    }
}

void pRiZhi::showModel()
{
    const DiaryPanelModel& m = *m_model;
    // A plain flag, not a counter: a nested showModel() would clear it too early. The guarded part
    // only reads the model, and the two guarded handlers do nothing meanwhile.
    m_syncing = true;
    if (m.selectorNames() != m_shownSelector) {
        rCmb()->clear();
        rCmb()->addItems(m.selectorNames());
        m_shownSelector = m.selectorNames();
    }
    rCmb()->setCurrentIndex(m.selectorIndex());
    rCmb()->setEnabled(m.selectorEnabled());

    // Both serials start at 0, so nothing is refilled until the model first counts up. The refresh
    // comes before the index below is taken, so that the index belongs to the new lines.
    if (m.linesSerial() != m_shownLines) {
        m_lineModel->refresh();
        m_shownLines = m.linesSerial();
    }
    const QModelIndex current = m_lineModel->index(m.currentLine());
    if (current != m_rList->currentIndex()) {
        if (current.isValid())
            m_rList->setCurrentIndex(current);
        else
            m_rList->selectionModel()->clearCurrentIndex();
    }
    m_syncing = false;

    m_rbnPic[1]->setEnabled(m.editEnabled());
    m_rbnPic[2]->setEnabled(m.editEnabled());
    paintSortFaces();

    const bool editing = m.editor().open;
    // Must come before the page is hidden, because its visibility is what tells that the editor
    // has just closed. While the whole panel is off screen isVisible() is false and the text stays
    // until fillEditor() empties the box.
    if (!editing && m_rbgPic[3]->isVisible())
        m_rmRtb->setRtf({});
    m_rbgPic[3]->setVisible(editing);
    m_rbgPic[0]->setEnabled(m.listPageEnabled());
    // Read before setVisible(), to tell a viewer that has just reappeared from one that was on
    // screen all along.
    const bool wasShown = m_rbgPic[1]->isVisible();
    m_rbgPic[1]->setVisible(m.viewerShown());
    m_rbgPic[2]->setVisible(m.searchBarShown());
    // Setting the body on every changed() would throw the reader back to the top, so it waits for
    // a new serial.
    if (m.viewerSerial() != m_shownViewer) {
        m_shownViewer = m.viewerSerial();
        for (std::size_t i = 0; i < 4; ++i)
            m_rvLab[i]->setText(m.viewer().labels[i]);
        m_rvRtb->setRtf(m.viewer().rtf);
        // The caret goes to the start too, or laying the text out would scroll back to it.
        m_rvRtb->moveCursor(QTextCursor::Start);
        m_rvRtb->scrollToTop();
    } else if (!wasShown && m_rbgPic[1]->isVisible()) {
        // The same text is back on screen, for example after the editor closed with the viewer not
        // refilled, and is read from the top again.
        m_rvRtb->scrollToTop();
    }
}

void pRiZhi::fillEditor()
{
    const DiaryPanelModel::Editor& e = m_model->editor();
    m_rmLab[0]->setText(e.titleCaption);
    m_rmLab[2]->setText(e.authorCaption);
    m_rmTxt[0]->setText(e.title);
    m_rmTxt[0]->setEnabled(e.titleEnabled);
    m_rmTxt[1]->setText(e.author);
    // No guard is needed for this box: nothing is connected to its signals, and its choice is read
    // by input() when saving.
    rsCmb(1)->clear();
    rsCmb(1)->addItems(e.categoryNames);
    rsCmb(1)->setCurrentIndex(e.categoryIndex);
    // Emptied, the bar's defaults ("宋体", "小五", base font 9 points), then the row's text.
    m_rmRtb->setRtf({});
    m_rftPic->setDefaults();
    // With an empty body the box is left as setDefaults() set it up.
    if (!e.rtf.isEmpty())
        m_rmRtb->setRtf(e.rtf);
    m_rmRtb->moveCursor(QTextCursor::Start);
    m_rmRtb->scrollToTop();
}

// There is no default case, so a value added to Focus moves the focus nowhere until it gets a case
// here.
void pRiZhi::focusOn(DiaryPanelModel::Focus focus)
{
    switch (focus) {
    case DiaryPanelModel::Focus::SearchText:
        m_rsText->setFocus();
        break;
    case DiaryPanelModel::Focus::Body:
        m_rmRtb->setFocus();
        break;
    case DiaryPanelModel::Focus::Title:
        m_rmTxt[0]->setFocus();
        break;
    }
}

} // namespace qm
