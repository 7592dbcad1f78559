#pragma once

#include "reminders/event_window.h"

#include <QDate>
#include <QList>
#include <QString>

namespace qm {

// One row of the festival table: `jdate` MMDD, `jiyuan` the kind of date, `jname` the name.
struct FestivalRow
{
    QString jdate;
    QString jiyuan;
    QString jname;
};

// A festival that falls in the window: its date, its offset in days from today and its name.
struct FestivalOccurrence
{
    QDate date;
    int offset = 0;
    QString name;

    bool operator==(const FestivalOccurrence&) const = default;
};

// Where the festivals of the table fall within an events window.
//
// Kinds of row ("jiyuan"):
//   "1"  Gregorian month MM, day DD;
//   "2"  lunar month MM, day DD (01-30); DD 00 is the eve of day 1 of month MM, the last day of the
//        month before. A leap month of the same number does not count, so a festival comes once
//        a year;
//   "3"  the DD-th Sunday of month MM (00 counts as day 1), found only while today is in month MM.
// Rows whose `jdate` is not four digits, or of any other kind, yield nothing. After the rows comes
// the fourth Thursday of November, "感恩节", found only in November.
class FestivalRules
{
public:
    // The occurrences in row order, then the built-in festival.
    static QList<FestivalOccurrence> occurrences(const QList<FestivalRow>& rows, const EventWindow& window);

    // The occurrence of one row, if it falls in the window.
    static std::optional<FestivalOccurrence> occurrenceOf(const FestivalRow& row, const EventWindow& window);

    // The day of the n-th `weekday` (1 Monday ... 7 Sunday) of a month; a count of 0 or less gives
    // day 1. An invalid date when the month has fewer such days.
    static QDate nthWeekday(int year, int month, int weekday, int n);

    static QString thanksgivingName(); // "感恩节"

private:
    static std::optional<int> lunarOffset(int month, int day, const EventWindow& window);
};

} // namespace qm
