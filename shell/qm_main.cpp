/*
 * Builds the frameless main window, carries out what PanelSwitch decides and brings the window
 * forward when another program covers it. User actions go to PanelSwitch, which calls back through
 * the PanelHost methods here; the panels come from the PanelRegistry and dock in m_mainPic.
 * MInitFirst() must run before MInitRest(), which makes the music player and starts the timer. The
 * timer drives the covering check and the day watch, whose callbacks repaint the calendar and
 * refresh the event list.
 */
#include "shell/qm_main.h"

#include "platform/clock.h"
#include "platform/media_player.h"
#include "platform/tray_icon.h"
#include "platform/window_stack.h"
#include "reminders/forms/event_list_owner.h"
#include "shell/common/forms/box_guard.h"
#include "shell/common/forms/fit_text.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/picture_box.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"
#include "shell/common/sound/music_player.h"
#include "shell/common/version.h"
#include "shell/lock_flags.h"
#include "shell/month_calendar_view.h"
#include "shell/own_windows.h"
#include "shell/panel_registry.h"
#include "shell/qm_zi_yuan.h"
#include "shell/s_pass_word.h"
#include "shell/settings_start_up.h"
#include "shell/uncover_rule.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace qm {
namespace {

// The range check in PanelSwitch::goTo() and the one in panelNumbered() use separate constants,
// which must agree.
static_assert(PanelSwitch::PanelCount == kPanelCount);

} // namespace

// m_switch gets *this while the window is still being built. That works because its constructor
// only stores the reference and calls nothing on the host.
QmMain::QmMain(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint)
    , m_s(std::move(services))
    , m_switch(*this, m_state, m_s.lockFlags)
    , m_dayWatch(m_s.clock, m_state)
{
    setWindowTitle(QStringLiteral("Quillmoor"));
    // The 935 x 530 picture box with a border of 3 pixels, plus 26 for the title bar: 3 + 935 + 3
    // = 941 and 3 + 26 + 530 + 3 = 562.
    setFixedSize(941, 562);
    const QPixmap icon = ImageList::picture(QStringLiteral("app_32"));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    buildFrame();
    m_s.panels.setHost(m_mainPic); // every panel is made docked in MainPic
    m_dayWatch.onRedraw = [this] { paintCalendar(); };
    m_dayWatch.onNewDay = [this] { m_s.eventList.cGetJieri(); };
    m_mTime.setInterval(100);
    connect(&m_mTime, &QTimer::timeout, this, &QmMain::MTimeTick);
    if (m_s.tray)
        m_s.tray->onAreaGone = [this] { m_switch.notificationAreaGone(); };
}

QmMain::~QmMain()
{
    // The callback holds `this`, so a tray that outlives the window must not keep it.
    if (m_s.tray)
        m_s.tray->onAreaGone = nullptr;
}

