#include "platform/linux/midi_sound_font.h"
#include "platform/linux/qt_media_player.h"
#include "shell/common/sound/lazy_media_player.h"
#include "shell/common/sound/music_player.h"
#include "shell/common/sound/play_list.h"
#include "shell/common/sound/sound_queue.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/wav_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

// A General MIDI file of `notes` half-second notes (120 beats a minute, a quarter note each).
bool writeMidi(const QString& path, int notes)
{
    QByteArray track;
    const auto event = [&track](char delta, std::initializer_list<char> bytes) {
        track.append(delta);
        for (char b : bytes)
            track.append(b);
    };
    event(0, {char(0xC0), 0}); // piano
    for (int i = 0; i < notes; ++i) {
        const char note = char(60 + 2 * i);
        event(0, {char(0x90), note, 100});
        event(96, {char(0x80), note, 0}); // 96 ticks: one quarter note
    }
    event(0, {char(0xFF), 0x2F, 0}); // end of track
    const auto be = [](quint32 v, int bytes) {
        QByteArray out;
        for (int i = bytes - 1; i >= 0; --i)
            out.append(char((v >> (8 * i)) & 0xFF));
        return out;
    };
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray midi =
        "MThd" + be(6, 4) + be(0, 2) + be(1, 2) + be(96, 2) + "MTrk" + be(quint32(track.size()), 4) + track;
    return file.write(midi) == midi.size();
}

// What one player did while a file played: the places it reported while playing and whether it
// reported the end. It looks at each status event before the player's users act on it, and
// whenever the test asks.
class PlayWatch
{
public:
    explicit PlayWatch(MediaPlayer& player)
        : m_player(player)
    {
        QObject::connect(&player, &MediaPlayer::statusUpdate, &player, [this] { look(); });
    }

    void look()
    {
        if (m_player.ended()) {
            m_ended = true;
            m_length = m_player.length();
        } else if (m_player.isPlaying() && !m_ended) {
            const qint64 p = m_player.position();
            if (p > 0 && (m_places.isEmpty() || p > m_places.constLast()))
                m_places.append(p);
        }
    }
    bool ended() const { return m_ended; }
    qint64 length() const { return m_length; }
    // Strictly rising places seen while playing, before the end.
    const QList<qint64>& places() const { return m_places; }

private:
    MediaPlayer& m_player;
    QList<qint64> m_places;
    qint64 m_length = 0;
    bool m_ended = false;
};

