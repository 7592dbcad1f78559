// The weekly alarm end to end on a real X server, wired as the main window wires it: the alarm
// panel's own 100 ms timer drives the engine on a fixed clock that moves 100 ms a tick; the weekly alarm set in the
// panel fires, and the notice window appears at the bottom right of the screen with its countdown, then closes by
// itself. Run by notice_e2e.sh under a private Xvfb; writes a screenshot to the path given.
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "reminders/forms/p_clock.h"
#include "shell/common/app_paths.h"
#include "shell/common/sound_queue.h"
#include "shell/info_frm.h"
#include "shell/info_frm_notice_sink.h"
#include "shell/no_calendar.h"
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

#include <cstdio>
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
    qm::InfoFrm frm(clock);
    qm::InfoFrmNoticeSink notices(frm);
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

    check(waitFor([&] { return frm.isVisible(); }, 10000), QStringLiteral("the notice window opens"));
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
    if (!shot.isEmpty())
        check(screen->grabWindow(0).save(shot), QStringLiteral("screenshot ") + shot);

    // The countdown runs on the window's own timer; run it fast so the test stays short.
    QStringList seen;
    QObject::connect(&frm.Timer1(), &QTimer::timeout, [&] {
        if (seen.isEmpty() || seen.last() != frm.secondsLabel()->text())
            seen << frm.secondsLabel()->text();
    });
    frm.Timer1().setInterval(5);
    check(waitFor([&] { return !frm.isVisible(); }, 20000), QStringLiteral("the notice window closes by itself"));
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