void QmMain::buildFrame()
{
    // Background picture box MPic(0) with everything that lies on it.
    m_mPic0 = new QWidget(this);
    m_mPic0->setGeometry(3, 29, 935, 530);
    // Made before its siblings, as widgets made later lie above earlier ones.
    m_mPicBackground = new PictureBox(m_mPic0);
    m_mPicBackground->setGeometry(0, 0, 935, 530);

    m_mImg[0] = new QLabel(m_mPic0);
    m_mImg[0]->setGeometry(225, 0, 30, 173);
    m_mImg[1] = new QLabel(m_mPic0);
    m_mImg[1]->setGeometry(225, 357, 30, 173);
    for (QLabel* l : m_mImg)
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_mainPic = new QWidget(m_mPic0);
    m_mainPic->setGeometry(59, 91, 640, 380);

    auto* strip = new QWidget(m_mPic0);
    strip->setGeometry(261, 53, 405, 24);
    // Steps of 68 pixels, but 69 before the last, so that the last button ends at 341 + 64 = 405,
    // the strip's width.
    const int xs[] = {0, 68, 136, 204, 272, 341};
    for (int i = 0; i < 6; ++i) {
        auto* b = new SkinButton(strip);
        b->setGeometry(xs[i], 0, 64, 21);
        b->setFace(ImageList::imgLst(PanelSwitch::FaceNormal));
        b->setCaption(ImageList::picture(QStringLiteral("panel_caption_%1").arg(i)));
        connect(b, &SkinButton::hovered, this, [this, i](bool inside) { m_switch.hover(i, inside); });
        connect(b, &SkinButton::released, this, [this, i](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                MbtPicGoGo(i);
        });
        m_mbtPic[static_cast<std::size_t>(i)] = b;
    }
    buildCalendarBox(m_mPic0);
    const LabelLook white{.color = Qt::white, .font = pixelFont(FontName::Song, 12)};
    m_mLab[2] = makeLabel(m_mPic0, QRect(880, 512, 48, 12), versionText(), white);
    m_mLab[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Title bar: the drag strip, the title, the now-playing text and the three title buttons.
    m_mLab[3] = new QLabel(this);
    m_mLab[3]->setGeometry(3, 3, 935, 25);
    m_mLab[0] = makeLabel(
        this, QRect(28, 9, 128, 13), versionTitle(), {.color = Qt::white, .font = pixelFont(FontName::Song, 12, true)});
    m_mLab[1] = makeLabel(this, QRect(748, 9, 114, 12), QStringLiteral("[点亮希望 放飞梦想]"), white);
    m_mLab[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Their mouse events go to eventFilter(), which moves the window. The version label m_mLab[2]
    // is in the array too, so the window can be dragged by it as well.
    for (QLabel* l : m_mLab)
        l->installEventFilter(this);

    // Not in screen order: button 0 (minimise) is in the middle, button 1 (show/hide) at the right
    // and button 2 (settings and menu) at the left.
    const int titleX[] = {892, 916, 868};
    for (int i = 0; i < 3; ++i) {
        auto* b = new SkinButton(this);
        b->setGeometry(titleX[i], 4, 21, 21);
        // The faces come in pairs, 2i + 1 for normal and 2i + 2 for hover: button 0 has 1 and 2,
        // button 2 has 5 and 6. The panel buttons' faces follow from 7.
        b->setFace(ImageList::imgLst(2 * i + 1));
        connect(b, &SkinButton::hovered, this, [b, i](bool inside) {
            b->setFace(ImageList::imgLst(inside ? 2 * i + 2 : 2 * i + 1));
        });
        connect(b, &SkinButton::released, this, [this, b, i](Qt::MouseButton button) {
            const bool left = button == Qt::LeftButton;
            if (i == 0 && left)
                minimiseWindow();
            else if (i == 1 && left)
                m_s.ziYuan.mnShow_Click();
            else if (i == 2 && left)
                MbtPicGoGo(6);
            else if (i == 2)
                m_s.ziYuan.menu1()->popup(QCursor::pos());
            else
                return;
            // The window or the menu may have moved from under the pointer by now, so the normal
            // face is put back without waiting for a hovered signal.
            b->setFace(ImageList::imgLst(2 * i + 1));
        });
        m_btnPic[static_cast<std::size_t>(i)] = b;
    }
}

void QmMain::buildCalendarBox(QWidget* mPic)
{
    auto* box = new QWidget(mPic);
    box->setGeometry(764, 20, 156, 127);
    const QFont song = pixelFont(FontName::Song, 12), songBold = pixelFont(FontName::Song, 12, true);
    m_mbLab[0] = makeLabel(box,
                           QRect(4, 12, 50, 12),
                           QString(),
                           {.color = Qt::white, .background = QColor(0, 128, 128), .font = songBold});
    m_mbLab[1] = makeLabel(
        box, QRect(4, 24, 50, 12), QString(), {.color = Qt::white, .background = QColor(0, 192, 0), .font = songBold});
    m_mbLab[2] = makeLabel(
        box, QRect(4, 36, 50, 29), QString(), {.color = Qt::red, .font = pointFont(FontName::Hei, 21.75, true)});
    m_mbLab[3] = makeLabel(box, QRect(4, 68, 50, 12), QString(), {.color = Qt::blue, .font = song});
    for (QLabel* l : m_mbLab)
        l->setAlignment(Qt::AlignCenter);
    m_mbPic = new MonthCalendarView(box);
    m_mbPic->move(56, 26);

    // The null entry is image 1, whose picture follows the music player's state; see
    // refreshMusic().
    const char* pictures[] = {"music_prev", nullptr, "music_stop", "music_next"};
    for (int i = 0; i < 4; ++i) {
        auto* img = new QLabel(box);
        // Images 11 wide at x = 4, 17, 30 and 43, so the last ends at 54, level with the date
        // labels above.
        img->setGeometry(4 + 13 * i, 96, 11, 11);
        img->setCursor(Qt::PointingHandCursor);
        img->setScaledContents(true);
        img->setPixmap(pictures[i] ? ImageList::picture(QString::fromLatin1(pictures[i]))
                                   : ImageList::imgLst(MusicPlayer::IdleImage));
        // A QLabel has no click signal; eventFilter() turns a mouse release on it into a button
        // press for the player.
        img->installEventFilter(this);
        m_pyImg[static_cast<std::size_t>(i)] = img;
    }
}

void QmMain::paintCalendar()
{
    // One grid, made from one reading of the clock, fills the labels and the month view, so they
    // cannot show different days around midnight.
    const MonthGrid grid(m_s.clock.today());
    m_mbLab[0]->setText(grid.yearText());
    m_mbLab[1]->setText(grid.monthText());
    m_mbLab[2]->setText(grid.dayText());
    m_mbLab[3]->setText(grid.weekdayText());
    m_mbPic->setMonth(grid);
}

void QmMain::MInitMain()
{
    MInitFirst();
    MInitRest();
}

void QmMain::MInitFirst()
{
    MDrawCalendar();
    // Asked for only to have it made; it stays hidden until chosen.
    m_s.panels.panel(Panel::Settings);
    m_switch.dockAtStart();
    // Comes after dockAtStart(), which has the home panel made, so that panel exists when the
    // skins are read.
    m_s.environment.sReadHJ();
}

// Docking the prompt a second time passes on whether its box has the focus now, so a prompt docked
// at start without the focus does not grab it here.
void QmMain::MInitRest()
{
    m_s.panels.panel(Panel::Alarms);
    // A prompt docked at start covers the panels made after it as well.
    if (isPromptVisible())
        dockPrompt(m_prompt->pText()->hasFocus());
    m_s.eventList.cGetJieri();
    m_s.playList.sGetPyList();
    // Needs the play list read by the line before.
    m_music = std::make_unique<MusicPlayer>(m_s.ziYuan.MMc1(), m_s.playList.playList());
    // Connected before start(), so that a change told during start() already reaches the label and
    // the image.
    connect(m_music.get(), &MusicPlayer::changed, this, &QmMain::refreshMusic);
    m_music->start();
    m_mTime.start();
}

void QmMain::refreshMusic()
{
    // A long song name is cut at its end so "[正在播放- " and "]" stay in the label's width; the
    // whole text is the label's tool tip then.
    const QString song = m_music->songName();
    QLabel* playing = m_mLab[1];
    playing->setText(song.isEmpty()
                         ? m_music->label()
                         : fitPart(playing->fontMetrics(), playing->width(), song, &MusicPlayer::nowPlayingLabel));
    playing->setToolTip(playing->text() == m_music->label() ? QString() : m_music->label());
    // Only image 1 changes with the player; the other three keep the pictures they were made with.
    m_pyImg[1]->setPixmap(ImageList::imgLst(m_music->buttonImage()));
}

// The day watch ticks even while the window is hidden or minimised, so a new day is not missed.
void QmMain::MTimeTick()
{
    m_dayWatch.tick();
    if (!isMinimized())
        MKeepUncovered();
}

// Returns true only when it raised the window. It runs at each timer tick, so the cheap tests come
// first and the window stack is asked for owners only when something has changed since the last
// answer.
bool QmMain::MKeepUncovered()
{
    if (!isVisible() || !m_s.windowStack)
        return false;
    // A message box or menu of the program's own is never covered by its main window.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    QScreen* scr = screen();
    if (!scr)
        return false;
    // The last answer holds until a window is shown, hidden, moved or restacked (this one and the
    // program's other windows too: they are windows of the stack like any other) or the screen
    // changes.
    const QRect frame = frameGeometry();
    const QSize screenSize = scr->geometry().size();
    // The height kept free at the bottom of the screen: with bottoms at 1079 and 1039 it is 40. A
    // taskbar at the top or a side gives 0.
    const int taskbar = scr->geometry().bottom() - scr->availableGeometry().bottom();
    const StackLook look{m_s.windowStack->generation(), frame, screenSize, taskbar};
    if (m_stackLook == look)
        return false;
    const QList<bool> usable = UncoverRule::usable(frame, screenSize, taskbar);
    // Leaves before m_stackLook is stored, so the next tick works this out again.
    if (!usable.contains(true))
        return false;
    m_stackLook = look;
    // The program's own windows (the notice) are no reason to raise the main window over them.
    const QList<WindowStack::Owner> owners =
        m_s.windowStack->ownersAt(UncoverRule::corners(frame), OwnWindows::shownIds(*this));
    // Three answers for a corner: true for another program's window, false for another known
    // owner, and empty when the owner is unknown, so that shouldRaise() can tell "no" from "not
    // known".
    QList<std::optional<bool>> other;
    for (WindowStack::Owner o : owners)
        other.append(o == WindowStack::Owner::Unknown ? std::optional<bool>()
                                                      : std::optional<bool>(o == WindowStack::Owner::Other));
    if (!UncoverRule::shouldRaise(usable, other))
        return false;
    // This restacks the windows, so the remembered look no longer holds and a later tick checks
    // again.
    OwnWindows::raiseBelowStayOnTop(*this);
    show();
    return true;
}

void QmMain::setBackgroundPicture(const QPixmap& picture)
{
    m_mPicBackground->setPixmap(picture);
}

void QmMain::setBookmarkPicture(const QPixmap& picture)
{
    for (QLabel* l : m_mImg)
        l->setPixmap(picture);
}

// Finds only a panel made already; null otherwise.
QWidget* QmMain::panel(Panel panel) const
{
    return m_s.panels.existing(panel);
}

bool QmMain::isWindowVisible() const
{
    return isVisible();
}

bool QmMain::isWindowMinimised() const
{
    return isMinimized();
}

void QmMain::showWindowNormal()
{
    m_restore.restore();
}

void QmMain::minimiseWindow()
{
    // The three methods that minimise or hide the window call giveWay() before they do so;
    // showWindowNormal() is the counterpart with restore(). Another way off the screen has to keep
    // to this.
    m_restore.giveWay();
    setWindowState(windowState() | Qt::WindowMinimized);
}

void QmMain::showWindowMinimised()
{
    m_restore.giveWay();
    // Set before show(), so that the window appears minimised at once and not first at its full
    // size.
    setWindowState(windowState() | Qt::WindowMinimized);
    show();
}

void QmMain::hideWindow()
{
    m_restore.giveWay();
    hide();
}

bool QmMain::hasNotificationArea()
{
    return m_s.tray && m_s.tray->isReachable();
}

// A close that comes from the window system hides the window by way of PanelSwitch, with its lock
// and caption. One made by the program itself, through close(), is let through.
void QmMain::closeEvent(QCloseEvent* event)
{
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    // An accepted event would make Qt close the window itself, past PanelSwitch.
    event->ignore();
    // A window left minimised for want of a notification area is hidden already.
    if (isVisible() && (!isMinimized() || hasNotificationArea()))
        m_switch.toggleShown();
}

// The taskbar restores the window without going through PanelSwitch, so the menu caption has to be
// set here.
void QmMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Brought back from the taskbar (where hiding leaves the window when there is no notification
    // area): the menu offers to hide it again.
    if (event->type() == QEvent::WindowStateChange && isVisible() && !isMinimized())
        setShowItemCaption(u"隐藏窗口");
}

void QmMain::setShowItemCaption(const char16_t* caption)
{
    if (QAction* item = m_s.ziYuan.mnShow())
        item->setText(QString::fromUtf16(caption));
}

bool QmMain::isPromptVisible() const
{
    // isVisibleTo() and not isVisible(): a docked prompt counts even while the main window itself
    // is hidden, as it may be during start-up or in the notification area.
    return m_prompt && m_prompt->isVisibleTo(m_mainPic);
}

void QmMain::dockPrompt(bool focus)
{
    // Made at the first docking and reused later; it is a child of m_mainPic, like the panels it
    // must lie over.
    if (!m_prompt) {
        m_prompt =
            new sPassWord(m_s.passwordCheck, m_state, m_s.messages, m_s.initialPassword, m_mLab[2]->text(), m_mainPic);
        m_prompt->move(0, 0);
        // Showing another panel takes the prompt of a locked panel away with it.
        connect(&m_promptCover, &Cover::partHidden, m_prompt, &QWidget::hide);
    }
    m_prompt->show();
    // showPanel() raises the panel it shows, so the prompt has to be raised again after it.
    m_prompt->raise();
    QList<QWidget*> covered{m_mainPic};
    // The panel buttons are covered through the strip they share. The title bar is not in the
    // list.
    if (m_state.wholeWindowLocked())
        covered << m_mbtPic[0]->parentWidget() << m_pyImg[0] << m_pyImg[1] << m_pyImg[2] << m_pyImg[3];
    m_promptCover.cover(covered, m_prompt); // goes when the prompt does
    if (focus)
        m_prompt->pText()->setFocus();
}

bool QmMain::mayLeaveShownPanel()
{
    return BoxGuard::allowLeaving(m_mainPic);
}

// Goes through panel(), so hiding never makes a panel, whereas showPanel() asks the registry,
// which makes a missing one. A number outside 0 to 6 does nothing in either.
void QmMain::hidePanel(int index)
{
    const std::optional<Panel> which = panelNumbered(index);
    if (QWidget* w = which ? panel(*which) : nullptr)
        w->hide();
}

void QmMain::showPanel(int index)
{
    const std::optional<Panel> which = panelNumbered(index);
    if (QWidget* w = which ? m_s.panels.panel(*which) : nullptr) {
        w->show();
        w->raise();
    }
}

void QmMain::buttonsChanged()
{
    for (int i = 0; i < PanelSwitch::ButtonCount; ++i) {
        const PanelSwitch::Button& b = m_switch.buttons()[static_cast<std::size_t>(i)];
        SkinButton* button = m_mbtPic[static_cast<std::size_t>(i)];
        // The chosen button is the disabled one, and a disabled widget gets no mouse clicks, so
        // the shown panel cannot be asked for again from the row.
        button->setEnabled(b.enabled);
        button->setFace(ImageList::imgLst(b.face));
    }
}

void QmMain::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap frame = ImageList::picture(QStringLiteral("main_window"));
    if (!frame.isNull()) {
        p.drawPixmap(0, 0, frame);
        return;
    }
    // Plain colours for when the frame picture is missing: a dark blue border, white where the
    // picture box lies and a lighter blue title bar.
    p.fillRect(rect(), QColor(0, 51, 153));
    p.fillRect(QRect(3, 29, 935, 530), Qt::white);
    p.fillRect(QRect(3, 3, 935, 26), QColor(51, 102, 204));
}

// Handles clicks on the music images and dragging by the title labels. True ends the event here;
// false lets the label have it as well.
bool QmMain::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 4; ++i) {
        if (watched != m_pyImg[static_cast<std::size_t>(i)])
            continue;
        // m_music is null until MInitRest() has made it, and clicks before that do nothing.
        if (event->type() == QEvent::MouseButtonRelease && m_music) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* image = static_cast<QWidget*>(watched);
            // Letting go outside the image cancels the click, as with an ordinary button.
            if (mouse->button() == Qt::LeftButton && image->rect().contains(mouse->position().toPoint()))
                m_music->pressButton(i);
        }
        return false;
    }
    const bool isTitleLabel = std::find(m_mLab.begin(), m_mLab.end(), watched) != m_mLab.end();
    if (!isTitleLabel)
        return QWidget::eventFilter(watched, event);
    // Paint, tool tip and other events that are no mouse events go on to the label untouched.
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const QPoint global = mouse->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        // Where the window system takes over the move, m_dragging stays false and the rest of the
        // drag is not followed here.
        if (windowHandle() && windowHandle()->startSystemMove())
            return true;
        m_dragging = true; // no window manager to move us: follow the pointer ourselves
        // Where the pointer holds the window: pressed at (500, 210) with the frame at (400, 200),
        // the offset is (100, 10), and a pointer at (520, 215) then moves the window to (420,
        // 205).
        m_dragOffset = global - frameGeometry().topLeft();
        return true;
    }
    if (event->type() == QEvent::MouseMove && m_dragging) {
        move(global - m_dragOffset);
        return true;
    }
    // Whichever button is let go ends the drag.
    if (event->type() == QEvent::MouseButtonRelease && m_dragging) {
        m_dragging = false;
        return true;
    }
    return false;
}

} // namespace qm