// Where GStreamer looks for the MIDI sound font, and what XDG_DATA_DIRS needs so that it finds one
// when a session sets the variable without the system's folders.
TEST(MidiSoundFont, TheSystemFoldersAreAddedOnlyWhenNoFontIsSeen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString session = dir.filePath(QStringLiteral("session"));
    const QString system = dir.filePath(QStringLiteral("system"));
    const QString other = dir.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(system + QStringLiteral("/sounds/sf2")));
    ASSERT_TRUE(QDir().mkpath(session + QStringLiteral("/soundfonts")));
    QFile font(system + QStringLiteral("/sounds/sf2/General.sf2"));
    ASSERT_TRUE(font.open(QIODevice::WriteOnly));
    font.close();

    EXPECT_EQ(MidiSoundFont::dataFolders(QString()), (QStringList{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(MidiSoundFont::dataFolders(QStringLiteral("/a::/b")), (QStringList{"/a", "/b"}));
    EXPECT_EQ(MidiSoundFont::find({session, system}), font.fileName());
    EXPECT_TRUE(MidiSoundFont::find({session, other}).isEmpty());

    const struct
    {
        QString dataDirs;
        std::optional<QString> wanted;
    } cases[] = {
        {session, session + u':' + system}, // the session's folders hide the font: added
        {session + u':' + system, std::nullopt}, // seen already
    };
    for (const auto& c : cases)
        EXPECT_EQ(MidiSoundFont::dataDirsWithFont(c.dataDirs, {other, system}), c.wanted) << c.dataDirs.toStdString();
    EXPECT_EQ(MidiSoundFont::dataDirsWithFont(session, {other}), std::nullopt) << "no font anywhere";
}

// WMA and MIDI songs, as the music page lists them, play to their end on the player the program
// makes (a lazy player over the Qt player) in each of its three users: the alarm queue, the game
// queue and the background music. They need GStreamer's ASF demuxer and WMA decoder
// (gstreamer1.0-plugins-ugly, gstreamer1.0-libav), its MIDI parser and FluidSynth element
// (gstreamer1.0-plugins-bad) and a General MIDI sound font (timgm6mb-soundfont), which
// tools/setup.sh installs; without them this fails.
class SongTypesTest : public ::testing::Test
{
protected:
    enum class User { Alarm, Game, Music };

    void SetUp() override
    {
        ASSERT_FALSE(MidiSoundFont::prepare().isEmpty())
            << "no General MIDI sound font: tools/setup.sh installs timgm6mb-soundfont";
        ASSERT_TRUE(dir.isValid());
        // Two seconds of a 660 Hz tone, made for this test with GStreamer: "audiotestsrc num-buffers=44
        // freq=660 ! audio/x-raw,rate=22050,channels=1 ! avenc_wmav2 bitrate=32000 ! asfmux".
        ASSERT_TRUE(QFile::copy(test::sourceDir() + QStringLiteral("/tests/platform/linux/data/tone.wma"), wma));
        ASSERT_TRUE(writeMidi(midi, 4));
    }

    static std::unique_ptr<MediaPlayer> makePlayer()
    {
        return std::make_unique<LazyMediaPlayer>([] { return std::make_unique<QtMediaPlayer>(); },
                                                 &QtMediaPlayer::canOpen);
    }

    // Plays `file` through `user` until the player reports its end.
    void play(const QString& file, User user)
    {
        const auto player = makePlayer();
        const auto other = makePlayer();
        PlayWatch watch(*player); // sees each status event before the player's user does
        std::unique_ptr<AlarmSoundQueue> alarms;
        std::unique_ptr<GameSoundQueue> games;
        PlayList list;
        std::unique_ptr<MusicPlayer> music;
        switch (user) {
        case User::Alarm:
            alarms = std::make_unique<AlarmSoundQueue>(*player, *other);
            alarms->start({file});
            break;
        case User::Game:
            games = std::make_unique<GameSoundQueue>(*player);
            games->start({file});
            break;
        case User::Music:
            list.append(file);
            music = std::make_unique<MusicPlayer>(*player, list);
            music->start();
            music->playPause();
            break;
        }
        const bool ended = waitUntil([&] {
            watch.look();
            return watch.ended() || player->mode() == MediaPlayer::ModeNotOpen;
        });
        ASSERT_TRUE(ended) << "still playing after 30 s";
        EXPECT_TRUE(watch.ended()) << "the player gave up on the file (not decoded)";
        EXPECT_GE(watch.places().size(), 2) << "the place did not advance while playing";
        // Both files last about two seconds; the player read that from the file.
        EXPECT_GT(watch.length(), 1500);
        EXPECT_LT(watch.length(), 4000);
        if (alarms) {
            EXPECT_TRUE(waitUntil([&] { return !alarms->isActive(); })) << "the alarm queue did not finish";
        }
        if (games) {
            EXPECT_TRUE(waitUntil([&] { return !games->isActive(); })) << "the game queue did not finish";
        }
    }

    QTemporaryDir dir;
    const QString wma = dir.filePath(QStringLiteral("tone.wma"));
    const QString midi = dir.filePath(QStringLiteral("tune.mid"));
};

TEST_F(SongTypesTest, WmaAndMidiPlayToTheirEndInEveryUserOfThePlayer)
{
    const struct
    {
        User user;
        const char* name;
    } users[] = {{User::Alarm, "alarm queue"}, {User::Game, "game queue"}, {User::Music, "music"}};
    for (const auto& u : users) {
        for (const QString& file : {wma, midi}) {
            SCOPED_TRACE(std::string(u.name) + ": " + QFileInfo(file).fileName().toStdString());
            play(file, u.user);
        }
    }
}

} // namespace
} // namespace qm
