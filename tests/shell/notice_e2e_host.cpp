// The weekly alarm end to end on a real X server, wired as the main window wires it: the alarm
// panel's own 100 ms timer drives the engine on a fixed clock that moves 100 ms a tick; the weekly alarm set in the
// panel fires, and the notice window appears at the bottom right of the screen with its countdown, then closes by
// itself. The main window, shown with its keep-uncovered timer where the notice covers one of its corners, stays
// below the notice, also when it raises itself over another program's window. Run by tests/support/on_private_x.sh on a
// private Xvfb without a window manager; writes a screenshot to the path given.
#include "platform/component_registry.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "platform/linux/xcb_window_stack.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "reminders/forms/event_list_owner.h"
#include "reminders/forms/p_clock.h"
#include "shell/common/app_paths.h"
#include "shell/common/security/password_check.h"
#include "shell/common/security/password_hash.h"
#include "shell/common/sound/play_list.h"
#include "shell/common/sound/sound_queue.h"
#include "shell/info_frm.h"
#include "shell/lock_flags.h"
#include "shell/no_calendar.h"
#include "shell/notice_window_sink.h"
#include "shell/panel_registry.h"
#include "shell/qm_main.h"
#include "shell/qm_zi_yuan.h"
#include "shell/settings_start_up.h"
#include "tests/support/private_home.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

int failures = 0;

void check(bool ok, const QString& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++failures;
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Counts the notices on their way to the notice window.
class CountingSink final : public qm::NoticeSink
{
public:
    explicit CountingSink(qm::NoticeSink& next)
        : m_next(next)
    {
    }
    void showNotice(const QString& dateLine, const QString& message) override
    {
        ++requests;
        m_next.showNotice(dateLine, message);
    }
    int requests = 0;

private:
    qm::NoticeSink& m_next;
};

// Drops the notices of the main window's own alarm driver: the panel's driver above shows them.
// The main window's new-day rebuild of an events list it does not have here.
class NoEventList final : public qm::EventListOwner
{
public:
    void cGetJieri() override { }
    void cbnGoGo(int) override { }
};

// The settings panel's play list and skins, which the main window here never reads (it runs no
// start-up sequence).
class NoSettings final : public qm::PlayListSource, public qm::EnvironmentSource
{
public:
    void sGetPyList() override { }
    const qm::PlayList& playList() const override { return m_list; }
    void sReadHJ() override { }

private:
    qm::PlayList m_list;
};

class NoNotices final : public qm::NoticeSink
{
public:
    void showNotice(const QString&, const QString&) override { }
};

xcb_connection_t* qtConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether `upper` is stacked above `lower` among the root window's children (no window manager:
// the program's windows are children of the root window themselves).
bool above(WId upper, WId lower)
{
    xcb_connection_t* c = qtConnection();
    if (!c)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree); // bottom to top
    int u = -1;
    int l = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (children[i] == upper)
            u = i;
        if (children[i] == lower)
            l = i;
    }
    std::free(tree);
    return u >= 0 && l >= 0 && u > l;
}

