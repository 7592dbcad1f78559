#pragma once

#include "platform/media_player.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace qm {

// A media player that makes its real player (the backend) only when a file is first played, so a
// player that never plays costs nothing: the sound back end is not loaded for it, not even for the
// song the music player opens at start.
//
// Until then it keeps the device type and file name it is handed. "open" takes a file the open
// check accepts (the check the backend makes itself) and holds it open and stopped at its start
// (mode 525, place 0); "close" lets it go; "stop", "pause" and "prev" change nothing on a stopped
// file at its start. The first "play" of a held file makes the backend, opens the held file on it
// and plays. Only the length differs from an open backend: it is 0 until the file is played, as
// the back end learns it only once it has loaded the file. A file that the back end cannot play
// after all leaves the player not open (mode 524) as soon as it is played.
//
// It raises statusUpdate() once per update interval from the start, as every player does, and
// from its backend once that is made.
class LazyMediaPlayer final : public MediaPlayer
{
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<MediaPlayer>()>;
    // Whether the backend's "open" would take the file (it exists and can be read).
    using OpenCheck = std::function<bool(const QString& fileName)>;

    LazyMediaPlayer(Factory makeBackend, OpenCheck canOpen, QObject* parent = nullptr);
    ~LazyMediaPlayer() override;

    void setDeviceType(const QString& type) override;
    QString deviceType() const override;
    void setFileName(const QString& fileName) override;
    QString fileName() const override;

    void command(const QString& name) override;

    int mode() const override;
    qint64 position() const override;
    qint64 length() const override;
    bool ended() const override;

    // The real player, or null while no file has been played.
    MediaPlayer* backend() const { return m_backend.get(); }

private:
    // The commands while there is no backend.
    void commandHeld(const QString& name);

    Factory m_makeBackend;
    OpenCheck m_canOpen;
    std::unique_ptr<MediaPlayer> m_backend;
    QTimer m_statusTimer;
    QString m_deviceType;
    QString m_fileName;
    // The file held open (not yet played) while there is no backend; empty when none is.
    QString m_heldFile;
};

} // namespace qm
