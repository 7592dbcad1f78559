/*
 * Checks the queues that play sound files one after another on a player of their own, and the
 * closing of the players at exit. start replaces the queue and plays its first file; from then on
 * each status event, raised here by tick, moves to the next file once the current one has ended.
 * The alarm queue also holds the music player: it pauses playing music, records that in a flag and
 * gives the music back after the last file. The game queue has no link to the music.
 */
#include "platform/fake/fake_media_player.h"
#include "shell/common/sound/sound_exit.h"
#include "shell/common/sound/sound_queue.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

const QString kA = QStringLiteral("/p/Sound/a.wav");
const QString kB = QStringLiteral("/p/Sound/b.wav");

class AlarmQueueTest : public ::testing::Test
{
protected:
    // Music that plays (open, playing) with its log cleared.
    void playMusic()
    {
        music.setFileName(QStringLiteral("/m/song.mp3"));
        music.command(QStringLiteral("open"));
        music.command(QStringLiteral("play"));
        music.clearLog();
    }
    // Lets the playing alarm file end and raises the status event.
    void endCurrent()
    {
        // finish only brings the file to its end; the queue does not move until tick raises the
        // event.
        alarm.finish();
        alarm.tick();
    }

    FakeMediaPlayer music;
    FakeMediaPlayer alarm;
    // Both arguments have the same type, so swapping them would compile: the player of the alarm
    // sounds comes first, the music second.
    AlarmSoundQueue queue{alarm, music};
};

TEST_F(AlarmQueueTest, WalksTheQueueAndClosesThePlayerAfterTheLastFile)
{
    // The same path twice in a row must play twice, so the queue has to go by index and not by
    // file name.
    queue.start({kA, kA, kB});
    EXPECT_EQ(alarm.log(), (QStringList{"stop", "close", "device:MPEGVideo", "file:" + kA, "open", "play"}));
    EXPECT_EQ(queue.selectedIndex(), 0);

    alarm.clearLog();
    alarm.advanceTo(500);
    alarm.tick(); // still playing
    EXPECT_TRUE(alarm.log().isEmpty());

    endCurrent();
    // Between files a close is enough; the stop and the device type belong to start.
    EXPECT_EQ(alarm.log(), (QStringList{"close", "file:" + kA, "open", "play"}));
    EXPECT_EQ(queue.selectedIndex(), 1);
    endCurrent();
    EXPECT_EQ(alarm.openFile(), kB);
    alarm.clearLog();
    endCurrent();
    EXPECT_EQ(alarm.log(), (QStringList{"stop", "close"}));
    EXPECT_EQ(alarm.mode(), MediaPlayer::ModeNotOpen);
    EXPECT_FALSE(queue.isActive());

    alarm.clearLog();
    alarm.tick(); // an idle queue does nothing
    EXPECT_TRUE(alarm.log().isEmpty());
}

TEST_F(AlarmQueueTest, MusicIsPausedAndResumedAccordingToTheFlag)
{
    enum class Music { Playing, PausedByUser, RestartedDuringAlarm };
    // The flag reads "1" while the queue has the music paused and "2" once that is over. If the
    // music was not playing at the start, the flag keeps its other text throughout and the music
    // gets no command.
    const struct
    {
        Music music;
        const char* flagAfterStart;
        const char* flagAfterEnd;
        QStringList musicCommands;
        int musicModeAfter;
    } cases[] = {
        {Music::Playing, "1", "2", {"pause", "play"}, MediaPlayer::ModePlaying},
        {Music::PausedByUser, "暂停音乐", "暂停音乐", {}, MediaPlayer::ModePaused},
        {Music::RestartedDuringAlarm, "1", "2", {"pause", "play"}, MediaPlayer::ModePlaying},
    };
    for (const auto& c : cases) {
        // Each row gets players and a queue of its own, because the flag would carry over from the
        // row before.
        FakeMediaPlayer song;
        FakeMediaPlayer bell;
        AlarmSoundQueue sounds(bell, song);
        song.setFileName(QStringLiteral("/m/song.mp3"));
        song.command(QStringLiteral("open"));
        song.command(QStringLiteral("play"));
        if (c.music == Music::PausedByUser)
            song.command(QStringLiteral("pause"));
        song.clearLog();

        sounds.start({kA});
        EXPECT_EQ(sounds.flag(), QString::fromUtf8(c.flagAfterStart));
        if (c.music == Music::RestartedDuringAlarm)
            song.command(QStringLiteral("play"));
        bell.finish();
        bell.tick();
        EXPECT_EQ(sounds.flag(), QString::fromUtf8(c.flagAfterEnd));
        // In the restarted row the one "play" is the test's own. The queue adds none when the
        // music is already playing, but still sets the flag to "2".
        EXPECT_EQ(song.commands(), c.musicCommands) << int(c.music);
        EXPECT_EQ(song.mode(), c.musicModeAfter) << int(c.music);
    }
}

