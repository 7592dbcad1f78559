// What songs cost while they play through the program's own players: the music player over a lazy
// player over the Qt player, as the program makes them. bench/media_memory.sh runs it.
//
//   media_memory_probe play [--rounds N] [--settle S] <file>...
//       QApplication (offscreen unless QT_QPA_PLATFORM says otherwise) and the MIDI sound font
//       prepared as the program does, then the files as a play list played round N times (default
//       1) from the first, each to its end, then stopped and S seconds (default 5) waited, then
//       closed and S seconds waited. One line at the start, one per song played (the resident
//       memory and thread count at its start, the highest while it played and at its end, the
//       threads by name at the highest count), one after each wait ("settled", "closed").
//   media_memory_probe make-wav <file> <seconds>
//       a stereo 44.1 kHz 16-bit tone, as a song ripped to WAV would be.
//   media_memory_probe make-midi <file> <tracks> <seconds>
//       a General MIDI song of one tempo track and `tracks` instrument tracks (each its own
//       channel and instrument, eighth notes at 120 beats a minute, channel 10 drums).
//
// Like the program it lets all threads allocate from one heap; MEDIA_PROBE_DEFAULT_ARENAS=1 leaves
// the C library's default (an arena per thread that allocates at once with another).
#include "platform/linux/malloc_arenas.h"
#include "platform/linux/midi_sound_font.h"
#include "platform/linux/qt_media_player.h"
#include "shell/common/sound/lazy_media_player.h"
#include "shell/common/sound/music_player.h"
#include "shell/common/sound/play_list.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTimer>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using namespace qm;

struct Sample
{
    long rssKb = 0;
    int threads = 0;
};

// A field of /proc/self/status in kilobytes ("VmRSS", "RssAnon", …).
long statusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

long rssKb()
{
    return statusKb("VmRSS");
}

QStringList threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(id + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll().trimmed()));
    }
    return names;
}

Sample sample()
{
    return {rssKb(), int(threadNames().size())};
}

// "name×count" for each thread name, most frequent first.
QString namesByCount(const QStringList& names)
{
    QMap<QString, int> counts;
    for (const QString& name : names)
        ++counts[name];
    QList<std::pair<int, QString>> sorted;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList parts;
    for (const auto& [count, name] : sorted)
        parts.append(count > 1 ? QStringLiteral("%1x%2").arg(name).arg(count) : name);
    return parts.join(QLatin1Char(','));
}

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void writeBigEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

void appendVarLen(QByteArray& out, quint32 value)
{
    QByteArray bytes(1, char(value & 0x7F));
    while ((value >>= 7) != 0)
        bytes.prepend(char(0x80 | (value & 0x7F)));
    out.append(bytes);
}

QByteArray chunk(const char* tag, const QByteArray& body)
{
    QByteArray out(tag, 4);
    writeBigEndian(out, quint32(body.size()), 4);
    return out + body;
}

