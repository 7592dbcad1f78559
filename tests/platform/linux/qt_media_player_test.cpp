#include "platform/linux/qt_media_player.h"
#include "shell/common/sound/sound_queue.h"
#include "tests/support/wav_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

// Runs the event loop until `done` holds; false when it still does not after a generous while.
bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 30000)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

class QtMediaPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QMediaPlayer probe;
        if (!probe.isAvailable())
            GTEST_SKIP() << "no Qt Multimedia backend (GStreamer) available";
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(test::writeSilentWav(first, 0.3));
        ASSERT_TRUE(test::writeSilentMp3(second, 0.3));
    }

    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.wav"));
    const QString second = dir.filePath(QStringLiteral("second.mp3"));
};

TEST_F(QtMediaPlayerTest, ModesFollowTheCommands)
{
    QtMediaPlayer player;
    EXPECT_EQ(player.mode(), MediaPlayer::ModeNotOpen);
    EXPECT_FALSE(player.ended());

    player.setDeviceType(QStringLiteral("MPEGVideo"));
    player.setFileName(dir.filePath(QStringLiteral("missing.wav")));
    player.command(QStringLiteral("open"));
    EXPECT_EQ(player.mode(), MediaPlayer::ModeNotOpen);
    player.setFileName(dir.path()); // a folder
    player.command(QStringLiteral("open"));
    EXPECT_EQ(player.mode(), MediaPlayer::ModeNotOpen);

    player.setFileName(first);
    const struct
    {
        const char* command;
        int mode;
    } steps[] = {{"open", MediaPlayer::ModeStopped},
                 {"play", MediaPlayer::ModePlaying},
                 {"pause", MediaPlayer::ModePaused},
                 {"play", MediaPlayer::ModePlaying},
                 {"stop", MediaPlayer::ModeStopped},
                 {"prev", MediaPlayer::ModeStopped},
                 {"close", MediaPlayer::ModeNotOpen}};
    for (const auto& step : steps) {
        player.command(QString::fromLatin1(step.command));
        EXPECT_EQ(player.mode(), step.mode) << step.command;
    }
    EXPECT_FALSE(player.ended());

    // A file that is no sound fails in the backend; the failure is swallowed and leaves the player
    // not open.
    const QString bad = dir.filePath(QStringLiteral("bad.mp3"));
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("this is no sound at all");
    badFile.close();
    player.setFileName(bad);
    player.command(QStringLiteral("open"));
    player.command(QStringLiteral("play"));
    EXPECT_TRUE(waitUntil([&] { return player.mode() == MediaPlayer::ModeNotOpen; }));
    EXPECT_FALSE(player.ended());
}

TEST_F(QtMediaPlayerTest, AQueuePlaysItsFilesToTheEndOneAfterAnother)
{
    QtMediaPlayer music;
    QtMediaPlayer alarm;
    AlarmSoundQueue queue(alarm, music);
    queue.start({first, second});
    EXPECT_EQ(alarm.mode(), MediaPlayer::ModePlaying);

    // Each file plays to its end (seen between two status events); the next status event then
    // starts the next file, and after the last one the player is closed.
    const auto endedOrClosed = [&] { return alarm.ended() || alarm.mode() == MediaPlayer::ModeNotOpen; };
    ASSERT_TRUE(waitUntil(endedOrClosed));
    EXPECT_TRUE(alarm.ended()) << "the WAV file did not play to its end";
    EXPECT_EQ(alarm.position(), alarm.length());

    ASSERT_TRUE(waitUntil([&] { return queue.selectedIndex() == 1; }));
    EXPECT_EQ(alarm.fileName(), second);
    ASSERT_TRUE(waitUntil(endedOrClosed));
    EXPECT_TRUE(alarm.ended()) << "the MP3 file did not play to its end";

    ASSERT_TRUE(waitUntil([&] { return !queue.isActive(); }));
    EXPECT_EQ(alarm.mode(), MediaPlayer::ModeNotOpen);
    EXPECT_FALSE(alarm.ended());
}

} // namespace
} // namespace qm
