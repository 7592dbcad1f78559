/*
 * Plays a list of files on one player, driven by that player's status signal. startFiles() starts
 * the first entry, and onStatus() moves on when the current one has ended or is not open. After
 * the last entry it closes the player and calls finished(), which AlarmSoundQueue uses to resume
 * the music it paused in start().
 */
#include "shell/common/sound/sound_queue.h"

#include "platform/media_player.h"

namespace qm {

SoundQueue::SoundQueue(MediaPlayer& player, QObject* parent)
    : QObject(parent)
    , m_player(player)
{
    connect(&m_player, &MediaPlayer::statusUpdate, this, &SoundQueue::onStatus);
}

void SoundQueue::startFiles(const QStringList& files)
{
    m_entries = files;
    m_selected = m_entries.isEmpty() ? -1 : 0;
    // Set for an empty list too: the next status event that finds the player not open then ends
    // the queue, and finished() still runs.
    m_active = true;
    m_player.command(QStringLiteral("stop"));
    m_player.command(QStringLiteral("close"));
    m_player.setDeviceType(QStringLiteral("MPEGVideo"));
    // value() gives an empty name for index -1, where at() would assert.
    m_player.setFileName(m_entries.value(m_selected));
    m_player.command(QStringLiteral("open"));
    m_player.command(QStringLiteral("play"));
}

void SoundQueue::clearAndStop()
{
    m_entries.clear();
    m_selected = -1;
    // finished() is not called on this path.
    m_active = false;
    m_player.command(QStringLiteral("stop"));
    m_player.command(QStringLiteral("close"));
}

void SoundQueue::playSelected()
{
    m_player.command(QStringLiteral("close"));
    m_player.setFileName(m_entries.value(m_selected));
    m_player.command(QStringLiteral("open"));
    m_player.command(QStringLiteral("play"));
}

// A file that could not be opened counts as ended, so the queue goes on with the next one.
void SoundQueue::onStatus()
{
    if (!m_active)
        return;
    if (!m_player.ended() && m_player.mode() != MediaPlayer::ModeNotOpen)
        return;
    // Files that fail to open are passed within one status event: if the second of three fails,
    // the index goes from 0 to 2.
    while (m_selected + 1 < m_entries.size()) {
        ++m_selected;
        playSelected();
        if (m_player.mode() != MediaPlayer::ModeNotOpen)
            return;
    }
    m_player.command(QStringLiteral("stop"));
    m_player.command(QStringLiteral("close"));
    // Cleared before finished(), so a queue started from there would stay active.
    m_active = false;
    finished();
}

QString AlarmSoundQueue::initialFlag()
{
    return QStringLiteral("暂停音乐");
}

AlarmSoundQueue::AlarmSoundQueue(MediaPlayer& alarmPlayer, MediaPlayer& musicPlayer, QObject* parent)
    : SoundQueue(alarmPlayer, parent)
    , m_music(musicPlayer)
    , m_flag(initialFlag())
{
}

void AlarmSoundQueue::start(const QStringList& files)
{
    // A second start during a running queue finds the music already paused and leaves the flag at
    // "1", so the music still resumes at the end.
    if (m_music.mode() == MediaPlayer::ModePlaying) {
        m_flag = QStringLiteral("1");
        m_music.command(QStringLiteral("pause"));
    }
    startFiles(files);
}

void AlarmSoundQueue::finished()
{
    if (m_flag != QLatin1String("1"))
        return;
    m_flag = QStringLiteral("2");
    if (m_music.mode() != MediaPlayer::ModePlaying)
        m_music.command(QStringLiteral("play"));
}

GameSoundQueue::GameSoundQueue(MediaPlayer& gamePlayer, QObject* parent)
    : SoundQueue(gamePlayer, parent)
{
}

} // namespace qm
