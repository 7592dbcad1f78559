#include "contacts/forms/contact_card_view.h"

#include "shell/common/forms/fit_text.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/text_select_all.h"
#include "shell/common/image_list.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qm::contacts {

namespace {

// The card lies below the search bar: its positions are the page's less this.
constexpr int kTop = 38;

struct RowPlace
{
    const char* caption;
    QPoint captionAt;
    QRect box;
};

// Rows 0-12 with their captions, in page coordinates.
const RowPlace kRows[CardTexts::RowCount] = {
    {"姓名", {44, 40}, {44, 56, 100, 18}},
    {"联系电话", {0, 80}, {0, 96, 144, 18}},
    {"QQ/MSN", {0, 120}, {0, 136, 144, 18}},
    {"电子邮箱", {0, 160}, {0, 176, 144, 18}},
    {"所在城市", {0, 200}, {0, 216, 144, 18}},
    {"联系人组", {154, 40}, {154, 56, 152, 18}},
    {"民族", {154, 85}, {206, 82, 100, 18}},
    {"生日", {154, 112}, {206, 109, 100, 18}},
    {"农历生日", {154, 139}, {206, 136, 100, 18}},
    {"生日提醒", {154, 165}, {206, 162, 100, 18}},
    {"婚姻状况", {154, 192}, {206, 189, 100, 18}},
    {"工作单位", {154, 219}, {206, 216, 232, 18}},
    {"备注信息", {0, 240}, {0, 256, 438, 76}},
};

QPoint onCard(QPoint page)
{
    return page - QPoint(0, kTop);
}

QRect onCard(QRect page)
{
    return page.translated(0, -kTop);
}

const QString kRowStyle = QStringLiteral("border: 1px solid #b8c8dc; padding: 0 2px; background: %1;");

} // namespace

const QColor& ContactCardView::hoverColour()
{
    static const QColor colour(255, 255, 128);
    return colour;
}

ContactCardView::ContactCardView(QWidget* page)
    : QWidget(page)
{
    setGeometry(0, kTop, 438, 332 - kTop);
    const LabelLook captionLook{.color = QColor(0, 64, 128)};
    for (int i = 0; i < CardTexts::RowCount; ++i) {
        const RowPlace& r = kRows[i];
        makeLabel(this, onCard(r.captionAt), QString::fromUtf8(r.caption), captionLook);
        QWidget* row = nullptr;
        if (i == 12) {
            m_notes = new QPlainTextEdit(this);
            m_notes->setReadOnly(true);
            m_notes->setFrameStyle(QFrame::NoFrame);
            m_notes->viewport()->installEventFilter(this);
            row = m_notes;
        } else {
            auto* e = new QLineEdit(this);
            e->setReadOnly(true);
            e->setFrame(false);
            new TextSelectAll(e, TextSelectAll::OnDoubleClick);
            row = e;
        }
        row->setGeometry(onCard(r.box));
        row->installEventFilter(this);
        setRowBackground(row, Qt::white);
        m_tvTxt[std::size_t(i)] = row;
    }
    m_tvSex = new QLabel(this);
    m_tvSex->setGeometry(onCard(QRect(0, 40, 38, 34)));
    makeLabel(this, onCard(QPoint(316, 40)), QStringLiteral("相片"), captionLook);
    m_tMbPic = new QLabel(this);
    m_tMbPic->setGeometry(onCard(QRect(317, 57, 120, 150)));
    m_tMbPic->setPixmap(ImageList::picture(QStringLiteral("contacts_vase")));
    m_tvRtb = new RichTextBox(m_tMbPic);
    m_tvRtb->setGeometry(-2, -2, 124, 154);
    m_tvRtb->setViewer(true);
    m_tvRtb->setFrameStyle(QFrame::NoFrame);
    m_tvRtb->document()->setDocumentMargin(2);
    m_tvRtb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tvRtb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tvRtb->hide();
    m_tpdLab = makeLabel(this, onCard(QRect(330, 240, 108, 12)), QString(), {.color = QColor(128, 128, 128)});
}

void ContactCardView::setRowBackground(QWidget* row, const QColor& colour)
{
    row->setStyleSheet(kRowStyle.arg(colour.name()));
}

QString ContactCardView::rowText(int i) const
{
    if (i == 12)
        return m_notes->toPlainText();
    return static_cast<QLineEdit*>(m_tvTxt.at(std::size_t(i)))->text();
}

void ContactCardView::clearCard()
{
    for (int i = 0; i < CardTexts::RowCount; ++i) {
        if (i == 12)
            m_notes->clear();
        else
            static_cast<QLineEdit*>(m_tvTxt.at(std::size_t(i)))->clear();
    }
    m_tvSex->clear();
    m_tvRtb->setRtf(QString());
    m_tvRtb->hide();
    m_tpdLab->clear();
}

void ContactCardView::showCard(const CardTexts& card)
{
    clearCard();
    for (int i = 0; i < CardTexts::RowCount; ++i) {
        if (i == 12) {
            m_notes->setPlainText(card.rows[std::size_t(i)]);
        } else {
            auto* e = static_cast<QLineEdit*>(m_tvTxt.at(std::size_t(i)));
            // A text a little too long for its box (a lunar birthday with "(闰)") is set smaller.
            e->setFont(fontToFit(font(), card.rows[std::size_t(i)], e->width() - 6, 10));
            e->setText(card.rows[std::size_t(i)]);
            e->setCursorPosition(0);
        }
    }
    if (card.sexPicture > 0)
        m_tvSex->setPixmap(ImageList::gImgLst(card.sexPicture));
    if (card.photoShown) {
        m_tvRtb->setRtf(card.photo);
        m_tvRtb->show();
    }
    m_tpdLab->setText(card.updateCaption);
}

bool ContactCardView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_notes && watched == m_notes->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        m_notes->selectAll();
        return true;
    }
    auto* row = qobject_cast<QWidget*>(watched);
    if (row && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        setRowBackground(row, event->type() == QEvent::Enter ? hoverColour() : QColor(Qt::white));
    return false;
}

} // namespace qm::contacts
