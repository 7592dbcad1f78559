#pragma once

#include <QList>

namespace qm {

class Random;

// A draw without repeats, shared by the games that draw from a list (the quiz its questions, the
// puzzle its pictures): within a cycle of N draws no position repeats, and each draw is uniform
// among the positions not yet drawn, picked directly from them (one draw from the generator per
// draw, however far the cycle has gone). After N draws a new cycle begins.
class CycleDraw
{
public:
    explicit CycleDraw(int size = 0);

    // Starts a fresh cycle over `size` positions (0 … size - 1).
    void reset(int size);
    // The next position; -1 when the bank is empty.
    int draw(Random& random);

    int size() const { return m_size; }
    // Positions drawn in the current cycle.
    int drawnInCycle() const { return m_size - static_cast<int>(m_left.size()); }

private:
    int m_size = 0;
    QList<int> m_left; // positions not yet drawn in this cycle, in ascending order
};

} // namespace qm
