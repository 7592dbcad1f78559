#pragma once

#include "reminders/spoken_time.h"

#include <QStringList>

namespace qm {

class AlarmSoundQueue;
class AppPaths;
class Clock;

// The alarm panel's sound requests. Each fills the alarm queue with full paths and starts it, which
// replaces whatever the queue was playing: of two requests in one tick only the later is heard.
// The chosen sounds are file names of the folder "Sound" (the panel's sound lists); the spoken time
// is built from the recorded pieces of "sound/spin".
class AlarmSounds
{
public:
    // Sound list k: 0 chime, 1 birthdays, 2 festivals, 3 weekly alarm, 4 temporary alarms,
    // 5 schedule events, 6 anniversaries.
    static int copiesOf(int soundList) { return soundList == 0 || soundList == 3 ? 3 : 1; }

    // All three must outlive this object.
    AlarmSounds(const AppPaths& paths, AlarmSoundQueue& queue, const Clock& clock);

    // The sound chosen in list k: three times for the chime and the weekly alarm, else once.
    QStringList alarmSoundFiles(int soundList, const QString& chosenFile) const;
    // The pieces that speak `time`.
    QStringList spokenTimeFiles(QTime time, HourStyle style) const;
    // The chime sound three times, then the current time spoken.
    QStringList hourChimeFiles(const QString& chimeFile, HourStyle style) const;

    void queueAlarmSound(int soundList, const QString& chosenFile);
    void ringHourChime(const QString& chimeFile, HourStyle style);
    // "现在报时": the current time alone.
    void speakCurrentTime(HourStyle style);

private:
    const AppPaths& m_paths;
    AlarmSoundQueue& m_queue;
    const Clock& m_clock;
};

} // namespace qm
