#include "shell/day_watch.h"

#include "platform/clock.h"
#include "shell/main_state.h"
#include "shell/month_grid.h"

namespace qm {

DayWatch::DayWatch(const Clock& clock, MainState& state)
    : m_clock(clock)
    , m_state(state)
{
}

void DayWatch::redraw()
{
    m_shown = m_clock.today();
    m_state.setMfp(MainState::Today, MonthGrid::dateKey(m_shown));
    if (onRedraw)
        onRedraw();
}

bool DayWatch::tick()
{
    // Compared as dates: the key text is made only when the day changes.
    if (m_clock.today() == m_shown)
        return false;
    redraw();
    if (onNewDay)
        onNewDay();
    return true;
}

} // namespace qm
