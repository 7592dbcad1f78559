#include "shell/month_grid.h"

#include "shell/common/dates/week_name.h"

#include <array>

namespace qm {
namespace {

// Weekday counted 1 for Sunday to 7 for Saturday.
int sundayFirst(const QDate& d)
{
    return d.dayOfWeek() % 7 + 1;
}

} // namespace

MonthGrid::MonthGrid(const QDate& today)
    : m_today(today)
{
    int column = sundayFirst(QDate(today.year(), today.month(), 1)) - 1;
    int y = 13;
    const int last = today.daysInMonth();
    for (int d = 1; d <= last; ++d) {
        Cell cell;
        cell.day = d;
        cell.column = column;
        cell.row = (y - 13) / 13;
        cell.textPos = QPoint(d < 10 ? 13 * column + 4 : 13 * column + 1, y);
        cell.textColour = column == 0 ? QColor(255, 0, 0) : column == 6 ? QColor(0, 128, 0) : QColor(0, 0, 0);
        if (d == today.day()) {
            cell.today = true;
            cell.fill = QRect(QPoint(13 * column + 1, y), QPoint(13 * column + 12, y + 11));
            cell.textColour = QColor(255, 255, 255);
        }
        m_cells.append(cell);
        if (++column == 7) {
            column = 0;
            y += 13;
        }
    }
}

QString MonthGrid::dateKey(const QDate& date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

QString MonthGrid::dateKey() const
{
    return dateKey(m_today);
}

QString MonthGrid::yearText() const
{
    return QString::number(m_today.year()) + QStringLiteral("年");
}

QString MonthGrid::monthText() const
{
    static const std::array<const char16_t*, 12> names{
        u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十", u"十一", u"十二"};
    return QString::fromUtf16(names.at(static_cast<std::size_t>(m_today.month() - 1))) + QStringLiteral("月");
}

QString MonthGrid::dayText() const
{
    return QString::number(m_today.day());
}

QString MonthGrid::weekdayText() const
{
    return mdWeekName(sundayFirst(m_today));
}

} // namespace qm
