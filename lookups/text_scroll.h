#pragma once

#include <QString>

#include <optional>

namespace qm::lookups {

// The held scrolling of the two text boxes by the eight scroll buttons (0-3 serve the star-sign
// box, 4-7 the animal box; with k = index mod 4: 0 to the top, 1 up while held, 2 down while
// held, 3 to the bottom). The command is kept as its text: "up", "down", "Sup", "Sdown", "None",
// or the first text "滚动标记", which commands nothing. The owner runs a 100 ms timer while
// `timerOn()` and calls `tick()` on each timeout.
class TextScroll
{
public:
    static constexpr int kIntervalMs = 100;

    enum class Jump {
        None,
        Top,
        Bottom,
    };

    // What one press or tick asks of a text box.
    struct Move
    {
        int box = 0; // 0: star signs, 1: animals
        Jump jump = Jump::None;
        int lines = 0; // −1 one line up, +1 one line down
    };

    const QString& command() const { return m_command; }
    bool timerOn() const { return m_timerOn; }

    // A press of button `index` with any mouse button: a jump at once (the command stays as it
    // is), or a held command with the timer on (nothing moves until the first tick).
    std::optional<Move> press(int index);
    // A release with any mouse button anywhere ends held scrolling.
    void release();
    // One timer tick: one line in the commanded direction, or nothing.
    std::optional<Move> tick() const;

private:
    QString m_command = QStringLiteral("滚动标记");
    bool m_timerOn = false;
};

} // namespace qm::lookups
