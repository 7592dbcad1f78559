#include "reminders/alarm_engine.h"

#include "platform/clock.h"
#include "reminders/alarm_sounds.h"
#include "reminders/notice_request.h"
#include "reminders/notice_sink.h"
#include "reminders/reminder_settings.h"
#include "shell/common/text/gb_text.h"

#include <QRegularExpression>

namespace qm {

namespace {

constexpr int MinutesPerDay = 24 * 60;

int minuteOfDay(QTime time)
{
    return time.hour() * 60 + time.minute();
}

bool atHourAndMinute(const QString& hour, const QString& minute, QTime now)
{
    return textAsNumber(hour) == now.hour() && textAsNumber(minute) == now.minute();
}

QDateTime minuteOf(const QDateTime& now)
{
    const QTime t = now.time();
    return QDateTime(now.date(), QTime(t.hour(), t.minute()));
}

} // namespace

AlarmEngine::AlarmEngine(const Clock& clock, AlarmSounds& sounds, NoticeSink& notices)
    : m_clock(clock)
    , m_sounds(sounds)
    , m_notices(notices)
{
}

qint16 AlarmEngine::latch(int n) const
{
    return n >= 1 && n <= LatchCount ? m_latch[n] : 0;
}

QString AlarmEngine::clockText(QTime time)
{
    return time.toString(QStringLiteral("HH点mm分ss秒"));
}

std::optional<QTime> AlarmEngine::timeOfDay(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::optional<bool>
AlarmEngine::intervalDue(const QString& hour, const QString& minute, const QString& minutes, QTime now)
{
    const auto start = timeOfDay(hour + QLatin1Char(':') + minute);
    const qint64 spacing = textAsNumber(minutes);
    if (!start || spacing <= 0)
        return std::nullopt;
    return (minuteOfDay(now) - minuteOfDay(*start)) % spacing == 0;
}

std::optional<bool> AlarmEngine::onceDue(const QString& start, const QString& minutes, QTime now)
{
    const auto from = timeOfDay(start);
    if (!from)
        return std::nullopt;
    // Minutes on the clock since the start, across midnight: 23:50 to 00:20 is 30.
    const int passed = ((minuteOfDay(now) - minuteOfDay(*from)) % MinutesPerDay + MinutesPerDay) % MinutesPerDay;
    return passed == textAsNumber(minutes);
}

int AlarmEngine::nextFrame(int shown, int first, int last)
{
    // shown >= last, not shown + 1 > last: the largest frame number has no next one in an int.
    return shown < first || shown >= last ? first : shown + 1;
}

bool AlarmEngine::enabled(int alarm, const ReminderSettings& settings, const QDateTime& now) const
{
    switch (alarm) {
    case HourChime:
        return settings.standard.chimeOnHour;
    case HalfHourChime:
        return settings.standard.chimeOnHalfHour;
    case WeekAlarm:
        return settings.standard.weekDays[now.date().dayOfWeek() % 7];
    case IntervalAlarm:
        return settings.temporary.everyOn;
    case OnceAlarm:
        return settings.temporary.onceOn;
    case AtTimeAlarm:
        return settings.temporary.atOn;
    default:
        return false;
    }
}

bool AlarmEngine::due(int alarm, const ReminderSettings& settings, const QDateTime& now) const
{
    const QTime time = now.time();
    const TemporaryAlarms& temp = settings.temporary;
    switch (alarm) {
    case HourChime:
        return time.minute() == 0;
    case HalfHourChime:
        return time.minute() == 30;
    case WeekAlarm:
        return atHourAndMinute(settings.standard.weekHour, settings.standard.weekMinute, time);
    case IntervalAlarm:
        return intervalDue(temp.everyHour, temp.everyMinute, temp.everyMinutes, time).value_or(false);
    case OnceAlarm:
        return onceDue(temp.onceStart, temp.onceMinutes, time).value_or(false);
    case AtTimeAlarm:
        return atHourAndMinute(temp.atHour, temp.atMinute, time);
    default:
        return false;
    }
}

void AlarmEngine::notice(int slot, const QString& boxText, QDate today)
{
    m_notices.showNotice(NoticeRequest::dateLine(today), NoticeRequest::message(slot, boxText));
}

void AlarmEngine::fire(int alarm, const ReminderSettings& settings, const QDateTime& now, AlarmTick& out)
{
    out.fired << alarm;
    const HourStyle style = settings.standard.twelveHour() ? HourStyle::TwelveHour : HourStyle::TwentyFourHour;
    const TemporaryAlarms& temp = settings.temporary;
    const QString& temporarySound = settings.sounds[SoundTemporary];
    switch (alarm) {
    case HourChime:
    case HalfHourChime:
        m_sounds.ringHourChime(settings.sounds[SoundChime], style);
        break;
    case WeekAlarm:
        m_sounds.queueAlarmSound(SoundWeekAlarm, settings.sounds[SoundWeekAlarm]);
        notice(0, settings.standard.weekText, now.date());
        break;
    case IntervalAlarm:
        m_sounds.queueAlarmSound(SoundTemporary, temporarySound);
        notice(1, temp.everyText, now.date());
        break;
    case OnceAlarm:
        m_sounds.queueAlarmSound(SoundTemporary, temporarySound);
        notice(2, temp.onceText, now.date());
        out.untickOnce = true;
        break;
    case AtTimeAlarm:
        m_sounds.queueAlarmSound(SoundTemporary, temporarySound);
        notice(3, temp.atText, now.date());
        out.untickAt = true;
        break;
    default:
        break;
    }
}

AlarmTick AlarmEngine::tick(const ReminderSettings& settings)
{
    const QDateTime now = m_clock.now();
    AlarmTick out;
    // The clock text changes with the second: it is written once a second, not on every tick.
    const QTime second = QTime::fromMSecsSinceStartOfDay(now.time().msecsSinceStartOfDay() / 1000 * 1000);
    if (second != m_clockSecond) {
        m_clockSecond = second;
        m_clockText = clockText(second);
    }
    out.clockText = m_clockText;

    for (int alarm = HourChime; alarm <= AtTimeAlarm; ++alarm) {
        if (!enabled(alarm, settings, now))
            continue;
        qint16& count = m_latch[alarm];
        if (!due(alarm, settings, now)) {
            count = 0;
            continue;
        }
        if (alarm == IntervalAlarm) {
            const QDateTime minute = minuteOf(now);
            if (m_intervalMinute != minute)
                count = 0;
            m_intervalMinute = minute;
        }
        if (count < LatchLimit)
            ++count;
        if (count == 2)
            fire(alarm, settings, now, out);
    }

    m_firstFrame = nextFrame(m_firstFrame, 7, 14);
    m_secondFrame = nextFrame(m_secondFrame, 15, 19);
    out.firstFrame = m_firstFrame;
    out.secondFrame = m_secondFrame;
    return out;
}

} // namespace qm
