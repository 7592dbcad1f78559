/*
 * Runs the alarm engine on a fake clock, fake media players and a recording notice sink, and
 * checks when alarms fire, what is queued to sound and which text is shown. The fixture's runUntil
 * ticks the engine, notes the alarms fired, applies the unticks asked for and then advances the
 * clock. An alarm fires on the second tick that finds it due, so a minute entered at 17:30:00.000
 * gives 17:30:00.100. Settings, latches and the sound queue carry over between runs inside a test,
 * so the order of its steps matters.
 */
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "reminders/alarm_engine.h"
#include "reminders/alarm_sounds.h"
#include "reminders/notice_request.h"
#include "reminders/notice_sink.h"
#include "reminders/reminder_settings.h"
#include "shell/common/sound/sound_queue.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <limits>

namespace qm {
namespace {

// Joins date line and message with '|', so one comparison covers both, and a list of one entry
// also proves that no second notice came.
class FakeNoticeSink final : public NoticeSink
{
public:
    void showNotice(const QString& dateLine, const QString& message) override { shown << dateLine + u'|' + message; }
    QStringList shown;
};

// The engine on a fake clock, ticked every 100 ms as the panel's timer does. The test plays the
// panel: it applies the unticks the engine asks for, and the click on the "after N minutes" box
// records the time of day.
class AlarmEngineTest : public ::testing::Test
{
protected:
    AlarmEngineTest()
    {
        // Each slot gets a file name of its own, so the queue's entries tell which alarm rang.
        settings.sounds[SoundChime] = QStringLiteral("Chime.wav");
        settings.sounds[SoundWeekAlarm] = QStringLiteral("Week.wav");
        settings.sounds[SoundTemporary] = QStringLiteral("Temp.wav");
    }

    // Jumps the clock without ticking: the engine sees none of the minutes in between, and its
    // latches stay as they were.
    void at(int y, int m, int d, int h, int min, int s = 0, int ms = 0)
    {
        clock.set(QDateTime(QDate(y, m, d), QTime(h, min, s, ms)));
    }
    // Ticks until `until` (inclusive); returns the times of day at which alarms fired.
    QStringList runUntil(const QDateTime& until)
    {
        QStringList out;
        // The clock ends one step past the last tick, so a run that follows goes on from there and
        // repeats no tick.
        while (clock.now() <= until) {
            const AlarmTick t = engine.tick(settings);
            // The day of the month is part of the entry so that an alarm past midnight shows its
            // date: "5@15 00:20:00.100" is alarm 5 on the 15th.
            for (int alarm : t.fired)
                out << QStringLiteral("%1@%2").arg(alarm).arg(clock.now().toString(QStringLiteral("dd hh:mm:ss.zzz")));
            // Must be applied before the next tick, which is handed the same settings again.
            if (t.untickOnce)
                setOnce(false);
            if (t.untickAt)
                settings.temporary.atOn = false;
            // Advanced after the tick, so the first tick of a run sees exactly the time given to
            // at().
            clock.advanceMs(100);
        }
        return out;
    }
    // The end is inclusive, hence n - 1: three ticks from 17:30:00.000 run at .000, .100 and .200.
    QStringList runTicks(int n) { return runUntil(clock.now().addMSecs(100 * (n - 1))); }
    void setOnce(bool on)
    {
        settings.temporary.onceOn = on;
        settings.temporary.onceStart = clock.now().time().toString(QStringLiteral("H:mm:ss"));
    }
    QString sound(const char* name) const { return folder.path() + QStringLiteral("/Sound/") + QLatin1String(name); }