TEST_F(AlarmQueueTest, TwoRequestsInOneTickOnlyTheLaterPlays)
{
    playMusic();
    queue.start({kA, kA, kA});
    // By now the music is paused by the first request. The second must keep the flag at "1"; if it
    // judged the music afresh, it would take it for paused by the user and never resume it.
    queue.start({kB});
    EXPECT_EQ(queue.entries(), QStringList{kB});
    EXPECT_EQ(alarm.openFile(), kB);
    EXPECT_EQ(queue.flag(), QStringLiteral("1"));

    alarm.clearLog();
    endCurrent();
    EXPECT_EQ(alarm.log(), (QStringList{"stop", "close"}));
    EXPECT_EQ(music.commands(), (QStringList{"pause", "play"}));
    EXPECT_EQ(queue.flag(), QStringLiteral("2"));
}

TEST_F(AlarmQueueTest, FilesThatCannotBeOpenedAreSkipped)
{
    const QString missing = QStringLiteral("/p/sound/spin/none.wav");
    alarm.setUnopenable(missing);
    playMusic();
    queue.start({kA, missing, missing, kB});
    // One event goes from index 0 past the two missing files to 3, so no further tick is needed to
    // get over them.
    endCurrent();
    EXPECT_EQ(alarm.openFile(), kB);
    EXPECT_EQ(alarm.mode(), MediaPlayer::ModePlaying);
    EXPECT_EQ(queue.selectedIndex(), 3);

    // A queue whose only file cannot be opened ends at the next status event.
    queue.start({missing});
    // The music has been paused since the first queue, and ending this one gives it back although
    // no file of it ever played.
    alarm.tick();
    EXPECT_FALSE(queue.isActive());
    EXPECT_EQ(music.mode(), MediaPlayer::ModePlaying);
    EXPECT_EQ(queue.flag(), QStringLiteral("2"));
}

TEST(GameQueueTest, PlaysOnItsOwnPlayerAndNeverTouchesTheMusic)
{
    FakeMediaPlayer music;
    FakeMediaPlayer alarm;
    FakeMediaPlayer game;
    AlarmSoundQueue alarms(alarm, music);
    GameSoundQueue games(game);
    music.setFileName(QStringLiteral("/m/song.mp3"));
    music.command(QStringLiteral("open"));
    music.command(QStringLiteral("play"));
    music.clearLog();

    alarms.start({kA});
    games.start({kB, kB});
    EXPECT_EQ(game.log(), (QStringList{"stop", "close", "device:MPEGVideo", "file:" + kB, "open", "play"}));
    game.finish();
    game.tick();
    game.finish();
    // Clearing the log after the second finish leaves only what the last event sends.
    game.clearLog();
    game.tick();
    EXPECT_EQ(game.log(), (QStringList{"stop", "close"}));
    EXPECT_EQ(music.commands(), QStringList{"pause"}); // by the alarm only
    EXPECT_EQ(alarm.mode(), MediaPlayer::ModePlaying); // the alarm sound goes on
    EXPECT_EQ(alarms.flag(), QStringLiteral("1"));

    // Leaving a game empties its queue and silences it.
    games.start({kB, kB});
    game.clearLog();
    // clear silences the player at once, without waiting for a status event.
    games.clear();
    EXPECT_EQ(game.log(), (QStringList{"stop", "close"}));
    EXPECT_TRUE(games.entries().isEmpty());
    game.clearLog();
    game.tick();
    EXPECT_TRUE(game.log().isEmpty());
}

TEST(SoundExitTest, StopsThenClosesMusicThenAlarmThenGamePlayer)
{
    // All three players write into this one list, each with its prefix, which shows the order
    // across players that separate logs could not. They are given its address, so it has to
    // outlive them.
    QStringList journal;
    FakeMediaPlayer music;
    FakeMediaPlayer alarm;
    FakeMediaPlayer game;
    music.shareCommands(&journal, QStringLiteral("MMc1"));
    alarm.shareCommands(&journal, QStringLiteral("MMc2"));
    game.shareCommands(&journal, QStringLiteral("MMc3"));
    // The game player gets no file, yet it is expected to receive stop and close like the others.
    for (FakeMediaPlayer* p : {&music, &alarm}) {
        p->setFileName(kA);
        p->command(QStringLiteral("open"));
        p->command(QStringLiteral("play"));
    }
    journal.clear();

    stopPlayersForExit(music, alarm, game);
    EXPECT_EQ(journal, (QStringList{"MMc1:stop", "MMc1:close", "MMc2:stop", "MMc2:close", "MMc3:stop", "MMc3:close"}));
    for (FakeMediaPlayer* p : {&music, &alarm, &game})
        EXPECT_EQ(p->mode(), MediaPlayer::ModeNotOpen);
}

} // namespace
} // namespace qm
