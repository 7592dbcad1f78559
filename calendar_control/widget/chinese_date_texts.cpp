/*
 * Turns a date into the Chinese calendar texts that the control's methods return. Each call lets
 * chooseDate settle on a day; the lunar texts then convert it through lunarOf and format fields of
 * the result, while constellation works on the solar day directly. A failed conversion comes back
 * as std::nullopt, and nothing is kept between calls.
 */
#include "calendar_control/widget/chinese_date_texts.h"

#include "calendar_control/engine/lunar_calendar.h"

namespace qm::selvane::ChineseDateTexts {

namespace {

std::optional<LunarDate> lunarOf(const QDateTime& theDate, const QDateTime& value)
{
    return SolarToLunarDate(chooseDate(theDate, value));
}

} // namespace

// The replacement date is returned unchecked, so the lunar conversion can still fail on it. For
// 2101-01-01 with 2024-05-01 selected, the result is 2024-05-01.
QDate chooseDate(const QDateTime& theDate, const QDateTime& value)
{
    // Calendar days are compared, so any time of day on 2100-12-31 still counts as in range.
    const QDate day = theDate.date();
    if (day.isValid() && day >= QDate(1901, 1, 1) && day <= QDate(2100, 12, 31))
        return day;
    return value.date();
}

std::optional<QString> chineseYear(const QDateTime& theDate, const QDateTime& value)
{
    const auto lunar = lunarOf(theDate, value);
    if (!lunar)
        return std::nullopt;
    // The leap mark is part of the year text, so chineseDate shows it between the year and the
    // month.
    return GanZhiYearName(lunar->year) + (lunar->leap ? QStringLiteral("(闰)") : QString());
}

std::optional<QString> chineseMonth(const QDateTime& theDate, const QDateTime& value)
{
    const auto lunar = lunarOf(theDate, value);
    if (!lunar)
        return std::nullopt;
    return LunarMonthName(lunar->month);
}

std::optional<QString> chineseDay(const QDateTime& theDate, const QDateTime& value)
{
    const auto lunar = lunarOf(theDate, value);
    if (!lunar)
        return std::nullopt;
    return LunarDayName(lunar->day);
}

std::optional<QString> chineseDate(const QDateTime& theDate, const QDateTime& value)
{
    const auto year = chineseYear(theDate, value);
    const auto month = chineseMonth(theDate, value);
    const auto day = chineseDay(theDate, value);
    if (!year || !month || !day)
        return std::nullopt;
    return QStringLiteral("农历") + *year + *month + *day;
}

std::optional<QString> chineseAnimal(const QDateTime& theDate, const QDateTime& value)
{
    const auto lunar = lunarOf(theDate, value);
    if (!lunar)
        return std::nullopt;
    return ZodiacAnimalOf(lunar->year);
}

QString constellation(const QDateTime& theDate, const QDateTime& value)
{
    return StarSignOf(chooseDate(theDate, value));
}

} // namespace qm::selvane::ChineseDateTexts