    // Declaration order is construction order: the sounds need the folder, the queue and the
    // clock, the queue needs both players, and the engine needs the clock, the sounds and the
    // notices. Moving a member above one it uses would hand out an object not yet built.
    test::TempProgramFolder folder;
    FakeClock clock;
    FakeMediaPlayer music;
    FakeMediaPlayer player;
    AlarmSoundQueue queue{player, music};
    AlarmSounds sounds{folder.paths(), queue, clock};
    FakeNoticeSink notices;
    AlarmEngine engine{clock, sounds, notices};
    ReminderSettings settings;
};

TEST_F(AlarmEngineTest, WeeklyAlarmFiresOnceOnTheSecondTickOfItsMinuteOnTickedDaysOnly)
{
    settings.standard.weekDays[1] = true; // Monday
    settings.standard.weekHour = QStringLiteral("17");
    settings.standard.weekMinute = QStringLiteral("30");
    // With no text of its own the alarm shows the default message, which the notice below expects.
    settings.standard.weekText.clear();

    // Ticks fall at 59.800, 59.900, 00.000 and 00.100: the third is the first due one, the fourth
    // fires. The run goes on into 17:31 so that the latch meets a tick that is not due.
    at(2026, 12, 14, 17, 29, 59, 800); // Monday
    EXPECT_EQ(runUntil(QDateTime(QDate(2026, 12, 14), QTime(17, 31, 0, 500))),
              QStringList{QStringLiteral("3@14 17:30:00.100")});
    EXPECT_EQ(queue.entries(), QStringList(3, sound("Week.wav")));
    EXPECT_EQ(notices.shown, QStringList{QStringLiteral("12月14日 星期一|好好上班，天天回家！")});
    EXPECT_EQ(engine.latch(AlarmEngine::WeekAlarm), 0); // re-armed in the next minute

    // Same time of day with the same settings; only the weekday differs.
    at(2026, 12, 15, 17, 29, 59, 800); // Tuesday
    EXPECT_TRUE(runUntil(QDateTime(QDate(2026, 12, 15), QTime(17, 31))).isEmpty());
    at(2026, 12, 21, 17, 30); // next Monday
    EXPECT_EQ(runTicks(3), QStringList{QStringLiteral("3@21 17:30:00.100")});
}

TEST_F(AlarmEngineTest, LatchFreezesWhileUntickedAndRearmsOnlyOnANotDueTick)
{
    settings.standard.chimeOnHour = true;
    at(2026, 12, 14, 8, 0);
    EXPECT_EQ(runTicks(10).size(), 1);
    EXPECT_EQ(player.fileNames().first(), sound("Chime.wav"));
    // Unticked and ticked again within the minute: no second chime.
    settings.standard.chimeOnHour = false;
    // These ticks are still in minute 0 but find the box unticked, so they neither fire nor reset
    // the count.
    runTicks(5);
    settings.standard.chimeOnHour = true;
    EXPECT_TRUE(runTicks(5).isEmpty());
    // Unticked through to minute 0 of a later hour: the frozen count keeps that hour silent.
    settings.standard.chimeOnHour = false;
    // The jump skips every tick outside minute 0, so nothing has re-armed the latch when the box
    // is ticked again at 10:00.
    at(2026, 12, 14, 10, 0);
    runTicks(2);
    settings.standard.chimeOnHour = true;
    EXPECT_TRUE(runUntil(QDateTime(QDate(2026, 12, 14), QTime(10, 0, 59, 900))).isEmpty());
    // A tick outside minute 0 re-arms it for the next hour.
    EXPECT_EQ(runUntil(QDateTime(QDate(2026, 12, 14), QTime(11, 0, 1))),
              QStringList{QStringLiteral("1@14 11:00:00.100")});
}

TEST_F(AlarmEngineTest, TwoAlarmsInOneMinuteFireInOrderAndTheLaterOneIsHeard)
{
    settings.standard.chimeOnHour = true;
    settings.standard.weekDays[1] = true;
    settings.standard.weekHour = QStringLiteral("17");
    settings.standard.weekMinute = QStringLiteral("00");
    settings.standard.weekText = QStringLiteral("下班");
    at(2026, 12, 14, 17, 0);
    EXPECT_EQ(runTicks(3), (QStringList{QStringLiteral("1@14 17:00:00.100"), QStringLiteral("3@14 17:00:00.100")}));
    // Both alarms asked for sound in the same tick; the weekly one came second and replaced the
    // three chimes instead of joining them.
    EXPECT_EQ(queue.entries(), QStringList(3, sound("Week.wav")));
    EXPECT_EQ(player.openFile(), sound("Week.wav"));
    // The chime fires without a notice, so the weekly text stands alone.
    EXPECT_EQ(notices.shown, QStringList{QStringLiteral("12月14日 星期一|下班")});
}

TEST_F(AlarmEngineTest, IntervalAlarmRingsOncePerDueMinute)
{
    // Every minute: once in each minute, not once and then never again.
    settings.temporary.everyOn = true;
    settings.temporary.everyMinutes = QStringLiteral("1");
    settings.temporary.everyText.clear();
    // Starts in the middle of a minute: the second tick rings at once, without waiting for the
    // next full minute. At an interval of 1 every tick is due, so no tick that is not due can
    // re-arm the latch; the change of minute has to.
    at(2026, 12, 14, 9, 0, 30);
    EXPECT_EQ(runUntil(QDateTime(QDate(2026, 12, 14), QTime(9, 2, 59, 900))),
              (QStringList{QStringLiteral("4@14 09:00:30.100"),
                           QStringLiteral("4@14 09:01:00.100"),
                           QStringLiteral("4@14 09:02:00.100")}));
    EXPECT_EQ(notices.shown.last(), QStringLiteral("12月14日 星期一|保护视力，注意健康！"));
    // After three rings there is still one entry: this alarm queues a single copy, and each ring
    // replaces the one before.
    EXPECT_EQ(queue.entries(), QStringList{sound("Temp.wav")});

    // Every 50 minutes from 08:30, ticked at 07:00: the first ring is at 07:40.
    notices.shown.clear();
    settings.temporary.everyMinutes = QStringLiteral("50");
    at(2026, 12, 14, 7, 0);
    EXPECT_EQ(runUntil(QDateTime(QDate(2026, 12, 14), QTime(8, 31))),
              (QStringList{QStringLiteral("4@14 07:40:00.100"), QStringLiteral("4@14 08:30:00.100")}));

    // An interval that reads as 0 is never due and keeps the latch at 0.
    settings.temporary.everyMinutes.clear();
    // 09:20 is 50 minutes after 08:30, so the interval used above would have been due here; the
    // silence comes from the emptied box.
    at(2026, 12, 14, 9, 20);
    EXPECT_TRUE(runTicks(20).isEmpty());
    EXPECT_EQ(engine.latch(AlarmEngine::IntervalAlarm), 0);
}

TEST_F(AlarmEngineTest, IntervalTestFollowsTheClockBeforeAndAfterItsStart)
{
    // Due means that the distance to the start, before or after it, is a whole number of
    // intervals. From 08:30 every 50 minutes, 00:10 is 500 minutes before (10 intervals) and 23:30
    // is 900 after (18), while 09:21 is 51 after. Seconds do not count. An empty or out-of-range
    // start and an interval of 0 give no answer (nullopt), which differs from "not due" (false).
    const struct
    {
        const char *hour, *minute, *every;
        QTime now;
        std::optional<bool> due;
    } cases[] = {
        {"08", "30", "50", QTime(0, 10), true},
        {"08", "30", "50", QTime(7, 40), true},
        {"08", "30", "50", QTime(8, 30, 59), true},
        {"08", "30", "50", QTime(9, 20), true},
        {"08", "30", "50", QTime(9, 21), false},
        {"08", "30", "50", QTime(23, 30), true},
        {"8", "5", "15", QTime(8, 20), true},
        {"08", "30", "0", QTime(8, 30), std::nullopt},
        {"08", "", "50", QTime(8, 30), std::nullopt},
        {"25", "30", "50", QTime(8, 30), std::nullopt},
        {"08", "61", "50", QTime(8, 30), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            AlarmEngine::intervalDue(QLatin1String(c.hour), QLatin1String(c.minute), QLatin1String(c.every), c.now),
            c.due)
            << c.hour << ":" << c.minute << " every " << c.every << " at " << c.now.toString().toStdString();
}

TEST_F(AlarmEngineTest, AlarmAfterSomeMinutesCountsAcrossMidnightAndUnticksItself)
{
    settings.temporary.onceMinutes = QStringLiteral("30");
    // The 50 seconds are dropped: 10:15 plus 30 minutes is due from 10:45:00, not from 10:45:50.
    at(2026, 12, 14, 10, 15, 50);
    setOnce(true);
    EXPECT_EQ(runUntil(QDateTime(QDate(2026, 12, 14), QTime(10, 46))),
              QStringList{QStringLiteral("5@14 10:45:00.100")});
    EXPECT_FALSE(settings.temporary.onceOn);
    EXPECT_EQ(notices.shown, QStringList{QStringLiteral("12月14日 星期一|您设定的时间到了！")});

    // 23:50 plus 30 minutes wraps to 00:20, and the notice carries the date on which the alarm
    // fires, not the one on which it was set.
    at(2026, 12, 14, 23, 50);
    setOnce(true);
    EXPECT_EQ(runUntil(QDateTime(QDate(2026, 12, 15), QTime(0, 21))), QStringList{QStringLiteral("5@15 00:20:00.100")});
    EXPECT_EQ(notices.shown.last(), QStringLiteral("12月15日 星期二|您设定的时间到了！"));

    // The start may come with or without seconds. One that is empty, not a time, or at hour 24
    // gives nullopt.
    const struct
    {
        const char* start;
        QTime now;
        std::optional<bool> due;
    } cases[] = {
        {"23:50:10", QTime(0, 20), true},
        {"23:50", QTime(0, 19, 59), false},
        {"10:15:50", QTime(10, 45), true},
        {"0:05", QTime(0, 35), true},
        {"", QTime(0, 35), std::nullopt},
        {"24:00", QTime(0, 30), std::nullopt},
        {"ab", QTime(0, 30), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlarmEngine::onceDue(QLatin1String(c.start), QStringLiteral("30"), c.now), c.due) << c.start;
}

TEST_F(AlarmEngineTest, AlarmAtATimeFiresOnceAndUnticksItself)
{
    settings.temporary.atOn = true;
    settings.temporary.atHour = QStringLiteral("11");
    settings.temporary.atMinute = QStringLiteral("30");
    // Blanks are not an empty text: they are shown as they stand, and the default is not used.
    settings.temporary.atText = QStringLiteral("   ");
    at(2026, 3, 5, 11, 29, 59); // Thursday
    EXPECT_EQ(runUntil(QDateTime(QDate(2026, 3, 5), QTime(11, 30, 30))),
              QStringList{QStringLiteral("6@05 11:30:00.100")});
    EXPECT_FALSE(settings.temporary.atOn);
    EXPECT_EQ(notices.shown, QStringList{QStringLiteral("3月5日 星期四|   ")});
    EXPECT_EQ(player.fileNames().last(), sound("Temp.wav"));
}

TEST_F(AlarmEngineTest, NoticeTextsFallBackToEachSlotsDefault)
{
    // One entry for each slot, in slot order; the loop runs to SlotCount, so a new slot needs a
    // new entry here or the array is read past its end.
    const QString defaults[] = {QStringLiteral("好好上班，天天回家！"),
                                QStringLiteral("保护视力，注意健康！"),
                                QStringLiteral("您设定的时间到了！"),
                                QStringLiteral("您设定的时间到了！")};
    for (int slot = 0; slot < NoticeRequest::SlotCount; ++slot) {
        EXPECT_EQ(NoticeRequest::message(slot, QString()), defaults[slot]);
        // Only an empty text falls back; nothing is trimmed, neither a lone space nor one at the
        // end.
        EXPECT_EQ(NoticeRequest::message(slot, QStringLiteral(" ")), QStringLiteral(" "));
        EXPECT_EQ(NoticeRequest::message(slot, QStringLiteral("开会 ")), QStringLiteral("开会 "));
    }
    EXPECT_EQ(NoticeRequest::dateLine(QDate(2026, 3, 5)), QStringLiteral("3月5日 星期四"));
    EXPECT_EQ(NoticeRequest::dateLine(QDate(2026, 12, 20)), QStringLiteral("12月20日 星期日"));
}

TEST_F(AlarmEngineTest, ClockLabelAndAnimationFrames)
{
    EXPECT_EQ(AlarmEngine::clockText(QTime(0, 0)), QStringLiteral("00点00分00秒"));
    EXPECT_EQ(AlarmEngine::clockText(QTime(8, 5, 9)), QStringLiteral("08点05分09秒"));
    EXPECT_EQ(AlarmEngine::clockText(QTime(23, 59, 59)), QStringLiteral("23点59分59秒"));

    // The first animation cycles through 7 to 14 (eight frames), the second through 15 to 19
    // (five). Ten ticks show the first wrapping after its eighth frame and the second completing
    // two rounds.
    QList<int> first, second;
    for (int i = 0; i < 10; ++i) {
        const AlarmTick t = engine.tick(settings);
        first << t.firstFrame;
        second << t.secondFrame;
    }
    EXPECT_EQ(first, (QList<int>{7, 8, 9, 10, 11, 12, 13, 14, 7, 8}));
    EXPECT_EQ(second, (QList<int>{15, 16, 17, 18, 19, 15, 16, 17, 18, 19}));
    // This test never sets the clock, so the label shows the fake clock's starting time; ticking
    // alone does not move it.
    EXPECT_EQ(engine.tick(settings).clockText, QStringLiteral("08点00分00秒"));
}

// The clock label follows the clock on every tick, written anew only when the second changes:
// within a second, to the next second, and when the clock is set back.
TEST_F(AlarmEngineTest, ClockLabelFollowsTheClockTickByTick)
{
    const struct
    {
        QTime at;
        const char* label;
    } steps[] = {
        {QTime(8, 0, 0, 0), "08点00分00秒"},
        {QTime(8, 0, 0, 900), "08点00分00秒"},
        {QTime(8, 0, 1, 0), "08点00分01秒"},
        {QTime(8, 0, 1, 100), "08点00分01秒"},
        {QTime(7, 59, 59, 999), "07点59分59秒"},
        {QTime(8, 0, 0, 500), "08点00分00秒"},
    };
    // One engine takes all the steps in order, since a label kept from the step before is what
    // could go wrong.
    for (const auto& step : steps) {
        clock.set(QDateTime(QDate(2026, 3, 10), step.at));
        EXPECT_EQ(engine.tick(settings).clockText, QString::fromUtf8(step.label)) << step.label;
    }
}

// Frame numbers at the ends of int step on without overflowing (built with
// -fsanitize=undefined, the largest frame used to overflow in shown + 1).
TEST(AlarmEngineFrames, NextFrameAtTheLimitsOfInt)
{
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Case
    {
        int shown, first, last, next;
    };
    // A frame at or past the last, or below the range, goes to the first; any other steps on by
    // one. With last equal to max, the frame max has to wrap before 1 is added.
    const Case cases[] = {
        {13, 7, 14, 14},
        {14, 7, 14, 7},
        {6, 7, 14, 7},
        {max, 7, 14, 7},
        {min, 7, 14, 7},
        {max, 7, max, 7},
        {max - 1, 0, max, max},
        {min, min, max, min + 1},
        {max, min, max, min},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlarmEngine::nextFrame(c.shown, c.first, c.last), c.next)
            << c.shown << " in " << c.first << ".." << c.last;
}

} // namespace
} // namespace qm
