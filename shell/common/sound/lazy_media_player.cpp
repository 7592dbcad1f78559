/*
 * Answers from its stored fields until a backend exists and forwards to the backend from then on.
 * command() makes that choice: without a backend it goes to commandHeld(), where "play" on a held
 * file builds the backend, repeats the stored settings and the "open" on it, and hands the status
 * signal over. The backend is kept until this object is destroyed, so the held state is not
 * entered again.
 */
#include "shell/common/sound/lazy_media_player.h"

namespace qm {

LazyMediaPlayer::LazyMediaPlayer(Factory makeBackend, OpenCheck canOpen, QObject* parent)
    : MediaPlayer(parent)
    , m_makeBackend(std::move(makeBackend))
    , m_canOpen(std::move(canOpen))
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
    if (m_backend)
        m_backend->command(name);
    else
        commandHeld(name);
}

void LazyMediaPlayer::commandHeld(const QString& name)
{
    // A missing or refused name leaves m_heldFile empty, so mode() goes on giving ModeNotOpen.
    if (name == QLatin1String("open")) {
        // An open file stays open, whatever file name was handed since.
        if (m_heldFile.isEmpty() && !m_fileName.isEmpty() && m_canOpen(m_fileName))
            m_heldFile = m_fileName;
    } else if (name == QLatin1String("close")) {
        m_heldFile.clear();
    } else if (name == QLatin1String("play") && !m_heldFile.isEmpty()) {
        m_backend = m_makeBackend();
        m_backend->setDeviceType(m_deviceType);
        m_backend->setFileName(m_heldFile);
        m_backend->command(QStringLiteral("open"));
        // The newer name is handed over only after the "open". If a.mp3 was opened and b.mp3 named
        // afterwards, a.mp3 plays while fileName() gives b.mp3.
        if (m_fileName != m_heldFile)
            m_backend->setFileName(m_fileName);
        m_heldFile.clear();
        // From now on the backend's own status event ticks.
        m_statusTimer.stop();
        connect(m_backend.get(), &MediaPlayer::statusUpdate, this, &MediaPlayer::statusUpdate);
        // Sent last, when the signal is already connected, so a status event raised while playing
        // starts is passed on.
        m_backend->command(name);
    }
    // "stop", "pause" and "prev" leave a held file stopped at its start, and an unopened player
    // as it is.
}

int LazyMediaPlayer::mode() const
{
    if (m_backend)
        return m_backend->mode();
    return m_heldFile.isEmpty() ? ModeNotOpen : ModeStopped;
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
