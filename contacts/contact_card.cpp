#include "contacts/contact_card.h"

#include "shell/common/dates/day_digits.h"
#include "shell/common/dates/lunar_date.h"
#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/data_group_ref.h"
#include "shell/common/storage/database/db_failure.h"
#include "shell/common/text/gb_text.h"

#include <QDate>
#include <QSqlRecord>

namespace qm::contacts {

namespace {

QString reminderText(const QString& code)
{
    return code == QLatin1String("1") ? QStringLiteral("提醒") : QStringLiteral("不提醒");
}

QString maritalText(const QString& code)
{
    if (code == QLatin1String("0"))
        return QStringLiteral("未知");
    if (code == QLatin1String("1"))
        return QStringLiteral("未婚");
    if (code == QLatin1String("2"))
        return QStringLiteral("已婚");
    return QStringLiteral("离异");
}

int sexPictureOf(const QString& code)
{
    if (code == QLatin1String("1"))
        return 4;
    if (code == QLatin1String("2"))
        return 5;
    return 6;
}

} // namespace

QString lunarBirthday(const QString& tsr, automation::Dispatch& calendar)
{
    const qint64 year = textAsNumber(QStringView(tsr).left(4));
    if (year <= 1900 || year > 2100)
        return {};
    const QDate date(
        int(year), int(textAsNumber(QStringView(tsr).mid(4, 2))), int(textAsNumber(QStringView(tsr).right(2))));
    if (!date.isValid())
        return {};
    return lunarYearMonthDay(calendar, date);
}

CardTexts cardOf(const QSqlRecord& row, const GroupRef& groups, automation::Dispatch& calendar)
{
    CardTexts card;
    const auto field = [&row](const char* name) { return row.value(QLatin1String(name)).toString(); };
    // Rows shown as stored, each only when its field is present.
    const std::pair<int, const char*> plain[] = {{0, "tname"},
                                                 {1, "tmobel"},
                                                 {2, "tqq"},
                                                 {3, "tmail"},
                                                 {4, "tcity"},
                                                 {6, "tminzhu"},
                                                 {11, "tdanwei"},
                                                 {12, "tinfo"}};
    for (const auto& [index, name] : plain)
        card.rows[index] = field(name);
    if (const QString group = field("tclass"); !group.isEmpty())
        card.rows[5] = groups.nameFor(group, QStringLiteral("未分组"));
    if (const QString tsr = field("tsr"); !tsr.isEmpty()) {
        card.rows[7] = dayLineOf(tsr);
        card.rows[8] = lunarBirthday(tsr, calendar);
    }
    if (const QString reminder = field("tsrtx"); !reminder.isEmpty())
        card.rows[9] = reminderText(reminder);
    if (const QString marital = field("tfunfo"); !marital.isEmpty())
        card.rows[10] = maritalText(marital);
    if (const QString sex = field("tsex"); !sex.isEmpty())
        card.sexPicture = sexPictureOf(sex);
    card.photo = field("tphoto");
    card.photoShown = rich_text::hasContent(card.photo);
    if (const QString date = field("tdate"); !date.isEmpty())
        card.updateCaption = QStringLiteral("*Update:") + dayHyphensOf(date);
    return card;
}

CardTexts readCard(const DataCycle& mainDb, qint64 id, automation::Dispatch& calendar, QString* failure)
{
    const DbRows rows = mainDb.findById(QStringLiteral("Tongxun"), id);
    if (!rows.ok()) {
        if (failure)
            *failure = dbFailureMessage(
                FailedAction::Read, FailedFile::MainDatabase, mainDb.path(), rows.error, rows.sqlError);
        return {};
    }
    if (rows.rows.isEmpty())
        return {};
    return cardOf(rows.rows.first(), GroupRef::load(mainDb, QStringLiteral("2")), calendar);
}

} // namespace qm::contacts
