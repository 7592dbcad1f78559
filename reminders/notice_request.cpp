#include "reminders/notice_request.h"

#include "shell/common/dates/week_name.h"

namespace qm {

QString NoticeRequest::dateLine(QDate date)
{
    return QStringLiteral("%1月%2日 ").arg(date.month()).arg(date.day()) + mdWeekName(date.dayOfWeek() % 7 + 1);
}

QString NoticeRequest::defaultMessage(int slot)
{
    switch (slot) {
    case 0:
        return QStringLiteral("好好上班，天天回家！");
    case 1:
        return QStringLiteral("保护视力，注意健康！");
    case 2:
    case 3:
        return QStringLiteral("您设定的时间到了！");
    default:
        return {};
    }
}

QString NoticeRequest::message(int slot, const QString& boxText)
{
    return boxText.isEmpty() ? defaultMessage(slot) : boxText;
}

} // namespace qm
