#include "platform/fake/fake_media_player.h"
#include "shell/common/sound/lazy_media_player.h"
#include "shell/common/sound/music_player.h"
#include "shell/common/sound/play_list.h"
#include "shell/common/sound/sound_queue.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// A lazy player over a fake backend, counting the backends it makes. Its open check refuses
// `refused`; the backend cannot open `unopenable` (a file that passed the check but cannot be
// played after all, or went away meanwhile).
struct LazyOverFake
{
    explicit LazyOverFake(const QString& unopenable = {}, const QString& refused = {})
        : player(
              [this, unopenable] {
                  ++made;
                  auto backend = std::make_unique<FakeMediaPlayer>();
                  backend->setUnopenable(unopenable);
                  fake = backend.get();
                  return backend;
              },
              [refused](const QString& file) { return file != refused; })
    {
    }
    int made = 0;
    FakeMediaPlayer* fake = nullptr;
    LazyMediaPlayer player;
};

TEST(LazyMediaPlayerTest, MakesItsBackendOnlyWhenAFileIsFirstPlayed)
{
    LazyOverFake lazy;
    MediaPlayer& p = lazy.player;
    p.command(QStringLiteral("stop"));
    p.command(QStringLiteral("close"));
    p.setDeviceType(QStringLiteral("MPEGVideo"));
    p.command(QStringLiteral("open")); // no file yet
    p.command(QStringLiteral("play"));
    EXPECT_EQ(lazy.made, 0);
    EXPECT_EQ(p.mode(), MediaPlayer::ModeNotOpen);
    EXPECT_EQ(p.deviceType(), "MPEGVideo");

    p.setFileName(QStringLiteral("/m/a.mp3"));
    p.command(QStringLiteral("open"));
    p.setFileName(QStringLiteral("/m/b.mp3")); // an open file stays open
    p.command(QStringLiteral("open"));
    for (const char* command : {"stop", "pause", "prev"})
        p.command(QString::fromLatin1(command));
    EXPECT_EQ(lazy.made, 0) << "opening and moving a file that is not played loads nothing";
    EXPECT_EQ(p.mode(), MediaPlayer::ModeStopped);
    EXPECT_EQ(p.position(), 0);
    EXPECT_FALSE(p.ended());
    EXPECT_EQ(p.fileName(), "/m/b.mp3");

    p.command(QStringLiteral("play"));
    ASSERT_EQ(lazy.made, 1);
    EXPECT_EQ(lazy.fake->log(), (QStringList{"device:MPEGVideo", "file:/m/a.mp3", "open", "file:/m/b.mp3", "play"}))
        << "the backend opens the file held open, keeps the name handed since, then plays";
    EXPECT_EQ(lazy.fake->openFile(), "/m/a.mp3");
    EXPECT_EQ(p.mode(), MediaPlayer::ModePlaying);
    EXPECT_EQ(p.fileName(), "/m/b.mp3");

    p.command(QStringLiteral("close"));
    p.command(QStringLiteral("open"));
    p.command(QStringLiteral("play"));
    EXPECT_EQ(lazy.made, 1) << "one backend for the player's life";
    EXPECT_EQ(lazy.fake->openFile(), "/m/b.mp3");
}

