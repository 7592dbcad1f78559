#pragma once

#include <QPoint>
#include <QString>

#include <array>

namespace qm {

class Random;

// The sliding puzzle's board without pictures: 4 x 4 cells of 60 x 78 pixels and a spare cell
// (4, 3) right of the bottom-right cell. Each cell holds the ID of the piece it shows, the digit
// of the piece's home column followed by that of its home row ("00" … "33"); the entry of the
// blank's cell is stale. The blank is a board cell or the spare cell; while it is on the board,
// piece "33" waits in the spare cell. Positions are QPoint(col, row).
class PuzzleBoard
{
public:
    static constexpr int Size = 4;
    static constexpr int CellWidth = 60;
    static constexpr int CellHeight = 78;
    static constexpr int ShuffleSteps = 200;
    static constexpr QPoint Spare{4, 3};

    // A move names where the moving piece goes; the blank goes the other way.
    enum Direction { Right = 0, Left = 1, Down = 2, Up = 3 };

    // The blank starts at (0, 0), as a window shows it before the first round: no move is
    // possible from the keys (the board is covered) nor from the spare cell.
    PuzzleBoard();

    // Every piece home, the blank in the spare cell.
    void solve();
    // One move in direction d. Returns the cell that received the moving piece (the spare cell
    // when piece "33" goes there), or (-1, -1) when the move is not allowed and nothing changed.
    QPoint move(int d);
    // The shuffle: exactly ShuffleSteps draws d = Int(u × 4), each applied as a move (a refused
    // move still counts as a step).
    void shuffle(Random& random);

    bool solved() const;
    QPoint blank() const { return m_blank; }
    bool blankInSpare() const { return m_blank == Spare; }
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& id); // for tests and set-ups
    // "X=col+1,Y=row+1" of the blank.
    QString blankText() const;

    // The click rule on the board at pixel (x, y): a piece next to the blank (same column first,
    // then same row) slides into it; at most one move. Returns the direction moved, or -1.
    int directionForClick(int x, int y) const;

private:
    std::array<std::array<QString, Size>, Size> m_cells; // [col][row]
    QPoint m_blank{0, 0};
};

} // namespace qm
