#pragma once

#include <QString>

namespace qm {

class Clock;

// One tick of the settings panel's 100 ms timer sTimer1, which runs from the panel's creation to
// the exit, shown or hidden: the clock line "[hh点mm分ss秒]", the two-frame animation of the left
// column and the timed-shutdown check. The tick says what changed, so the panel sets a label or a
// picture only when it changes.
class PanelTick
{
public:
    // The shutdown boxes as they stand.
    struct ShutdownTime
    {
        bool armed = false; // "定时关机" ticked
        QString hour; // the boxes' texts; an empty box counts 0
        QString minute;
    };

    struct Step
    {
        QString clockLine;
        bool clockChanged = false;
        int frame = 0; // 1 or 2
        bool frameChanged = false;
        bool shutdownDue = false; // the bell and the shutdown notice are to start now
    };

    // `clock` must outlive the object.
    explicit PanelTick(const Clock& clock);

    Step tick(const ShutdownTime& shutdown);

    int latch() const { return m_latch; }

private:
    const Clock& m_clock;
    QString m_clockLine;
    int m_clockSecond = -1; // the second of the day m_clockLine shows
    int m_counter = 0; // the animation counter
    int m_frame = 0;
    int m_latch = 0;
};

} // namespace qm
