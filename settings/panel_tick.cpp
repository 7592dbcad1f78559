#include "settings/panel_tick.h"

#include "platform/clock.h"
#include "shell/common/text/gb_text.h"

namespace qm {

PanelTick::PanelTick(const Clock& clock)
    : m_clock(clock)
{
}

PanelTick::Step PanelTick::tick(const ShutdownTime& shutdown)
{
    Step s;
    const QDateTime now = m_clock.now();

    // The line changes with the second: it is written once a second, not on every tick.
    const int second = now.time().msecsSinceStartOfDay() / 1000;
    s.clockChanged = second != m_clockSecond;
    if (s.clockChanged) {
        m_clockSecond = second;
        m_clockLine = QLatin1Char('[') + now.time().toString(QStringLiteral("hh点mm分ss秒")) + QLatin1Char(']');
    }
    s.clockLine = m_clockLine;

    // Frame 1 while the counter is 0-5, frame 2 while 6-10; at 11 it starts again and the frame
    // stays: the first cycle shows each frame 6 ticks, every later one frame 1 for 5 and frame 2
    // for 6.
    int frame = m_frame;
    if (m_counter <= 5)
        frame = 1;
    else if (m_counter <= 10)
        frame = 2;
    else
        m_counter = 0;
    ++m_counter;
    s.frameChanged = frame != m_frame;
    m_frame = frame;
    s.frame = frame;

    // The shutdown starts on the second tick of the chosen minute, once; the latch goes back to
    // 0 when the minute is over. A box not ticked leaves the latch alone.
    if (shutdown.armed) {
        if (now.time().hour() == textAsNumber(shutdown.hour) && now.time().minute() == textAsNumber(shutdown.minute)) {
            if (m_latch < 1000)
                ++m_latch;
            s.shutdownDue = m_latch == 2;
        } else {
            m_latch = 0;
        }
    }
    return s;
}

} // namespace qm
