#pragma once

#include <QList>
#include <QString>

namespace qm {

// One level of box pushing: a board of 9 rows by 11 columns written as 99 digits row by row
// ("0" floor, "1" wall, "2" goal, "3" box on floor, "5" box on a goal), the player's start cell
// and the number of boxes.
struct BoxLevel
{
    static constexpr int Rows = 9;
    static constexpr int Cols = 11;
    static constexpr int Cells = Rows * Cols;

    QString layout;
    int col = 0;
    int row = 0;
    int boxes = 0;
    int pushes = 0; // the fewest pushes that clear it, as the level tool proved (0: not given)

    // The layout's digit at (row, col), 0 for a missing or non-digit character.
    int cell(int r, int c) const;
    // Why the level is not well formed (99 digits of 0, 1, 2, 3, 5; the start on a floor cell;
    // boxes = "3" + "5" cells = "2" + "5" cells, 3 to 9), or empty.
    QString fault() const;
};

// The three bands of levels: 1-23, 24-40, 41-52.
namespace box_band {
inline constexpr int Levels = 52;
int of(int level); // 1, 2 or 3
int fee(int level); // 50, 100, 150
int timeLimit(int level); // tenths of a second: 2400, 4800, 9000
int wallPicture(int level); // 5 grey (band 2), 6 green
// The points for clearing `level`: a first clear or a replay.
int reward(int level, bool firstClear);
} // namespace box_band

// The level table: one line per level, "level col row boxes layout [pushes]"; blank lines, lines
// starting with "#" and whatever follows a "#" on a line are skipped.
class BoxLevelTable
{
public:
    // Reads a table; `error` names the first faulty line. The levels must be numbered 1, 2, ...
    static BoxLevelTable parse(const QString& text, QString* error = nullptr);
    // The table compiled into the program (assets/box_levels/levels.txt).
    static const BoxLevelTable& shipped();

    int count() const { return static_cast<int>(m_levels.size()); }
    // Level n (1-based); an empty level (no boxes) outside the table.
    BoxLevel level(int n) const;

private:
    QList<BoxLevel> m_levels;
};

} // namespace qm
