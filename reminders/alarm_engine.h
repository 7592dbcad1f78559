#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

namespace qm {

class AlarmSounds;
class Clock;
class NoticeSink;
struct ReminderSettings;

// What one tick of the alarm panel's 100 ms timer leaves for the panel to show and do.
struct AlarmTick
{
    QString clockText; // "hh点mm分ss秒"
    int firstFrame = 0; // picture-list image of the first animation, 7-14
    int secondFrame = 0; // and of the second, 15-19
    QList<int> fired; // the alarms that fired, in the order they fired
    bool untickOnce = false; // the alarm after some minutes fired: untick its box
    bool untickAt = false; // the alarm at a time fired: untick its box
};

// The timed alarms of the alarm panel, tested on every tick against the pages as they stand:
//   1 on-the-hour chime       ticked, minute 0                      chime and spoken time
//   2 half-hour chime         ticked, minute 30                     chime and spoken time
//   3 weekly alarm            today's weekday ticked, at hh:mm      sound 3, notice 0
//   4 interval alarm          ticked, every N minutes from a start  sound 4, notice 1
//   5 alarm after N minutes   ticked, N minutes after the click     sound 4, notice 2, unticked
//   6 alarm at a time         ticked, at hh:mm                      sound 4, notice 3, unticked
// Each alarm has a latch counter: a tick that finds it ticked and due counts up, and the alarm
// fires when the count reaches exactly 2; a tick that finds it ticked and not due sets the count
// back to 0; while it is not ticked the count stays as it is. So an alarm fires once per due
// minute, on the second tick of that minute. The interval alarm also starts counting afresh in
// every new minute, so an interval that makes every minute due still rings once a minute.
// A test whose boxes cannot be read counts as not due.
class AlarmEngine
{
public:
    enum Alarm : int { HourChime = 1, HalfHourChime, WeekAlarm, IntervalAlarm, OnceAlarm, AtTimeAlarm };
    static constexpr int LatchCount = 10; // 7-10 are spare
    static constexpr qint16 LatchLimit = 32767;

    // All three must outlive the engine.
    AlarmEngine(const Clock& clock, AlarmSounds& sounds, NoticeSink& notices);

    AlarmTick tick(const ReminderSettings& settings);

    // Latch counter n (1-10); 0 for another n.
    qint16 latch(int n) const;

    // --- the rules, for the panel and for tests ---
    static QString clockText(QTime time);
    // A time of day written "h:mm" or "h:mm:ss" (one or two digits each); none otherwise.
    static std::optional<QTime> timeOfDay(const QString& text);
    // Whether `now` lies on the spacing of `minutes` minutes from the start "hour:minute", before
    // or after it on the clock; none when the start or the spacing cannot be read or the spacing
    // is not above 0.
    static std::optional<bool>
    intervalDue(const QString& hour, const QString& minute, const QString& minutes, QTime now);
    // Whether `minutes` minute boundaries have passed since `start`, counted on the clock across
    // midnight; none when `start` is no time of day.
    static std::optional<bool> onceDue(const QString& start, const QString& minutes, QTime now);
    // The next frame of an animation cycling first..last from the frame last shown.
    static int nextFrame(int shown, int first, int last);

private:
    bool enabled(int alarm, const ReminderSettings& settings, const QDateTime& now) const;
    bool due(int alarm, const ReminderSettings& settings, const QDateTime& now) const;
    void fire(int alarm, const ReminderSettings& settings, const QDateTime& now, AlarmTick& out);
    void notice(int slot, const QString& boxText, QDate today);

    const Clock& m_clock;
    AlarmSounds& m_sounds;
    NoticeSink& m_notices;
    std::array<qint16, LatchCount + 1> m_latch{}; // index 0 unused
    std::optional<QDateTime> m_intervalMinute; // the minute the interval latch last counted in
    int m_firstFrame = 0;
    int m_secondFrame = 0;
    QTime m_clockSecond; // the second the clock text was last written for
    QString m_clockText;
};

} // namespace qm
