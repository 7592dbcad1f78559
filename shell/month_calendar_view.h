#pragma once

#include "shell/month_grid.h"

#include <QWidget>

namespace qm {

// The small month grid of the main window (92 x 91 pixels): the weekday header, the grid lines
// and the day numbers, today white on green.
class MonthCalendarView final : public QWidget
{
public:
    explicit MonthCalendarView(QWidget* parent = nullptr);
    void setMonth(const MonthGrid& grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MonthGrid m_grid;
};

} // namespace qm
