#pragma once

#include <QObject>
#include <QString>

namespace qm {

// A media player driven by media-control command texts. After the device type ("MPEGVideo") and
// the file name are set, the commands "open", "play", "pause", "stop", "close" and "prev" (back to
// the start of the open file) drive it; no command reports a result, the mode tells the state.
// While it exists the player raises statusUpdate() once per update interval (1000 ms).
//
// "stop" keeps the position (like "pause"); only "prev" goes back to the start. "open" on a player
// that already holds an open file changes nothing. A file that cannot be opened leaves the player
// not open (mode 524).
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr int ModeNotOpen = 524;
    static constexpr int ModeStopped = 525;
    static constexpr int ModePlaying = 526;
    static constexpr int ModePaused = 529;
    static constexpr int UpdateIntervalMs = 1000;

    using QObject::QObject;
    ~MediaPlayer() override = default;

    virtual void setDeviceType(const QString& type) = 0;
    virtual QString deviceType() const = 0;
    virtual void setFileName(const QString& fileName) = 0;
    virtual QString fileName() const = 0;

    // One of "open", "play", "pause", "stop", "close", "prev"; anything else is ignored.
    virtual void command(const QString& name) = 0;

    // 524 not open, 525 stopped, 526 playing, 529 paused.
    virtual int mode() const = 0;
    // Milliseconds.
    virtual qint64 position() const = 0;
    virtual qint64 length() const = 0;
    // The open file has played to its end. A player that holds no open file has not ended.
    virtual bool ended() const = 0;

    bool isPlaying() const { return mode() == ModePlaying; }

signals:
    void statusUpdate();
};

} // namespace qm
