/*
 * Runs one full rebuild in order: pick a background, read the sources, build the lines, add the
 * date line, then request the sound.
 */
#include "reminders/event_list_refresh.h"

#include "platform/clock.h"
#include "platform/random.h"
#include "reminders/alarm_sounds.h"
#include "reminders/event_sources_reader.h"
#include "reminders/reminder_settings.h"

namespace qm {

EventListRefresh::EventListRefresh(
    const AppPaths& paths, const Clock& clock, AlarmSounds& sounds, ChineseDate chineseDate, Random& random)
    : m_paths(paths)
    , m_clock(clock)
    , m_sounds(sounds)
    , m_chineseDate(std::move(chineseDate))
    , m_random(random)
{
}

int EventListRefresh::backgroundFor(double uniform)
{
    // The parity of the first two decimals decides: 0.375 gives 37 and image 21, 0.5 gives 50 and
    // image 20.
    return FirstBackground + static_cast<int>(uniform * 100) % 2;
}

EventListRefresh::Result EventListRefresh::rebuild(const ReminderSettings& settings)
{
    // Read once, so the lines and the date line agree even if midnight passes during the rebuild.
    const QDate today = m_clock.today();
    Result result;
    result.background = backgroundFor(m_random.uniform());
    const EventSources sources =
        EventSourcesReader(m_paths).read(settings.standard.birthdayOn, settings.standard.festivalOn);
    result.list = EventListBuilder::build(today, settings, sources);
    result.list.dateLine = EventListBuilder::dateLine(today, m_chineseDate ? m_chineseDate(today) : QString());
    // Zero must be kept out because it is also the number of the chime's list.
    if (result.list.firstSound != 0)
        m_sounds.queueAlarmSound(result.list.firstSound, settings.sounds[result.list.firstSound]);
    return result;
}

} // namespace qm