// A window of another program, on a connection of its own, shown on top of the others.
class ForeignWindow
{
public:
    explicit ForeignWindow(const QRect& r)
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_id = xcb_generate_id(m_c);
        const uint32_t background[] = {screen->black_pixel};
        xcb_create_window(m_c,
                          XCB_COPY_FROM_PARENT,
                          m_id,
                          screen->root,
                          static_cast<int16_t>(r.x()),
                          static_cast<int16_t>(r.y()),
                          static_cast<uint16_t>(r.width()),
                          static_cast<uint16_t>(r.height()),
                          0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual,
                          XCB_CW_BACK_PIXEL,
                          background);
        xcb_map_window(m_c, m_id);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); // mapped when this returns
    }
    ~ForeignWindow() { xcb_disconnect(m_c); }
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    WId id() const { return m_id; }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_id = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qm::test::usePrivateHome(home.path());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QString shot = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QDir(home.path()).mkpath(QStringLiteral("QmOrbel/Sound"));
    QFile week(home.path() + QStringLiteral("/QmOrbel/Sound/Week.wav"));
    if (!week.open(QIODevice::WriteOnly))
        return 2;
    week.close();
    const qm::AppPaths paths(home.path() + QStringLiteral("/QmOrbel"));
    qm::FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(17, 29, 59, 800))); // a Monday
    qm::FakeMediaPlayer music;
    qm::FakeMediaPlayer alarm;
    qm::AlarmSoundQueue queue(alarm, music);
    // The program's own sink: the notice window is made with the first notice.
    qm::NoticeWindowSink notices([&clock] { return std::make_unique<qm::InfoFrm>(clock); });
    CountingSink sink(notices);
    qm::NoCalendar calendar;
    qm::FakeRandom random;
    qm::AlarmPanelDriver driver(paths, clock, queue, calendar, sink, random);

    qm::FakeMessageBox messages;
    qm::pClock panel(paths, clock, driver.sounds(), messages);
    driver.attach(panel);
    // After each tick of the engine the clock moves on by one tick.
    int ticks = 0;
    QObject::connect(panel.cTimer1(), &QTimer::timeout, [&] {
        clock.advanceMs(100);
        ++ticks;
    });
    panel.ctChk(1)->setChecked(true); // Monday
    panel.csTxt(0)->setText(QStringLiteral("17"));
    panel.csTxt(1)->setText(QStringLiteral("30"));
    panel.cvTxt(0)->clear();
    panel.csCmb(3)->setCurrentText(QStringLiteral("Week.wav"));
    panel.show();

    // The main window with the program's services, keeping itself uncovered on its 100 ms timer; the
    // notice will cover its bottom-right corner.
    const qm::PasswordVerifier verifier;
    const qm::LockFlags lockFlags(paths.setFilePath());
    const qm::PasswordCheck passwordCheck(paths.setFilePath(), verifier);
    qm::ComponentRegistry registry;
    qm::QmZiYuan ziYuan(paths,
                        registry,
                        {std::make_unique<qm::FakeMediaPlayer>(),
                         std::make_unique<qm::FakeMediaPlayer>(),
                         std::make_unique<qm::FakeMediaPlayer>()});
    const qm::XcbWindowStack windowStack;
    qm::PanelRegistry noPanels; // the main window here only keeps itself uncovered
    NoEventList noEventList;
    NoSettings noSettings;
    qm::QmMain mainWindow(qm::QmMain::Services{.clock = clock,
                                               .lockFlags = lockFlags,
                                               .passwordCheck = passwordCheck,
                                               .messages = messages,
                                               .ziYuan = ziYuan,
                                               .panels = noPanels,
                                               .eventList = noEventList,
                                               .playList = noSettings,
                                               .environment = noSettings,
                                               .initialPassword = verifier.initialPassword(),
                                               .windowStack = &windowStack});
    mainWindow.move(0, 150);
    mainWindow.show();
    int mainTicks = 0;
    QObject::connect(&mainWindow.MTime(), &QTimer::timeout, [&] { ++mainTicks; });
    mainWindow.MTime().start();

    check(!notices.window(), QStringLiteral("no notice window before the first notice"));
    check(waitFor([&] { return notices.window() && notices.window()->isVisible(); }, 10000),
          QStringLiteral("the notice window opens"));
    if (!notices.window())
        return 1;
    qm::InfoFrm& frm = *notices.window();
    const int firedAt = ticks;
    waitFor([&] { return ticks >= firedAt + 5; }, 10000);
    check(panel.ctvLab()->text().startsWith(QStringLiteral("17点30分00秒")),
          QStringLiteral("clock label: ") + panel.ctvLab()->text());
    check(sink.requests == 1 && firedAt == 4,
          QStringLiteral("the weekly alarm fires once, on the second tick of 17:30 (tick %1)").arg(firedAt));
    check(alarm.openFile() == paths.programDir() + QStringLiteral("/Sound/Week.wav"),
          QStringLiteral("its sound plays"));
    check(frm.isVisible() && frm.Timer1().isActive(), QStringLiteral("the notice window is shown and counts down"));
    check(waitFor([&] { return frm.windowHandle() && frm.windowHandle()->isExposed(); }, 10000),
          QStringLiteral("the notice window is mapped on the X server"));
    check(frm.ifLab(0)->text() == QStringLiteral("12月14日 星期一"),
          QStringLiteral("date line: ") + frm.ifLab(0)->text());
    check(frm.ifLab(1)->text() == QStringLiteral("好好上班，天天回家！"),
          QStringLiteral("message: ") + frm.ifLab(1)->text());
    check(frm.secondsLabel()->text() == QStringLiteral("30"), QStringLiteral("countdown starts at 30"));

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect frame = frm.frameGeometry();
    check(frame.right() == screen->geometry().right(), QStringLiteral("right edge on the screen's right edge"));
    check(frame.bottom() == screen->availableGeometry().bottom(), QStringLiteral("bottom edge on the screen's bottom"));

    // The main window keeps itself uncovered, but never over the notice. The notice's countdown waits
    // meanwhile (it is counted below).
    frm.Timer1().stop();
    const WId mainId = mainWindow.winId();
    const WId noticeId = frm.winId();
    check(mainWindow.frameGeometry().contains(frame.topLeft()),
          QStringLiteral("the notice covers the main window's corner"));
    const int seenTicks = mainTicks;
    waitFor([&] { return mainTicks >= seenTicks + 5; }, 10000);
    check(above(noticeId, mainId), QStringLiteral("the notice stays above the main window"));
    ForeignWindow other(QRect(0, 150, 100, 100));
    check(waitFor([&] { return above(mainId, other.id()); }, 10000),
          QStringLiteral("the main window raises itself over another program's window"));
    check(above(noticeId, mainId), QStringLiteral("the notice is still above the main window"));
    // A pixel of the notice's background where it overlaps the main window.
    const QPoint overlap = frame.topLeft() + QPoint(10, 40);
    const QColor noticeColour = frm.palette().color(QPalette::Window);
    QColor pixel;
    waitFor(
        [&] {
            pixel = screen->grabWindow(0, overlap.x(), overlap.y(), 1, 1).toImage().pixelColor(0, 0);
            return pixel == noticeColour;
        },
        5000);
    check(pixel == noticeColour, QStringLiteral("the notice shows over the main window (pixel %1)").arg(pixel.name()));
    frm.Timer1().start();
    if (!shot.isEmpty())
        check(screen->grabWindow(0).save(shot), QStringLiteral("screenshot ") + shot);

    // The countdown runs on the window's own timer; run it fast so the test stays short.
    QStringList seen;
    QObject::connect(&frm.Timer1(), &QTimer::timeout, [&] {
        if (seen.isEmpty() || seen.last() != frm.secondsLabel()->text())
            seen << frm.secondsLabel()->text();
    });
    frm.Timer1().setInterval(5);
    const quint64 generation = windowStack.generation();
    check(waitFor([&] { return !frm.isVisible(); }, 20000), QStringLiteral("the notice window closes by itself"));
    // The main window asks the stack again only after a new generation: the program's own windows
    // count as windows of the stack.
    check(waitFor([&] { return windowStack.generation() != generation; }, 5000),
          QStringLiteral("the notice closing is a change of the window stack"));
    check(seen.size() == 31 && seen.first() == QStringLiteral("30") && seen.last() == QStringLiteral("00"),
          QStringLiteral("counted down 30 ... 00: ") + seen.join(QLatin1Char(',')));
    check(!frm.Timer1().isActive(), QStringLiteral("its timer stops"));

    // The rest of the minute fires nothing more, so the window stays closed.
    panel.cTimer1()->stop();
    for (int i = 0; i < 100; ++i, clock.advanceMs(100))
        driver.tick();
    check(sink.requests == 1 && !frm.isVisible(), QStringLiteral("no second notice in the same minute"));
    return failures == 0 ? 0 : 1;
}
