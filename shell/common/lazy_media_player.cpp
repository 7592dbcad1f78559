#include "shell/common/lazy_media_player.h"

namespace qm {

LazyMediaPlayer::LazyMediaPlayer(Factory makeBackend, QObject* parent)
    : MediaPlayer(parent)
    , m_makeBackend(std::move(makeBackend))
{
    m_statusTimer.setInterval(UpdateIntervalMs);
    connect(&m_statusTimer, &QTimer::timeout, this, &MediaPlayer::statusUpdate);
    m_statusTimer.start();
}

LazyMediaPlayer::~LazyMediaPlayer() = default;

void LazyMediaPlayer::setDeviceType(const QString& type)
{
    m_deviceType = type;
    if (m_backend)
        m_backend->setDeviceType(type);
}

QString LazyMediaPlayer::deviceType() const
{
    return m_backend ? m_backend->deviceType() : m_deviceType;
}

void LazyMediaPlayer::setFileName(const QString& fileName)
{
    m_fileName = fileName;
    if (m_backend)
        m_backend->setFileName(fileName);
}

QString LazyMediaPlayer::fileName() const
{
    return m_backend ? m_backend->fileName() : m_fileName;
}

void LazyMediaPlayer::command(const QString& name)
{
    if (!m_backend) {
        // Without a file no player opens one: nothing to make yet.
        if (name != QLatin1String("open") || m_fileName.isEmpty())
            return;
        m_backend = m_makeBackend();
        m_backend->setDeviceType(m_deviceType);
        m_backend->setFileName(m_fileName);
        // From now on the backend's own status event ticks.
        m_statusTimer.stop();
        connect(m_backend.get(), &MediaPlayer::statusUpdate, this, &MediaPlayer::statusUpdate);
    }
    m_backend->command(name);
}

int LazyMediaPlayer::mode() const
{
    return m_backend ? m_backend->mode() : ModeNotOpen;
}

qint64 LazyMediaPlayer::position() const
{
    return m_backend ? m_backend->position() : 0;
}

qint64 LazyMediaPlayer::length() const
{
    return m_backend ? m_backend->length() : 0;
}

bool LazyMediaPlayer::ended() const
{
    return m_backend && m_backend->ended();
}

} // namespace qm
