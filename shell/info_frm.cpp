#include "shell/info_frm.h"

#include "platform/clock.h"
#include "shell/common/dates/week_name.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace qm {

InfoFrm::InfoFrm(const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
    , m_clock(clock)
{
    setFixedSize(200, 160);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 248, 232));
    setPalette(pal);
    setFont(pixelFont(FontName::Song, 12));

    const QColor peach(0xff, 0xe0, 0xc0);
    const Qt::Alignment centredTop = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(this, QRect(8, 16, 60, 14), QStringLiteral("响铃提示："), {.color = Qt::black, .background = peach});
    m_ifLab0 = makeLabel(this, QRect(32, 52, 144, 14), QString(), {.color = Qt::blue, .alignment = centredTop});
    m_ifLab1 = makeLabel(this,
                         QRect(32, 66, 144, 44),
                         QStringLiteral("您现在有重要事情待办！"),
                         {.color = Qt::magenta, .alignment = centredTop});
    m_ifLab1->setWordWrap(true);
    makeLabel(this, QPoint(8, 112), QStringLiteral("点击-"));
    m_xlLab = makeLabel(this,
                        QRect(40, 112, 72, 14),
                        QStringLiteral("今日事件列表"),
                        {.color = QColor(0, 0x80, 0), .background = peach});
    m_xlLab->setCursor(Qt::PointingHandCursor);
    m_xlLab->installEventFilter(this);
    makeLabel(this, QPoint(116, 112), QStringLiteral("-查看更多事件"));
    makeLabel(this, QRect(0, 128, 200, 1), QString(), {.background = Qt::black}); // the line
    makeLabel(this, QPoint(76, 140), QStringLiteral("本窗口还有"));
    m_seconds = makeLabel(this, QRect(140, 140, 14, 14), QStringLiteral("30"), {.color = Qt::red});
    makeLabel(this, QPoint(156, 140), QStringLiteral("秒关闭"));

    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &InfoFrm::tick);
}

QString InfoFrm::dateLine(const QDate& date)
{
    return QStringLiteral("%1月%2日 ").arg(date.month()).arg(date.day()) + mdWeekName(date.dayOfWeek() % 7 + 1);
}

void InfoFrm::load()
{
    m_countdown.reset();
    m_seconds->setText(m_countdown.secondsLeft());
    setWindowTitle(m_clock.now().toString(QStringLiteral("hh点mm分")));
    show();
    raise();
    // Placed once shown, when the size of the window's frame is known: the right edge on the
    // screen's right edge, the bottom edge on top of a taskbar at the bottom of the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect whole = screen->geometry();
        const int taskbar = whole.bottom() - screen->availableGeometry().bottom();
        const QSize frame = frameGeometry().size();
        move(whole.right() + 1 - frame.width(), whole.bottom() + 1 - frame.height() - taskbar);
    }
}

void InfoFrm::request(const QString& dateLine, const QString& message)
{
    // Without a window manager nothing keeps the notice on top: each notice raises it again.
    if (!isVisible())
        load();
    else
        raise();
    m_countdown.request(message);
    m_seconds->setText(m_countdown.secondsLeft());
    m_timer.start();
    m_ifLab0->setText(dateLine);
    m_ifLab1->setText(message);
}

void InfoFrm::unload()
{
    m_timer.stop();
    m_countdown.reset();
    hide();
}

void InfoFrm::tick()
{
    const NoticeCountdown::End end = m_countdown.tick();
    m_seconds->setText(m_countdown.secondsLeft());
    if (end == NoticeCountdown::End::None)
        return;
    // Unloaded (the timer stopped) before the shutdown runs, so no message box it shows is
    // ever shown over a countdown still ticking.
    unload();
    if (end == NoticeCountdown::End::Shutdown)
        emit shutdownDue();
}

void InfoFrm::closeEvent(QCloseEvent* event)
{
    m_timer.stop();
    m_countdown.reset();
    QWidget::closeEvent(event);
}

bool InfoFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_xlLab && event->type() == QEvent::MouseButtonRelease) {
        emit eventListClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
