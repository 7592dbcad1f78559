#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "reminders/notice_sink.h"
#include "settings/panel_tick.h"
#include "settings/shutdown_alarm.h"
#include "shell/common/sound/sound_queue.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace qm {
namespace {

QDateTime at(int day, int h, int m, int s, int ms)
{
    return QDateTime(QDate(2026, 3, day), QTime(h, m, s, ms));
}

class PanelTickTest : public ::testing::Test
{
protected:
    // Ticks at 100 ms from the clock's time; counts the ticks that start the shutdown.
    int run(int n, const PanelTick::ShutdownTime& t)
    {
        int fired = 0;
        for (int i = 0; i < n; ++i) {
            fired += tick.tick(t).shutdownDue ? 1 : 0;
            clock.advanceMs(100);
        }
        return fired;
    }
    FakeClock clock{at(3, 18, 29, 59, 900)};
    PanelTick tick{clock};
    const PanelTick::ShutdownTime armed{true, QStringLiteral("18"), QStringLiteral("30")};
};

TEST_F(PanelTickTest, ShutdownStartsOnceOnTheSecondTickOfItsMinute)
{
    EXPECT_FALSE(tick.tick(armed).shutdownDue); // 18:29:59.9
    EXPECT_EQ(tick.latch(), 0);
    clock.advanceMs(100);
    EXPECT_FALSE(tick.tick(armed).shutdownDue); // 18:30:00.0 raises the latch
    EXPECT_EQ(tick.latch(), 1);
    clock.advanceMs(100);
    EXPECT_TRUE(tick.tick(armed).shutdownDue) << "about 18:30:00.1";
    clock.advanceMs(100);
    EXPECT_EQ(run(598, armed), 0) << "nothing more during 18:30";
    EXPECT_EQ(clock.now().time(), QTime(18, 31));
    tick.tick(armed);
    EXPECT_EQ(tick.latch(), 0) << "the minute is over";

    // The next day, the same minute again.
    clock.set(at(4, 18, 29, 59, 900));
    EXPECT_EQ(run(5, armed), 1);
}

TEST_F(PanelTickTest, BoxTickedMidMinuteAndBoxClearedAndEmptyBoxes)
{
    clock.set(at(3, 18, 30, 25, 0));
    const PanelTick::ShutdownTime clear{false, QStringLiteral("18"), QStringLiteral("30")};
    EXPECT_EQ(run(10, clear), 0);
    EXPECT_EQ(tick.latch(), 0) << "a clear box never raises the latch";
    EXPECT_FALSE(tick.tick(armed).shutdownDue) << "ticked now: the first tick after";
    clock.advanceMs(100);
    EXPECT_TRUE(tick.tick(armed).shutdownDue) << "the second tick after";

    // Cleared while matching, the latch stays as it is and nothing starts again on re-ticking.
    const int latch = tick.latch();
    run(20, clear);
    EXPECT_EQ(tick.latch(), latch);
    EXPECT_EQ(run(20, armed), 0);

    // Empty boxes count 0: midnight.
    clock.set(at(5, 23, 59, 59, 900));
    EXPECT_EQ(run(3, {true, QString(), QString()}), 1);
}

TEST_F(PanelTickTest, AnimationAndClockLineChangeOnlyWhenTheyChange)
{
    QString frames;
    int clockChanges = 0;
    QStringList lines;
    clock.set(at(3, 8, 5, 9, 0));
    for (int i = 0; i < 34; ++i) {
        const PanelTick::Step s = tick.tick({});
        frames += QString::number(s.frame);
        if (s.frameChanged)
            frames += QLatin1Char('*');
        if (s.clockChanged) {
            ++clockChanges;
            lines << s.clockLine;
        }
        clock.advanceMs(100);
    }
    // First cycle 6 ticks of frame 1 and 6 of frame 2, then 5 + 6.
    EXPECT_EQ(frames, "1*111112*222221*11112*222221*11112*22222");
    EXPECT_EQ(clockChanges, 4) << "once a second";
    EXPECT_EQ(lines.first(), "[08点05分09秒]");
    EXPECT_EQ(lines.last(), "[08点05分12秒]");
}

// The bell and the notice, in the order the shutdown starts them.
class ShutdownAlarmTest : public ::testing::Test
{
protected:
    class Notices final : public NoticeSink
    {
    public:
        explicit Notices(QStringList& journal)
            : m_journal(journal)
        {
        }
        void showNotice(const QString& dateLine, const QString& message) override
        {
            m_journal << QStringLiteral("notice:") + dateLine + QLatin1Char('|') + message;
        }

    private:
        QStringList& m_journal;
    };

    void SetUp() override
    {
        music.shareCommands(&journal, QStringLiteral("music"));
        alarm.shareCommands(&journal, QStringLiteral("alarm"));
        music.setFileName(QStringLiteral("/m/song.mp3"));
        music.command(QStringLiteral("open"));
        music.command(QStringLiteral("play"));
        journal.clear();
    }
    void touch(const char* name)
    {
        QFile f(folder.paths().file(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    test::TempProgramFolder folder;
    FakeClock clock{QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0, 100))}; // a Tuesday
    QStringList journal;
    FakeMediaPlayer alarm;
    FakeMediaPlayer music;
    AlarmSoundQueue sounds{alarm, music};
    Notices notices{journal};
    ShutdownAlarm shutdown{folder.paths(), clock, sounds, notices};
};

TEST_F(ShutdownAlarmTest, BellThenNoticeWithTheMusicPaused)
{
    const struct
    {
        std::vector<const char*> files;
        QString bell; // empty: none rings
    } cases[] = {
        {{"Sound/SCHOOLBE.WAV", "Sound/Cuckoo.wav"}, "Sound/SCHOOLBE.WAV"},
        {{"Sound/Cuckoo.wav"}, "Sound/Cuckoo.wav"},
        {{}, QString()},
    };
    for (const auto& c : cases) {
        SetUp();
        QDir(folder.paths().file("Sound")).removeRecursively();
        QDir().mkpath(folder.paths().file("Sound"));
        for (const char* f : c.files)
            touch(f);
        shutdown.fire();
        const QString notice = QStringLiteral("notice:3月5日 星期二|*即将关闭本计算机*");
        if (c.bell.isEmpty()) {
            EXPECT_EQ(journal, QStringList{notice}) << "no bell: the music is not paused";
            EXPECT_EQ(music.mode(), MediaPlayer::ModePlaying);
        } else {
            EXPECT_EQ(journal,
                      (QStringList{"music:pause", "alarm:stop", "alarm:close", "alarm:open", "alarm:play", notice}));
            EXPECT_EQ(sounds.entries(), QStringList{folder.paths().file(c.bell)}) << "the bell rings once";
            EXPECT_EQ(sounds.flag(), "1");
            // The bell ends: the music plays on.
            alarm.finish();
            alarm.tick();
            EXPECT_EQ(music.mode(), MediaPlayer::ModePlaying);
            EXPECT_EQ(sounds.flag(), "2");
        }
    }
}

} // namespace
} // namespace qm
