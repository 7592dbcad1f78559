/*
 * Checks the month view's layout, texts, colours and hit areas as plain values, without a window
 * or any painting. A MonthModel is built from a width, and the date goes in with the calls that
 * need it, so one const model can answer for several months. Most tests make a moment with at(),
 * ask the model for cells, title or bar, and pick single days with cellOf(). The expected pixels
 * are fixed numbers, so a change to the cell size, margins or rounding has to be carried through
 * here too.
 */
#include "calendar_control/widget/month_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm::selvane {
namespace {

QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

// The day must be present in `cells`, because the search result is dereferenced without a check.
// The reference points into the caller's vector: when that is a temporary, use it within the same
// expression or copy what is needed.
const MonthModel::DayCell& cellOf(const std::vector<MonthModel::DayCell>& cells, int day)
{
    return *std::find_if(cells.begin(), cells.end(), [day](const auto& c) { return c.day == day; });
}

// A day's cell is the weekday of the 1st, counted from Sunday = 0, plus day - 1. The worst case is
// 31 days from a Saturday: 6 + 30 = 36, the last of 37 cells. Unused cells hold 0.
TEST(MonthModel, MonthCellsStartOnTheFirstWeekdayAndFitIn37Cells)
{
    // October 2005 starts on a Saturday and has 31 days: cells 6-36, the last in row 5, column 1.
    const auto october = MonthModel::monthCells(2005, 10);
    EXPECT_EQ(october[5], 0);
    EXPECT_EQ(october[6], 1);
    EXPECT_EQ(october[36], 31);

    // February 2009 starts on a Sunday with 28 days: rows 0-3 exactly.
    const auto february = MonthModel::monthCells(2009, 2);
    EXPECT_EQ(february[0], 1);
    EXPECT_EQ(february[27], 28);
    EXPECT_TRUE(std::all_of(february.begin() + 28, february.end(), [](int d) { return d == 0; }));
}

TEST(MonthModel, WidthSnapsToWholeColumnSteps)
{
    const struct
    {
        // The accepted widths are 290 plus a multiple of 7, so each step widens the seven columns
        // by one pixel. The nearest step wins: 300 is 3 from 297 and 4 from 304, while 302 is
        // nearer to 304. Anything as small as 200 is raised to 290.
        int requested, width, cellWidth;
    } cases[] = {{200, 290, 41}, {290, 290, 41}, {300, 297, 42}, {302, 304, 43}, {297, 297, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        const int width = MonthModel::snapWidth(c.requested);
        EXPECT_EQ(width, c.width);
        const MonthModel model(width);
        EXPECT_EQ(model.cellWidth(), c.cellWidth);
        // Seven columns end exactly at the right edge of the grid (W - 2, exclusive).
        EXPECT_EQ(model.cellRect(6).right() + 1, width - 2);
    }
}

TEST(MonthModel, DayHitTesting)
{
    // January 2004 starts on a Thursday (cells 4-34); October 2005 reaches row 5.
    const struct
    {
        int width, x, y;
        QDateTime value;
        std::optional<int> day;
    } cases[] = {
        {290, 171, 107, at(2004, 1, 22), 15}, // inside the 15th
        {290, 2, 50, at(2004, 1, 22), std::nullopt}, // empty cell before the 1st
        {290, 180, 45, at(2004, 1, 22), std::nullopt}, // weekday header
        {290, 180, 46, at(2004, 1, 22), 1}, // first grid row starts at y = 46
        {290, 288, 50, at(2004, 1, 22), 3}, // column 7, row 0
        {290, 289, 50, at(2004, 1, 22), 3}, // last pixel column: still column 7 of row 0
        {297, 296, 78, at(2004, 1, 22), 10}, // last pixel column of row 1 at a wider size
        {290, 0, 80, at(2004, 1, 22), 4}, // left frame belongs to column 1
        {290, 10, 200, at(2005, 10, 1), 30}, // row 5, column 1 (cell 35)
        {290, 50, 200, at(2005, 10, 1), 31}, // row 5, column 2 (cell 36)
        {290, 100, 200, at(2005, 10, 1), std::nullopt}, // row 5 past cell 36
        {290, 50, 214, at(2005, 10, 1), std::nullopt}, // the solar-term bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << ": " << c.x << "," << c.y);
        EXPECT_EQ(MonthModel(c.width).dayAt(QPoint(c.x, c.y), c.value), c.day);
    }
}

// Button 0 means no button was hit. Each edge is tested with the pixel just outside and the one
// just inside: button 1 covers x 2-12 and y 3-18. Buttons 2 and 3 are separated by the single
// column x = 50, which belongs to neither.
TEST(MonthModel, NavigationButtonBoundsAreExclusive)
{
    const struct
    {
        int x, y, button;
    } cases[] = {{1, 10, 0},
                 {2, 10, 1},
                 {12, 10, 1},
                 {13, 10, 0},
                 {38, 10, 0},
                 {39, 10, 2},
                 {49, 10, 2},
                 {50, 10, 0},
                 {51, 10, 3},
                 {61, 10, 3},
                 {62, 10, 0},
                 {5, 2, 0},
                 {5, 3, 1},
                 {5, 18, 1},
                 {5, 19, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MonthModel::navButtonAt(QPoint(c.x, c.y)), c.button) << c.x << "," << c.y;
}

TEST(MonthModel, SpringFestivalMonthTextsAndPlaces)
{
    const MonthModel model;
    const QDateTime value = at(2004, 1, 22);

    const auto title = model.title(value);
    // The sizes are asserted, not just expected, because the lines below index into the result.
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0].text, QStringLiteral("农历甲申年一月初一"));
    EXPECT_EQ(title[0].pos, QPoint(6, 7));
    EXPECT_EQ(title[1].text, QStringLiteral("猴"));
    EXPECT_EQ(title[1].pos, QPoint(132, 7));

    const auto cells = model.dayCells(value);
    // Only real days get a cell, so January gives 31 and the blank places of the grid are left
    // out.
    ASSERT_EQ(cells.size(), 31u);
    const auto& newYear = cellOf(cells, 22);
    EXPECT_TRUE(newYear.selected);
    // Halves round to the even neighbour: 14.5 becomes 14 but 17.5 becomes 18. Ordinary rounding
    // would give 15, plain truncation 17, so the two positions together pin the rule. The sums
    // count 6 pixels for a digit and 12 for a Chinese character.
    EXPECT_EQ(newYear.number.pos, newYear.rect.topLeft() + QPoint(14, 0)); // (41 - 12) / 2 = 14.5 -> 14
    ASSERT_TRUE(newYear.line);
    EXPECT_EQ(newYear.line->text, QStringLiteral("春节"));
    EXPECT_EQ(newYear.line->color, QColor(Qt::red));
    EXPECT_EQ(newYear.line->pos, newYear.rect.topLeft() + QPoint(8, 13)); // (41 - 24) / 2 = 8.5 -> 8

    const auto& first = cellOf(cells, 1);
    EXPECT_FALSE(first.selected);
    EXPECT_EQ(first.number.pos, first.rect.topLeft() + QPoint(18, 0)); // (41 - 6) / 2 = 17.5 -> 18
    EXPECT_EQ(first.number.color, QColor(Qt::black)); // a Thursday
    EXPECT_EQ(first.line->text, QStringLiteral("元旦"));
    // A festival colours only its own line. The number above it stays black because its colour
    // follows the weekday.
    EXPECT_EQ(first.line->color, QColor(Qt::red));

    const auto& plain = cellOf(cells, 2);
    EXPECT_EQ(plain.line->text, QStringLiteral("十一"));
    EXPECT_EQ(plain.line->color, QColor(Qt::black));
    EXPECT_EQ(cellOf(cells, 3).number.color, QColor(Qt::blue)); // Saturday
    EXPECT_EQ(cellOf(cells, 4).number.color, QColor(Qt::red)); // Sunday

    const auto bar = model.termBar(value);
    ASSERT_EQ(bar.size(), 2u);
    // The bar depends on the month and not on the selected day: with the 22nd selected it still
    // lists both January terms. The second text starts at half the width, under the same rounding
    // to even.
    EXPECT_EQ(bar[0].text, QStringLiteral("小寒：6日"));
    EXPECT_EQ(bar[0].pos, QPoint(8, 218));
    EXPECT_EQ(bar[1].text, QStringLiteral("大寒：21日"));
    EXPECT_EQ(bar[1].pos, QPoint(145, 218));
    EXPECT_EQ(MonthModel(297).termBar(value)[1].pos, QPoint(148, 218)); // 297 / 2 = 148.5 -> 148
}

TEST(MonthModel, LunarFestivalsOnlyInTheOrdinaryMonth)
{
    const MonthModel model;
    // 1995-09-09 is the 15th of the eighth month, 1995-10-09 the 15th of the leap eighth month.
    EXPECT_EQ(cellOf(model.dayCells(at(1995, 9, 1)), 9).line->text, QStringLiteral("中秋节"));
    // `auto` copies the optional out of the cell, so it stays valid after the temporary vector is
    // gone.
    const auto leap = cellOf(model.dayCells(at(1995, 10, 1)), 9).line;
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->text, QStringLiteral("十五"));
    EXPECT_EQ(leap->color, QColor(Qt::black));
}

