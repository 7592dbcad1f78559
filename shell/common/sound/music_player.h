#pragma once

#include <QObject>
#include <QString>

namespace qm {

class MediaPlayer;
class PlayList;

// The background music: plays the play list on the music player with the four buttons previous,
// play/pause, stop and next, and moves on to the next song by itself when one ends (after the last
// song the list starts again from the first). It keeps the play-list position, the now-playing
// label text and the face of the play/pause button; the window shows them and repaints on changed().
//
// The play list is read live: changes to it are seen by the next action. When no song of the list
// can be opened, skipping stops after one pass over the list, and the player then shows the idle
// label and the idle button face.
class MusicPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr int PlayingImage = 33;
    static constexpr int IdleImage = 32;
    static QString idleLabel();
    static QString nowPlayingLabel(const QString& songName);

    // `player` and `playList` must outlive this object.
    MusicPlayer(MediaPlayer& player, const PlayList& playList, QObject* parent = nullptr);

    // Prepares the player at start-up: the song at the position is opened but not played.
    void start();

    void previous();
    void playPause();
    void stop();
    void next();
    // The button array: 0 previous, 1 play/pause, 2 stop, 3 next; other indexes do nothing.
    void pressButton(int index);

    // Plays the play-list entry `index` at once (a double-click on the play list).
    void playEntry(int index);

    // The position in the play list (0-based); `positionText()` is its decimal text.
    int position() const { return m_position; }
    QString positionText() const { return QString::number(m_position); }
    void setPosition(int position);

    QString label() const { return m_label; }
    // The song the label names; empty while the label is the idle one.
    QString songName() const { return m_songName; }
    int buttonImage() const { return m_buttonImage; }

signals:
    void changed();

private:
    void onStatus();
    // Moves by `step` (+1 or -1) and opens songs until one opens, at most once over the list.
    bool openNeighbour(int step);
    int neighbour(int step) const;
    void showIdle();
    void showSong(const QString& name);

    MediaPlayer& m_player;
    const PlayList& m_list;
    int m_position = 0;
    QString m_label;
    QString m_songName;
    int m_buttonImage = IdleImage;
};

} // namespace qm
