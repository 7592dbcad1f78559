#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

namespace qm {

class AppPaths;
class DataCycle;
struct SetRec;

namespace automation {
class Dispatch;
}

// What the home page shows of today, of the month and of the user's profile, worked out
// without widgets.
namespace home_texts {

// The five date labels beside the clock.
struct DateLabels
{
    QString gregorian; // "2010年11月1日"
    QString lunar; // year, month and day names of the calendar control: "庚寅年十一月廿五"
    QString weekday; // "星期一"
    QString animal; // "生肖[虎]"
    QString constellation; // "星座[天蝎座]"
};

// "2010年11月1日": the numbers without leading zeros. The page compares it with its label to
// notice a new day.
QString gregorianDate(QDate date);

// The labels for `date`; the lunar texts, the animal and the star sign come from the calendar
// control's methods. A method that fails gives an empty text in its place.
DateLabels dateLabels(automation::Dispatch& calendar, QDate date);

// The captions of the month's two solar terms: "11月07日 立冬", "11月22日 小雪".
std::pair<QString, QString> solarTermCaptions(int year, int month);

// The month a term caption stands for (its leading number): the page reads the month shown from
// its first term's caption.
int captionMonth(const QString& caption);

// "十一月山茶花开".
QString flowerLine(int month, const QString& flower);

// The verse in two halves, every character kept: an odd number of characters gives the first
// half the middle character.
std::pair<QString, QString> splitVerse(const QString& verse);

struct MonthFlower
{
    QString flower;
    QString verse;
};

// The row of table `Huakai` whose `hmonth`, read as a number, is `month`; nothing when the
// database, the table or the row is missing.
std::optional<MonthFlower> readMonthFlower(const DataCycle& mainDb, int month);

// The home page's pictures from the profile record.
struct Avatar
{
    QString file; // the avatar file to show; empty: the default avatar (GImgLst 22)
    int sexPicture = 1; // GImgLst 1, 2 or 3
};
inline constexpr int DefaultAvatarPicture = 22;

// The avatar file named by the first 40 characters of `sText100` (blanks trimmed) when it is an
// ordinary, visible file in "Skins/Gravatar"; the sex picture nVal + 1, or 1 when nVal is not
// 0, 1 or 2.
Avatar avatarOf(const SetRec& profile, const AppPaths& paths);

} // namespace home_texts
} // namespace qm
