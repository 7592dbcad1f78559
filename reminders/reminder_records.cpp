#include "reminders/reminder_records.h"

#include "shell/common/text/gb_text.h"

namespace qm {

namespace {

QString padTo(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char('0')) + text;
}

QString fitFlag(const QString& flag)
{
    return flag.size() >= SetRec::FlagWidth ? flag.left(SetRec::FlagWidth)
                                            : flag.leftJustified(SetRec::FlagWidth, QLatin1Char(' '));
}

int numberAt(const QString& text, int at, int length)
{
    return static_cast<int>(textAsNumber(QStringView(text).mid(at, length)));
}

// Characters 1-2 and 11-12 of a flag as the load reads them: the first two and the last two
// characters of the text as it stands.
QString lastTwo(const QString& flag)
{
    return flag.right(2);
}

QDate dateOf(int year, const QString& month, const QString& day)
{
    return QDate(year, static_cast<int>(textAsNumber(month)), static_cast<int>(textAsNumber(day)));
}

constexpr int kScheduleYearAt = 2;

} // namespace

QString padDigits2(const QString& boxText)
{
    return padTo(boxText, 2);
}

QString padDigits4(const QString& boxText)
{
    return padTo(boxText, 4);
}

QString shownMessage(const QString& storedText)
{
    return blankTrimmed(QStringView(storedText).left(MessageBoxChars));
}

QString expiredMarker()
{
    return QStringLiteral("(已过期)");
}

ChimeRecord ChimeRecord::fromRec(const SetRec& rec)
{
    ChimeRecord r;
    r.onHour = rec.nVal == 10 || rec.nVal == 30;
    r.onHalfHour = rec.nVal == 20 || rec.nVal == 30;
    r.timeRule = static_cast<int>(textAsNumber(rec.sFlag));
    r.sound = rec.sText50;
    return r;
}

void ChimeRecord::writeTo(SetRec& rec) const
{
    rec.nNo = RecChime;
    rec.nVal = static_cast<qint16>((onHour ? 10 : 0) + (onHalfHour ? 20 : 0));
    rec.sFlag = fitFlag(timeRule == 0 ? QStringLiteral("0") : QStringLiteral("1"));
    rec.sText50 = sound;
}

LeadTimeRecord LeadTimeRecord::fromRec(const SetRec& rec)
{
    LeadTimeRecord r;
    r.on = rec.nVal == 20;
    r.option = static_cast<int>(textAsNumber(rec.sFlag));
    r.sound = rec.sText50;
    return r;
}

void LeadTimeRecord::writeTo(SetRec& rec, int record) const
{
    const int first = firstOption(record);
    // Options are tried in order; anything but the second or third option is the first one,
    // so a group with nothing chosen stores its first option.
    const int chosen = option == first + 1 || option == first + 2 ? option : first;
    rec.nNo = static_cast<qint16>(record);
    rec.nVal = on ? 20 : 10;
    rec.sFlag = fitFlag(QString::number(chosen));
    rec.sText50 = sound;
}

WeekAlarmRecord WeekAlarmRecord::fromRec(const SetRec& rec)
{
    WeekAlarmRecord r;
    for (int i = 0; i < 7; ++i)
        r.days[i] = numberAt(rec.sFlag, i + 1, 1) == 1;
    r.hour = rec.sFlag.mid(8, 2);
    r.minute = lastTwo(rec.sFlag);
    r.sound = rec.sText50;
    r.text = rec.sText100;
    return r;
}

void WeekAlarmRecord::writeTo(SetRec& rec) const
{
    QString flag = QStringLiteral("0");
    for (const bool day : days)
        flag += day ? QLatin1Char('1') : QLatin1Char('0');
    flag += padDigits2(hour) + padDigits2(minute);
    rec.nNo = RecWeekAlarm;
    rec.sFlag = fitFlag(flag);
    rec.sText50 = sound;
    rec.sText100 = text;
}

ScheduleRecord ScheduleRecord::fromRec(const SetRec& rec)
{
    ScheduleRecord r;
    r.on = rec.nVal == 1;
    r.month = rec.sFlag.left(2);
    r.day = lastTwo(rec.sFlag);
    r.dueYear = numberAt(rec.sFlag, kScheduleYearAt, 4);
    r.sound = rec.sText50;
    r.text = rec.sText100;
    return r;
}

void ScheduleRecord::writeTo(SetRec& rec, int record) const
{
    rec.nNo = static_cast<qint16>(record);
    rec.nVal = on ? 1 : 0;
    const QString year = dueYear > 0 && dueYear <= 9999 ? padDigits4(QString::number(dueYear)) : QStringLiteral("0000");
    rec.sFlag = fitFlag(padDigits2(month) + year + QStringLiteral("0000") + padDigits2(day));
    if (record == RecSchedule)
        rec.sText50 = sound;
    rec.sText100 = text;
}

AnniversaryRecord AnniversaryRecord::fromRec(const SetRec& rec)
{
    AnniversaryRecord r;
    r.on = rec.nVal == 1;
    r.year = rec.sFlag.left(4);
    r.month = rec.sFlag.mid(4, 2);
    r.day = rec.sFlag.mid(6, 2);
    r.sound = rec.sText50;
    r.memo = rec.sText100;
    return r;
}

void AnniversaryRecord::writeTo(SetRec& rec, int record) const
{
    rec.nNo = static_cast<qint16>(record);
    rec.nVal = on ? 1 : 0;
    rec.sFlag = fitFlag(padDigits4(year) + padDigits2(month) + padDigits2(day) + QStringLiteral("0000"));
    if (record == RecAnniversary)
        rec.sText50 = sound;
    rec.sText100 = memo;
}

int scheduleDueYear(const QString& month, const QString& day, QDate today)
{
    for (int year = today.year(); year <= today.year() + 8; ++year) {
        const QDate date = dateOf(year, month, day);
        if (date.isValid() && date >= today)
            return year;
    }
    return 0;
}

bool scheduleRowPassed(const ScheduleRecord& row, QDate today)
{
    if (row.dueYear > 0) {
        const QDate due = dateOf(row.dueYear, row.month, row.day);
        return due.isValid() && due < today;
    }
    const QDate thisYear = dateOf(today.year(), row.month, row.day);
    if (!thisYear.isValid())
        return false;
    const qint64 back = thisYear.daysTo(today);
    return back >= 1 && back <= 99;
}

} // namespace qm