int makeMidi(const QString& path, int tracks, int seconds)
{
    constexpr int ticksPerQuarter = 96;
    constexpr int eighth = ticksPerQuarter / 2;
    const int eighths = seconds * 4; // 120 beats a minute: four eighth notes a second
    QByteArray header;
    writeBigEndian(header, 1, 2); // format 1: tracks played together
    writeBigEndian(header, quint32(tracks + 1), 2);
    writeBigEndian(header, ticksPerQuarter, 2);
    QByteArray file = chunk("MThd", header);

    QByteArray tempo;
    appendVarLen(tempo, 0);
    tempo.append("\xFF\x51\x03\x07\xA1\x20", 6); // 500000 microseconds a quarter note
    appendVarLen(tempo, 0);
    tempo.append("\xFF\x2F\x00", 3);
    file += chunk("MTrk", tempo);

    for (int t = 0; t < tracks; ++t) {
        const int channel = t < 9 ? t : (t == 9 ? 9 : std::min(t + 1, 15)); // drums on channel 10
        QByteArray track;
        appendVarLen(track, 0);
        track.append(char(0xC0 | channel));
        track.append(char((t * 8) % 128));
        for (int n = 0; n < eighths; ++n) {
            const int note = channel == 9 ? 35 + (n % 12) : 48 + ((n * (t + 3)) % 24);
            appendVarLen(track, 0);
            track.append(char(0x90 | channel));
            track.append(char(note));
            track.append(char(70 + (n % 4) * 10));
            appendVarLen(track, eighth);
            track.append(char(0x80 | channel));
            track.append(char(note));
            track.append(char(0));
        }
        appendVarLen(track, 0);
        track.append("\xFF\x2F\x00", 3);
        file += chunk("MTrk", track);
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size() ? 0 : 1;
}

int makeWav(const QString& path, int seconds)
{
    constexpr int rate = 44100;
    const quint32 frames = quint32(rate) * quint32(seconds);
    const auto le = [](QByteArray& out, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
    };
    QByteArray wav("RIFF");
    le(wav, 36 + frames * 4, 4);
    wav.append("WAVEfmt ");
    le(wav, 16, 4);
    le(wav, 1, 2); // PCM
    le(wav, 2, 2);
    le(wav, rate, 4);
    le(wav, rate * 4, 4);
    le(wav, 4, 2);
    le(wav, 16, 2);
    wav.append("data");
    le(wav, frames * 4, 4);
    wav.reserve(int(wav.size() + frames * 4));
    for (quint32 i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const auto value = qint16(std::lround(6000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * t)));
        le(wav, quint16(value), 2);
        le(wav, quint16(value), 2);
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(wav) == wav.size() ? 0 : 1;
}

int play(const QStringList& files, int rounds, int settleSeconds)
{
    PlayList list;
    for (const QString& file : files)
        list.append(QFileInfo(file).absoluteFilePath());

    const auto sampleLine = [](const char* what, const Sample& s) {
        return QStringLiteral("%1 rss_kb=%2 anon_kb=%3 threads=%4")
            .arg(QLatin1String(what))
            .arg(s.rssKb)
            .arg(statusKb("RssAnon"))
            .arg(s.threads);
    };
    print(sampleLine("start", sample()) + QStringLiteral(" names=") + namesByCount(threadNames()));

    LazyMediaPlayer player([] { return std::make_unique<QtMediaPlayer>(); }, &QtMediaPlayer::canOpen);
    struct Song
    {
        Sample atStart;
        Sample highest;
        QStringList namesAtMost;
        QElapsedTimer clock;
    } song;
    const auto begin = [&] {
        song = Song{sample(), {}, {}, {}};
        song.clock.start();
    };
    int played = 0;
    const int songs = rounds * list.count();
    bool done = false;
    const auto look = [&] {
        const QStringList names = threadNames();
        const Sample now{rssKb(), int(names.size())};
        song.highest.rssKb = std::max(song.highest.rssKb, now.rssKb);
        if (now.threads > song.highest.threads) {
            song.highest.threads = now.threads;
            song.namesAtMost = names;
        }
    };
    QTimer sampler;
    sampler.setInterval(50);
    QObject::connect(&sampler, &QTimer::timeout, &sampler, look);
    MusicPlayer* musicPointer = nullptr;
    // Before the music player's own handler: the song that ended is reported before the next starts.
    QObject::connect(&player, &MediaPlayer::statusUpdate, &player, [&] {
        if (done || !player.ended())
            return;
        look();
        const Sample atEnd = sample();
        print(QStringLiteral("song %1 %2 seconds=%3 start_rss_kb=%4 start_threads=%5 max_rss_kb=%6 max_threads=%7 "
                             "end_rss_kb=%8 end_anon_kb=%9 end_threads=%10 names_at_max=%11")
                  .arg(played + 1)
                  .arg(musicPointer->songName())
                  .arg(double(song.clock.elapsed()) / 1000.0, 0, 'f', 1)
                  .arg(song.atStart.rssKb)
                  .arg(song.atStart.threads)
                  .arg(song.highest.rssKb)
                  .arg(song.highest.threads)
                  .arg(atEnd.rssKb)
                  .arg(statusKb("RssAnon"))
                  .arg(atEnd.threads)
                  .arg(namesByCount(song.namesAtMost)));
        if (++played >= songs) {
            done = true;
            musicPointer->stop();
            QTimer::singleShot(settleSeconds * 1000, qApp, [&] {
                print(sampleLine("settled", sample()) + QStringLiteral(" names=") + namesByCount(threadNames()));
                // What a player keeps once its song is closed (as the alarm and game queues leave theirs).
                player.command(QStringLiteral("close"));
                QTimer::singleShot(settleSeconds * 1000, qApp, [&] {
                    print(sampleLine("closed", sample()) + QStringLiteral(" names=") + namesByCount(threadNames()));
                    QApplication::quit();
                });
            });
        } else {
            begin();
        }
    });
    MusicPlayer music(player, list);
    musicPointer = &music;
    music.start();
    begin();
    music.playPause();
    sampler.start();
    if (list.isEmpty()) {
        QTimer::singleShot(settleSeconds * 1000, qApp, [&] {
            print(sampleLine("settled", sample()) + QStringLiteral(" names=") + namesByCount(threadNames()));
            QApplication::quit();
        });
    }
    return QApplication::exec();
}

int usage()
{
    std::fprintf(stderr,
                 "usage: media_memory_probe play [--rounds N] [--settle S] <file>...\n"
                 "       media_memory_probe make-wav <file> <seconds>\n"
                 "       media_memory_probe make-midi <file> <tracks> <seconds>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does at start, unless the C library's own arenas are asked for.
    if (!qEnvironmentVariableIsSet("MEDIA_PROBE_DEFAULT_ARENAS"))
        MallocArenas::useOne();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.isEmpty())
        return usage();
    const QString what = args.takeFirst();
    if (what == QLatin1String("make-wav") && args.size() == 2)
        return makeWav(args.at(0), args.at(1).toInt());
    if (what == QLatin1String("make-midi") && args.size() == 3)
        return makeMidi(args.at(0), args.at(1).toInt(), args.at(2).toInt());
    if (what != QLatin1String("play"))
        return usage();
    int rounds = 1;
    int settle = 5;
    while (!args.isEmpty() && args.constFirst().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (args.isEmpty())
            return usage();
        const int value = args.takeFirst().toInt();
        if (option == QLatin1String("--rounds"))
            rounds = std::max(1, value);
        else if (option == QLatin1String("--settle"))
            settle = std::max(0, value);
        else
            return usage();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does before anything starts GStreamer.
    MidiSoundFont::prepare();
    QApplication app(argc, argv);
    return play(args, rounds, settle);
}
