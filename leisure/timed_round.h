#pragma once

#include <QString>

#include <utility>

namespace qm {

// The countdown of a timed game round, as the puzzle and box pushing run it, without widgets: the
// time left in tenths of a second, counted down by the window's 100 ms clock while the round
// runs, and its text for the window. A tick that leaves time ends the round as won when the game
// says it is done; the tick that would reach zero ends it as lost, even when the round was done in
// that very tenth. The text changes only with a tick; a start leaves the one shown before.
class TimedRound
{
public:
    enum class Tick {
        Idle, // the clock stands: nothing happened
        Running, // a tenth went by
        Won, // done with time left: the clock has stopped
        Lost, // out of time: the clock has stopped, the text shows no time left
    };

    // The time left as shown: whole minutes, "分", the seconds of the minute, "秒", without leading
    // zeros (2399 gives "3分59秒", 5 gives "0分0秒").
    static QString clockText(int tenths);

    // A clock that stands, showing `text` until the first tick.
    explicit TimedRound(QString text)
        : m_text(std::move(text))
    {
    }

    // A new round of `tenths`, running.
    void start(int tenths);
    // Stops or runs the clock again (a pause), the time left kept.
    void setRunning(bool running) { m_running = running; }
    // One tenth of a second; `done` says whether the round is won if time is left.
    Tick tick(bool done);

    bool running() const { return m_running; }
    int timeLeft() const { return m_timeLeft; }
    QString text() const { return m_text; }

private:
    bool m_running = false;
    int m_timeLeft = 0;
    QString m_text;
};

} // namespace qm
