#pragma once

#include <QObject>
#include <QStringList>

namespace qm {

class MediaPlayer;

// A queue of sound files played one after another on one player. A requester starts it with a
// list of full paths; the player's status event then walks the rest: when the current file has
// ended (or could not be opened), the next one is opened and played, and after the last one the
// player is stopped and closed. Starting a queue while it plays replaces it at once.
class SoundQueue : public QObject
{
    Q_OBJECT
public:
    // `player` must outlive the queue.
    explicit SoundQueue(MediaPlayer& player, QObject* parent = nullptr);

    // The queued files and the index of the one playing (-1 when the list is empty).
    const QStringList& entries() const { return m_entries; }
    int selectedIndex() const { return m_selected; }
    // True from a start until the last file has ended.
    bool isActive() const { return m_active; }

protected:
    // Replaces the list by `files` and starts its first entry.
    void startFiles(const QStringList& files);
    // Empties the list and stops and closes the player.
    void clearAndStop();
    // Runs after the last entry has ended and the player has been stopped and closed.
    virtual void finished() { }

private:
    void onStatus();
    void playSelected();

    MediaPlayer& m_player;
    QStringList m_entries;
    int m_selected = -1;
    bool m_active = false;
};

// The alarm queue: alarm, chime, spoken-time and notice sounds. Music that plays when the queue
// starts is paused and the flag is set to "1"; when the queue has ended, a flag of "1" becomes "2"
// and the music is resumed unless it plays again already. Any other flag text means nothing to
// resume.
class AlarmSoundQueue final : public SoundQueue
{
    Q_OBJECT
public:
    static QString initialFlag(); // "暂停音乐"

    // `alarmPlayer` plays the queue; `musicPlayer` is the background music. Both must outlive it.
    AlarmSoundQueue(MediaPlayer& alarmPlayer, MediaPlayer& musicPlayer, QObject* parent = nullptr);

    void start(const QStringList& files);

    // The music-pause flag.
    QString flag() const { return m_flag; }
    void setFlag(const QString& flag) { m_flag = flag; }

private:
    void finished() override;

    MediaPlayer& m_music;
    QString m_flag;
};

// The game queue: game sound effects; it never touches the music.
class GameSoundQueue final : public SoundQueue
{
    Q_OBJECT
public:
    explicit GameSoundQueue(MediaPlayer& gamePlayer, QObject* parent = nullptr);

    void start(const QStringList& files) { startFiles(files); }
    // Leaving a game: no game sound outlives it.
    void clear() { clearAndStop(); }
};

} // namespace qm
