#include "platform/linux/system_random.h"

namespace qm {

SystemRandom::SystemRandom()
    : m_generator(QRandomGenerator::securelySeeded())
{
}

double SystemRandom::uniform()
{
    return m_generator.generateDouble();
}

} // namespace qm
