#pragma once

#include "platform/random.h"

#include <QRandomGenerator>

namespace qm {

// Draws from a generator seeded once, when made, from the system's entropy.
class SystemRandom final : public Random
{
public:
    SystemRandom();
    double uniform() override;

private:
    QRandomGenerator m_generator;
};

} // namespace qm
