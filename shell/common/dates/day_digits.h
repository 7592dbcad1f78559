#pragma once

#include <QDate>
#include <QString>

namespace qm {

// A day kept as the digits "yyyymmdd" (a diary entry's date, the first eight digits of a saved
// moment), cut as it stands, never parsed: characters 1-4, 5-6 and the last two. A text of
// another length is cut the same way.

// "yyyy年mm月dd日".
QString dayLineOf(QStringView digits);
// "yyyy-mm-dd".
QString dayHyphensOf(const QString& digits);
// The calendar date the cut names; invalid when it names none.
QDate dateOfDigits(const QString& digits);
// The digits of `date`: "yyyymmdd".
QString digitsOfDay(QDate date);

} // namespace qm
