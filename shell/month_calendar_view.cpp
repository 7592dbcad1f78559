#include "shell/month_calendar_view.h"

#include "shell/common/forms/fonts.h"

#include <QPainter>

namespace qm {

MonthCalendarView::MonthCalendarView(QWidget* parent)
    : QWidget(parent)
    , m_grid(QDate::currentDate())
{
    setFixedSize(92, 91);
}

void MonthCalendarView::setMonth(const MonthGrid& grid)
{
    m_grid = grid;
    update();
}

void MonthCalendarView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 192));
    p.fillRect(QRect(0, 0, 92, 12), QColor(128, 192, 192));
    QFont f = pixelFont(FontName::Song, 11);
    p.setFont(f);
    const char16_t* heads[] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};
    for (int c = 0; c < 7; ++c) {
        p.setPen(c == 0 ? QColor(255, 0, 0) : c == 6 ? QColor(0, 128, 0) : QColor(0, 0, 0));
        p.drawText(QRect(13 * c, 0, 13, 12), Qt::AlignCenter, QString::fromUtf16(heads[c]));
    }
    p.setPen(QColor(59, 103, 157));
    for (int x = 0; x <= 91; x += 13)
        p.drawLine(x, 12, x, 90);
    for (int y = 12; y <= 90; y += 13)
        p.drawLine(0, y, 91, y);

    f.setPixelSize(12);
    p.setFont(f);
    for (const MonthGrid::Cell& cell : m_grid.cells()) {
        if (cell.today)
            p.fillRect(cell.fill, QColor(0, 192, 0));
        p.setPen(cell.textColour);
        p.drawText(QRect(cell.textPos, QSize(12, 12)), Qt::AlignLeft | Qt::AlignTop, QString::number(cell.day));
    }
}

} // namespace qm
