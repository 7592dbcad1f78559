#pragma once

#include <QString>

namespace qm {

// The 30-second countdown of the notice window, counted in 100 ms ticks. At its end the window
// closes, or, for the timed shutdown's own message, switches the computer off.
class NoticeCountdown
{
public:
    static constexpr int EndTick = 300;
    enum class End { None, Close, Shutdown };

    static QString shutdownMessage() { return QStringLiteral("*即将关闭本计算机*"); }

    void reset() { m_ticks = 0; }
    int ticks() const { return m_ticks; }
    // One tick; the message is the one shown at this moment.
    End tick(const QString& message);
    // Seconds left, two digits: "30" during the first second, "01" during the last, "00" at the end.
    QString secondsLeft() const;

private:
    int m_ticks = 0;
};

} // namespace qm
