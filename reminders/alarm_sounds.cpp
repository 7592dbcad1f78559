/*
 * Turns a sound request into a list of full paths in playing order and hands that list to the
 * queue in a single start call. The const methods only build lists; the others build one and start
 * it, so sounds meant to follow each other must be joined into one list first.
 */
#include "reminders/alarm_sounds.h"

#include "platform/clock.h"
#include "shell/common/sound/sound_files.h"
#include "shell/common/sound/sound_queue.h"

namespace qm {

AlarmSounds::AlarmSounds(const AppPaths& paths, AlarmSoundQueue& queue, const Clock& clock)
    : m_paths(paths)
    , m_queue(queue)
    , m_clock(clock)
{
}

QStringList AlarmSounds::alarmSoundFiles(int soundList, const QString& chosenFile) const
{
    QStringList files;
    const QString path = sound_files::alarmSound(m_paths, chosenFile);
    for (int i = 0; i < copiesOf(soundList); ++i)
        files << path;
    return files;
}

QStringList AlarmSounds::spokenTimeFiles(QTime time, HourStyle style) const
{
    QStringList files;
    for (const QString& piece : spokenTimePieces(time, style))
        files << sound_files::spokenPiece(m_paths, piece);
    return files;
}

QStringList AlarmSounds::hourChimeFiles(const QString& chimeFile, HourStyle style) const
{
    // List number 0 makes copiesOf give three copies. The clock is read while the list is built,
    // so the time spoken is that of the request.
    return alarmSoundFiles(0, chimeFile) + spokenTimeFiles(m_clock.now().time(), style);
}

void AlarmSounds::queueAlarmSound(int soundList, const QString& chosenFile)
{
    m_queue.start(alarmSoundFiles(soundList, chosenFile));
}

void AlarmSounds::ringHourChime(const QString& chimeFile, HourStyle style)
{
    m_queue.start(hourChimeFiles(chimeFile, style));
}

void AlarmSounds::speakCurrentTime(HourStyle style)
{
    m_queue.start(spokenTimeFiles(m_clock.now().time(), style));
}

} // namespace qm
