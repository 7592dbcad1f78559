#include "leisure/cycle_draw.h"

#include "platform/random.h"

#include <numeric>

namespace qm {

CycleDraw::CycleDraw(int size)
{
    reset(size);
}

void CycleDraw::reset(int size)
{
    m_size = size < 0 ? 0 : size;
    m_left.resize(m_size);
    std::iota(m_left.begin(), m_left.end(), 0);
}

int CycleDraw::draw(Random& random)
{
    if (m_size == 0)
        return -1;
    if (m_left.isEmpty())
        reset(m_size);
    const int pick = random.below(static_cast<int>(m_left.size()));
    return m_left.takeAt(pick);
}

} // namespace qm