// Through the lazy player, every command sequence leaves the same state as on the player it
// wraps: the same mode, place and end after each step, and the same file open once it plays.
// The length is known only once a file has been played (0 before, as the back end learns it
// only when it loads the file).
TEST(LazyMediaPlayerTest, BehavesAsThePlayerItWraps)
{
    const QStringList steps[] = {
        {"play", "pause", "file:/a.wav", "open", "play", "end", "play", "pause", "stop", "prev"},
        {"file:/a.wav", "stop", "open", "open", "play", "pause", "play", "close", "play"},
        {"file:/gone.wav", "open", "play", "file:/a.wav", "open", "play", "end", "close", "open"},
        {"file:/a.wav", "open", "file:/b.wav", "prev", "stop", "pause", "open", "play", "close", "open", "play"},
        {"file:/a.wav", "open", "close", "play", "file:/gone.wav", "open", "file:/b.wav", "open", "play"},
    };
    for (const QStringList& script : steps) {
        FakeMediaPlayer plain;
        plain.setUnopenable(QStringLiteral("/gone.wav"));
        LazyOverFake lazy(QStringLiteral("/gone.wav"), QStringLiteral("/gone.wav"));
        const auto apply = [](MediaPlayer& p, FakeMediaPlayer* fake, const QString& step) {
            if (step.startsWith(QLatin1String("file:")))
                p.setFileName(step.mid(5));
            else if (step == QLatin1String("end") && fake)
                fake->finish();
            else if (step != QLatin1String("end"))
                p.command(step);
        };
        for (const QString& step : script) {
            apply(plain, &plain, step);
            apply(lazy.player, lazy.fake, step);
            const std::string where = (script.join(' ') + " at " + step).toStdString();
            EXPECT_EQ(lazy.player.mode(), plain.mode()) << where;
            EXPECT_EQ(lazy.player.position(), plain.position()) << where;
            EXPECT_EQ(lazy.player.ended(), plain.ended()) << where;
            EXPECT_EQ(lazy.player.fileName(), plain.fileName()) << where;
            if (lazy.fake) {
                EXPECT_EQ(lazy.player.length(), plain.length()) << where;
                EXPECT_EQ(lazy.fake->openFile(), plain.openFile()) << where;
            } else {
                EXPECT_EQ(lazy.player.length(), 0) << where;
            }
        }
    }
}

// A file the open check took but the back end cannot open (it went away before it was played)
// leaves the player not open once played, as on the backend.
TEST(LazyMediaPlayerTest, AHeldFileTheBackEndCannotOpenEndsNotOpen)
{
    LazyOverFake lazy(QStringLiteral("/m/gone.mp3"));
    lazy.player.setFileName(QStringLiteral("/m/gone.mp3"));
    lazy.player.command(QStringLiteral("open"));
    EXPECT_EQ(lazy.player.mode(), MediaPlayer::ModeStopped);
    lazy.player.command(QStringLiteral("play"));
    EXPECT_EQ(lazy.made, 1);
    EXPECT_EQ(lazy.player.mode(), MediaPlayer::ModeNotOpen);
}

// A sound queue on a lazy player hears the backend's status event: the queue walks on.
TEST(LazyMediaPlayerTest, PassesTheBackendsStatusEventOn)
{
    LazyOverFake lazy;
    GameSoundQueue queue(lazy.player);
    queue.start({QStringLiteral("/s/a.wav"), QStringLiteral("/s/b.wav")});
    ASSERT_NE(lazy.fake, nullptr);
    EXPECT_EQ(lazy.fake->openFile(), "/s/a.wav");
    lazy.fake->finish();
    lazy.fake->tick();
    EXPECT_EQ(lazy.fake->openFile(), "/s/b.wav");
    EXPECT_EQ(queue.selectedIndex(), 1);
}

// The music player at start opens its song on a lazy player without loading the back end; its
// play button then plays that song, and the stop button keeps it open.
TEST(LazyMediaPlayerTest, MusicStartsWithoutTheBackEndAndPlaysTheSongItOpened)
{
    LazyOverFake lazy;
    PlayList list;
    list.append(QStringLiteral("/m/a.mp3"));
    list.append(QStringLiteral("/m/b.mp3"));
    MusicPlayer music(lazy.player, list);
    music.setPosition(1);
    music.start();
    EXPECT_EQ(lazy.made, 0);
    EXPECT_EQ(lazy.player.mode(), MediaPlayer::ModeStopped);
    EXPECT_EQ(music.label(), MusicPlayer::idleLabel());
    music.stop();
    EXPECT_EQ(lazy.made, 0);

    music.playPause();
    ASSERT_EQ(lazy.made, 1);
    EXPECT_EQ(lazy.fake->openFile(), "/m/b.mp3");
    EXPECT_EQ(lazy.player.mode(), MediaPlayer::ModePlaying);
    EXPECT_EQ(music.label(), MusicPlayer::nowPlayingLabel(QStringLiteral("b.mp3")));
    EXPECT_EQ(music.buttonImage(), MusicPlayer::PlayingImage);
    EXPECT_EQ(music.position(), 1);
}

} // namespace
} // namespace qm
