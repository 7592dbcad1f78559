#include "contacts/forms/contact_editor_page.h"

#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/digit_key_filter.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_select_all.h"
#include "shell/common/image_list.h"
#include "shell/common/rich_text/rtf_codec.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qm::contacts {

namespace {

using E = EditorValues;

// The left column, top to bottom (also the tab order): a text box (its index) or a list.
struct Field
{
    const char* caption;
    bool list;
    int index;
};
constexpr Field kFields[] = {
    {"姓名", false, E::Name},
    {"联系人组", true, E::Group},
    {"性别", true, E::Sex},
    {"联系电话", false, E::Phone},
    {"QQ/MSN", false, E::Messenger},
    {"所在城市", false, E::City},
    {"工作单位", false, E::Employer},
    {"电子邮箱", false, E::Mail},
    {"民族", true, E::Ethnic},
    {"出生日期", false, E::Birth},
    {"生日提醒", true, E::Reminder},
    {"婚姻状况", true, E::Marital},
};

// A box's look, white and lit while it has the focus. Set once: a widget given a style sheet again
// loses the font it inherits from the form.
QString boxStyle(const QWidget* box, const QColor& focus)
{
    return QStringLiteral("%1 { border: 1px solid #9f9f9f; padding: 0 1px; background: white; }"
                          " %1:focus { background: %2; }")
        .arg(QString::fromLatin1(box->metaObject()->className()), focus.name());
}
const LabelLook kCaption{.color = QColor(0, 64, 128)};

} // namespace

const QColor& ContactEditorPage::focusColour()
{
    static const QColor colour(255, 255, 128);
    return colour;
}

ContactEditorPage::ContactEditorPage(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(202, 24, 438, 332);
    setAutoFillBackground(true);
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* w) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    for (int row = 0; row < int(std::size(kFields)); ++row) {
        const Field& f = kFields[row];
        const int y = row * 24;
        makeLabel(this, QRect(0, y, 56, 18), QString::fromUtf8(f.caption), kCaption);
        if (f.list) {
            auto* frame = new ComboFocusFrame(QRect(60, y, 140, 18), this);
            m_tMdCmb[std::size_t(f.index)] = frame->combo();
            m_tMcdPic[std::size_t(f.index)] = frame->arrow();
            chain(frame->combo());
        } else {
            auto* e = new QLineEdit(this);
            e->setGeometry(60, y, 140, 18);
            e->setFrame(false);
            new TextSelectAll(e, TextSelectAll::OnFocus | TextSelectAll::OnDoubleClick);
            e->setStyleSheet(boxStyle(e, focusColour()));
            m_tMdTxt[std::size_t(f.index)] = e;
            chain(e);
        }
    }
    // The birth date: digits only, at most 8, typed, pasted, dropped or composed; Enter does
    // nothing here. The filter holds the length: a box limit would cut a pasted date before its
    // separators are dropped.
    QLineEdit* birth = m_tMdTxt[E::Birth];
    new DigitKeyFilter(birth, 8, DigitKeyFilter::EnterKey::RunsAction);

    // Right column: notes, hints, photo.
    makeLabel(this, QRect(220, 0, 100, 14), QStringLiteral("备注信息"), kCaption);
    m_notes = new QPlainTextEdit(this);
    m_notes->setGeometry(220, 14, 218, 34);
    m_notes->setFrameStyle(QFrame::NoFrame);
    m_notes->viewport()->installEventFilter(this);
    m_notes->setStyleSheet(boxStyle(m_notes, focusColour()));
    chain(m_notes);

    auto* hints = new QFrame(this);
    hints->setGeometry(220, 52, 218, 124);
    hints->setObjectName(QStringLiteral("hints"));
    hints->setStyleSheet(QStringLiteral("#hints { border: 1px solid #b8c8dc; background: #f7fbff; }"));
    makeLabel(hints, QPoint(4, 2), QStringLiteral("说明："), {.color = QColor(192, 64, 0), .bold = true});
    const std::pair<QString, QString> hintTexts[] = {
        {QStringLiteral("1、所在城市"), QStringLiteral("当前所住地的省市名。如：江西南昌。")},
        {QStringLiteral("2、出生日期"), QStringLiteral("格式：年月日(yyyymmdd)  如：20101101。")},
        {QStringLiteral("3、相片"), QStringLiteral("相框的尺寸为：120*150，添加时请注意比例。")},
    };
    const QFont small = pixelFont(FontName::Song, 11);
    int y = 16;
    for (const auto& [title, text] : hintTexts) {
        makeLabel(hints, QPoint(4, y), title, {.color = QColor(0, 64, 128), .font = small, .bold = true});
        QLabel* t = makeLabel(hints, QRect(14, y + 12, 200, 24), text, {.color = QColor(96, 96, 96), .font = small});
        t->setWordWrap(true);
        t->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        y += 36;
    }

    makeLabel(this, QRect(358, 182, 40, 14), QStringLiteral("相片"), kCaption);
    m_tMbPic = new QLabel(this);
    m_tMbPic->setGeometry(222, 180, 120, 150);
    m_tMbPic->setPixmap(ImageList::picture(QStringLiteral("contacts_photo_stock")));
    m_tMdRtb = new RichTextBox(m_tMbPic);
    m_tMdRtb->setGeometry(-2, -2, 124, 154);
    m_tMdRtb->setViewer(true); // the photo box takes no typing
    m_tMdRtb->setFrameStyle(QFrame::NoFrame);
    m_tMdRtb->document()->setDocumentMargin(2);
    m_tMdRtb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tMdRtb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tMdRtb->setFocusPolicy(Qt::NoFocus);
    m_tMdRtb->hide();

    const char* captions[] = {"caption_insert", "caption_clear", "caption_save", "caption_cancel"};
    const QPoint at[] = {{358, 204}, {358, 236}, {60, 300}, {130, 300}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new SkinButton(10, 11, 12, QSize(54, 24), this);
        b->move(at[i]);
        b->setCaption(ImageList::picture(QLatin1String(captions[i])));
        m_buttons[std::size_t(i)] = b;
    }
}

