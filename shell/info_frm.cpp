#include "shell/info_frm.h"

#include "platform/clock.h"
#include "shell/common/week_name.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace qm {
namespace {

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, int w, const QString& style)
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(style);
    if (w > 0) {
        l->setGeometry(x, y, w, 14);
    } else {
        l->move(x, y);
        l->adjustSize();
    }
    return l;
}

} // namespace

InfoFrm::InfoFrm(const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
    , m_clock(clock)
{
    setFixedSize(200, 160);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 248, 232));
    setPalette(pal);
    QFont f(QStringLiteral("宋体"));
    f.setPixelSize(12);
    setFont(f);

    makeLabel(this, QStringLiteral("响铃提示："), 8, 16, 60, QStringLiteral("color:black; background:#ffe0c0;"));
    m_ifLab0 = makeLabel(this, QString(), 32, 52, 144, QStringLiteral("color:#0000ff;"));
    m_ifLab0->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ifLab1 = new QLabel(QStringLiteral("您现在有重要事情待办！"), this);
    m_ifLab1->setGeometry(32, 66, 144, 44);
    m_ifLab1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ifLab1->setWordWrap(true);
    m_ifLab1->setStyleSheet(QStringLiteral("color:#ff00ff;"));
    makeLabel(this, QStringLiteral("点击-"), 8, 112, 0, QString());
    m_xlLab = makeLabel(
        this, QStringLiteral("今日事件列表"), 40, 112, 72, QStringLiteral("color:#008000; background:#ffe0c0;"));
    m_xlLab->setCursor(Qt::PointingHandCursor);
    m_xlLab->installEventFilter(this);
    makeLabel(this, QStringLiteral("-查看更多事件"), 116, 112, 0, QString());
    auto* line = new QLabel(this);
    line->setGeometry(0, 128, 200, 1);
    line->setStyleSheet(QStringLiteral("background:black;"));
    makeLabel(this, QStringLiteral("本窗口还有"), 76, 140, 0, QString());
    m_seconds = makeLabel(this, QStringLiteral("30"), 140, 140, 14, QStringLiteral("color:#ff0000;"));
    makeLabel(this, QStringLiteral("秒关闭"), 156, 140, 0, QString());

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
    if (end == NoticeCountdown::End::Shutdown && onShutdown)
        onShutdown();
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
        if (onShowEvents)
            onShowEvents();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
