#pragma once

#include <QDate>

#include <optional>

namespace qm {

// The window of an upcoming-events category: today and the `daysAhead` days after it. Dates are
// found by walking the real days of the window, so a window that starts late in December reaches
// into January of the next year.
class EventWindow
{
public:
    EventWindow(QDate today, int daysAhead)
        : m_today(today)
        , m_daysAhead(daysAhead)
    {
    }

    QDate today() const { return m_today; }
    int daysAhead() const { return m_daysAhead; }

    // The offset in days from today of the first day in the window that falls on this
    // Gregorian month and day; none when no day of the window does (or they form no date, such as
    // 29 February outside a leap year or a month of 0).
    std::optional<int> offsetOf(int month, int day) const;
    // The offset of `date` when it lies in the window.
    std::optional<int> offsetOf(QDate date) const;

private:
    QDate m_today;
    int m_daysAhead;
};

} // namespace qm
