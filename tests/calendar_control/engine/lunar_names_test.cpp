// Names of lunar years, months, days and animals, and the Western star sign.
#include "calendar_control/engine/lunar_calendar.h"
#include "tests/calendar_control/engine/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qm::selvane;

// The years are taken from both sides of 1900 and from different turns of the cycles. 1900 and
// 1984 are 84 = 7 * 12 years apart, so they share an animal, while their 干支 names differ because
// 84 is not a multiple of 60. For a year before a cycle's base the offset is negative, and C++ %
// keeps that sign, so 1893 only passes if the lookup wraps the remainder.
TEST(LunarNames, YearNamesAndAnimals)
{
    struct Case
    {
        int year;
        QString ganZhi, animal;
    };
    const Case cases[] = {
        {1900, "庚子年", "鼠"},
        {1984, "甲子年", "鼠"},
        {2000, "庚辰年", "龙"},
        {2003, "癸未年", "羊"},
        {2004, "甲申年", "猴"},
        {2100, "庚申年", "猴"},
        {1893, "癸巳年", "蛇"}, // before the bases of both cycles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(GanZhiYearName(c.year), c.ganZhi);
        EXPECT_EQ(ZodiacAnimalOf(c.year), c.animal);
    }
}

TEST(LunarNames, MonthNames)
{
    const QStringList expected =
        QStringLiteral("一月 二月 三月 四月 五月 六月 七月 八月 九月 十月 十一月 十二月").split(QLatin1Char(' '));
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(LunarMonthName(m), expected.at(m - 1)) << m;
    // An empty and a null QString compare equal, so these two checks accept either for a month
    // outside 1-12.
    EXPECT_EQ(LunarMonthName(0), QString());
    EXPECT_EQ(LunarMonthName(13), QString());
}

TEST(LunarNames, DayNames)
{
    // The pieces join into one literal before the split, so each of the first two needs its
    // trailing space. Without it 初十 and 十一 would fuse into one entry and shift all the later
    // names.
    const QStringList expected = QStringLiteral("初一 初二 初三 初四 初五 初六 初七 初八 初九 初十 "
                                                "十一 十二 十三 十四 十五 十六 十七 十八 十九 二十 "
                                                "廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 三十")
                                     .split(QLatin1Char(' '));
    for (int d = 1; d <= 30; ++d) {
        EXPECT_EQ(LunarDayName(d), expected.at(d - 1)) << d;
        EXPECT_FALSE(LunarDayName(d).contains(QStringLiteral("日"))) << d;
    }
    EXPECT_EQ(LunarDayName(0), QString());
    EXPECT_EQ(LunarDayName(31), QString());
}

TEST(LunarNames, StarSignBoundaries)
{
    struct Case
    {
        QDate date;
        QString sign;
    };
    // Most rows come in pairs, the last day of one sign and the first day of the next, to catch a
    // boundary that is off by one. 魔羯座 is followed across New Year, from December 22 to January
    // 19.
    const Case cases[] = {
        {{2004, 3, 20}, "双鱼座"},
        {{2004, 3, 21}, "白羊座"},
        {{2004, 4, 20}, "白羊座"},
        {{2004, 4, 21}, "金牛座"},
        {{2004, 6, 21}, "双子座"},
        {{2004, 6, 22}, "巨蟹座"},
        {{2004, 8, 23}, "处女座"},
        {{2004, 10, 23}, "天蝎座"},
        {{2004, 12, 21}, "射手座"},
        {{2004, 12, 22}, "魔羯座"},
        {{2005, 1, 1}, "魔羯座"},
        {{2005, 1, 19}, "魔羯座"},
        {{2005, 1, 20}, "水瓶座"},
        {{2005, 2, 18}, "水瓶座"},
        {{2004, 2, 29}, "双鱼座"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StarSignOf(c.date), c.sign) << c.date.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(StarSignOf(QDate()), QString());
}

// Every day of a leap year gets exactly one sign, and each sign covers one unbroken stretch.
TEST(LunarNames, StarSignsCoverTheYearWithoutGaps)
{
    QStringList seen;
    QString previous;
    for (QDate d(2004, 1, 1); d.year() == 2004; d = d.addDays(1)) {
        const QString sign = StarSignOf(d);
        ASSERT_FALSE(sign.isEmpty()) << d.toString(Qt::ISODate).toStdString();
        // A new sign is recorded once. Any other day must continue the previous sign or return to
        // the year's first one in December: 魔羯座 opens the list on January 1 and comes back on
        // December 22. A sign that reappears at another time breaks the assertion.
        if (sign != previous && !seen.contains(sign))
            seen.append(sign);
        else
            ASSERT_TRUE(sign == previous || (sign == seen.first() && d.month() == 12))
                << d.toString(Qt::ISODate).toStdString();
        previous = sign;
    }
    EXPECT_EQ(seen.size(), 12);
}
