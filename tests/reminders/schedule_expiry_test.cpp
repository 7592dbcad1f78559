#include "reminders/reminder_pages.h"
#include "reminders/reminder_records.h"
#include "shell/common/storage/records/set_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm {
namespace {

// A row saved on `savedOn` and loaded on `loadedOn`.
struct ExpiryCase
{
    const char* what;
    QDate savedOn;
    const char* month;
    const char* day;
    QDate loadedOn;
    bool passed;
};

TEST(ScheduleExpiry, RowPassesOnlyOnceItsOwnDateHasPassed)
{
    const ExpiryCase cases[] = {
        {"yesterday", {2026, 3, 1}, "03", "09", {2026, 3, 10}, true},
        {"today", {2026, 3, 1}, "03", "10", {2026, 3, 10}, false},
        {"later this year", {2026, 2, 10}, "12", "20", {2026, 2, 10}, false},
        {"later this year, a year later", {2026, 2, 10}, "12", "20", {2027, 1, 10}, true},
        {"early next year, before it", {2026, 12, 17}, "01", "05", {2026, 12, 31}, false},
        {"early next year, after it", {2026, 12, 17}, "01", "05", {2027, 1, 6}, true},
        {"long past", {2026, 1, 2}, "01", "03", {2026, 9, 1}, true},
        {"29 Feb, next leap year ahead", {2027, 3, 1}, "02", "29", {2027, 12, 1}, false},
        {"29 Feb, next leap year past", {2027, 3, 1}, "02", "29", {2028, 3, 1}, true},
        {"month 13", {2026, 1, 1}, "13", "01", {2027, 6, 1}, false},
        {"31 April", {2026, 1, 1}, "04", "31", {2026, 6, 1}, false},
        {"empty boxes", {2026, 1, 1}, "", "", {2026, 6, 1}, false},
    };
    for (const ExpiryCase& c : cases) {
        ScheduleRecord row;
        row.on = true;
        row.month = QLatin1String(c.month);
        row.day = QLatin1String(c.day);
        row.dueYear = scheduleDueYear(row.month, row.day, c.savedOn);
        EXPECT_EQ(scheduleRowPassed(row, c.loadedOn), c.passed) << c.what;
    }
}

TEST(ScheduleExpiry, RowWithoutDueYearLooksBackUpTo99DaysThisYear)
{
    const QDate today(2026, 6, 30);
    struct Case
    {
        QDate date;
        bool passed;
    };
    const Case cases[] = {{today.addDays(-1), true},
                          {today, false},
                          {today.addDays(-99), true},
                          {today.addDays(-100), false},
                          {{2026, 12, 1}, false}, // later this year: not yet
                          {{2026, 2, 29}, false}};
    for (const Case& c : cases) {
        ScheduleRecord row;
        row.on = true;
        row.month = c.date.isValid() ? c.date.toString(QStringLiteral("MM")) : QStringLiteral("02");
        row.day = c.date.isValid() ? c.date.toString(QStringLiteral("dd")) : QStringLiteral("29");
        EXPECT_EQ(scheduleRowPassed(row, today), c.passed) << c.date.toString().toStdString();
    }
}

class ExpiryPageTest : public testing::Test
{
protected:
    void saveRow(int k, bool on, const QString& month, const QString& day, const QString& text, QDate savedOn)
    {
        ReminderSettings s;
        for (ScheduleRow& row : s.schedule)
            row.on = false;
        s.schedule[k] = {on, month, day, text};
        ASSERT_TRUE(ReminderPages::save(file, 1, s, savedOn).ok());
    }
    ReminderSettings load(QDate today)
    {
        ReminderSettings s;
        EXPECT_TRUE(ReminderPages::load(file, 1, s, {}, today).ok());
        return s;
    }

    QTemporaryDir dir;
    SetFile file{dir.filePath(QStringLiteral("msado32.qrs"))};
};

TEST_F(ExpiryPageTest, PassedRowIsUntickedMarkedAndWrittenBack)
{
    saveRow(2, true, QStringLiteral("03"), QStringLiteral("05"), QStringLiteral("您有重要的事情！"), {2026, 3, 1});
    const SetRec before = file.read(recScheduleRow(3));
    const ReminderSettings s = load({2026, 3, 6});
    EXPECT_FALSE(s.schedule[2].on);
    EXPECT_EQ(s.schedule[2].text, QStringLiteral("您有重要的事情！(已过期)"));
    const SetRec after = file.read(recScheduleRow(3));
    EXPECT_EQ(after.nVal, 0);
    EXPECT_EQ(after.sText100.trimmed(), QStringLiteral("您有重要的事情！(已过期)"));
    EXPECT_EQ(after.sFlag, before.sFlag);
    EXPECT_EQ(after.nNo, before.nNo);
    // An unticked row never expires again.
    load({2026, 3, 7});
    EXPECT_EQ(file.read(recScheduleRow(3)), after);
}

TEST_F(ExpiryPageTest, LongTextKeepsTheWholeMarkerButShowsItsFirst24Characters)
{
    const QString text = QStringLiteral("一二三四五六七八九十一二三四五六七八九十一二");
    saveRow(0, true, QStringLiteral("01"), QStringLiteral("01"), text, {2026, 1, 1});
    const ReminderSettings s = load({2026, 1, 2});
    EXPECT_EQ(s.schedule[0].text, (text + QStringLiteral("(已过期)")).left(24));
    EXPECT_EQ(file.read(RecSchedule).sText100.trimmed(), text + QStringLiteral("(已过期)"));
}

TEST_F(ExpiryPageTest, RowTickedForLaterThisYearSurvivesStartUp)
{
    saveRow(0, true, QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("年会"), {2026, 2, 10});
    const ReminderSettings s = load({2026, 2, 10});
    EXPECT_TRUE(s.schedule[0].on);
    EXPECT_EQ(s.schedule[0].text, QStringLiteral("年会"));
}

TEST_F(ExpiryPageTest, RetickedRowCountsFromItsNextDate)
{
    saveRow(0, true, QStringLiteral("03"), QStringLiteral("05"), QStringLiteral("事"), {2026, 3, 1});
    ReminderSettings s = load({2026, 3, 6});
    ASSERT_FALSE(s.schedule[0].on);
    s.schedule[0].on = true; // the user ticks it again and saves while the date lies behind
    ASSERT_TRUE(ReminderPages::save(file, 1, s, {2026, 3, 6}).ok());
    s = load({2026, 3, 7});
    EXPECT_TRUE(s.schedule[0].on);
    EXPECT_EQ(s.schedule[0].text, QStringLiteral("事(已过期)"));
}

} // namespace
} // namespace qm