QWidget* ContactEditorPage::textBox(int i) const
{
    return i == E::Notes ? static_cast<QWidget*>(m_notes) : m_tMdTxt.at(std::size_t(i));
}

void ContactEditorPage::fillLists(const QStringList& groupNames)
{
    for (int i = 0; i < 5; ++i) {
        QComboBox* c = m_tMdCmb[std::size_t(i)];
        c->clear();
        c->addItems(i == E::Group ? groupNames : fixedEntries(E::List(i)));
        c->setCurrentIndex(-1);
    }
}

void ContactEditorPage::chooseFirstEntries()
{
    for (QComboBox* c : m_tMdCmb)
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

void ContactEditorPage::clearBoxes()
{
    for (QLineEdit* e : m_tMdTxt)
        e->clear();
    m_notes->clear();
    clearPhoto();
}

EditorValues ContactEditorPage::values() const
{
    EditorValues v;
    for (int i = 0; i < 7; ++i)
        v.texts[std::size_t(i)] = m_tMdTxt[std::size_t(i)]->text();
    v.texts[E::Notes] = m_notes->toPlainText();
    for (int i = 0; i < 5; ++i)
        v.chosen[std::size_t(i)] = m_tMdCmb[std::size_t(i)]->currentIndex();
    v.photo = m_tMdRtb->rtf();
    return v;
}

void ContactEditorPage::setValues(const EditorValues& v)
{
    for (int i = 0; i < 7; ++i)
        m_tMdTxt[std::size_t(i)]->setText(v.texts[std::size_t(i)]);
    m_notes->setPlainText(v.texts[E::Notes]);
    for (int i = 0; i < 5; ++i) {
        QComboBox* c = m_tMdCmb[std::size_t(i)];
        const int p = v.chosen[std::size_t(i)];
        c->setCurrentIndex(p >= 0 && p < c->count() ? p : -1);
    }
    clearPhoto();
    m_tMdRtb->setRtf(v.photo);
    m_tMdRtb->setVisible(rich_text::hasContent(v.photo));
}

void ContactEditorPage::setPhoto(const QImage& photo)
{
    m_tMbPic->setPixmap(QPixmap::fromImage(photo));
    m_tMdRtb->setRtf(QString());
    m_tMdRtb->insertPicture(photo);
    m_tMdRtb->show();
}

void ContactEditorPage::clearPhoto()
{
    // An empty photo box is put away, so the frame shows its stock picture again (not the last
    // photo drawn on it, which would look as if the photo were still there).
    m_tMdRtb->setRtf(QString());
    m_tMdRtb->hide();
    m_tMbPic->setPixmap(ImageList::picture(QStringLiteral("contacts_photo_stock")));
}

bool ContactEditorPage::eventFilter(QObject* watched, QEvent* event)
{
    if (m_notes && watched == m_notes->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        m_notes->selectAll();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm::contacts
