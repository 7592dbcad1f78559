#include "settings/forms/p_set_up.h"

#include "platform/message_box.h"
#include "settings/forms/page_header.h"
#include "settings/forms/personal_pages.h"
#include "settings/shutdown_alarm.h"
#include "settings/tool_launcher.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/animation_label.h"
#include "shell/common/forms/box_guard.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/lines.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace qm {

namespace {

// The page titles, left to right in the tab order.
const char16_t* const kPageTitles[SettingsPages::Count] = {
    u"※常用工具列表", u"※音乐播放设置", u"※网站收藏", u"※环境设置", u"※用户信息", u"※密码设置", u"※分组编辑"};

// The left column's lines.
const QColor kLine(0x80, 0x80, 0x80);

} // namespace

pSetUp::pSetUp(Services services, QWidget* parent)
    : PanelPage(QStringLiteral("pSetUp"), parent)
    , m_s(std::move(services))
    , m_personal(std::make_unique<PersonalPages>())
    , m_launcher(std::make_unique<ToolLauncher>(m_s.paths, m_s.shellOpen, m_s.messages))
    , m_shutdown(std::make_unique<ShutdownAlarm>(m_s.paths, m_s.clock, m_s.alarmSounds, m_s.notices))
    , m_tick(m_s.clock)
    , m_guard(new BoxGuard(m_s.messages, this))
{
    // The hidden holder: the timers (the id twins, the path list and the avatar list belong to
    // the pages that use them).
    m_sTimer1 = new QTimer(this);
    m_sTimer1->setInterval(100);
    connect(m_sTimer1, &QTimer::timeout, this, &pSetUp::sTimer1Tick);
    m_sTimer2 = new QTimer(this);
    m_sTimer2->setInterval(100);
    connect(m_sTimer2, &QTimer::timeout, this, &pSetUp::sTimer2Tick);
    if (!m_s.buildLater)
        ensureBuilt();
    m_sTimer1->start();
}

pSetUp::~pSetUp() = default;

void pSetUp::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    m_frames = {ImageList::picture(QStringLiteral("settings_dance_0")),
                ImageList::picture(QStringLiteral("settings_dance_1"))};
    buildLeftColumn();
    buildPages();
    buildCover();
    m_personal->build();
    // sInitPanel
    sbnGoGo(0);
    sFile1Point(m_s.paths.file(QStringLiteral("Music")));
    showPlayList();
    m_personal->sLoadFavGroups();
    if (m_environmentRead)
        showEnvironment();
}

