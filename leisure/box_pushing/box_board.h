#pragma once

#include "leisure/box_pushing/box_level.h"

#include <QList>
#include <QPoint>

#include <array>

namespace qm {

// The board of a box-pushing level, without pictures. The grid holds 0 floor, 1 wall, 2 goal
// without a box and 3 box; a goal is known for good from the goal list, so a goal a box was
// pushed off reads as floor in the grid. Boxes keep their order (box k is the image k of the
// window), goals theirs (reading order). Cells are QPoint(col, row).
class BoxBoard
{
public:
    enum Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
    enum class Facing { Left = 1, Right = 2, Up = 3, Down = 4 }; // player pictures 1-4
    enum class Move { Blocked, Step, Push };

    // Loads a level: walls, goals in reading order (a "5" cell becomes a box on a goal), boxes
    // in reading order, the player at the start. The facing is kept.
    void load(const BoxLevel& level);

    // One move: the player turns to d, then steps onto a free cell or pushes the one box in front
    // of it onto a free cell beyond; walls, a second box and the board's edge block.
    Move move(int d);

    // Every goal holds a box (the level's box count of them).
    bool allHome() const;

    int cell(QPoint p) const;
    QPoint player() const { return m_player; }
    Facing facing() const { return m_facing; }
    const QList<QPoint>& goals() const { return m_goals; }
    const QList<QPoint>& boxes() const { return m_boxes; }
    // "X=col+1,Y=row+1".
    QString positionText() const;

    static bool onBoard(QPoint p)
    {
        return p.x() >= 0 && p.x() < BoxLevel::Cols && p.y() >= 0 && p.y() < BoxLevel::Rows;
    }
    static QPoint step(int d);

private:
    int& at(QPoint p) { return m_grid[static_cast<std::size_t>(p.y() * BoxLevel::Cols + p.x())]; }

    std::array<int, BoxLevel::Cells> m_grid{};
    QPoint m_player;
    Facing m_facing = Facing::Down;
    QList<QPoint> m_goals;
    QList<QPoint> m_boxes;
};

} // namespace qm
