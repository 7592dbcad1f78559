#pragma once

#include "platform/media_player.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace qm {

// A media player that makes its real player (the backend) only when a file is first opened, so
// a player that never plays costs nothing at start: the sound back end is not loaded for it.
// Until then it keeps the device type and file name it is handed and is not open (mode 524);
// commands other than "open" change nothing, as they do on a player that holds no file. It raises
// statusUpdate() once per update interval from the start, as every player does, and from its
// backend once that is made.
class LazyMediaPlayer final : public MediaPlayer
{
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<MediaPlayer>()>;

    explicit LazyMediaPlayer(Factory makeBackend, QObject* parent = nullptr);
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

    // The real player, or null while no file has been opened.
    MediaPlayer* backend() const { return m_backend.get(); }

private:
    Factory m_makeBackend;
    std::unique_ptr<MediaPlayer> m_backend;
    QTimer m_statusTimer;
    QString m_deviceType;
    QString m_fileName;
};

} // namespace qm
