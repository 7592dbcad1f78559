#pragma once

#include "platform/media_player.h"

#include <QTimer>

class QAudioOutput;
class QMediaPlayer;

namespace qm {

// The media player over Qt Multimedia (GStreamer). Plays WAV and MP3 files; with no sound card the
// audio output still runs the file to its end. Errors of the backend are swallowed: a file that
// fails to load or play leaves the player not open.
class QtMediaPlayer final : public MediaPlayer
{
    Q_OBJECT
public:
    explicit QtMediaPlayer(QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    // Whether "open" takes the file: it exists, is a file and can be read.
    static bool canOpen(const QString& fileName);

    void setDeviceType(const QString& type) override { m_deviceType = type; }
    QString deviceType() const override { return m_deviceType; }
    void setFileName(const QString& fileName) override { m_fileName = fileName; }
    QString fileName() const override { return m_fileName; }

    void command(const QString& name) override;

    int mode() const override;
    qint64 position() const override;
    qint64 length() const override;
    bool ended() const override { return m_ended; }

private:
    enum class State { Stopped, Playing, Paused };

    void open();
    void play();
    void pause();
    void stop();
    void close();
    void rewind();
    void onFailure();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QTimer m_statusTimer;
    QString m_deviceType;
    QString m_fileName;
    bool m_open = false;
    bool m_ended = false;
    State m_state = State::Stopped;
};

} // namespace qm
