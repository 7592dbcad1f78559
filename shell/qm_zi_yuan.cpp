/*
 * Builds the objects that several panels share and hands out references to them. The constructor
 * takes over the players first, because the sound queues are built on them, then loads the
 * calendar control and finally makes the two menus. Choices in the tray menu leave as signals for
 * the owner to act on, whereas the edit menu works directly on the text box last passed to
 * setEditMenu().
 */
#include "shell/qm_zi_yuan.h"

#include "platform/component_registry.h"
#include "platform/media_player.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/sound/sound_queue.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>

namespace qm {

namespace ids = automation::selvane1;

QmZiYuan::QmZiYuan(const AppPaths& paths, ComponentRegistry& registry, Players players, QObject* parent)
    : QObject(parent)
    , m_paths(paths)
    , m_players(std::move(players))
{
    // All three players must be non-null, since the accessors dereference them. The queues are
    // declared after m_players and so are destroyed before it, while the players they were given
    // still exist.
    m_alarmQueue = std::make_unique<AlarmSoundQueue>(MMc2(), MMc1());
    m_gameQueue = std::make_unique<GameSoundQueue>(MMc3());

    ComponentRegistry::Created created = registry.createInstance(QString::fromLatin1(ids::kProgId));
    m_selvane = std::move(created.control);
    m_selvaneError = created.error;
    if (m_selvane) {
        // The hidden calculator's stored colours (Windows RGB values).
        automation::PropertyBag bag;
        const struct
        {
            // In a Windows RGB value red is the low byte: 0xC0FFFF is red FF, green FF, blue C0, a
            // pale yellow.
            const char* name;
            int value;
        } colours[] = {
            {"BottomBackColor", 0xFFFFFF},
            {"DateBackColor", 0xC0FFFF},
            {"GridLinesColor", 0x9D673B},
            {"SelectColor", 0xFFC0FF},
            {"TitleBackColor", 0xFFFFFF},
            {"WeekBackColor", 0xFFC0C0},
        };
        for (const auto& c : colours)
            bag.write(QString::fromLatin1(c.name), c.value, QVariant());
        // Loaded from its stored properties (as a control kept on a form is), not made new: a
        // property missing from the bag reads as its default.
        const automation::InvokeResult loaded = m_selvane->readProperties(bag);
        // A failed load keeps the control, so mSelvane() can be non-null while selvaneError()
        // holds a text.
        if (!loaded.ok())
            m_selvaneError = loaded.error;
    }
    buildMenus();
}

QmZiYuan::~QmZiYuan() = default;

DataCycle QmZiYuan::Data1Main() const
{
    return DataCycle(m_paths.mainDbPath());
}

DataCycle QmZiYuan::Data1Journal() const
{
    return DataCycle(m_paths.journalDbPath());
}

DataCycle QmZiYuan::Data2() const
{
    return DataCycle(m_paths.mainDbPath());
}

QString QmZiYuan::Pyfp() const
{
    return m_alarmQueue->flag();
}

void QmZiYuan::buildMenus()
{
    m_menu1 = std::make_unique<QMenu>(QStringLiteral("系统图标"));
    m_mnShow = m_menu1->addAction(QStringLiteral("隐藏窗口"), this, &QmZiYuan::mnShow_Click);
    m_menu1->addSeparator();
    const struct
    {
        const char16_t* caption;
        Panel panel;
    } items[] = {
        {u"首页(&H)", Panel::Home},
        {u"休闲(&L)", Panel::Leisure},
        {u"闹铃(&C)", Panel::Alarms},
        {u"通讯录(&T)", Panel::Contacts},
        {u"查询(&I)", Panel::Lookups},
        {u"设置(&S)", Panel::Settings},
    };
    for (const auto& item : items) {
        // Copied out of the table because the lambda outlives the local array.
        const Panel panel = item.panel;
        m_menu1->addAction(QString::fromUtf16(item.caption), this, [this, panel] { emit panelChosen(panel); });
    }
    m_menu1->addSeparator();
    m_menu1->addAction(QStringLiteral("退出(&X)"), this, &QmZiYuan::mnExit_Click);

    m_menu2 = std::make_unique<QMenu>(QStringLiteral("文章右键菜单"));
    // m_editBox turns null by itself when its box is destroyed, so the four actions test it before
    // use.
    m_rCut = m_menu2->addAction(QStringLiteral("剪切(&T)"), this, [this] {
        if (m_editBox)
            m_editBox->cut();
    });
    m_rCopy = m_menu2->addAction(QStringLiteral("复制(&C)"), this, [this] {
        if (m_editBox)
            m_editBox->copy();
    });
    m_rPaste = m_menu2->addAction(QStringLiteral("粘贴(&P)"), this, [this] {
        if (m_editBox)
            m_editBox->paste();
    });
    m_menu2->addSeparator();
    m_rAll = m_menu2->addAction(QStringLiteral("全选(&A)"), this, [this] {
        if (m_editBox)
            m_editBox->selectAll();
    });
}

// `box` must not be null. The items reflect the clipboard and selection at this moment, so call
// this again before each showing.
void QmZiYuan::setEditMenu(QTextEdit* box, EditMenuState::Box kind)
{
    m_editBox = box;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // Text that is there but empty is nothing to paste.
    const bool text = mime && mime->hasText() && !mime->text().isEmpty();
    const bool picture = mime && mime->hasImage();
    const QTextCursor cursor = box->textCursor();
    // The end is never before the start: selecting backwards from 7 to 3 still gives 4.
    const int selection = cursor.selectionEnd() - cursor.selectionStart();
    const EditMenuState s = EditMenuState::forBox(kind, selection, text, picture);
    m_rCut->setEnabled(s.cut);
    m_rCopy->setEnabled(s.copy);
    m_rPaste->setEnabled(s.paste);
    m_rAll->setEnabled(s.selectAll);
}

void QmZiYuan::popupEditMenu(QTextEdit* box, EditMenuState::Box kind, const QPoint& globalPos)
{
    // The target is set first because popup() returns at once; the chosen item later acts on
    // m_editBox.
    setEditMenu(box, kind);
    m_menu2->popup(globalPos);
}

void QmZiYuan::attachEditMenu(RichTextBox* box, EditMenuState::Box kind)
{
    box->setEditMenuKind(kind);
    // The box is itself the sender, so the connection ends with it and the captured pointer is not
    // used afterwards. Attach a box once: a second call would add a second connection.
    connect(box, &RichTextBox::editMenuRequested, this, [this, box](EditMenuState::Box asked, QPoint globalPos) {
        popupEditMenu(box, asked, globalPos);
    });
}

void QmZiYuan::mnShow_Click()
{
    emit showClicked();
}

void QmZiYuan::mnExit_Click()
{
    emit exitClicked();
}

} // namespace qm
