#include "reminders/reminder_pages.h"

#include "reminders/reminder_records.h"

#include <QDir>

#include <algorithm>

namespace qm {

namespace {

SetRec readRec(const SetFile& file, int n)
{
    // A record that cannot be read loads as a record never written.
    return file.read(n);
}

void saveStandard(SetFile::Records& recs, const ReminderSettings& s)
{
    const StandardEventPage& p = s.standard;
    ChimeRecord{p.chimeOnHour, p.chimeOnHalfHour, p.timeRule, s.sounds[SoundChime]}.writeTo(recs[RecChime]);
    LeadTimeRecord{p.birthdayOn, p.birthdayOption, s.sounds[SoundBirthday]}.writeTo(recs[RecBirthday], RecBirthday);
    LeadTimeRecord{p.festivalOn, p.festivalOption, s.sounds[SoundFestival]}.writeTo(recs[RecFestival], RecFestival);
    WeekAlarmRecord{p.weekDays, p.weekHour, p.weekMinute, s.sounds[SoundWeekAlarm], p.weekText}.writeTo(
        recs[RecWeekAlarm]);
}

void saveSchedule(SetFile::Records& recs, const ReminderSettings& s, QDate today)
{
    for (int k = 1; k <= RecScheduleRows; ++k) {
        const ScheduleRow& row = s.schedule[k - 1];
        const int n = recScheduleRow(k);
        ScheduleRecord{
            row.on, row.month, row.day, scheduleDueYear(row.month, row.day, today), s.sounds[SoundSchedule], row.text}
            .writeTo(recs[n], n);
    }
}

void saveAnniversaries(SetFile::Records& recs, const ReminderSettings& s)
{
    for (int j = 0; j < RecAnniversaryRows; ++j) {
        const AnniversaryRow& row = s.anniversaries[j];
        const int n = recAnniversaryRow(j);
        AnniversaryRecord{row.on, row.year, row.month, row.day, s.sounds[SoundAnniversary], row.memo}.writeTo(recs[n],
                                                                                                              n);
    }
}

void loadStandard(const SetFile& file, ReminderSettings& s, const QStringList& sounds)
{
    StandardEventPage& p = s.standard;
    const ChimeRecord chime = ChimeRecord::fromRec(readRec(file, RecChime));
    p.chimeOnHour = chime.onHour;
    p.chimeOnHalfHour = chime.onHalfHour;
    p.selectOption(chime.timeRule);
    s.sounds[SoundChime] = ReminderPages::selectSound(sounds, chime.sound, s.sounds[SoundChime]);

    const LeadTimeRecord birthday = LeadTimeRecord::fromRec(readRec(file, RecBirthday));
    p.birthdayOn = birthday.on;
    p.selectOption(birthday.option);
    s.sounds[SoundBirthday] = ReminderPages::selectSound(sounds, birthday.sound, s.sounds[SoundBirthday]);

    const LeadTimeRecord festival = LeadTimeRecord::fromRec(readRec(file, RecFestival));
    p.festivalOn = festival.on;
    p.selectOption(festival.option);
    s.sounds[SoundFestival] = ReminderPages::selectSound(sounds, festival.sound, s.sounds[SoundFestival]);

    const WeekAlarmRecord week = WeekAlarmRecord::fromRec(readRec(file, RecWeekAlarm));
    p.weekHour = week.hour;
    p.weekMinute = week.minute;
    p.weekDays = week.days;
    s.sounds[SoundWeekAlarm] = ReminderPages::selectSound(sounds, week.sound, s.sounds[SoundWeekAlarm]);
    p.weekText = shownMessage(week.text);
}

SetFile::Status loadSchedule(SetFile& file, ReminderSettings& s, const QStringList& sounds, QDate today)
{
    s.sounds[SoundTemporary] =
        ReminderPages::selectSound(sounds, QStringLiteral("SchoolBe.wav"), s.sounds[SoundTemporary]);
    SetFile::Status result;
    for (int k = 1; k <= RecScheduleRows; ++k) {
        const int n = recScheduleRow(k);
        const ScheduleRecord rec = ScheduleRecord::fromRec(readRec(file, n));
        ScheduleRow& row = s.schedule[k - 1];
        row.on = rec.on;
        row.month = rec.month;
        row.day = rec.day;
        row.text = shownMessage(rec.text);
        if (k == 1)
            s.sounds[SoundSchedule] = ReminderPages::selectSound(sounds, rec.sound, s.sounds[SoundSchedule]);
        if (!row.on || !scheduleRowPassed(rec, today))
            continue;
        const QString expiredText = row.text + expiredMarker();
        row.on = false;
        row.text = shownMessage(expiredText);
        SetFile::Status status = file.update({n}, [&](SetFile::Records& recs) {
            SetRec& r = recs[n];
            r.nVal = 0;
            r.sText100 = expiredText;
        });
        if (!status && result)
            result = std::move(status);
    }
    return result;
}

void loadAnniversaries(const SetFile& file, ReminderSettings& s, const QStringList& sounds)
{
    for (int j = 0; j < RecAnniversaryRows; ++j) {
        const AnniversaryRecord rec = AnniversaryRecord::fromRec(readRec(file, recAnniversaryRow(j)));
        AnniversaryRow& row = s.anniversaries[j];
        row.on = rec.on;
        row.year = rec.year;
        row.month = rec.month;
        row.day = rec.day;
        row.memo = shownMessage(rec.memo);
        if (j == 0)
            s.sounds[SoundAnniversary] = ReminderPages::selectSound(sounds, rec.sound, s.sounds[SoundAnniversary]);
    }
}

} // namespace

QString ReminderPages::selectSound(const QStringList& items, const QString& storedName, const QString& current)
{
    if (items.isEmpty())
        return current;
    const QString name = storedName.trimmed();
    for (const QString& item : items) {
        if (item.compare(name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return items.first();
}

SetFile::Status ReminderPages::save(SetFile& file, int page, const ReminderSettings& settings, QDate today)
{
    switch (page) {
    case 0:
        return file.update({RecChime, RecBirthday, RecFestival, RecWeekAlarm},
                           [&](SetFile::Records& recs) { saveStandard(recs, settings); });
    case 1:
        return file.update({5, 6, 7, 8, 9}, [&](SetFile::Records& recs) { saveSchedule(recs, settings, today); });
    case 2:
        return file.update({10, 11, 12, 13, 14, 15},
                           [&](SetFile::Records& recs) { saveAnniversaries(recs, settings); });
    default:
        return {};
    }
}

SetFile::Status
ReminderPages::load(SetFile& file, int page, ReminderSettings& settings, const QStringList& sounds, QDate today)
{
    switch (page) {
    case 0:
        loadStandard(file, settings, sounds);
        return {};
    case 1:
        return loadSchedule(file, settings, sounds, today);
    case 2:
        loadAnniversaries(file, settings, sounds);
        return {};
    default:
        return {};
    }
}

QStringList ReminderPages::soundFiles(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList names = dir.entryList({QStringLiteral("*.wav"), QStringLiteral("*.mp3")}, QDir::Files, QDir::NoSort);
    // QDir's name filters ignore letter case; hidden files stay out as QDir::Hidden is not asked for.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace qm
