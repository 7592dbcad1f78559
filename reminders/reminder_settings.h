#pragma once

#include <QString>

#include <array>

namespace qm {

// The values of the alarm panel's pages without widgets: what its boxes, check boxes, option
// groups and sound lists hold. The panel form copies its controls to and from this model; the
// page load and save, the upcoming-events list and the alarm engine work on it. Box values are
// the boxes' texts (digits only, at most 2 or 4 characters). Sounds are bare file names of the
// "Sound" folder, empty when the list has no selection. Defaults are the controls' contents
// before the first page load.

// Sound lists, one per kind of reminder.
enum SoundList : int {
    SoundChime = 0,
    SoundBirthday = 1,
    SoundFestival = 2,
    SoundWeekAlarm = 3,
    SoundTemporary = 4,
    SoundSchedule = 5,
    SoundAnniversary = 6,
    SoundListCount = 7
};

// Settings page 0: hourly chime, birthday and festival reminders, weekly alarm.
struct StandardEventPage
{
    bool chimeOnHour = false; // "整点报时"
    bool chimeOnHalfHour = false; // "半点报时"
    // The chosen option of each group as an option index, -1 when none is chosen:
    // 0 "12小时制", 1 "24小时制"; 2, 3, 4 birthdays 1, 3, 5 days ahead; 5, 6, 7 festivals.
    int timeRule = -1;
    bool birthdayOn = false; // "生日提醒"
    int birthdayOption = -1;
    bool festivalOn = false; // "节日提醒"
    int festivalOption = -1;
    std::array<bool, 7> weekDays{}; // Sunday first
    QString weekHour = QStringLiteral("17");
    QString weekMinute = QStringLiteral("30");
    QString weekText = QStringLiteral("好好上班，天天回家！");

    // Selects option `index` (0-7) in the group it belongs to; other values change nothing.
    void selectOption(int index);
    // Whether the time is spoken in the 12-hour style.
    bool twelveHour() const { return timeRule == 0; }
    // Days ahead of the lead-time groups; a group with no option chosen uses its first option.
    int birthdayDaysAhead() const;
    int festivalDaysAhead() const;

    bool operator==(const StandardEventPage&) const = default;
};

// Settings page 1 without its temporary alarms: the five schedule rows.
struct ScheduleRow
{
    bool on = false;
    QString month = QStringLiteral("11");
    QString day = QStringLiteral("01");
    QString text = QStringLiteral("您有重要的事情！");

    bool operator==(const ScheduleRow&) const = default;
};

// The temporary alarms of page 1: never stored, they live for the run of the program.
struct TemporaryAlarms
{
    bool everyOn = false; // every N minutes from a time
    QString everyHour = QStringLiteral("08");
    QString everyMinute = QStringLiteral("30");
    QString everyMinutes = QStringLiteral("50");
    QString everyText = QStringLiteral("保护视力，注意健康！");
    bool onceOn = false; // once after N minutes
    QString onceMinutes = QStringLiteral("30");
    QString onceText = QStringLiteral("您设定的时间到了！");
    QString onceStart = QStringLiteral("00:00"); // time of day the box was last clicked
    bool atOn = false; // at a time of day
    QString atHour = QStringLiteral("11");
    QString atMinute = QStringLiteral("30");
    QString atText = QStringLiteral("您设定的时间到了！");

    bool operator==(const TemporaryAlarms&) const = default;
};

struct AnniversaryRow
{
    bool on = false;
    QString year = QStringLiteral("2010");
    QString month = QStringLiteral("11");
    QString day = QStringLiteral("01");
    QString memo = QStringLiteral("今天是个重要的日子！");

    bool operator==(const AnniversaryRow&) const = default;
};

inline constexpr int ScheduleRowCount = 5;
inline constexpr int AnniversaryRowCount = 6;

// Everything the alarm panel's pages hold.
struct ReminderSettings
{
    StandardEventPage standard;
    TemporaryAlarms temporary;
    std::array<ScheduleRow, ScheduleRowCount> schedule{};
    std::array<AnniversaryRow, AnniversaryRowCount> anniversaries{};
    std::array<QString, SoundListCount> sounds{}; // the chosen file of each sound list

    bool operator==(const ReminderSettings&) const = default;
};

} // namespace qm
