#pragma once

#include <QString>

namespace qm {

// The tools page's stopwatch: counts the ticks of its 100 ms timer in tenths, seconds and
// minutes, never reading the clock. Start and stop toggle the running state without touching the
// count; reset zeroes the count in either state. Minutes go on past 32,767.
class Stopwatch
{
public:
    bool isRunning() const { return m_running; }
    // "开始" while stopped, "停止" while running.
    QString caption() const;
    // "mm:ss.t", the minutes with at least two digits.
    QString text() const;

    // The start/stop link: returns whether the stopwatch runs now.
    bool toggle();
    void reset();
    // One tick of the timer.
    void tick();

private:
    bool m_running = false;
    int m_minutes = 0;
    int m_seconds = 0;
    int m_tenths = 0;
};

} // namespace qm
