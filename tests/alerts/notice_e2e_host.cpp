// The weekly alarm end to end on a real X server: the engine ticks on a fixed clock, fires, and
// the notice window appears at the bottom right of the screen with its countdown, then closes by
// itself. Run by notice_e2e.sh under a private Xvfb; writes a screenshot to the path given.
#include "alarm_engine.h"
#include "alarm_sounds.h"
#include "app_paths.h"
#include "fake_clock.h"
#include "fake_media_player.h"
#include "info_frm.h"
#include "notice_sink.h"
#include "reminder_settings.h"
#include "sound_queue.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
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

class InfoFrmSink final : public qm::NoticeSink
{
public:
    explicit InfoFrmSink(qm::InfoFrm& frm)
        : m_frm(frm)
    {
    }
    void showNotice(const QString& dateLine, const QString& message) override { m_frm.request(dateLine, message); }

private:
    qm::InfoFrm& m_frm;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QString shot = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QDir(home.path()).mkpath(QStringLiteral("QmOrbel"));
    const qm::AppPaths paths(home.path() + QStringLiteral("/QmOrbel"));
    qm::FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(17, 29, 59, 800))); // a Monday
    qm::FakeMediaPlayer music;
    qm::FakeMediaPlayer alarm;
    qm::AlarmSoundQueue queue(alarm, music);
    qm::AlarmSounds sounds(paths, queue, clock);
    qm::InfoFrm frm(clock);
    InfoFrmSink sink(frm);
    qm::AlarmEngine engine(clock, sounds, sink);

    qm::ReminderSettings settings;
    settings.standard.weekDays[1] = true;
    settings.standard.weekHour = QStringLiteral("17");
    settings.standard.weekMinute = QStringLiteral("30");
    settings.standard.weekText.clear();
    settings.sounds[qm::SoundWeekAlarm] = QStringLiteral("Week.wav");

    QList<int> fired;
    for (int i = 0; i < 5; ++i) {
        fired << engine.tick(settings).fired;
        clock.advanceMs(100);
        QApplication::processEvents();
    }
    check(fired == QList<int>{qm::AlarmEngine::WeekAlarm}, QStringLiteral("the weekly alarm fires once"));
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
    int more = 0;
    for (int i = 0; i < 100; ++i, clock.advanceMs(100))
        more += static_cast<int>(engine.tick(settings).fired.size());
    check(more == 0 && !frm.isVisible(), QStringLiteral("no second notice in the same minute"));
    return failures == 0 ? 0 : 1;
}