TEST(MonthModel, DaysOutsideTheLunarTablesShowBareNumbers)
{
    const MonthModel model;
    const struct
    {
        QDateTime value;
        int firstDayWithLine; // 0: no day has a lunar line
        int lastDayWithLine;
        bool title;
        bool bar;
    } cases[] = {
        {at(1850, 6, 15), 0, 0, false, false}, // before 1900-01-01: nothing lunar at all
        {at(1900, 1, 1), 0, 0, false, false}, // exactly 1900-01-01 00:00
        {at(1900, 1, 15, 8), 31, 31, false, true}, // only the 31st lies in the tables
        {at(1900, 1, 31, 8), 31, 31, true, true},
        {at(2101, 1, 10), 1, 28, true, true}, // the tables end on 2101-01-28
        {at(2101, 2, 10), 0, 0, false, true},
        {at(2200, 6, 1), 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString(Qt::ISODate).toStdString());
        const auto cells = model.dayCells(c.value);
        EXPECT_EQ(cells.size(), std::size_t(c.value.date().daysInMonth()));
        for (const auto& cell : cells) {
            // A first day of 0 makes this false for the whole month, so such rows expect no line
            // at all.
            const bool expected = c.firstDayWithLine && cell.day >= c.firstDayWithLine && cell.day <= c.lastDayWithLine;
            EXPECT_EQ(cell.line.has_value(), expected) << "day " << cell.day;
        }
        EXPECT_EQ(!model.title(c.value).empty(), c.title);
        EXPECT_EQ(model.termBar(c.value).size(), c.bar ? 2u : 0u);
    }
}

