#include "leisure/puzzle/puzzle_board.h"

#include "platform/random.h"

namespace qm {

namespace {
QString idOf(int col, int row)
{
    return QString::number(col) + QString::number(row);
}
} // namespace

PuzzleBoard::PuzzleBoard()
{
    for (int c = 0; c < Size; ++c)
        for (int r = 0; r < Size; ++r)
            m_cells[c][r] = idOf(c, r);
}

void PuzzleBoard::solve()
{
    for (int c = 0; c < Size; ++c)
        for (int r = 0; r < Size; ++r)
            m_cells[c][r] = idOf(c, r);
    m_blank = Spare;
}

QPoint PuzzleBoard::move(int d)
{
    const int col = m_blank.x();
    const int row = m_blank.y();
    QPoint from;
    switch (d) {
    case Right:
        if (m_blank == Spare) {
            m_blank = QPoint(3, 3);
            return Spare;
        }
        if (col < 1)
            return {-1, -1};
        from = QPoint(col - 1, row);
        break;
    case Left:
        if (m_blank == QPoint(3, 3)) {
            m_cells[3][3] = idOf(3, 3);
            m_blank = Spare;
            return {3, 3};
        }
        if (col > 2)
            return {-1, -1};
        from = QPoint(col + 1, row);
        break;
    case Down:
        if (col > 3 || row < 1)
            return {-1, -1};
        from = QPoint(col, row - 1);
        break;
    case Up:
        if (col > 3 || row > 2)
            return {-1, -1};
        from = QPoint(col, row + 1);
        break;
    default:
        return {-1, -1};
    }
    m_cells[col][row] = m_cells[from.x()][from.y()];
    m_blank = from;
    return {col, row};
}

void PuzzleBoard::shuffle(Random& random)
{
    for (int i = 0; i < ShuffleSteps; ++i)
        move(random.below(4));
}

bool PuzzleBoard::solved() const
{
    if (m_blank != Spare)
        return false;
    for (int c = 0; c < Size; ++c)
        for (int r = 0; r < Size; ++r)
            if (m_cells[c][r] != idOf(c, r))
                return false;
    return true;
}

QString PuzzleBoard::cell(int col, int row) const
{
    if (col < 0 || col >= Size || row < 0 || row >= Size)
        return {};
    return m_cells[col][row];
}

void PuzzleBoard::setCell(int col, int row, const QString& id)
{
    if (col >= 0 && col < Size && row >= 0 && row < Size)
        m_cells[col][row] = id;
}

QString PuzzleBoard::blankText() const
{
    return QStringLiteral("X=%1,Y=%2").arg(m_blank.x() + 1).arg(m_blank.y() + 1);
}

int PuzzleBoard::directionForClick(int x, int y) const
{
    const int row = y >= 0 && y < Size * CellHeight ? y / CellHeight : Size;
    const int col = x >= 0 && x < Size * CellWidth ? x / CellWidth : Size;
    // The rule's four tests run one after another on the blank as it then is, but the first
    // that matches moves the blank away from the clicked cell's line, so no second test matches.
    if (col == m_blank.x()) {
        if (m_blank.y() - row == 1)
            return Down;
        if (m_blank.y() - row == -1)
            return Up;
    }
    if (row == m_blank.y()) {
        if (m_blank.x() - col == 1)
            return Right;
        if (m_blank.x() - col == -1)
            return Left;
    }
    return -1;
}

} // namespace qm
