/*
 * Checks how settings, stored dates and a given day become the printed reminder lines. Each test
 * starts from allOff, switches on the categories it needs, fills an EventSources by hand and
 * passes both to EventListBuilder::build with a fixed date, so no clock or database takes part.
 * The result is judged by text, colour, row and the number of the first sound. Categories print as
 * birthdays, anniversaries, festivals and schedule, and the expected rows depend on that order.
 */
#include "reminders/event_list.h"
#include "reminders/reminder_settings.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The colour tells how near the day is: purple for today, blue for tomorrow, black for later.
constexpr QRgb Purple = 0xffb400b4;
constexpr QRgb Blue = 0xff0000ff;
constexpr QRgb Black = 0xff000000;

// Switches off the personal rows only. The birthday and festival switches and their options keep
// their defaults, so a test that depends on them sets them itself.
ReminderSettings allOff()
{
    ReminderSettings s;
    for (auto& row : s.schedule)
        row.on = false;
    for (auto& row : s.anniversaries)
        row.on = false;
    return s;
}

// The last argument is the contact's own reminder flag: "1" lists the birthday, "0" keeps it out
// even when the date is in the window.
ContactBirthday contact(const char* name, const char* tsr, const char* tsrtx = "1")
{
    return {QString::fromUtf8(name), QString::fromLatin1(tsr), QString::fromLatin1(tsrtx)};
}

TEST(EventListTest, CategoriesPrintInOrderWithColoursSeparatorsAndTheFirstSound)
{
    // Friday 8 May 2026.
    ReminderSettings s = allOff();
    s.standard.birthdayOn = true;
    s.standard.selectOption(4); // five days ahead
    s.standard.festivalOn = true;
    s.standard.selectOption(6); // three days ahead
    // 13 May is five days ahead and is listed; 14 May in the next row is six days ahead and is
    // not.
    s.anniversaries[0] = {
        true, QStringLiteral("2001"), QStringLiteral("5"), QStringLiteral("13"), QStringLiteral("结婚")};
    s.anniversaries[1] = {
        true, QStringLiteral("2001"), QStringLiteral("5"), QStringLiteral("14"), QStringLiteral("太远")};
    // 9 May is tomorrow, so nothing but the switch keeps this row out.
    s.anniversaries[2] = {
        false, QStringLiteral("2001"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("未开")};
    s.schedule[3] = {true, QStringLiteral("05"), QStringLiteral("08"), QStringLiteral("交报告")};

    EventSources src;
    // Month and day are the fifth to eighth characters, here 0509, which is tomorrow.
    src.profileFlag = QStringLiteral("199005090000");
    // Two of these print: 张三 for today and 李四 for the fourth day ahead. The rest are dropped for a
    // "0" flag, an empty date, seven digits, letters in the date, and a 30 February.
    src.contacts = {
        contact("张三", "19800508"),
        contact("王五", "19900510", "0"),
        contact("赵六", ""),
        contact("短", "1990051"),
        contact("字母", "1990AB10"),
        contact("二月三十", "19900230"),
        contact("李四", "19850512"),
    };
    // The first row's day passed a week ago. The second is of kind 3, month 05 and Sunday 02: the
    // Sundays of May 2026 start on the 3rd, so it falls on the 10th.
    src.festivals = {{QStringLiteral("0501"), QStringLiteral("1"), QStringLiteral("劳动节")},
                     {QStringLiteral("0502"), QStringLiteral("3"), QStringLiteral("母亲节")}};

    const EventList list = EventListBuilder::build(QDate(2026, 5, 8), s, src);
    // One blank row parts the categories, which gives rows 0 to 2, then 4, 6 and 8. Anniversary
    // and schedule lines repeat the month as it was typed, so "5" prints as 5月 and "05" as 05月.
    const QList<EventLine> expected{
        {QStringLiteral("05月09日 星期六 您的生日[明天]"), Blue, 0},
        {QStringLiteral("05月08日 星期五 张三 生日[今天]"), Purple, 1},
        {QStringLiteral("05月12日 星期二 李四 生日"), Black, 2},
        {QStringLiteral("5月13日 星期三 结婚 纪念日"), Black, 4},
        {QStringLiteral("05月10日 星期日 母亲节"), Black, 6},
        {QStringLiteral("05月08日 星期五 交报告 [今天]"), Purple, 8},
    };
    EXPECT_EQ(list.lines, expected);
    EXPECT_EQ(list.firstSound, 1);
    // Row 2 starts at y = 4 + 2 * 16 = 36.
    EXPECT_EQ(list.lines[2].position(), QPoint(4, 36));
}

// Anniversaries join the bracketed word straight to the text, as birthdays do, while festivals and
// schedule rows put a space before it.
TEST(EventListTest, SuffixesDifferByCategory)
{
    ReminderSettings s = allOff();
    s.standard.festivalOn = true;
    // The year is left empty: the line needs month and day only.
    s.anniversaries[5] = {true, {}, QStringLiteral("05"), QStringLiteral("09"), QStringLiteral("相识")};
    s.schedule[0] = {true, QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("开会")};
    EventSources src;
    src.festivals = {{QStringLiteral("0509"), QStringLiteral("1"), QStringLiteral("某节")}};
    const EventList list = EventListBuilder::build(QDate(2026, 5, 8), s, src);
    QStringList texts;
    for (const EventLine& line : list.lines)
        texts << line.text;
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("05月09日 星期六 相识 纪念日[明天]"),
                           QStringLiteral("05月09日 星期六 某节 [明天]"),
                           QStringLiteral("5月9日 星期六 开会 [明天]")}));
    EXPECT_EQ(list.firstSound, 6);
}

