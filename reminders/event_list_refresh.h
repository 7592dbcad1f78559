#pragma once

#include "reminders/event_list.h"

#include <functional>

namespace qm {

class AlarmSounds;
class AppPaths;
class Clock;
class Random;

// The upcoming-events list rebuilt as a whole: at start-up, on every change of day, after a page
// of the alarm panel or the profile is saved. Every rebuild reads the pages as they stand, the
// profile and the two tables, picks one of the list's two backgrounds at random and plays the
// sound of the first category that printed a line. Nothing is kept between rebuilds.
class EventListRefresh
{
public:
    // The lunar date text of a day, as the calendar control gives it.
    using ChineseDate = std::function<QString(QDate)>;

    // The picture-list images of the two backgrounds.
    static constexpr int FirstBackground = 20;
    static constexpr int SecondBackground = 21;

    // All references must outlive this object; `random` draws the background.
    EventListRefresh(
        const AppPaths& paths, const Clock& clock, AlarmSounds& sounds, ChineseDate chineseDate, Random& random);

    // Background image 20 or 21 from a random number in [0, 1).
    static int backgroundFor(double uniform);

    struct Result
    {
        EventList list;
        int background = FirstBackground;
    };
    Result rebuild(const ReminderSettings& settings);

private:
    const AppPaths& m_paths;
    const Clock& m_clock;
    AlarmSounds& m_sounds;
    ChineseDate m_chineseDate;
    Random& m_random;
};

} // namespace qm
