/*
 * Steps one player through the play list and keeps position, label and button face in line with
 * it. previous() and next() share openNeighbour(), which looks for a song that opens, and then
 * play it; onStatus() reacts to the end of a song with a search of its own that also plays each
 * candidate. A song is changed by closing the old one, naming the new one and opening it, in that
 * order. The public actions that alter the shown state finish with changed().
 */
#include "shell/common/sound/music_player.h"

#include "platform/media_player.h"
#include "shell/common/sound/play_list.h"

#include <algorithm>

namespace qm {

QString MusicPlayer::idleLabel()
{
    return QStringLiteral("[点亮希望 放飞梦想]");
}

QString MusicPlayer::nowPlayingLabel(const QString& songName)
{
    return QStringLiteral("[正在播放- ") + songName + QLatin1Char(']');
}

MusicPlayer::MusicPlayer(MediaPlayer& player, const PlayList& playList, QObject* parent)
    : QObject(parent)
    , m_player(player)
    , m_list(playList)
    , m_label(idleLabel())
{
    connect(&m_player, &MediaPlayer::statusUpdate, this, &MusicPlayer::onStatus);
}

void MusicPlayer::setPosition(int position)
{
    // Taken unchecked: a position outside the list names no song, as PlayList then gives empty
    // texts, and neighbour() leads back into the list.
    m_position = position;
    emit changed();
}

void MusicPlayer::start()
{
    m_player.command(QStringLiteral("stop"));
    m_player.command(QStringLiteral("close"));
    m_player.setDeviceType(QStringLiteral("MPEGVideo"));
    // With an empty list the player is left closed, with only its device type set.
    if (m_list.isEmpty())
        return;
    m_player.setFileName(m_list.path(m_position));
    m_player.command(QStringLiteral("open"));
}

void MusicPlayer::pressButton(int index)
{
    switch (index) {
    case 0:
        previous();
        break;
    case 1:
        playPause();
        break;
    case 2:
        stop();
        break;
    case 3:
        next();
        break;
    default:
        break;
    }
}

int MusicPlayer::neighbour(int step) const
{
    // In a list of 3, +1 from 2 gives 0 and -1 from 0 gives 2. From a stale position 7, +1 gives 0
    // at once, but -1 gives 6 and needs further steps to reach the list. Callers going backwards
    // must rule out an empty list, which would give -1.
    const int count = m_list.count();
    if (step > 0)
        return m_position + 1 >= count ? 0 : m_position + 1;
    return m_position - 1 < 0 ? count - 1 : m_position - 1;
}

bool MusicPlayer::openNeighbour(int step)
{
    // Every song of the list is tried at most once; positions beyond the end of a shortened list
    // (which name no song) are passed over without counting.
    const int count = m_list.count();
    int songsTried = 0;
    while (songsTried < count) {
        m_position = neighbour(step);
        if (m_position >= 0 && m_position < count)
            ++songsTried;
        showSong(m_list.name(m_position));
        m_player.command(QStringLiteral("stop"));
        m_player.command(QStringLiteral("close"));
        m_player.setFileName(m_list.path(m_position));
        m_player.command(QStringLiteral("open"));
        // The song is only open here; the callers send "play". After a full pass without success
        // the position is back where it began: from 1 in a list of 3, the tries are 2, 0, 1.
        if (m_player.mode() != MediaPlayer::ModeNotOpen)
            return true;
    }
    return false;
}

void MusicPlayer::showIdle()
{
    m_label = idleLabel();
    m_songName.clear();
    m_buttonImage = IdleImage;
}

void MusicPlayer::showSong(const QString& name)
{
    m_songName = name;
    m_label = nowPlayingLabel(name);
}

void MusicPlayer::previous()
{
    if (m_list.isEmpty())
        return;
    if (openNeighbour(-1)) {
        m_player.command(QStringLiteral("play"));
        m_buttonImage = PlayingImage;
    } else {
        showIdle();
    }
    emit changed();
}

void MusicPlayer::next()
{
    if (m_list.isEmpty())
        return;
    if (openNeighbour(+1)) {
        m_player.command(QStringLiteral("play"));
        m_buttonImage = PlayingImage;
    } else {
        showIdle();
    }
    emit changed();
}

void MusicPlayer::playPause()
{
    if (m_list.isEmpty())
        return;
    // No "stop" or "close" first: a song already open stays where it is.
    m_player.setFileName(m_list.path(m_position));
    m_player.command(QStringLiteral("open"));
    showSong(m_list.name(m_position));
    // The mode read here is the one before the button took effect: a playing song is paused, and a
    // paused, stopped or unopened one is played.
    if (m_player.mode() != MediaPlayer::ModePlaying) {
        m_player.command(QStringLiteral("play"));
        m_buttonImage = PlayingImage;
    } else {
        m_player.command(QStringLiteral("pause"));
        m_buttonImage = IdleImage;
    }
    // The song could not be opened or played, so the next one is tried. next() raises changed()
    // itself, hence the return.
    if (m_player.mode() == MediaPlayer::ModeNotOpen) {
        next();
        return;
    }
    emit changed();
}

void MusicPlayer::stop()
{
    if (m_list.isEmpty())
        return;
    m_player.command(QStringLiteral("stop"));
    m_player.command(QStringLiteral("prev"));
    // The label is kept, so the stopped song stays named.
    m_buttonImage = IdleImage;
    emit changed();
}

void MusicPlayer::playEntry(int index)
{
    // The index is not checked; outside the list both name and path are empty.
    m_position = index;
    showSong(m_list.name(index));
    m_player.command(QStringLiteral("stop"));
    m_player.command(QStringLiteral("close"));
    m_player.setFileName(m_list.path(index));
    m_player.command(QStringLiteral("open"));
    m_player.command(QStringLiteral("play"));
    m_buttonImage = PlayingImage;
    emit changed();
}

// The status event: when the song has played to its end, the next one starts (after the last,
// the first). Paused, stopped and unopened songs are left alone. A song that cannot be opened is
// passed over, at most once round the list.
void MusicPlayer::onStatus()
{
    if (!m_player.ended())
        return;
    const int count = m_list.count();
    // At least one round runs even when the list was emptied during the song: the player is
    // closed, the empty path ends the loop and the idle label appears.
    for (int tried = 0; tried < std::max(count, 1); ++tried) {
        m_position = neighbour(+1);
        m_player.command(QStringLiteral("close"));
        const QString path = m_list.path(m_position);
        if (path.isEmpty())
            break;
        m_player.setFileName(path);
        m_player.command(QStringLiteral("open"));
        m_player.command(QStringLiteral("play"));
        showSong(m_list.name(m_position));
        // Asked after "play", not after "open", because a player such as LazyMediaPlayer may find
        // out only on playing that a file cannot be played.
        if (m_player.mode() != MediaPlayer::ModeNotOpen) {
            emit changed();
            return;
        }
    }
    showIdle();
    emit changed();
}

} // namespace qm
