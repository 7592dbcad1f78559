#pragma once

#include "platform/random.h"

#include <QList>

#include <initializer_list>

namespace qm {

// Gives the scripted draws in order, then repeats the last one for ever; with no script every
// draw is 0. Counts the draws taken.
class FakeRandom final : public Random
{
public:
    FakeRandom(std::initializer_list<double> draws = {})
        : m_draws(draws)
    {
    }
    double uniform() override
    {
        ++m_taken;
        if (m_draws.isEmpty())
            return 0.0;
        const double draw = m_draws.at(m_next);
        if (m_next + 1 < m_draws.size())
            ++m_next;
        return draw;
    }
    // Replaces the script: the next draw is its first value.
    void script(std::initializer_list<double> draws)
    {
        m_draws = draws;
        m_next = 0;
    }
    // Draws taken since the fake was made.
    qsizetype taken() const { return m_taken; }

private:
    QList<double> m_draws;
    qsizetype m_next = 0;
    qsizetype m_taken = 0;
};

} // namespace qm
