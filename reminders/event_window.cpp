/*
 * Finds how many days after today a date falls, or reports that it lies outside the window.
 */
#include "reminders/event_window.h"

namespace qm {

std::optional<int> EventWindow::offsetOf(int month, int day) const
{
    for (int k = 0; k <= m_daysAhead; ++k) {
        const QDate date = m_today.addDays(k);
        if (date.month() == month && date.day() == day)
            return k;
    }
    return std::nullopt;
}

std::optional<int> EventWindow::offsetOf(QDate date) const
{
    // daysTo returns 0 for an invalid date, which would otherwise pass as today.
    if (!date.isValid() || !m_today.isValid())
        return std::nullopt;
    const qint64 k = m_today.daysTo(date);
    if (k < 0 || k > m_daysAhead)
        return std::nullopt;
    return static_cast<int>(k);
}

} // namespace qm