// The sound number belongs to the first category that printed: 1 birthday, 6 anniversary, 2
// festival, 5 schedule, and 0 when the list is empty. A category without lines takes neither a row
// nor a separator, so schedule alone starts at row 0.
TEST(EventListTest, SoundAndSeparatorsFollowTheCategoriesThatPrinted)
{
    struct Case
    {
        bool birthday, anniversary, festival, schedule;
        int firstSound;
        QList<int> rows;
    };
    const Case cases[] = {
        {false, false, false, false, 0, {}},
        {false, false, false, true, 5, {0}},
        {false, false, true, true, 2, {0, 2}},
        {true, false, true, false, 1, {0, 2}},
        {false, true, false, true, 6, {0, 2}},
        {true, true, true, true, 1, {0, 2, 4, 6}},
    };
    for (const Case& c : cases) {
        // Birthdays and festivals are on in each case and are silenced by giving them no source;
        // the other two are silenced by their row's switch.
        ReminderSettings s = allOff();
        s.standard.birthdayOn = true;
        s.standard.festivalOn = true;
        s.anniversaries[0] = {c.anniversary, {}, QStringLiteral("05"), QStringLiteral("10"), QStringLiteral("纪")};
        s.schedule[0] = {c.schedule, QStringLiteral("05"), QStringLiteral("10"), QStringLiteral("事")};
        EventSources src;
        if (c.birthday)
            src.contacts = {contact("甲", "20000509")};
        if (c.festival)
            src.festivals = {{QStringLiteral("0509"), QStringLiteral("1"), QStringLiteral("节")}};
        const EventList list = EventListBuilder::build(QDate(2026, 5, 8), s, src);
        QList<int> rows;
        for (const EventLine& line : list.lines)
            rows << line.row;
        EXPECT_EQ(rows, c.rows) << c.firstSound;
        EXPECT_EQ(list.firstSound, c.firstSound);
    }
}

