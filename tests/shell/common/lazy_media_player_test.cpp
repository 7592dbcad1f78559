/*
 * Checks that LazyMediaPlayer puts off making its backend until a file is opened, and apart from
 * that behaves like the player behind it. LazyOverFake gives the player a factory that counts its
 * calls and keeps a pointer to the fake it made. The tests give commands to the lazy player and
 * use that pointer to read the fake's log or to let a file end; it is null until the first open
 * with a file name.
 */
#include "platform/fake/fake_media_player.h"
#include "shell/common/lazy_media_player.h"
#include "shell/common/sound_queue.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// A lazy player over a fake backend, counting the backends it makes.
struct LazyOverFake
{
    // The factory writes through `this`, so the object has to stay where it was built for as long
    // as the player may call it.
    explicit LazyOverFake(const QString& unopenable = {})
        : player([this, unopenable] {
            ++made;
            auto backend = std::make_unique<FakeMediaPlayer>();
            backend->setUnopenable(unopenable);
            // Only looks on: the returned unique_ptr hands the backend over to the lazy player.
            fake = backend.get();
            return backend;
        })
    {
    }
    // This and `fake` stand before `player`, so they are initialised before it and outlive it, and
    // the factory can write to them at any time in the player's life.
    int made = 0;
    FakeMediaPlayer* fake = nullptr;
    LazyMediaPlayer player;
};

TEST(LazyMediaPlayerTest, MakesItsBackendOnlyWhenAFileIsOpened)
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
    EXPECT_EQ(p.position(), 0);
    EXPECT_EQ(p.length(), 0);
    EXPECT_FALSE(p.ended());
    // The device type was set while there was no backend, so the lazy player has to remember it by
    // itself.
    EXPECT_EQ(p.deviceType(), "MPEGVideo");

    p.setFileName(QStringLiteral("/m/a.mp3"));
    EXPECT_EQ(p.fileName(), "/m/a.mp3");
    EXPECT_EQ(lazy.made, 0) << "a file name alone opens nothing";
    p.command(QStringLiteral("open"));
    ASSERT_EQ(lazy.made, 1);
    // The log has exactly these entries: the stop, close and play given before there was a backend
    // are not repeated to it.
    EXPECT_EQ(lazy.fake->log(), (QStringList{"device:MPEGVideo", "file:/m/a.mp3", "open"}))
        << "the backend is told what the player was told, then opens";
    EXPECT_EQ(p.mode(), MediaPlayer::ModeStopped);

    p.command(QStringLiteral("close"));
    p.setFileName(QStringLiteral("/m/b.mp3"));
    p.command(QStringLiteral("open"));
    EXPECT_EQ(lazy.made, 1) << "one backend for the player's life";
    EXPECT_EQ(lazy.fake->openFile(), "/m/b.mp3");
}

// Through the lazy player, every command sequence leaves the same state as on the player it
// wraps: the same mode, place, length and end after each step.
TEST(LazyMediaPlayerTest, BehavesAsThePlayerItWraps)
{
    // "file:" sets the file name, "end" lets the open file run out, and anything else is a
    // command. The last script also opens a file that both players refuse.
    const QStringList steps[] = {
        {"play", "pause", "file:/a.wav", "open", "play", "end", "play", "pause", "stop", "prev"},
        {"file:/a.wav", "stop", "open", "open", "play", "pause", "play", "close", "play"},
        {"file:/gone.wav", "open", "play", "file:/a.wav", "open", "end", "close", "open"},
    };
    for (const QStringList& script : steps) {
        FakeMediaPlayer plain;
        plain.setUnopenable(QStringLiteral("/gone.wav"));
        LazyOverFake lazy(QStringLiteral("/gone.wav"));
        // "end" is an event of the fake, not a command. Without a backend there is nothing to
        // finish, so it is skipped and not passed to command().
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
            // `lazy.fake` is read anew at each step, since an open earlier in the script may have
            // just set it.
            apply(lazy.player, lazy.fake, step);
            const std::string where = (script.join(' ') + " at " + step).toStdString();
            EXPECT_EQ(lazy.player.mode(), plain.mode()) << where;
            EXPECT_EQ(lazy.player.position(), plain.position()) << where;
            EXPECT_EQ(lazy.player.length(), plain.length()) << where;
            EXPECT_EQ(lazy.player.ended(), plain.ended()) << where;
        }
    }
}

// A sound queue on a lazy player hears the backend's status event: the queue walks on.
TEST(LazyMediaPlayerTest, PassesTheBackendsStatusEventOn)
{
    LazyOverFake lazy;
    // The queue works on the player by reference; declared after `lazy`, it is destroyed first.
    GameSoundQueue queue(lazy.player);
    queue.start({QStringLiteral("/s/a.wav"), QStringLiteral("/s/b.wav")});
    // Starting the queue opened its first file, and that made the backend.
    ASSERT_NE(lazy.fake, nullptr);
    EXPECT_EQ(lazy.fake->openFile(), "/s/a.wav");
    lazy.fake->finish();
    // Once the fake has finished and ticked, the queue must have opened the second file by itself;
    // the test gives it no command.
    lazy.fake->tick();
    EXPECT_EQ(lazy.fake->openFile(), "/s/b.wav");
    EXPECT_EQ(queue.selectedIndex(), 1);
}

} // namespace
} // namespace qm
