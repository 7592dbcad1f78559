/*
 * Computes where the parts of a month view lie and what they say, with no drawing and no state
 * beyond a width and the cell width derived from it. monthCells spreads a month over 37 cells;
 * dayCells, termBar and dayAt all build on it, so what is shown and what a press selects agree.
 * Positions come from fixed pixel rows and from text widths of 12 pixels per Chinese character and
 * 6 per digit. Lunar texts are looked up per day in the calendar engine.
 */
#include "calendar_control/widget/month_model.h"

#include "calendar_control/engine/lunar_calendar.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace qm::selvane {

namespace {

// Rounds to the nearest whole number, halves to the even neighbour (the default rounding mode).
int roundHalfEven(double x)
{
    return int(std::nearbyint(x));
}

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

} // namespace

// A width of 290 gives cells of (290 - 10) / 7 + 1 = 41 pixels, grid line included. Widths from
// snapWidth keep the division exact, so 297 gives 42.
MonthModel::MonthModel(int width)
    : m_width(width)
    , m_cellWidth((width - 10) / 7 + 1)
{
}

// A request for 300 is 10 / 7 = 1.43 steps above the minimum, which rounds to 1 and gives 297. A
// width that is already snapped comes back unchanged.
int MonthModel::snapWidth(int requested)
{
    if (requested <= kMinWidth)
        return kMinWidth;
    return kMinWidth + 7 * roundHalfEven((requested - kMinWidth) / 7.0);
}

QRect MonthModel::titleRect() const
{
    // A QRect built from two points includes both, so the title ends at row 24 and leaves row 25
    // to the separator.
    return QRect(QPoint(2, 2), QPoint(m_width - 3, 24));
}

QRect MonthModel::weekRect() const
{
    return QRect(QPoint(2, 26), QPoint(m_width - 3, 44));
}

QRect MonthModel::gridRect() const
{
    return QRect(QPoint(2, 46), QPoint(m_width - 3, kHeight - 23));
}

QRect MonthModel::barRect() const
{
    return QRect(QPoint(2, 214), QPoint(m_width - 3, kHeight - 3));
}

// Each cell leaves its last pixel column and row to the grid lines. At width 290, index 8 is
// column 1, row 1: x runs from 43 to 82 and y from 74 to 100, with lines at x = 83 and y = 101.
QRect MonthModel::cellRect(int index) const
{
    const int c = index % 7;
    const int r = index / 7;
    return QRect(QPoint(2 + c * m_cellWidth, 46 + 28 * r), QPoint(c * m_cellWidth + m_cellWidth, 72 + 28 * r));
}

std::vector<QLine> MonthModel::separatorLines() const
{
    std::vector<QLine> lines;
    for (int y : kSeparatorYs)
        lines.emplace_back(1, y, m_width - 3, y);
    return lines;
}

std::vector<QLine> MonthModel::horizontalGridLines() const
{
    std::vector<QLine> lines;
    for (int j = 1; j <= 5; ++j)
        lines.emplace_back(2, 45 + 28 * j, m_width - 3, 45 + 28 * j);
    return lines;
}

std::vector<QLine> MonthModel::verticalGridLines() const
{
    std::vector<QLine> lines;
    for (int j = 1; j <= 6; ++j)
        lines.emplace_back(1 + j * m_cellWidth, 45, 1 + j * m_cellWidth, kHeight - 23);
    return lines;
}

// The weekday offset is at most 6 and a month has at most 31 days, so the highest index is 6 + 31
// - 1 = 36 and 37 cells suffice. Qt numbers Sunday 7, which the modulo turns into 0; a month
// starting on Wednesday puts day 1 in cell 3. An invalid year or month gives all zeros.
std::array<int, MonthModel::kCellCount> MonthModel::monthCells(int year, int month)
{
    std::array<int, kCellCount> cells{};
    const QDate first(year, month, 1);
    if (!first.isValid())
        return cells;
    const int offset = first.dayOfWeek() % 7; // Sunday = 0
    const int days = first.daysInMonth();
    for (int d = 1; d <= days && offset + d - 1 < kCellCount; ++d)
        cells[std::size_t(offset + d - 1)] = d;
    return cells;
}

