/*
 * Drives the music player's buttons against a fake media player and compares the commands it
 * sends, the position in the list, the label and the button image. The music player works on a
 * list and a media player that the fixture shares with it, so a test can change either one between
 * two steps. Going on after a song takes two steps in the tests: finish brings the file to its
 * end, and tick raises the status event to which the music player reacts. Several tests clear the
 * log just before the step they check, so that it holds that step's commands alone.
 */
#include "platform/fake/fake_media_player.h"
#include "shell/common/sound/music_player.h"
#include "shell/common/sound/play_list.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

const QStringList kSongs{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"), QStringLiteral("/m/c.mp3")};

// The members are built in the order of their declaration, so music has to stay below the player
// and the list it is built from.
class MusicPlayerTest : public ::testing::Test
{
protected:
    MusicPlayerTest()
    {
        // music already exists at this point and was built on an empty list. It still finds these
        // songs because it looks at this list and not at a copy.
        for (const QString& song : kSongs)
            list.append(song);
    }
    // Starts the player as the program does and forgets what that sent.
    void startUp()
    {
        music.start();
        player.clearLog();
    }

    FakeMediaPlayer player;
    PlayList list;
    MusicPlayer music{player, list};
};

TEST_F(MusicPlayerTest, StartOpensTheSongAtThePositionWithoutPlayingIt)
{
    music.setPosition(1);
    music.start();
    // The log begins with start's own stop, which shows that setPosition sends nothing to the
    // player.
    EXPECT_EQ(player.log(), (QStringList{"stop", "close", "device:MPEGVideo", "file:/m/b.mp3", "open"}));
    EXPECT_EQ(player.mode(), MediaPlayer::ModeStopped);
    EXPECT_EQ(music.label(), QStringLiteral("[点亮希望 放飞梦想]"));
    EXPECT_EQ(music.buttonImage(), MusicPlayer::IdleImage);

    list.clear();
    player.clearLog();
    music.start();
    // An empty list still gets the player stopped, closed and given its device type, but no file
    // name and no open.
    EXPECT_EQ(player.log(), (QStringList{"stop", "close", "device:MPEGVideo"}));
}

TEST_F(MusicPlayerTest, EmptyListMakesEveryButtonDoNothing)
{
    list.clear();
    startUp();
    for (int button = 0; button < 4; ++button)
        music.pressButton(button);
    EXPECT_TRUE(player.log().isEmpty());
    EXPECT_EQ(music.label(), MusicPlayer::idleLabel());
    EXPECT_EQ(music.position(), 0);
}

TEST_F(MusicPlayerTest, PreviousAndNextWrapAroundTheList)
{
    // With three songs, previous from 0 wraps to 2 and next from 2 wraps to 0. The other two rows
    // move by one without wrapping.
    const struct
    {
        int from;
        int button;
        int to;
    } cases[] = {{0, 0, 2}, {2, 3, 0}, {1, 0, 0}, {1, 3, 2}};
    for (const auto& c : cases) {
        music.setPosition(c.from);
        // start also stops and closes the song the row before left playing, so each row begins
        // with its own song open and an empty log.
        startUp();
        music.pressButton(c.button);
        EXPECT_EQ(music.position(), c.to) << c.from << " button " << c.button;
        EXPECT_EQ(music.positionText(), QString::number(c.to));
        // The device type is missing here because it was sent by start; a change of song does not
        // repeat it.
        EXPECT_EQ(player.log(), (QStringList{"stop", "close", "file:" + kSongs[c.to], "open", "play"}));
        EXPECT_EQ(player.mode(), MediaPlayer::ModePlaying);
        EXPECT_EQ(music.label(), MusicPlayer::nowPlayingLabel(PlayList::displayName(kSongs[c.to])));
        EXPECT_EQ(music.buttonImage(), MusicPlayer::PlayingImage);
    }
    EXPECT_EQ(MusicPlayer::nowPlayingLabel(QStringLiteral("c.mp3")), QStringLiteral("[正在播放- c.mp3]"));
}

TEST_F(MusicPlayerTest, UnopenableSongsAreSkippedInTheDirectionOfTheButton)
{
    player.setUnopenable(kSongs[1]);
    startUp();
    // From 0 the button tries 1, which does not open, and goes on to 2. The previous below meets 1
    // again from the other side and ends at 0.
    music.next();
    EXPECT_EQ(music.position(), 2);
    EXPECT_EQ(player.openFile(), kSongs[2]);
    music.previous();
    EXPECT_EQ(music.position(), 0);
    EXPECT_EQ(player.openFile(), kSongs[0]);
    EXPECT_EQ(player.mode(), MediaPlayer::ModePlaying);

    // A position beyond the end of a shortened list names no song and is passed over.
    music.setPosition(5);
    music.previous();
    EXPECT_EQ(music.position(), 2);
    EXPECT_EQ(player.openFile(), kSongs[2]);
}

TEST_F(MusicPlayerTest, WhenNoSongOpensSkippingStopsAfterOnePass)
{
    // previous, play/pause, next
    for (int button : {0, 1, 3}) {
        // A new pair for each button keeps the result of one skipping pass from becoming the
        // starting point of the next.
        FakeMediaPlayer dead;
        MusicPlayer deadMusic(dead, list);
        deadMusic.setPosition(1);
        dead.setFailAllOpens(true);
        deadMusic.start();
        dead.clearLog();
        deadMusic.pressButton(button);
        // count looks for entries equal to "open", so the file entries are not included. With
        // three songs, 3 or 4 tries pass: each song has its turn, and one try more is allowed.
        const int opens = int(dead.log().count(QStringLiteral("open")));
        EXPECT_GE(opens, kSongs.size()) << "button " << button;
        EXPECT_LE(opens, kSongs.size() + 1) << "button " << button;
        EXPECT_EQ(dead.mode(), MediaPlayer::ModeNotOpen);
        // A full pass without success ends where it began, so the position is not lost.
        EXPECT_EQ(deadMusic.position(), 1) << "button " << button;
        EXPECT_EQ(deadMusic.label(), MusicPlayer::idleLabel());
        EXPECT_TRUE(deadMusic.songName().isEmpty()) << "button " << button;
        EXPECT_EQ(deadMusic.buttonImage(), MusicPlayer::IdleImage);
    }
}

TEST_F(MusicPlayerTest, PlayPausePausesAndResumesInPlaceAndStopRewinds)
{
    startUp();
    music.playPause();
    // The first press sends the file name and open again although start has already opened this
    // song.
    EXPECT_EQ(player.log(), (QStringList{"file:/m/a.mp3", "open", "play"}));
    EXPECT_EQ(player.mode(), MediaPlayer::ModePlaying);
    EXPECT_EQ(music.buttonImage(), MusicPlayer::PlayingImage);
    EXPECT_EQ(music.label(), QStringLiteral("[正在播放- a.mp3]"));
    EXPECT_EQ(music.songName(), QStringLiteral("a.mp3")) << "the name the window may cut to its label";

    // A place other than 0 is needed to tell resuming from starting over: the position must still
    // be 1200 after the pause.
    player.advanceTo(1200);
    music.playPause();
    EXPECT_EQ(player.mode(), MediaPlayer::ModePaused);
    EXPECT_EQ(music.buttonImage(), MusicPlayer::IdleImage);
    // While paused, only the button image goes back to idle; the label goes on naming the song.
    EXPECT_EQ(music.label(), QStringLiteral("[正在播放- a.mp3]"));

    music.playPause();
    EXPECT_EQ(player.mode(), MediaPlayer::ModePlaying);
    EXPECT_EQ(player.position(), 1200);
    EXPECT_EQ(music.buttonImage(), MusicPlayer::PlayingImage);

    player.clearLog();
    music.stop();
    // No close is sent, so the song remains open, and the next press plays it from 0.
    EXPECT_EQ(player.log(), (QStringList{"stop", "prev"}));
    EXPECT_EQ(player.mode(), MediaPlayer::ModeStopped);
    EXPECT_EQ(music.buttonImage(), MusicPlayer::IdleImage);
    EXPECT_EQ(music.label(), QStringLiteral("[正在播放- a.mp3]"));
    music.playPause();
    EXPECT_EQ(player.mode(), MediaPlayer::ModePlaying);
    EXPECT_EQ(player.position(), 0);
}

TEST_F(MusicPlayerTest, PlayPauseOnAnUnopenableSongMovesOnToTheNext)
{
    player.setUnopenable(kSongs[0]);
    startUp();
    // The press cannot open song 0 and moves on to 1 by itself, so one press is enough to get
    // sound.
    music.playPause();
    EXPECT_EQ(music.position(), 1);
    EXPECT_EQ(player.openFile(), kSongs[1]);
    EXPECT_EQ(player.mode(), MediaPlayer::ModePlaying);
}

TEST_F(MusicPlayerTest, AnEndedSongIsFollowedByTheNextAndTheLastByTheFirst)
{
    music.setPosition(1);
    startUp();
    music.playPause();
    player.tick(); // still playing
    EXPECT_EQ(player.openFile(), kSongs[1]);

    player.finish();
    player.clearLog();
    player.tick();
    // A song that ended by itself is closed without a stop, unlike the change made by a button,
    // which sends stop first.
    EXPECT_EQ(player.log(), (QStringList{"close", "file:/m/c.mp3", "open", "play"}));
    EXPECT_EQ(music.position(), 2);
    EXPECT_EQ(music.label(), QStringLiteral("[正在播放- c.mp3]"));

    player.finish();
    player.tick();
    EXPECT_EQ(music.position(), 0);
    EXPECT_EQ(player.openFile(), kSongs[0]);
    EXPECT_EQ(player.mode(), MediaPlayer::ModePlaying);

    // A song that cannot be opened is passed over.
    player.setUnopenable(kSongs[1]);
    // Song 0 ends here, so 1 is next in turn; it does not open, and the same event carries on to
    // 2.
    player.finish();
    player.tick();
    EXPECT_EQ(music.position(), 2);
    EXPECT_EQ(player.mode(), MediaPlayer::ModePlaying);
}

TEST_F(MusicPlayerTest, PausedStoppedAndUnopenedSongsAreLeftAlone)
{
    startUp();
    music.playPause();
    music.playPause(); // paused
    player.clearLog();
    // The status event comes while the song is paused, and again below after stop. Neither state
    // may be taken for the end of a song, or the player would start the next one unasked.
    player.tick();
    music.stop();
    player.clearLog();
    player.tick();
    EXPECT_TRUE(player.log().isEmpty());

    // A first song that failed to open at start-up does not count as ended.
    FakeMediaPlayer dead;
    dead.setFailAllOpens(true);
    MusicPlayer deadMusic(dead, list);
    deadMusic.start();
    dead.clearLog();
    // The player is not open here, just as it would be after a close, yet the event must not set
    // off a pass through the list.
    dead.tick();
    EXPECT_TRUE(dead.log().isEmpty());
    EXPECT_EQ(deadMusic.position(), 0);
}

TEST_F(MusicPlayerTest, ListEmptiedWhilePlayingLeavesThePlayerClosedAndIdle)
{
    startUp();
    music.next();
    list.clear();
    player.finish();
    player.clearLog();
    player.tick();
    // The ended song is closed before the next is looked for, so an empty list leaves the player
    // closed instead of holding a finished file.
    EXPECT_EQ(player.log(), QStringList{"close"});
    EXPECT_EQ(player.mode(), MediaPlayer::ModeNotOpen);
    EXPECT_EQ(music.label(), MusicPlayer::idleLabel());
    EXPECT_EQ(music.buttonImage(), MusicPlayer::IdleImage);
}

TEST_F(MusicPlayerTest, ASongOfOneRepeatsAndAChosenEntryPlaysAtOnce)
{
    PlayList one;
    one.append(QStringLiteral("/m/only.mp3"));
    FakeMediaPlayer solo;
    MusicPlayer soloMusic(solo, one);
    soloMusic.start();
    soloMusic.playPause();
    solo.finish();
    // Next after the only entry wraps to index 0 again, so the song is closed and opened anew.
    solo.tick();
    EXPECT_EQ(solo.openFile(), QStringLiteral("/m/only.mp3"));
    EXPECT_EQ(solo.mode(), MediaPlayer::ModePlaying);

    startUp();
    music.playEntry(2);
    // Choosing an entry sends the same commands as the previous and next buttons and needs no
    // further press to play.
    EXPECT_EQ(player.log(), (QStringList{"stop", "close", "file:/m/c.mp3", "open", "play"}));
    EXPECT_EQ(music.position(), 2);
    EXPECT_EQ(music.label(), QStringLiteral("[正在播放- c.mp3]"));
    EXPECT_EQ(music.buttonImage(), MusicPlayer::PlayingImage);
}

} // namespace
} // namespace qm
