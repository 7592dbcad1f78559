#include "platform/linux/qt_media_player.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace qm {

QtMediaPlayer::QtMediaPlayer(QObject* parent)
    : MediaPlayer(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (!m_open)
            return;
        if (status == QMediaPlayer::EndOfMedia) {
            m_ended = true;
            m_state = State::Stopped;
        } else if (status == QMediaPlayer::InvalidMedia) {
            onFailure();
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError && m_open)
            onFailure();
    });
    m_statusTimer.setInterval(UpdateIntervalMs);
    connect(&m_statusTimer, &QTimer::timeout, this, &MediaPlayer::statusUpdate);
    m_statusTimer.start();
}

QtMediaPlayer::~QtMediaPlayer()
{
    m_statusTimer.stop();
    m_player->stop();
}

void QtMediaPlayer::command(const QString& name)
{
    if (name == QLatin1String("open"))
        open();
    else if (name == QLatin1String("play"))
        play();
    else if (name == QLatin1String("pause"))
        pause();
    else if (name == QLatin1String("stop"))
        stop();
    else if (name == QLatin1String("close"))
        close();
    else if (name == QLatin1String("prev"))
        rewind();
}

int QtMediaPlayer::mode() const
{
    if (!m_open)
        return ModeNotOpen;
    switch (m_state) {
    case State::Playing:
        return ModePlaying;
    case State::Paused:
        return ModePaused;
    case State::Stopped:
        break;
    }
    return ModeStopped;
}

qint64 QtMediaPlayer::position() const
{
    if (!m_open)
        return 0;
    return m_ended ? length() : m_player->position();
}

qint64 QtMediaPlayer::length() const
{
    return m_open ? m_player->duration() : 0;
}

bool QtMediaPlayer::canOpen(const QString& fileName)
{
    const QFileInfo info(fileName);
    return !fileName.isEmpty() && info.isFile() && info.isReadable();
}

void QtMediaPlayer::open()
{
    if (m_open || !canOpen(m_fileName))
        return;
    m_open = true;
    m_ended = false;
    m_state = State::Stopped;
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(m_fileName).absoluteFilePath()));
}

void QtMediaPlayer::play()
{
    if (!m_open)
        return;
    if (m_ended)
        m_player->setPosition(0);
    m_ended = false;
    m_state = State::Playing;
    m_player->play();
}

void QtMediaPlayer::pause()
{
    if (!m_open || m_state != State::Playing)
        return;
    m_state = State::Paused;
    m_player->pause();
}

// A stopped file keeps its place; only "prev" goes back to the start.
void QtMediaPlayer::stop()
{
    if (!m_open)
        return;
    if (m_state == State::Playing)
        m_player->pause();
    m_state = State::Stopped;
}

void QtMediaPlayer::close()
{
    const bool wasOpen = m_open;
    m_open = false;
    m_ended = false;
    m_state = State::Stopped;
    if (wasOpen) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
}

void QtMediaPlayer::rewind()
{
    if (!m_open)
        return;
    m_ended = false;
    m_player->setPosition(0);
}

void QtMediaPlayer::onFailure()
{
    m_open = false;
    m_ended = false;
    m_state = State::Stopped;
}

} // namespace qm
