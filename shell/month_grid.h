#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace qm {

// What the small month calendar of the main window shows for a day: the four date labels and the
// day numbers of the month grid (7 columns Sunday to Saturday, 13-pixel cells under a 13-pixel
// header row).
class MonthGrid
{
public:
    struct Cell
    {
        int day = 0;
        int column = 0;
        int row = 0;
        QPoint textPos; // top-left corner of the number
        QColor textColour;
        bool today = false;
        QRect fill; // the green square behind today's number; empty for other days
    };

    explicit MonthGrid(const QDate& today);

    // Year, "-", month, "-", day without leading zeros (the text the clock timer compares).
    QString dateKey() const;
    static QString dateKey(const QDate& date);

    QString yearText() const; // "2010年"
    QString monthText() const; // "十二月"
    QString dayText() const; // "5"
    QString weekdayText() const; // "星期日"
    const QList<Cell>& cells() const { return m_cells; }

private:
    QDate m_today;
    QList<Cell> m_cells;
};

} // namespace qm
