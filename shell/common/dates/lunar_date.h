#pragma once

#include "platform/automation.h"

#include <QDate>
#include <QString>

namespace qm {

// A text method of the calendar control for one date (GetChineseYear, GetChineseDate, ...): its
// text, or the empty text when the call fails.
QString calendarText(automation::Dispatch& calendar, automation::DispId method, QDate date);

// "农历" and the lunar year, month and day of `date` (GetChineseDate); empty when the call fails.
QString chineseDate(automation::Dispatch& calendar, QDate date);

// The lunar year, month and day names of `date` one after the other (GetChineseYear,
// GetChineseMonth, GetChineseDay): "庚寅年十一月廿五", "庚子年(闰)四月初十"; a call that fails
// gives nothing in its place.
QString lunarYearMonthDay(automation::Dispatch& calendar, QDate date);

} // namespace qm
