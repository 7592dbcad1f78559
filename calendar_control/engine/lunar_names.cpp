// Texts for lunar years, months, days and animals, and the Western star sign of a day.
#include "calendar_control/engine/lunar_calendar.h"

namespace qm::selvane {

namespace {

// a mod n in 0..n-1, also for negative a.
int positiveMod(int a, int n)
{
    // The C++ remainder takes the sign of the dividend: -3 % 10 is -3, which the next line turns
    // into 7, a valid list index.
    const int r = a % n;
    return r < 0 ? r + n : r;
}

} // namespace

QString GanZhiYearName(int year)
{
    // For 2004 the stem index is 110 mod 10 = 0 (甲) and the branch index is 116 mod 12 = 8 (申).
    return HeavenlyStems().at(positiveMod(qint64{year} - 1894, 10)) +
           EarthlyBranches().at(positiveMod(qint64{year} - 1888, 12)) + QStringLiteral("年");
}

QString LunarMonthName(int month)
{
    const QStringList& numerals = ChineseNumerals();
    if (month >= 1 && month <= 10)
        return numerals.at(month - 1) + QStringLiteral("月");
    // The numerals stop at ten, so 11 and 12 are composed: 11 takes index 0 and gives 十一月.
    if (month == 11 || month == 12)
        return QStringLiteral("十") + numerals.at(month - 11) + QStringLiteral("月");
    return {};
}

QString LunarDayName(int day)
{
    const QStringList& numerals = ChineseNumerals();
    if (day >= 1 && day <= 10)
        return QStringLiteral("初") + numerals.at(day - 1);
    if (day >= 11 && day <= 19)
        return QStringLiteral("十") + numerals.at(day - 11);
    // 20 and 30 need their own cases, because the patterns around them would yield 十十 and 廿十.
    if (day == 20)
        return QStringLiteral("二十");
    if (day >= 21 && day <= 29)
        return QStringLiteral("廿") + numerals.at(day - 21);
    if (day == 30)
        return QStringLiteral("三十");
    return {};
}

QString ZodiacAnimalOf(int year)
{
    // 2024 gives 124 mod 12 = 4, which is 龙.
    return ZodiacAnimals().at(positiveMod(qint64{year} - 1900, 12));
}

QString StarSignOf(QDate date)
{
    if (!date.isValid())
        return {};
    // Zero padding makes text order equal calendar order, so the bounds can be compared as
    // strings.
    const QString key = QString::asprintf("%02d%02d", date.month(), date.day());
    for (const StarSignRange& sign : StarSigns()) {
        const bool wraps = sign.from > sign.to;
        // A wrapping range has its start after its end, so meeting either bound is enough: "0105"
        // is below "0119" and falls in 魔羯座.
        const bool inside = wraps ? (key >= sign.from || key <= sign.to) : (key >= sign.from && key <= sign.to);
        if (inside)
            return sign.name;
    }
    return {};
}

} // namespace qm::selvane
