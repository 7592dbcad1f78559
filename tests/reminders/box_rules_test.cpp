/*
 * Checks the two rules for an input box from tables of cases: filtered() cuts typed or pasted text
 * down to what the box may hold, and check() corrects the text or reports an error when the box
 * loses focus. Both depend on the kind of box, and the day check also on the month box and the
 * year.
 */
#include "reminders/box_rules.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Kind = BoxRules::Kind;

TEST(BoxRules, FocusLossChecks)
{
    const QString time = QStringLiteral("请输入正确的时间！");
    const QString month = QStringLiteral("请输入正确的月份！");
    const QString day = QStringLiteral("请输入正确的日期！");
    const QString year = QStringLiteral("请输入正确的年份！");
    const QString memo = QStringLiteral("请输入纪念内容！");
    struct Case
    {
        Kind kind;
        const char* text;
        const char* monthBox;
        int year;
        const char* expected;
        QString error;
    };
    // An empty error means the text was accepted, perhaps corrected: hour 24 becomes "00", while
    // 25 is kept and reported. Days up to 31 are cut silently to the month's length, so 31 in
    // month 11 gives 30, and 29 in February stays in 2000 but gives 28 in 2100. Day 45 is always
    // reported, yet becomes 30 in April and stays 45 in March.
    const Case cases[] = {
        {Kind::MinuteCount, "", "", 2026, "1", {}},
        {Kind::MinuteCount, "0", "", 2026, "1", {}},
        {Kind::MinuteCount, "999", "", 2026, "999", {}},
        {Kind::Hour, "", "", 2026, "0", {}},
        {Kind::Hour, "7", "", 2026, "07", {}},
        {Kind::Hour, "24", "", 2026, "00", {}},
        {Kind::Hour, "25", "", 2026, "25", time},
        {Kind::Minute, "", "", 2026, "0", {}},
        {Kind::Minute, "59", "", 2026, "59", {}},
        {Kind::Minute, "60", "", 2026, "60", time},
        {Kind::Month, "", "", 2026, "01", {}},
        {Kind::Month, "7", "", 2026, "07", {}},
        {Kind::Month, "13", "", 2026, "13", month},
        {Kind::Day, "", "05", 2026, "01", {}},
        {Kind::Day, "9", "05", 2026, "09", {}},
        {Kind::Day, "45", "04", 2026, "30", day},
        {Kind::Day, "45", "03", 2026, "45", day},
        {Kind::Day, "31", "11", 2026, "30", {}},
        {Kind::Day, "30", "02", 2028, "29", {}},
        {Kind::Day, "29", "02", 2026, "28", {}},
        {Kind::Day, "29", "02", 2000, "29", {}},
        {Kind::Day, "29", "02", 2100, "28", {}},
        {Kind::Year, "1899", "", 2026, "1899", year},
        {Kind::Year, "", "", 2026, "", year},
        {Kind::Year, "1900", "", 2026, "1900", {}},
        {Kind::Year, "9999", "", 2026, "9999", {}},
        {Kind::Memo, "", "", 2026, "", memo},
        {Kind::Memo, " ", "", 2026, " ", {}},
        {Kind::Text, "", "", 2026, "", {}},
    };
    for (const Case& c : cases) {
        const BoxRules::Outcome o =
            BoxRules::check(c.kind, QString::fromUtf8(c.text), QLatin1String(c.monthBox), c.year);
        EXPECT_EQ(o.text, QString::fromUtf8(c.expected)) << int(c.kind) << " " << c.text;
        EXPECT_EQ(o.error, c.error) << int(c.kind) << " " << c.text;
    }
}

TEST(BoxRules, TypedAndPastedTextIsFiltered)
{
    struct Case
    {
        Kind kind;
        QString text;
        QString expected;
    };
    // Digits are picked out first and the length is cut afterwards, so "1a2b3" gives "12" and not
    // "1". Text and memo hold 24 characters, counted as code points: 23 letters and U+20000 fit
    // although they take 25 UTF-16 units, and the pair is never split.
    const Case cases[] = {
        {Kind::Hour, QStringLiteral("1a2b3"), QStringLiteral("12")},
        {Kind::Year, QStringLiteral(" 20-26x7"), QStringLiteral("2026")},
        {Kind::MinuteCount, QStringLiteral("１２3456"), QStringLiteral("345")}, // full-width digits dropped
        {Kind::Month, QString(), QString()},
        {Kind::Text,
         QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四五六"),
         QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二三四")},
        {Kind::Memo, QString(24, QLatin1Char('a')) + QString::fromUcs4(U"\U00020000"), QString(24, QLatin1Char('a'))},
        {Kind::Memo,
         QString(23, QLatin1Char('a')) + QString::fromUcs4(U"\U00020000b"),
         QString(23, QLatin1Char('a')) + QString::fromUcs4(U"\U00020000")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxRules::filtered(c.kind, c.text), c.expected) << c.text.toStdString();
}

} // namespace
} // namespace qm
