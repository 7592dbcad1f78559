/*
 * Checks which files the alarm sounds put in the queue, in what order and how often, and what
 * becomes of music that is playing. Requests go through AlarmSounds into a real queue that drives
 * two fake players, one for the alarm and one for the music. Each request replaces the queue's
 * content, so every expectation lists the whole queue. The last test looks at the choice of the
 * shutdown bell, which depends on the files in the temporary folder.
 */
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "reminders/alarm_sounds.h"
#include "shell/common/sound/sound_files.h"
#include "shell/common/sound/sound_queue.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qm {
namespace {

class AlarmSoundsTest : public ::testing::Test
{
protected:
    // The spoken pieces lie under "sound" and the chosen sounds under "Sound"; paths are compared
    // as strings, so the case matters.
    QString piece(const char* base) const
    {
        return folder.path() + QStringLiteral("/sound/spin/") + QLatin1String(base) + QStringLiteral(".wav");
    }
    QString sound(const char* name) const { return folder.path() + QStringLiteral("/Sound/") + QLatin1String(name); }

    test::TempProgramFolder folder;
    FakeClock clock{QDateTime(QDate(2004, 1, 22), QTime(9, 0))};
    FakeMediaPlayer music;
    FakeMediaPlayer alarm;
    AlarmSoundQueue queue{alarm, music};
    AlarmSounds sounds{folder.paths(), queue, clock};
};

TEST_F(AlarmSoundsTest, ChosenSoundIsQueuedThreeTimesForChimeAndWeeklyAlarmElseOnce)
{
    // Indexed by the alarm number passed in: 0 and 3 queue three copies, the others one.
    const int copies[7] = {3, 1, 1, 3, 1, 1, 1};
    for (int k = 0; k < 7; ++k) {
        sounds.queueAlarmSound(k, QStringLiteral("Cuckoo.wav"));
        EXPECT_EQ(queue.entries(), QStringList(copies[k], sound("Cuckoo.wav"))) << k;
        EXPECT_EQ(alarm.fileNames().last(), sound("Cuckoo.wav"));
        EXPECT_EQ(alarm.commands().last(), QStringLiteral("play"));
    }
}

TEST_F(AlarmSoundsTest, HourChimeIsThreeChimesThenTheSpokenTime)
{
    // At 9:00 in twelve-hour style the hour is "ta" and "9", and the minutes are spoken digit by
    // digit, "0" and "0".
    sounds.ringHourChime(QStringLiteral("Chime.wav"), HourStyle::TwelveHour);
    const QStringList expected{sound("Chime.wav"),
                               sound("Chime.wav"),
                               sound("Chime.wav"),
                               piece("t"),
                               piece("ta"),
                               piece("9"),
                               piece("d"),
                               piece("0"),
                               piece("0"),
                               piece("m")};
    EXPECT_EQ(queue.entries(), expected);
    EXPECT_EQ(queue.selectedIndex(), 0);

    // In 24-hour style there is no "ta", 14 is put together from "10" and "4", and 5 minutes keep
    // their leading "0".
    clock.set(QDateTime(QDate(2004, 1, 22), QTime(14, 5)));
    sounds.speakCurrentTime(HourStyle::TwentyFourHour);
    EXPECT_EQ(queue.entries(),
              (QStringList{piece("t"), piece("10"), piece("4"), piece("d"), piece("0"), piece("5"), piece("m")}));
}

TEST_F(AlarmSoundsTest, ALaterRequestInTheSameTickReplacesTheChime)
{
    // The music has to be playing first, or there would be nothing to pause.
    music.setFileName(QStringLiteral("/m/song.mp3"));
    music.command(QStringLiteral("open"));
    music.command(QStringLiteral("play"));

    sounds.ringHourChime(QStringLiteral("Chime.wav"), HourStyle::TwentyFourHour);
    sounds.queueAlarmSound(3, QStringLiteral("SCHOOLBE.WAV"));
    EXPECT_EQ(queue.entries(), QStringList(3, sound("SCHOOLBE.WAV")));
    EXPECT_EQ(alarm.fileNames().last(), sound("SCHOOLBE.WAV"));
    EXPECT_EQ(queue.flag(), QStringLiteral("1"));
    EXPECT_EQ(music.mode(), MediaPlayer::ModePaused);
}

TEST_F(AlarmSoundsTest, ShutdownBellPrefersTheSchoolBellThenTheCuckoo)
{
    EXPECT_TRUE(sound_files::shutdownBell(folder.paths()).isEmpty());
    // An empty file will do, as the choice goes by existence. The cuckoo stays in place when the
    // school bell is added, which shows the bell is preferred and not merely the only one left.
    QFile cuckoo(sound("Cuckoo.wav"));
    ASSERT_TRUE(cuckoo.open(QIODevice::WriteOnly));
    cuckoo.close();
    EXPECT_EQ(sound_files::shutdownBell(folder.paths()), QStringList{sound("Cuckoo.wav")});
    QFile bell(sound("SCHOOLBE.WAV"));
    ASSERT_TRUE(bell.open(QIODevice::WriteOnly));
    bell.close();
    EXPECT_EQ(sound_files::shutdownBell(folder.paths()), QStringList{sound("SCHOOLBE.WAV")});
}

} // namespace
} // namespace qm
