#pragma once

#include "platform/automation.h"

#include <QDate>
#include <QString>

namespace qm {

// Lunar dates as the calendar control gives them (its methods take one date and return a text);
// a method that fails gives an empty text in its place.

// Year, month and day names one after the other: "庚寅年十一月廿五" ("(闰)" follows the year name in
// a leap month).
QString lunarYearMonthDay(automation::Dispatch& calendar, QDate date);

// "农历" followed by the same names: the control's GetChineseDate.
QString lunarChineseDate(automation::Dispatch& calendar, QDate date);

// The text of one of the control's date methods (GetChineseAnimal, GetConstellation …); empty when
// the call fails.
QString calendarText(automation::Dispatch& calendar, automation::DispId method, QDate date);

} // namespace qm