void pSetUp::showEvent(QShowEvent* event)
{
    if (!m_built) {
        ensureBuilt();
        // Shown before it was built: the controls made just now were not there when the panel
        // showed its children, so they come up now (those the panel hid stay hidden).
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
    PanelPage::showEvent(event);
}

void pSetUp::setPersonalPages(std::unique_ptr<PersonalPages> pages)
{
    m_personal = pages ? std::move(pages) : std::make_unique<PersonalPages>();
    if (m_built) {
        m_personal->build();
        m_personal->sLoadFavGroups();
    }
}

QComboBox* pSetUp::sCmb(int i) const
{
    return i >= 0 && i < int(m_sCmb.size()) ? m_sCmb[static_cast<std::size_t>(i)] : nullptr;
}

QLabel* pSetUp::sbiPic(int i) const
{
    return i >= 0 && i < int(m_sbiPic.size()) ? m_sbiPic[static_cast<std::size_t>(i)] : nullptr;
}

void pSetUp::buildLeftColumn()
{
    m_sbPic0 = new AnimationLabel(this);
    m_sbPic0->setGeometry(37, 10, 128, 102);
    m_sbPic0->setBlitterSource(m_s.blitters);
    makeLine(this, QRect(8, 118, 186, 1), kLine);
    // Tab 0 alone and centred, then 1-2, 3-4, 5-6 with the odd index on the left.
    for (int i = 0; i < SettingsPages::Count; ++i) {
        const int row = (i + 1) / 2;
        const int x = i == 0 ? 63 : i % 2 == 1 ? 24 : 103;
        m_sbnPic[i] = new SkinButton(20, 21, 22, QSize(75, 24), this);
        m_sbnPic[i]->move(x, 128 + row * 30);
        m_sbnPic[i]->setCaption(ImageList::picture(QStringLiteral("settings_tab_%1").arg(i)));
        connect(m_sbnPic[i], &SkinButton::clicked, this, [this, i] { sbnGoGo(i); });
    }
    makeLine(this, QRect(8, 252, 186, 1), kLine);
    makePicture(this, QRect(26, 290, 150, 22), ImageList::picture(QStringLiteral("alarm_sprig_0")));
    makeLine(this, QRect(200, 0, 1, 380), QColor(0xc0, 0xc0, 0xc0));
}

void pSetUp::buildPages()
{
    for (int i = 0; i < SettingsPages::Count; ++i) {
        m_sbgPic[i] = new QLabel(this);
        m_sbgPic[i]->setGeometry(202, 0, 438, 380);
        m_sbgPic[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_sbgPic[i]->hide();
        makeHeader(m_sbgPic[i], QString::fromUtf16(kPageTitles[i]), settingsHeader());
    }
    buildToolsPage();
    buildMusicPage();
    buildEnvironmentPage();
    buildPersonalFrames();
}

void pSetUp::buildPersonalFrames()
{
    // The combo boxes of the personal pages, each in its frame picture with its arrow.
    const struct
    {
        int combo;
        int page;
        QRect at;
    } combos[] = {{0, 2, {20, 40, 120, 18}},
                  {2, 2, {20, 300, 120, 18}},
                  {3, 6, {20, 300, 120, 18}},
                  {5, 6, {160, 300, 120, 18}},
                  {6, 4, {20, 40, 120, 18}},
                  {7, 4, {160, 40, 120, 18}}};
    for (const auto& c : combos) {
        auto* frame = new ComboFocusFrame(c.at, m_sbgPic[c.page]);
        m_sCmb[c.combo] = frame->combo();
        m_sbiPic[c.combo] = frame->arrow();
    }
    const struct
    {
        int action;
        int page;
        QPoint at;
        const char* caption;
    } buttons[] = {{5, 2, {180, 38}, "caption_go"},
                   {6, 2, {250, 338}, "caption_add"},
                   {7, 2, {314, 338}, "caption_delete"},
                   {8, 6, {186, 338}, "caption_add"},
                   {9, 6, {250, 338}, "caption_edit"},
                   {10, 6, {314, 338}, "caption_delete"},
                   {11, 5, {250, 200}, "caption_save"},
                   {12, 5, {250, 338}, "caption_save"},
                   {13, 4, {250, 338}, "caption_save"},
                   {14, 4, {314, 338}, "caption_save"}};
    for (const auto& b : buttons)
        actionButton(m_sbgPic[b.page], b.action, b.at, ImageList::picture(QString::fromLatin1(b.caption)));
    m_spdImg[3] = new QLabel(m_sbgPic[SettingsPages::PasswordPage]);
    m_spdImg[3]->setGeometry(350, 40, 78, 260);
}

SkinButton* pSetUp::actionButton(QWidget* page, int action, QPoint at, const QPixmap& caption)
{
    SkinButton* b =
        action <= 4 ? new SkinButton(20, 21, 22, QSize(75, 21), page) : new SkinButton(10, 11, 12, QSize(54, 23), page);
    b->move(at);
    b->setCaption(caption);
    connect(b, &SkinButton::clicked, this, [this, action] { spnGoGo(action); });
    m_spnPic[static_cast<std::size_t>(action)] = b;
    return b;
}

void pSetUp::buildCover()
{
    m_sSevPic = new QWidget(this);
    m_sSevPic->setGeometry(202, 0, 438, 380);
    m_sSevPic->setAutoFillBackground(true);
    m_sSevPic->hide();
    QWidget* c = m_sSevPic;
    makeHeader(c, QStringLiteral("※密码验证"), settingsHeader());
    m_spdImg[0] = new QLabel(c);
    m_spdImg[0]->setGeometry(20, 44, 78, 260);
    m_spdImg[1] = new QLabel(c);
    m_spdImg[1]->setGeometry(130, 120, 32, 32);
    m_spdImg[2] = new QLabel(c);
    m_spdImg[2]->setGeometry(180, 190, 160, 100);
    m_spdText = new QLineEdit(c);
    m_spdText->setGeometry(170, 128, 138, 16);
    m_spdText->setEchoMode(QLineEdit::Password);
    m_spdText->setMaxLength(15);
    m_spdText->setAttribute(Qt::WA_InputMethodEnabled, false);
    // One "*" (42) for each typed character, not the style's dot.
    m_spdText->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #9f9f9f; padding: 0; "
                                            "lineedit-password-character: 42; }"));
    makeLabel(c, QPoint(314, 129), QStringLiteral("-->"), {.color = QColor(0, 64, 128)});
    m_spbLab = makeLabel(c, QPoint(340, 129), QStringLiteral("Login"), {.color = Qt::blue});
    m_spbLab->setCursor(Qt::PointingHandCursor);
    m_spbLab->installEventFilter(this);
    connect(m_spdText, &QLineEdit::returnPressed, this, [this] {
        if (m_personal->sCheckPwd(m_spdText->text()))
            unlock();
    });
    makeLabel(c,
              QPoint(130, 156),
              QStringLiteral("(初始密码为：%1) -->").arg(m_s.initialPassword),
              {.color = QColor(128, 128, 128)});
    QLabel* footer =
        makeLabel(c,
                  QRect(8, 336, 422, 34),
                  QStringLiteral("如果您在使用本软件的过程中发现什么问题或有什么建议，欢迎您及时告诉我们。"),
                  {.color = QColor(0, 128, 128)});
    footer->setWordWrap(true);
}