TEST(MonthModel, WeekHeaderNamesFollowBig)
{
    const MonthModel model;
    const auto plain = model.weekHeader(0);
    // Any non-zero argument selects the formal numerals; 5 and 1 give the same names.
    const auto formal = model.weekHeader(5);
    EXPECT_EQ(plain[1].text, QStringLiteral("星期一"));
    EXPECT_EQ(formal[1].text, QStringLiteral("星期壹"));
    EXPECT_EQ(formal[6].text, QStringLiteral("星期陆"));
    EXPECT_EQ(formal[0].text, QStringLiteral("星期日")); // Sunday keeps its plain name
    EXPECT_EQ(model.weekHeader(1)[3].text, formal[3].text);
    EXPECT_EQ(plain[0].pos, QPoint(4, 30)); // (41 - 36) / 2 = 2.5 -> 2
    // The seventh column starts at 2 + 6 * 41 = 248, and its text is indented by the same 2 pixels
    // as in the first column.
    EXPECT_EQ(plain[6].pos, QPoint(2 + 6 * 41 + 2, 30));
    EXPECT_EQ(plain[0].color, QColor(Qt::red));
    EXPECT_EQ(plain[6].color, QColor(Qt::blue));
    EXPECT_EQ(plain[3].color, QColor(Qt::black));
}

} // namespace
} // namespace qm::selvane
