#pragma once

#include "reminders/alarm_engine.h"
#include "reminders/alarm_sounds.h"
#include "reminders/event_list_refresh.h"
#include "reminders/forms/event_list_owner.h"

#include <QMetaObject>
#include <QPixmap>
#include <QPointer>

#include <map>

namespace qm {

class AlarmSoundQueue;
class AppPaths;
class Clock;
class NoticeSink;
class Random;
class pClock;

namespace automation {
class Dispatch;
}

// The alarm panel's wiring: its sound requests, the rebuild of the upcoming-events list
// (cGetJieri) and the 100 ms tick of the timed alarms. Made by the start routine with the alarm
// panel's factory; the rest of the program reaches it as the EventListOwner. Attached to the
// panel, it builds the list into the panel's date line and list picture (at every save of a
// page too) and runs on the panel's own timer: the clock label, the alarms (their notices go to
// `notices`), the two animations, and the unticking of the one-shot alarms' boxes.
class AlarmPanelDriver final : public EventListOwner
{
public:
    // All references must outlive the driver; `calendar` gives the lunar texts, `random` draws
    // the list's background.
    AlarmPanelDriver(const AppPaths& paths,
                     const Clock& clock,
                     AlarmSoundQueue& queue,
                     automation::Dispatch& calendar,
                     NoticeSink& notices,
                     Random& random);
    ~AlarmPanelDriver() override;
    AlarmPanelDriver(const AlarmPanelDriver&) = delete;
    AlarmPanelDriver& operator=(const AlarmPanelDriver&) = delete;

    AlarmSounds& sounds() { return m_sounds; }
    const AlarmEngine& engine() const { return m_engine; }

    // Hooks `panel`: its list builder and its timer.
    void attach(pClock& panel);
    // Rebuilds the upcoming-events list of the attached panel (start-up, new day, saves).
    void cGetJieri() override;
    // Shows the attached panel's upcoming-events tab.
    void cbnGoGo(int index) override;
    // One tick of the panel's timer (the animations show only while the panel is on the screen).
    void tick();

private:
    // Picture `index` of the image list, loaded once (a null one is tried again next time).
    const QPixmap& animationFrame(int index);

    AlarmSounds m_sounds;
    EventListRefresh m_refresh;
    AlarmEngine m_engine;
    QPointer<pClock> m_panel;
    QMetaObject::Connection m_timer;
    QMetaObject::Connection m_outdated;
    std::map<int, QPixmap> m_frames; // the animations' frames by picture number
};

} // namespace qm
