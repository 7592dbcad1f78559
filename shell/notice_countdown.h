#pragma once

#include "reminders/notice_request.h"

#include <QString>

namespace qm {

// The 30-second countdown of the notice window, counted in 100 ms ticks. At its end the window
// closes, or, when the timed shutdown asked for it, switches the computer off.
//
// The shutdown is a state of the countdown, not of the text on show: the timed shutdown's
// request starts a full 30 seconds and marks the shutdown as pending; an alarm that arrives
// meanwhile may take over the labels but never cancels it. Only unloading the window (its close
// box) drops a pending shutdown.
class NoticeCountdown
{
public:
    static constexpr int EndTick = 300;
    enum class End { None, Close, Shutdown };

    static QString shutdownMessage() { return NoticeRequest::shutdownMessage(); }
    static bool isShutdownMessage(const QString& message) { return message == shutdownMessage(); }

    // Back to the start: no ticks, no pending shutdown (the window loads or unloads).
    void reset();
    // A request while the countdown is set up: the timed shutdown's message restarts the 30
    // seconds and marks the shutdown; any other message leaves the countdown as it is.
    void request(const QString& message);

    int ticks() const { return m_ticks; }
    bool shutdownPending() const { return m_shutdown; }
    // One tick: None while counting, else how the countdown ends.
    End tick();
    // Seconds left, two digits: "30" during the first second, "01" during the last, "00" at the end.
    QString secondsLeft() const;

private:
    int m_ticks = 0;
    bool m_shutdown = false;
};

} // namespace qm
