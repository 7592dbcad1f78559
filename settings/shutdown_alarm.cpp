#include "settings/shutdown_alarm.h"

#include "platform/clock.h"
#include "reminders/notice_request.h"
#include "reminders/notice_sink.h"
#include "shell/common/sound/sound_files.h"
#include "shell/common/sound/sound_queue.h"

namespace qm {

ShutdownAlarm::ShutdownAlarm(const AppPaths& paths, const Clock& clock, AlarmSoundQueue& sounds, NoticeSink& notices)
    : m_paths(paths)
    , m_clock(clock)
    , m_sounds(sounds)
    , m_notices(notices)
{
}

void ShutdownAlarm::fire()
{
    sPlayAlarm();
    sShowShutdown();
}

void ShutdownAlarm::sPlayAlarm()
{
    const QStringList bell = sound_files::shutdownBell(m_paths);
    if (!bell.isEmpty())
        m_sounds.start(bell);
}

void ShutdownAlarm::sShowShutdown()
{
    m_notices.showNotice(NoticeRequest::dateLine(m_clock.today()), NoticeRequest::shutdownMessage());
}

} // namespace qm
