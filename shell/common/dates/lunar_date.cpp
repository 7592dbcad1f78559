#include "shell/common/dates/lunar_date.h"

namespace qm {

QString calendarText(automation::Dispatch& calendar, automation::DispId method, QDate date)
{
    const automation::InvokeResult r = calendar.invoke(method, automation::InvokeKind::Method, {QVariant(date)});
    return r.ok() ? r.value.toString() : QString();
}

QString chineseDate(automation::Dispatch& calendar, QDate date)
{
    return calendarText(calendar, automation::selvane1::GetChineseDate, date);
}

QString lunarYearMonthDay(automation::Dispatch& calendar, QDate date)
{
    namespace ids = automation::selvane1;
    return calendarText(calendar, ids::GetChineseYear, date) + calendarText(calendar, ids::GetChineseMonth, date) +
           calendarText(calendar, ids::GetChineseDay, date);
}

} // namespace qm
