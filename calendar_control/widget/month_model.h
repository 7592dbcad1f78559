#pragma once

#include <QColor>
#include <QDateTime>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace qm::selvane {

// The month view of the calendar control without any widget: the geometry of its regions and
// cells, what each cell, the title, the weekday header and the solar-term bar show, and which
// cell or navigation button a pixel hits. Rectangles are QRects; lines hold both end pixels.
class MonthModel
{
public:
    static constexpr int kHeight = 235;
    static constexpr int kMinWidth = 290;
    static constexpr int kCellCount = 37;
    static constexpr int kBoxWidth = 64;
    static constexpr int kBoxHeight = 20;
    static constexpr std::array<int, 3> kSeparatorYs{25, 45, 213};

    struct Text
    {
        QString text;
        QPoint pos; // top-left of the text
        QColor color;
    };

    struct DayCell
    {
        int index = 0; // 0-36
        int day = 0; // 1-31
        QRect rect;
        bool selected = false; // the day of the selected date: filled with the select colour
        Text number;
        std::optional<Text> line; // festival or lunar day; none outside the lunar tables
    };

    // `width` is a width as snapWidth gives it.
    explicit MonthModel(int width = kMinWidth);

    // The width the control takes when its host asks for `requested`: at least 290, then in
    // steps of 7 pixels (one per column), to the nearest step.
    static int snapWidth(int requested);

    int width() const { return m_width; }
    int cellWidth() const { return m_cellWidth; }

    QRect titleRect() const;
    QRect weekRect() const;
    QRect gridRect() const;
    QRect barRect() const;
    QRect cellRect(int index) const;
    QPoint yearBoxPos() const { return {m_width - 138, 3}; }
    QPoint monthBoxPos() const { return {m_width - 70, 3}; }

    std::vector<QLine> separatorLines() const;
    std::vector<QLine> horizontalGridLines() const;
    std::vector<QLine> verticalGridLines() const;

    // Day numbers of the 37 cells of a month (Sunday first); 0 marks an empty cell.
    static std::array<int, kCellCount> monthCells(int year, int month);

    // What the grid shows for the month of `value`.
    std::vector<DayCell> dayCells(const QDateTime& value) const;
    // The seven weekday names with their places and column colours.
    std::array<Text, 7> weekHeader(qint16 big) const;
    // The lunar date of `value` and its zodiac animal; empty when there is none to show.
    std::vector<Text> title(const QDateTime& value) const;
    // The month's solar terms ("立春：4日"), left text first.
    std::vector<Text> termBar(const QDateTime& value) const;

    // The cell a press at `pos` chooses (only cells that hold a day), and its day number.
    std::optional<int> dayAt(QPoint pos, const QDateTime& value) const;

    // Navigation buttons of a year or month box: 1 back, 2 forward, 3 drop-down.
    static QRect navButtonRect(int button);
    // The button a press at `pos` (in box coordinates) hits, or 0 for none.
    static int navButtonAt(QPoint pos);

    static QColor columnColor(int column);

private:
    // Lunar texts, festivals and terms are shown only for dates after 1900-01-01 00:00.
    static bool showsLunarTexts(const QDateTime& value);

    int m_width;
    int m_cellWidth;
};

} // namespace qm::selvane
