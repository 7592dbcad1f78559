#include "diary/viewer_texts.h"

#include "shell/common/dates/day_digits.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/database/data_group_ref.h"

namespace qm {

namespace {

QString field(const QSqlRecord& row, const char* name)
{
    return row.value(QLatin1String(name)).toString();
}

QString categoryLabel(const QString& classField, const GroupRef& groups)
{
    const QString none = QStringLiteral("|分类：未分类");
    if (classField.isEmpty())
        return none;
    const qint64 id = GroupRef::idOf(classField);
    for (const GroupRef::Group& group : groups.groups()) {
        if (id > 0 && group.id == id)
            return QStringLiteral("|分类：") + group.name;
    }
    return none;
}

} // namespace

ViewerTexts articleViewerTexts(const QSqlRecord& row, const GroupRef& groups)
{
    ViewerTexts t;
    const QString title = field(row, "wtitle");
    t.labels[0] = title.isEmpty() ? QStringLiteral("未获取到文章标题") : title;
    const QString author = field(row, "wzuozhe");
    t.labels[1] = QStringLiteral("|作者：") + (author.isEmpty() ? QStringLiteral("佚名") : author);
    t.labels[2] = categoryLabel(field(row, "wclass"), groups);
    const QString time = field(row, "wtime");
    t.labels[3] =
        QStringLiteral("|日期：") + (time.isEmpty() ? QStringLiteral("0000-00-00") : dayHyphensOf(time.left(8)));
    t.rtf = field(row, "wtext");
    return t;
}

ViewerTexts diaryViewerTexts(const QSqlRecord& row, const std::function<QString(QDate)>& lunarDate)
{
    ViewerTexts t;
    const QString date = field(row, "ddate");
    t.labels[0] = dayLineOf(date);
    t.labels[3] = QStringLiteral("|日期：") + dayHyphensOf(date);
    const QDate day = dateOfDigits(date);
    if (day.isValid())
        t.labels[1] = lunarDate(day) + QLatin1Char('|');
    const QString weather = field(row, "dtianqi");
    t.labels[2] = QStringLiteral("  |天气：") + (weather.isEmpty() ? QStringLiteral("未知") : weather);
    const QString stored = field(row, "dtext");
    if (!stored.isEmpty())
        t.rtf = mdScramble(stored, 1).value_or(QString());
    return t;
}

} // namespace qm
