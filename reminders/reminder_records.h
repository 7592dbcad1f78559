#pragma once

#include "shell/common/storage/records/set_rec.h"

#include <QDate>
#include <QString>

#include <array>

namespace qm {

// Records 1-15 of the settings record file: the alarm panel's stored reminders. Each struct is
// one record (or one row kind) in typed form. `fromRec` reads a record the way the panel loads
// it; `writeTo` sets `nNo` and every field the panel's save owns, leaving the other fields of
// the record as they were ("kept" fields). The record numbers are the constants of set_rec.h.
//
// Number parts inside `sFlag` are box texts: two-digit parts (hour, minute, month, day) are
// written with "0" put in front until they are two characters long (so an empty box gives "00"
// and the parts after it keep their places), the year with "0" put in front up to four
// characters. A longer text is written whole, and `sFlag` is then cut at its 12 characters.

// Two-digit and four-digit parts as written into `sFlag`.
QString padDigits2(const QString& boxText);
QString padDigits4(const QString& boxText);

// The shown form of a stored message text: its first 24 characters without leading and
// trailing blanks.
inline constexpr int MessageBoxChars = 24;
QString shownMessage(const QString& storedText);

// Record 1: hourly chime. nVal 10 (on the hour) + 20 (on the half hour); sFlag "0" for the
// 12-hour rule, "1" for the 24-hour rule; sText50 the sound; sText100 kept.
struct ChimeRecord
{
    bool onHour = false;
    bool onHalfHour = false;
    int timeRule = 0; // the option index read from sFlag: 0 12-hour, 1 24-hour
    QString sound;

    static ChimeRecord fromRec(const SetRec& rec);
    void writeTo(SetRec& rec) const;
};

// Records 2 and 3: birthday and festival reminders. nVal 20 on, 10 off; sFlag the index of the
// chosen lead-time option (2, 3, 4 for birthdays; 5, 6, 7 for festivals: 1, 3 or 5 days ahead);
// sText50 the sound; sText100 kept.
struct LeadTimeRecord
{
    bool on = false;
    int option = 0; // the option index read from sFlag (0 when never written)
    QString sound;

    // The option indices of the group and the days ahead each stands for.
    static constexpr std::array<int, 3> DaysAhead = {1, 3, 5};

    static LeadTimeRecord fromRec(const SetRec& rec);
    // `record` is RecBirthday or RecFestival.
    void writeTo(SetRec& rec, int record) const;
    // The first option index of the record's group: 2 for RecBirthday, 5 for RecFestival.
    static int firstOption(int record) { return record == RecBirthday ? 2 : 5; }
};

// Record 4: weekly alarm. sFlag "0", seven weekday digits (Sunday first), hour, minute; sText50
// the sound; sText100 the message; nVal kept.
struct WeekAlarmRecord
{
    std::array<bool, 7> days{}; // Sunday first
    QString hour; // box text, characters 9-10 of sFlag
    QString minute; // box text, characters 11-12 of sFlag
    QString sound;
    QString text; // as stored (use shownMessage for the box)

    static WeekAlarmRecord fromRec(const SetRec& rec);
    void writeTo(SetRec& rec) const;
};

// Records 5-9: schedule rows 1-5. nVal 1 ticked, 0 not; sFlag month, eight filler characters,
// day; sText50 the sound of all rows (record 5 only, kept in 6-9); sText100 the row's text.
// The first four filler characters carry the year the row is due ("0000" when unknown), so a
// row is retired only once its own date has passed.
struct ScheduleRecord
{
    bool on = false;
    QString month;
    QString day;
    int dueYear = 0; // 0: unknown (a record written without it)
    QString sound; // record 5 only
    QString text; // as stored

    static ScheduleRecord fromRec(const SetRec& rec);
    // `record` is recScheduleRow(k); only record 5 gets the sound.
    void writeTo(SetRec& rec, int record) const;
};

// Records 10-15: anniversary rows 0-5. nVal 1 ticked, 0 not; sFlag year, month, day, "0000";
// sText50 the sound of all rows (record 10 only, kept in 11-15); sText100 the memo.
struct AnniversaryRecord
{
    bool on = false;
    QString year;
    QString month;
    QString day;
    QString sound; // record 10 only
    QString memo; // as stored

    static AnniversaryRecord fromRec(const SetRec& rec);
    // `record` is recAnniversaryRow(j); only record 10 gets the sound.
    void writeTo(SetRec& rec, int record) const;
};

// The date a schedule row with these box texts falls due when it is saved on `today`: its next
// occurrence on or after today (29 February in the next year that has it). 0 when the month and
// day form no date in the coming eight years.
int scheduleDueYear(const QString& month, const QString& day, QDate today);

// Whether a ticked schedule row has passed on `today` and is to be retired. With a known due
// year: its date in that year lies before today. Without one: this year's date lies 1 to 99
// days back. Month and day that form no date never pass.
bool scheduleRowPassed(const ScheduleRecord& row, QDate today);

// The marker put after the text of a retired schedule row.
QString expiredMarker();

} // namespace qm
