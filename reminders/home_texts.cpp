/*
 * Builds the texts and picture choices for a day: date labels, solar-term captions, a flower line,
 * a split verse and the profile's avatar. The functions keep no state between calls; calendar data
 * comes from the dispatch object or the lunar engine, flowers from the database and the avatar
 * from a profile record plus a file check. Missing data comes back as an empty text or an empty
 * optional.
 */
#include "reminders/home_texts.h"

#include "calendar_control/engine/lunar_calendar.h"
#include "platform/automation.h"
#include "shell/common/app_paths.h"
#include "shell/common/dates/lunar_date.h"
#include "shell/common/dates/week_name.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/records/set_rec.h"
#include "shell/common/text/gb_text.h"

#include <QFileInfo>
#include <QStringList>

namespace qm::home_texts {

namespace {

QString termCaption(int year, int n)
{
    // Terms are numbered from 1, while the name list starts at 0.
    const QDate date = selvane::SolarTermDate(year, n);
    if (!date.isValid())
        return {};
    return date.toString(QStringLiteral("MM月dd日 ")) + selvane::SolarTermNames().value(n - 1);
}

} // namespace

QString gregorianDate(QDate date)
{
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

DateLabels dateLabels(automation::Dispatch& calendar, QDate date)
{
    namespace ids = automation::selvane1;
    DateLabels labels;
    labels.gregorian = gregorianDate(date);
    labels.lunar = lunarYearMonthDay(calendar, date);
    // Qt counts Monday 1 to Sunday 7; this turns Sunday into 1, Monday into 2 and Saturday into 7.
    labels.weekday = mdWeekName(date.dayOfWeek() % 7 + 1);
    labels.animal = QStringLiteral("生肖[") + calendarText(calendar, ids::GetChineseAnimal, date) + QLatin1Char(']');
    labels.constellation =
        QStringLiteral("星座[") + calendarText(calendar, ids::GetConstellation, date) + QLatin1Char(']');
    return labels;
}

std::pair<QString, QString> solarTermCaptions(int year, int month)
{
    // A month outside 1-12 has no terms (and 2 * month would not fit an int for the largest).
    if (month < 1 || month > 12)
        return {};
    // Two terms belong to each month: month 3 gives terms 5 and 6.
    return {termCaption(year, 2 * month - 1), termCaption(year, 2 * month)};
}

int captionMonth(const QString& caption)
{
    return static_cast<int>(textAsNumber(caption));
}

// A month outside 1-12 finds no name, so the line then starts with "月".
QString flowerLine(int month, const QString& flower)
{
    static const QStringList names = {QStringLiteral("一"),
                                      QStringLiteral("二"),
                                      QStringLiteral("三"),
                                      QStringLiteral("四"),
                                      QStringLiteral("五"),
                                      QStringLiteral("六"),
                                      QStringLiteral("七"),
                                      QStringLiteral("八"),
                                      QStringLiteral("九"),
                                      QStringLiteral("十"),
                                      QStringLiteral("十一"),
                                      QStringLiteral("十二")};
    // The index in a wider type: month - 1 does not fit an int for the smallest month.
    return names.value(qsizetype(month) - 1) + QStringLiteral("月") + flower + QStringLiteral("开");
}

std::pair<QString, QString> splitVerse(const QString& verse)
{
    // Rounds up, so the first part takes the odd character: 7 split into 4 and 3.
    const qsizetype first = (verse.size() + 1) / 2;
    return {verse.left(first), verse.mid(first)};
}

// The first matching row wins; a failed query and a month without a row give the same empty
// result.
std::optional<MonthFlower> readMonthFlower(const DataCycle& mainDb, int month)
{
    // hmonth is text ("1", "01", ...): every row is read and matched by its numeric value.
    const DbRows rows = mainDb.query(QStringLiteral("SELECT hmonth, hflower, hyuyi FROM Huakai"));
    if (!rows.ok())
        return std::nullopt;
    for (const QSqlRecord& row : rows.rows) {
        if (textAsNumber(row.value(QStringLiteral("hmonth")).toString()) == month)
            return MonthFlower{row.value(QStringLiteral("hflower")).toString(),
                               row.value(QStringLiteral("hyuyi")).toString()};
    }
    return std::nullopt;
}

Avatar avatarOf(const SetRec& profile, const AppPaths& paths)
{
    Avatar avatar;
    // Values 0, 1 and 2 give pictures 1, 2 and 3; others fall back to 1. It is set before the file
    // checks, so each return below carries a picture number.
    avatar.sexPicture = profile.nVal >= 0 && profile.nVal <= 2 ? profile.nVal + 1 : 1;
    // The cut to 40 characters comes before the trim, so leading blanks use up part of the 40.
    const QString name = blankTrimmed(QStringView(profile.sText100).left(40));
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return avatar;
    const QFileInfo file(paths.file(QStringLiteral("Skins/Gravatar/") + name));
    // A missing or hidden file leaves the path empty.
    if (file.isFile() && !file.isHidden())
        avatar.file = file.filePath();
    return avatar;
}

} // namespace qm::home_texts
