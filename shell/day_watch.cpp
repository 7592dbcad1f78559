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
    m_state.setMfp(MainState::Today, MonthGrid::dateKey(m_clock.today()));
    if (onRedraw)
        onRedraw();
}

bool DayWatch::tick()
{
    if (m_state.mfp(MainState::Today) == MonthGrid::dateKey(m_clock.today()))
        return false;
    redraw();
    if (onNewDay)
        onNewDay();
    return true;
}

} // namespace qm
