#pragma once

// Readers for the reference tables under tests/calendar_control/engine/data (see the README there).

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

namespace qm::test {

// Lunar text "LYYYYMMDD" of every Gregorian day covered by the lunar-year reference table.
QHash<QDate, QString> ReferenceLunarDays();

struct ReferenceSolarTerm
{
    int year = 0;
    int number = 0; // 1-24, 小寒 = 1
    QString name;
    QDate date; // Beijing time
    QString moment; // "YYYY-MM-DD HH:MM:SS"
};

// All solar terms of the reference table, in file order.
QVector<ReferenceSolarTerm> ReferenceSolarTerms();

} // namespace qm::test
