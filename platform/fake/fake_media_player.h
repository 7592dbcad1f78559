#pragma once

#include "platform/media_player.h"

#include <QSet>
#include <QStringList>

namespace qm {

// A scripted media player for tests. It records every device type, file name and command in
// log() ("device:MPEGVideo", "file:/a.wav", "open", "play", ...), behaves like the real player
// (modes, "stop" keeps the place, "open" on an open player changes nothing), and lets the test
// finish the open file, make files fail to open and raise the status event.
class FakeMediaPlayer final : public MediaPlayer
{
public:
    using MediaPlayer::MediaPlayer;

    void setDeviceType(const QString& type) override
    {
        m_log << QStringLiteral("device:") + type;
        m_deviceType = type;
    }
    QString deviceType() const override { return m_deviceType; }
    void setFileName(const QString& fileName) override
    {
        m_log << QStringLiteral("file:") + fileName;
        m_fileName = fileName;
    }
    QString fileName() const override { return m_fileName; }

    void command(const QString& name) override
    {
        m_log << name;
        if (m_journal)
            *m_journal << m_tag + QLatin1Char(':') + name;
        if (name == QLatin1String("open")) {
            if (m_open || m_fileName.isEmpty() || m_failOpenAll || m_unopenable.contains(m_fileName))
                return;
            m_open = true;
            m_openFile = m_fileName;
            m_position = 0;
            m_ended = false;
            m_mode = ModeStopped;
        } else if (!m_open) {
            return;
        } else if (name == QLatin1String("play")) {
            if (m_ended)
                m_position = 0;
            m_ended = false;
            m_mode = ModePlaying;
        } else if (name == QLatin1String("pause")) {
            if (m_mode == ModePlaying)
                m_mode = ModePaused;
        } else if (name == QLatin1String("stop")) {
            m_mode = ModeStopped;
        } else if (name == QLatin1String("close")) {
            m_open = false;
            m_openFile.clear();
            m_ended = false;
            m_position = 0;
            m_mode = ModeNotOpen;
        } else if (name == QLatin1String("prev")) {
            m_position = 0;
            m_ended = false;
        }
    }

    int mode() const override { return m_open ? m_mode : ModeNotOpen; }
    qint64 position() const override { return m_open ? m_position : 0; }
    qint64 length() const override { return m_open ? m_length : 0; }
    bool ended() const override { return m_ended; }

    // --- scripting ---
    // The open file, or empty when none is open.
    const QString& openFile() const { return m_openFile; }
    // Everything the player was told since the last clearLog().
    const QStringList& log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    // Only the commands of the log (no device types or file names).
    QStringList commands() const
    {
        QStringList out;
        for (const QString& entry : m_log)
            if (!entry.contains(QLatin1Char(':')))
                out << entry;
        return out;
    }
    // Every file name the player was handed, in order.
    QStringList fileNames() const
    {
        QStringList out;
        for (const QString& entry : m_log)
            if (entry.startsWith(QLatin1String("file:")))
                out << entry.mid(5);
        return out;
    }
    // Also writes every command as "<tag>:<command>" to `journal`, which several players may share
    // to show the order of commands across them. `journal` must outlive the player.
    void shareCommands(QStringList* journal, const QString& tag)
    {
        m_journal = journal;
        m_tag = tag;
    }
    void setUnopenable(const QString& fileName) { m_unopenable.insert(fileName); }
    void setFailAllOpens(bool fail) { m_failOpenAll = fail; }
    // Plays the open file on to the given place (ms); the status event is not raised.
    void advanceTo(qint64 position) { m_position = position; }
    // The playing file reaches its end, as the backend reports it.
    void finish()
    {
        if (!m_open)
            return;
        m_position = m_length;
        m_ended = true;
        m_mode = ModeStopped;
    }
    void tick() { emit statusUpdate(); }

private:
    QString m_deviceType;
    QString m_fileName;
    QString m_openFile;
    QStringList m_log;
    QSet<QString> m_unopenable;
    QStringList* m_journal = nullptr;
    QString m_tag;
    bool m_failOpenAll = false;
    bool m_open = false;
    bool m_ended = false;
    int m_mode = ModeNotOpen;
    qint64 m_position = 0;
    qint64 m_length = 3000;
};

} // namespace qm
