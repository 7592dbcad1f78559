/*
 * Drives the notice window's countdown tick by tick and checks what it shows, when it closes and
 * when a shutdown follows. A rig joins the window's shutdownDue signal to an ExitRoutine, which
 * silences the players, asks for the power-off and then either quits or shows a message box; small
 * fakes record the order of those steps. The tests call tick() themselves instead of waiting for
 * Timer1, so 300 ticks stand for the full 30 seconds and the last tick can be hit exactly.
 */
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/power_off.h"
#include "shell/exit_routine.h"
#include "shell/info_frm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

#include <memory>

namespace qm {
namespace {

// Message boxes that note whether the notice was still counting when one came up.
class WatchingMessageBox final : public MessageBoxService
{
public:
    explicit WatchingMessageBox(InfoFrm& notice)
        : m_notice(notice)
    {
    }
    void inform(const QString& title, const QString& text) override
    {
        // Both lists grow together here and in askYesNo, so entry i of timerActiveAtBox belongs to
        // entry i of shown.
        shown.append({title, text, false});
        timerActiveAtBox.append(m_notice.Timer1().isActive());
    }
    bool askYesNo(const QString& title, const QString& text) override
    {
        shown.append({title, text, true});
        timerActiveAtBox.append(m_notice.Timer1().isActive());
        return true;
    }
    QList<FakeMessageBox::Shown> shown;
    QList<bool> timerActiveAtBox;

private:
    InfoFrm& m_notice;
};

// A power-off that notes what the players had been told when it was asked.
class OrderedPowerOff final : public PowerOff
{
public:
    explicit OrderedPowerOff(const FakeMediaPlayer& music)
        : m_music(music)
    {
    }
    Result request() override
    {
        ++requests;
        // A player that was never started is not playing either, so the log must also hold "play"
        // before silence proves that something stopped it.
        musicSilencedFirst = m_music.log().contains(QStringLiteral("play")) && !m_music.isPlaying();
        return answer;
    }
    Result answer{true, {}};
    int requests = 0;
    bool musicSilencedFirst = false;

private:
    const FakeMediaPlayer& m_music;
};

// The notice window wired to the exit routine as the program does it, with a fake power-off.
struct NoticeRig
{
    // The order of these members matters: notice is built from clock, powerOff holds a reference
    // to music and messages one to notice, so each must come after what it uses.
    FakeClock clock{QDateTime(QDate(2010, 11, 1), QTime(8, 5))};
    InfoFrm notice{clock};
    FakeMediaPlayer music, alarm, game;
    OrderedPowerOff powerOff{music};
    WatchingMessageBox messages{notice};
    int quits = 0;
    int shutdowns = 0;
    std::unique_ptr<ExitRoutine> exit;