void pSetUp::sbnGoGo(int page)
{
    ensureBuilt();
    if (page < 0 || page >= SettingsPages::Count)
        return;
    for (int i = 0; i < SettingsPages::Count; ++i) {
        SkinButton* tab = m_sbnPic[i];
        tab->paintFace(i == page ? SkinButton::Face::Pressed : SkinButton::Face::Normal);
        tab->setEnabled(i != page);
        m_sbgPic[i]->setVisible(i == page);
    }
    const SettingsPages::Entry e = m_pages.choose(page);
    for (SettingsPages::Load load : e.loads)
        runLoad(load, page);
    if (e.hideCover) {
        m_cover.uncover();
        m_sSevPic->hide();
    }
    if (e.showCover)
        showCover();
    if (SettingsPages::behindCover(page)) {
        // The page shown now lies under the cover: it takes no focus and no input.
        m_cover.cover(m_sbgPic[page], m_sSevPic);
    }
    if (e.focusPassword)
        m_spdText->setFocus();
}

void pSetUp::showCover()
{
    m_sSevPic->show();
    m_spdImg[0]->setPixmap(ImageList::gImgLst(33));
    m_spdImg[1]->setPixmap(ImageList::gImgLst(34));
    m_spdImg[2]->setPixmap(ImageList::gImgLst(35));
    m_sSevPic->raise();
}

void pSetUp::unlock()
{
    ensureBuilt();
    m_spdText->clear();
    m_pages.unlock();
    m_cover.uncover();
    m_sSevPic->hide();
}

void pSetUp::runLoad(SettingsPages::Load load, int page)
{
    switch (load) {
    case SettingsPages::Load::Background:
        m_sbgPic[page]->setPixmap(ImageList::imgLst(23));
        break;
    case SettingsPages::Load::PlayList:
        sGetPyList();
        break;
    case SettingsPages::Load::NoteReselect:
        m_personal->reselectNote();
        break;
    case SettingsPages::Load::UserInfo:
        m_personal->sLoadUserInfo();
        break;
    case SettingsPages::Load::InitEditor:
        m_personal->sInitEditor();
        break;
    case SettingsPages::Load::PasswordFlags:
        m_personal->sPwdSet(2);
        break;
    case SettingsPages::Load::PasswordPicture:
        m_spdImg[3]->setPixmap(ImageList::gImgLst(36));
        break;
    case SettingsPages::Load::GroupOwner:
        m_personal->selectDefaultOwner();
        break;
    }
}

void pSetUp::spnGoGo(int action)
{
    ensureBuilt();
    switch (action) {
    case 0:
        chooseMusicFolder();
        break;
    case 1:
        addMusicFiles();
        break;
    case 2:
        removeMusicEntries();
        break;
    case 3:
        shuffleAndSave();
        break;
    case 4:
        savePlayList();
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        m_personal->runAction(action);
        break;
    case 15:
        if (sSaveHJ())
            m_s.messages.inform(QStringLiteral("提示"), QStringLiteral("保存成功！"));
        break;
    case 16:
        sReadHJ();
        break;
    default:
        break;
    }
}

void pSetUp::sTimer1Tick()
{
    // Before the controls are built the shutdown box is clear: nothing to check.
    const PanelTick::Step s =
        m_tick.tick(m_built ? PanelTick::ShutdownTime{m_sChk0->isChecked(), m_sText[0]->text(), m_sText[1]->text()}
                            : PanelTick::ShutdownTime{});
    if (!m_built)
        return;
    if (s.clockChanged)
        m_svLab[1]->setText(s.clockLine);
    if (s.frameChanged)
        m_sbPic0->showFrame(m_frames[static_cast<std::size_t>(s.frame - 1)]);
    if (s.shutdownDue)
        m_shutdown->fire();
}

bool pSetUp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (label == m_spbLab) {
                if (m_personal->sCheckPwd(m_spdText->text()))
                    unlock();
                return true;
            }
            for (int i = 0; i < int(m_sBtnLab.size()); ++i) {
                if (label == m_sBtnLab[static_cast<std::size_t>(i)]) {
                    sBtnLabClick(i);
                    return true;
                }
            }
        }
    }
    return PanelPage::eventFilter(watched, event);
}

} // namespace qm