bool MonthModel::showsLunarTexts(const QDateTime& value)
{
    return value > QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

std::vector<MonthModel::DayCell> MonthModel::dayCells(const QDateTime& value) const
{
    std::vector<DayCell> result;
    const QDate shown = value.date();
    const auto cells = monthCells(shown.year(), shown.month());
    const bool lunar = showsLunarTexts(value);
    for (int i = 0; i < kCellCount; ++i) {
        const int d = cells[std::size_t(i)];
        // Empty cells are left out, so a position in the result is not a cell index;
        // DayCell::index carries that.
        if (d == 0)
            continue;
        DayCell cell;
        cell.index = i;
        cell.day = d;
        cell.rect = cellRect(i);
        cell.selected = d == shown.day();
        // With 41-pixel cells a one-digit number starts at 17.5, rounded to 18, and a two-digit
        // one at 14.5, rounded to 14.
        const int numberX = roundHalfEven((m_cellWidth - (d < 10 ? 6 : 12)) / 2.0);
        cell.number = {QString::number(d), cell.rect.topLeft() + QPoint(numberX, 0), columnColor(i % 7)};
        if (lunar) {
            if (const auto line = DayLineOf(QDate(shown.year(), shown.month(), d))) {
                // Two characters take 24 pixels; a text of any other length is centred as if it
                // had three.
                const int lineX = roundHalfEven((m_cellWidth - (line->text.size() == 2 ? 24 : 36)) / 2.0);
                cell.line = Text{line->text, cell.rect.topLeft() + QPoint(lineX, 13), line->isFestival ? kRed : kBlack};
            }
        }
        result.push_back(std::move(cell));
    }
    return result;
}

std::array<MonthModel::Text, 7> MonthModel::weekHeader(qint16 big) const
{
    static const std::array<QString, 7> plain{QStringLiteral("星期日"),
                                              QStringLiteral("星期一"),
                                              QStringLiteral("星期二"),
                                              QStringLiteral("星期三"),
                                              QStringLiteral("星期四"),
                                              QStringLiteral("星期五"),
                                              QStringLiteral("星期六")};
    static const std::array<QString, 7> formal{QStringLiteral("星期日"),
                                               QStringLiteral("星期壹"),
                                               QStringLiteral("星期贰"),
                                               QStringLiteral("星期叁"),
                                               QStringLiteral("星期肆"),
                                               QStringLiteral("星期伍"),
                                               QStringLiteral("星期陆")};
    // Any non-zero value selects the formal numerals.
    const auto& names = big == 0 ? plain : formal;
    const int x = roundHalfEven((m_cellWidth - 36) / 2.0);
    std::array<Text, 7> header;
    for (int c = 0; c < 7; ++c)
        header[std::size_t(c)] = {names[std::size_t(c)], QPoint(2 + c * m_cellWidth + x, 30), columnColor(c)};
    return header;
}

std::vector<MonthModel::Text> MonthModel::title(const QDateTime& value) const
{
    if (!showsLunarTexts(value))
        return {};
    const auto lunar = SolarToLunarDate(value.date());
    if (!lunar)
        return {};
    // The leap mark that chineseYear appends is not part of this title.
    return {Text{QStringLiteral("农历") + GanZhiYearName(lunar->year) + LunarMonthName(lunar->month) +
                     LunarDayName(lunar->day),
                 QPoint(6, 7),
                 kBlack},
            Text{ZodiacAnimalOf(lunar->year), QPoint(132, 7), kBlack}};
}

// Days are visited in ascending order, so the earliest term lands on the left and the next one at
// half the width.
std::vector<MonthModel::Text> MonthModel::termBar(const QDateTime& value) const
{
    std::vector<Text> texts;
    if (!showsLunarTexts(value))
        return texts;
    const QDate shown = value.date();
    for (int d : monthCells(shown.year(), shown.month())) {
        if (d == 0)
            continue;
        const QString term = SolarTermOf(QDate(shown.year(), shown.month(), d));
        // A single space is the engine's answer for a day without a term, so a test for an empty
        // string would not catch it.
        if (term == QLatin1String(" "))
            continue;
        const QString text = term + QStringLiteral("：") + QString::number(d) + QStringLiteral("日");
        if (texts.empty())
            texts.push_back({text, QPoint(8, 218), kBlack});
        else if (texts.size() == 1)
            texts.push_back({text, QPoint(roundHalfEven(m_width / 2.0), 218), kBlack});
        else
            texts.back().text = text; // a later term replaces the right text
    }
    return texts;
}

std::optional<int> MonthModel::dayAt(QPoint pos, const QDateTime& value) const
{
    if (pos.y() <= 45)
        return std::nullopt;
    // The frame's last pixel columns still belong to the seventh column of the same row.
    const int column = std::min((pos.x() - 2) / m_cellWidth, 6);
    // Grid line pixels count for the cell above or to the left of them: y = 73 gives 27 / 28 = row
    // 0.
    const int row = (pos.y() - 46) / 28;
    const int i = column + 7 * row;
    // Rejects presses below the grid, where y = 214 already gives row 6, and the unused places
    // after cell 36 in the last row.
    if (i < 0 || i >= kCellCount)
        return std::nullopt;
    const QDate shown = value.date();
    const int d = monthCells(shown.year(), shown.month())[std::size_t(i)];
    if (d == 0)
        return std::nullopt;
    return d;
}

QRect MonthModel::navButtonRect(int button)
{
    switch (button) {
    case 1:
        return QRect(QPoint(1, 2), QPoint(12, 18));
    case 2:
        return QRect(QPoint(38, 2), QPoint(49, 18));
    case 3:
        return QRect(QPoint(50, 2), QPoint(61, 18));
    default:
        return {};
    }
}

// Leaves out the top row and left column of each rectangle from navButtonRect: button 1 is drawn
// from x = 1, y = 2 but reacts from x = 2, y = 3.
int MonthModel::navButtonAt(QPoint pos)
{
    const int x = pos.x();
    const int y = pos.y();
    if (y <= 2 || y >= 19)
        return 0;
    if (x > 1 && x < 13)
        return 1;
    if (x > 38 && x < 50)
        return 2;
    if (x > 50 && x < 62)
        return 3;
    return 0;
}

QColor MonthModel::columnColor(int column)
{
    if (column == 0)
        return kRed;
    if (column == 6)
        return kBlue;
    return kBlack;
}

} // namespace qm::selvane
