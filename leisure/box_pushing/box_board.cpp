#include "leisure/box_pushing/box_board.h"

namespace qm {

void BoxBoard::load(const BoxLevel& level)
{
    m_goals.clear();
    m_boxes.clear();
    for (int r = 0; r < BoxLevel::Rows; ++r) {
        for (int c = 0; c < BoxLevel::Cols; ++c) {
            const QPoint p(c, r);
            int v = level.cell(r, c);
            if (v == 2 || v == 5)
                m_goals.append(p);
            if (v == 3 || v == 5) {
                m_boxes.append(p);
                v = 3;
            }
            at(p) = v;
        }
    }
    if (level.boxes > 0)
        m_player = QPoint(level.col, level.row);
}

QPoint BoxBoard::step(int d)
{
    switch (d) {
    case Left:
        return {-1, 0};
    case Right:
        return {1, 0};
    case Up:
        return {0, -1};
    default:
        return {0, 1};
    }
}

int BoxBoard::cell(QPoint p) const
{
    return onBoard(p) ? m_grid[static_cast<std::size_t>(p.y() * BoxLevel::Cols + p.x())] : 1;
}

BoxBoard::Move BoxBoard::move(int d)
{
    if (d < Left || d > Down)
        return Move::Blocked;
    m_facing = static_cast<Facing>(d + 1);
    const QPoint delta = step(d);
    const QPoint target = m_player + delta;
    if (!onBoard(target))
        return Move::Blocked;
    const int t = cell(target);
    if (t == 0 || t == 2) {
        m_player = target;
        return Move::Step;
    }
    if (t != 3)
        return Move::Blocked;
    const QPoint beyond = target + delta;
    if (!onBoard(beyond) || (cell(beyond) != 0 && cell(beyond) != 2))
        return Move::Blocked;
    at(target) = 0;
    at(beyond) = 3;
    const qsizetype k = m_boxes.indexOf(target);
    if (k >= 0)
        m_boxes[k] = beyond;
    m_player = target;
    return Move::Push;
}

bool BoxBoard::allHome() const
{
    if (m_boxes.isEmpty())
        return false;
    int home = 0;
    for (const QPoint& g : m_goals)
        if (m_boxes.contains(g))
            ++home;
    return home == m_boxes.size();
}

QString BoxBoard::positionText() const
{
    return QStringLiteral("X=%1,Y=%2").arg(m_player.x() + 1).arg(m_player.y() + 1);
}

} // namespace qm
