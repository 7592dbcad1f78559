#pragma once

#include <QDate>

#include <functional>

namespace qm {

class Clock;
class MainState;

// The day check of the main window's 100 ms timer: when today differs from the date the calendar
// shows (either way: midnight, or the system date changed), the calendar is redrawn and today's
// event list rebuilt.
class DayWatch
{
public:
    DayWatch(const Clock& clock, MainState& state);

    // Redraws the calendar: today's date key goes into the state, then `onRedraw` runs.
    void redraw();
    // One timer tick; true when the day had changed.
    bool tick();

    std::function<void()> onRedraw; // the calendar's labels and grid
    std::function<void()> onNewDay; // today's event list (after the redraw)

private:
    const Clock& m_clock;
    MainState& m_state;
    QDate m_shown; // the date of the last redraw (its key is in the state)
};

} // namespace qm