// Today is part of each window and so is its last day: option 3 lists offsets 0 to 3, four days in
// all. Yesterday's birthday is next due in a year and stays out.
TEST(EventListTest, LeadTimeOptionsBoundTheBirthdayWindow)
{
    // Option -> the offsets (from -1 to 6 days) that are listed.
    const std::pair<int, QList<int>> cases[] = {{2, {0, 1}}, {3, {0, 1, 2, 3}}, {4, {0, 1, 2, 3, 4, 5}}};
    const QDate today(2026, 6, 10);
    for (const auto& [option, listed] : cases) {
        ReminderSettings s = allOff();
        s.standard.birthdayOn = true;
        s.standard.selectOption(option);
        EventSources src;
        // Each contact is named after its offset, so the printed name tells which days were
        // listed.
        for (int k = -1; k <= 6; ++k)
            src.contacts << ContactBirthday{
                QString::number(k), today.addDays(k).toString(QStringLiteral("yyyyMMdd")), QStringLiteral("1")};
        QList<int> offsets;
        // Split at spaces, a line such as "06月11日 星期四 1 生日[明天]" has the name as its part number 2,
        // counted from 0.
        for (const EventLine& line : EventListBuilder::build(today, s, src).lines)
            offsets << line.text.section(QLatin1Char(' '), 2, 2).toInt();
        EXPECT_EQ(offsets, listed) << option;
    }
}

TEST(EventListTest, WindowCrossesTheYearsEndForEveryCategory)
{
    // Tuesday 29 December 2026, every window five days: to Sunday 3 January 2027.
    ReminderSettings s = allOff();
    s.standard.birthdayOn = true;
    s.standard.selectOption(4);
    s.standard.festivalOn = true;
    s.standard.selectOption(7);
    s.anniversaries[0] = {true, {}, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("初识")};
    s.schedule[0] = {true, QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("返程")};
    // 4 January is six days ahead, one past the window.
    s.schedule[1] = {true, QStringLiteral("01"), QStringLiteral("04"), QStringLiteral("太远")};
    EventSources src;
    src.profileFlag = QStringLiteral("198801010000");
    src.contacts = {contact("一月", "19900102"), contact("年底", "19901230")};
    // 1 January must be sought in the next year, while 25 December is four days past and its next
    // date lies far outside the window.
    src.festivals = {{QStringLiteral("0101"), QStringLiteral("1"), QStringLiteral("元旦")},
                     {QStringLiteral("1225"), QStringLiteral("1"), QStringLiteral("圣诞节")}};

    QStringList texts;
    for (const EventLine& line : EventListBuilder::build(QDate(2026, 12, 29), s, src).lines)
        texts << line.text;
    // Contacts are ordered by how soon they come, not by month and day: 30 December stands before
    // 2 January although 0102 is the smaller number.
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("01月01日 星期五 您的生日"),
                           QStringLiteral("12月30日 星期三 年底 生日[明天]"),
                           QStringLiteral("01月02日 星期六 一月 生日"),
                           QStringLiteral("1月2日 星期六 初识 纪念日"),
                           QStringLiteral("01月01日 星期五 元旦"),
                           QStringLiteral("01月03日 星期日 返程")}));
}

TEST(EventListTest, UnreadableBirthDatesGiveNoLine)
{
    ReminderSettings s = allOff();
    s.standard.birthdayOn = true;
    s.standard.selectOption(4);
    // The unreadable profiles are tried on 1 January, so a reading that fell back to that day
    // would show up as a line.
    const struct
    {
        QDate today;
        QString profile;
        int lines;
    } cases[] = {
        {QDate(2028, 2, 28), QStringLiteral("200002290000"), 1}, // leap year
        {QDate(2027, 2, 27), QStringLiteral("200002290000"), 0}, // common year
        {QDate(2026, 1, 1), QStringLiteral("000000000000"), 0},
        {QDate(2026, 1, 1), QString(), 0}, // record never written
        {QDate(2026, 1, 1), QStringLiteral("2000010"), 0},
        {QDate(2026, 1, 1), QStringLiteral("20000a010000"), 0},
    };
    for (const auto& c : cases) {
        EventSources src;
        src.profileFlag = c.profile;
        EXPECT_EQ(EventListBuilder::build(c.today, s, src).lines.size(), c.lines) << c.profile.toStdString();
    }
}

TEST(EventListTest, DateLineShowsTodayAndItsLunarDate)
{
    // The day is padded to two digits, and the lunar text goes between the brackets unchanged.
    EXPECT_EQ(EventListBuilder::dateLine(QDate(2010, 11, 1), QStringLiteral("农历庚寅年九月廿五")),
              QStringLiteral("2010年11月01日[农历庚寅年九月廿五]"));
}

} // namespace
} // namespace qm