    NoticeRig()
    {
        ExitRoutine::Parts parts;
        parts.players = {&music, &alarm, &game};
        parts.quit = [this] { ++quits; };
        exit = std::make_unique<ExitRoutine>(parts);
        music.setFileName(QStringLiteral("/m/a.mp3"));
        music.command(QStringLiteral("open"));
        music.command(QStringLiteral("play"));
        // The slot runs inside the tick that emits the signal, so the tests can read the counters
        // as soon as ticks() returns.
        QObject::connect(&notice, &InfoFrm::shutdownDue, [this] {
            ++shutdowns;
            exit->powerOffAndExit(powerOff, messages);
        });
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            notice.tick();
    }
};

TEST(InfoFrmTest, PlacementCaptionAndASecondAlarmKeepsTheCountdown)
{
    NoticeRig rig;
    InfoFrm& notice = rig.notice;
    EXPECT_EQ(InfoFrm::dateLine(rig.clock.today()), "11月1日 星期一");

    notice.request(InfoFrm::dateLine(rig.clock.today()), QStringLiteral("开会"));
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(notice.Timer1().isActive());
    EXPECT_EQ(notice.windowTitle(), "08点05分");
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // QRect::right() is left + width - 1 on both sides, so equality means the same last pixel
    // column. The bottom edge is measured against the available area instead, which leaves out the
    // taskbar.
    EXPECT_EQ(notice.frameGeometry().right(), screen->geometry().right()) << "touches the right edge";
    EXPECT_EQ(notice.frameGeometry().bottom(), screen->availableGeometry().bottom()) << "sits on the taskbar";
    // Half of the 300 ticks: 150 remain, at ten a second, so the label reads 15.
    rig.ticks(150);
    EXPECT_EQ(notice.secondsLabel()->text(), "15");
    // Moves the clock from 08:05 to 08:06, so a caption set again by the second request would
    // show.
    rig.clock.advanceMs(60 * 1000);
    notice.request(QStringLiteral("11月2日 星期二"), QStringLiteral("吃饭"));
    EXPECT_EQ(notice.ifLab(0)->text(), "11月2日 星期二");
    EXPECT_EQ(notice.ifLab(1)->text(), "吃饭") << "the new lines show at once";
    EXPECT_EQ(notice.countdown().ticks(), 150) << "an alarm request does not restart the countdown";
    EXPECT_EQ(notice.windowTitle(), "08点05分") << "nor change the caption";
    // 150 + 149 = 299 ticks, one short of the end; the next tick closes the notice.
    rig.ticks(149);
    EXPECT_TRUE(notice.isVisible());
    rig.ticks(1);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(notice.Timer1().isActive());
    EXPECT_EQ(rig.shutdowns, 0);

    // The trailing asterisk makes this differ from the shutdown text by one character. The window
    // is hidden by now, so the request starts afresh: new caption, count from zero.
    notice.request(QStringLiteral("x"), QStringLiteral("即将关闭本计算机*"));
    EXPECT_EQ(notice.windowTitle(), "08点06分") << "placed again with the new time";
    EXPECT_EQ(notice.secondsLabel()->text(), "30") << "a new notice counts a full 30 seconds";
    rig.ticks(NoticeCountdown::EndTick);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(rig.shutdowns, 0) << "only the exact shutdown text shuts down";
}

TEST(InfoFrmTest, ShutdownSurvivesAlarmsAndRestartsOnItsOwnRequest)
{
    NoticeRig rig;
    InfoFrm& notice = rig.notice;
    const QString shutdown = NoticeCountdown::shutdownMessage();

    // An alarm notice is showing; the timed shutdown arrives and gets its full 30 seconds.
    notice.request(QStringLiteral("11月1日 星期一"), QStringLiteral("开会"));
    rig.ticks(150);
    notice.request(QStringLiteral("11月1日 星期一"), shutdown);
    EXPECT_EQ(notice.countdown().ticks(), 0);
    EXPECT_EQ(notice.secondsLabel()->text(), "30");
    // An alarm arrives during the shutdown's countdown: its lines show, the shutdown stays.
    rig.ticks(100);
    notice.request(QStringLiteral("11月1日 星期一"), QStringLiteral("好好上班，天天回家！"));
    EXPECT_EQ(notice.ifLab(1)->text(), "好好上班，天天回家！");
    EXPECT_EQ(notice.countdown().ticks(), 100);
    // The pending shutdown is kept apart from the text on show: the label now reads as an alarm,
    // yet the countdown still ends in a power-off.
    EXPECT_TRUE(notice.countdown().shutdownPending());
    // The count went on from 100, so 199 more make 299 and the shutdown is due on the next tick.
    rig.ticks(199);
    EXPECT_EQ(rig.shutdowns, 0);
    rig.ticks(1);
    EXPECT_EQ(rig.shutdowns, 1);
    EXPECT_EQ(rig.powerOff.requests, 1);
    EXPECT_EQ(rig.quits, 1) << "accepted: the program exits";
    EXPECT_TRUE(rig.powerOff.musicSilencedFirst) << "housekeeping ran before the power-off";
    EXPECT_TRUE(rig.messages.shown.isEmpty());
}

TEST(InfoFrmTest, RefusedShutdownIsToldWithTheTimerStoppedAndTheProgramRuns)
{
    NoticeRig rig;
    InfoFrm& notice = rig.notice;
    rig.powerOff.answer = {false, PowerOff::Refusal::NotAllowed};
    notice.request(QStringLiteral("11月1日 星期一"), NoticeCountdown::shutdownMessage());
    rig.ticks(NoticeCountdown::EndTick);
    EXPECT_EQ(rig.powerOff.requests, 1);
    ASSERT_EQ(rig.messages.shown.size(), 1) << "the refusal is told";
    EXPECT_EQ(rig.messages.shown[0].title, "错误");
    // A modal box runs its own event loop, in which a timer still active would go on ticking the
    // notice.
    EXPECT_EQ(rig.messages.timerActiveAtBox, QList<bool>{false}) << "no countdown under the message box";
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(rig.quits, 0) << "the program keeps running";

    // Closing a shutdown notice with its close box shuts nothing down.
    notice.request(QStringLiteral("11月1日 星期一"), NoticeCountdown::shutdownMessage());
    rig.ticks(10);
    // Closing has to drop the pending shutdown as well as stop the timer; otherwise the ordinary
    // notice below would end in a second power-off request.
    notice.close();
    EXPECT_FALSE(notice.Timer1().isActive());
    EXPECT_FALSE(notice.countdown().shutdownPending());
    notice.request(QStringLiteral("11月1日 星期一"), QStringLiteral("开会"));
    rig.ticks(NoticeCountdown::EndTick);
    EXPECT_EQ(rig.powerOff.requests, 1);
}

} // namespace
} // namespace qm
