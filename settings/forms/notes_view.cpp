#include "settings/forms/notes_view.h"

#include "platform/message_box.h"
#include "settings/forms/page_header.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/fit_text.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/rich_text/rich_text_format_bar.h"

#include <QLabel>
#include <QMouseEvent>

namespace qm {

namespace {

const QColor kTab(0, 192, 0);
const QColor kChosenTab(192, 0, 192);

void paintTab(QLabel* tab, const QColor& background)
{
    QPalette pal = tab->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, Qt::white);
    tab->setPalette(pal);
}

} // namespace

NotesView::NotesView(QWidget* page, QString mainDbPath, MessageBoxService& messages)
    : QWidget(page)
    , m_store(std::move(mainDbPath))
    , m_messages(messages)
{
    setObjectName(QStringLiteral("sxPic"));
    setGeometry(0, 0, page->width(), page->height());
    setAutoFillBackground(true);
    makeHeader(this, QStringLiteral("※重要资料"), settingsHeader());
    for (int i = 0; i < NoteStore::Count; ++i) {
        QLabel* tab = makeLabel(this,
                                QRect(12 + i * 24, 34, 20, 18),
                                QString(QChar(u'A' + i)),
                                {.bold = true, .alignment = Qt::AlignCenter});
        tab->setAutoFillBackground(true);
        tab->setCursor(Qt::PointingHandCursor);
        tab->installEventFilter(this);
        paintTab(tab, kTab);
        m_tabs[static_cast<std::size_t>(i)] = tab;
    }
    // The line beside the tabs, as far as the page's edge: made smaller until it fits whole.
    const QString musing = QStringLiteral("很多时候，总想留下点什么，结果却什么也没留下…… ");
    makeLabel(this,
              QPoint(164, 37),
              musing,
              {.color = QColor(128, 128, 128), .font = fontToFit(font(), musing, width() - 164, 9)});
    m_sRtb = new RichTextBox(this);
    m_sRtb->setObjectName(QStringLiteral("sRtb"));
    m_sRtb->setGeometry(8, 84, 422, 246);
    m_bar = new RichTextFormatBar(RichTextFormatBar::Layout::Notes, *m_sRtb, messages, nullptr, this);
    m_bar->move(8, 58);
    hide();
}

bool NotesView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < NoteStore::Count; ++i) {
            if (watched == m_tabs[static_cast<std::size_t>(i)]) {
                loadNote(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NotesView::loadNote(int note)
{
    if (note < 0 || note >= NoteStore::Count)
        note = 0;
    for (QLabel* tab : m_tabs)
        paintTab(tab, kTab);
    paintTab(m_tabs[static_cast<std::size_t>(note)], kChosenTab);
    m_sPVfp = note;
    m_sRtb->clear();
    m_sRtb->setRtf(m_store.load(note));
}

void NotesView::initEditor()
{
    m_bar->setDefaults();
}

void NotesView::save()
{
    if (!m_messages.askYesNo(QStringLiteral("重要提示"), QStringLiteral("此为重要资料内容！\r\n是否确认此次修改？")))
        return;
    if (const QString error = m_store.save(m_sPVfp, m_sRtb->rtf()); !error.isEmpty()) {
        m_messages.inform(failureTitle(), error);
        return;
    }
    m_messages.inform(QStringLiteral("提示"), QStringLiteral("保存成功！"));
}

} // namespace qm
