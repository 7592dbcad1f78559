/*
 * Checks the clock hand geometry and the texts and avatar choice of the home page, mostly by
 * running tables of inputs and expected results through one loop each. The loops attach the input
 * to most checks, so a failure names its row. Tests that need files or a database work in a
 * temporary program folder and may change it freely. The calendar labels are checked through a
 * scripted object that answers by method id and records the dates it is asked about.
 */
#include "reminders/clock_hands.h"
#include "reminders/home_texts.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/records/set_rec.h"
#include "tests/support/temp_program_folder.h"

#include "platform/automation.h"

#include <QDir>
#include <QFile>

#include <limits>

#include <gtest/gtest.h>

namespace qm {
namespace {

namespace ids = automation::selvane1;

// The expected lines turn about the point (44, 44), with y growing downwards, and run from a short
// tail behind it to the tip. The hour hand reaches 6 back and 19 forward, the minute hand 6 and
// 25, the second hand 10 and 34. At 3:00 the hour hand therefore goes from x = 38 to x = 63 at y =
// 44.
TEST(ClockHands, HandEndPoints)
{
    struct Case
    {
        QTime time;
        char hand; // 's', 'm', 'h'
        ClockHands::Line line;
    };
    const Case cases[] = {
        {{12, 5}, 'h', {44, 50, 44, 25}}, // 360 degrees: straight up
        {{0, 5}, 'h', {44, 50, 44, 25}}, // 0 degrees through the general formula
        {{3, 0}, 'h', {38, 44, 63, 44}},
        {{3, 0}, 'm', {44, 50, 44, 19}},
        {{3, 0, 15}, 's', {34, 44, 78, 44}},
        {{6, 30}, 'm', {44, 38, 44, 69}},
        {{9, 0, 45}, 's', {54, 44, 10, 44}},
        {{18, 0}, 'h', {44, 38, 44, 63}},
    };
    for (const Case& c : cases) {
        // A letter other than 's' or 'm' selects the hour hand.
        const ClockHands::Line l = c.hand == 's'   ? ClockHands::secondHand(c.time)
                                   : c.hand == 'm' ? ClockHands::minuteHand(c.time)
                                                   : ClockHands::hourHand(c.time);
        const std::string at = c.time.toString().toStdString() + " " + c.hand;
        // Compared with a tolerance because end points computed from an angle need not land
        // exactly on whole numbers.
        EXPECT_NEAR(l.x1, c.line.x1, 1e-3) << at;
        EXPECT_NEAR(l.y1, c.line.y1, 1e-3) << at;
        EXPECT_NEAR(l.x2, c.line.x2, 1e-3) << at;
        EXPECT_NEAR(l.y2, c.line.y2, 1e-3) << at;
    }
}

// The hour angle is 30 degrees an hour plus 6 for each full 12 minutes, less 360 once it exceeds
// 360. So 23:59 gives 690 + 24 = 714, then 354, and 12:12 gives 366, then 6. Exactly 360 is kept,
// as at 12:11, whereas midnight gives 0. The minute angle is 6 degrees a minute.
TEST(ClockHands, HourAngleStepsEvery12Minutes)
{
    struct Case
    {
        QTime time;
        int hour, minute;
    };
    const Case cases[] = {{{23, 59}, 354, 354},
                          {{6, 30}, 192, 180},
                          {{0, 0}, 0, 0},
                          {{12, 11}, 360, 66},
                          {{12, 12}, 6, 72},
                          {{13, 0}, 30, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ClockHands::anglesAt(c.time).hour, c.hour) << c.time.toString().toStdString();
        EXPECT_EQ(ClockHands::anglesAt(c.time).minute, c.minute) << c.time.toString().toStdString();
    }
    EXPECT_EQ(ClockHands::digitalTime(QTime(5, 10, 0)), QStringLiteral("05点10分00秒"));
}

TEST(HomeTexts, SolarTermCaptions)
{
    struct Case
    {
        int year, month;
        const char* first;
        const char* second;
    };
    // The rows include a leap year, 2024, and 2100, which is divisible by four but is not one. Day
    // and month are padded to two digits.
    const Case cases[] = {
        {2010, 11, "11月07日 立冬", "11月22日 小雪"},
        {2010, 1, "01月05日 小寒", "01月20日 大寒"},
        {2024, 2, "02月04日 立春", "02月19日 雨水"},
        {2100, 12, "12月07日 大雪", "12月22日 冬至"},
        {2026, 6, "06月05日 芒种", "06月21日 夏至"},
    };
    for (const Case& c : cases) {
        const auto [first, second] = home_texts::solarTermCaptions(c.year, c.month);
        EXPECT_EQ(first, QString::fromUtf8(c.first)) << c.year << "-" << c.month;
        EXPECT_EQ(second, QString::fromUtf8(c.second)) << c.year << "-" << c.month;
        // Reads the month back out of the finished caption, so "01月05日 小寒" has to give 1.
        EXPECT_EQ(home_texts::captionMonth(first), c.month);
    }
}

// Months and years at the ends of int give no text or a caption of the right term, without
// overflowing (built with -fsanitize=undefined, 2 * month and month - 1 used to overflow).
TEST(HomeTexts, ExtremeMonthsAndYears)
{
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    // The last two values are the nearest to zero whose double no longer fits: max / 2 + 1 is
    // 1073741824, and twice that is one more than max.
    for (int month : {0, 13, -1, max, min, max / 2 + 1, min / 2 - 1}) {
        const auto [first, second] = home_texts::solarTermCaptions(2026, month);
        EXPECT_TRUE(first.isEmpty() && second.isEmpty()) << month;
        // Without a valid month the number word is dropped, but the rest of the line stays.
        EXPECT_EQ(home_texts::flowerLine(month, QStringLiteral("梅花")), QStringLiteral("月梅花开")) << month;
    }
    // Leaves open which of these years yield a caption; a caption that does appear must still name
    // the June term.
    for (int year : {max, min, 0, -4713, 1000000}) {
        const auto [first, second] = home_texts::solarTermCaptions(year, 6);
        EXPECT_TRUE(first.isEmpty() || first.endsWith(QStringLiteral(" 芒种"))) << year;
        EXPECT_TRUE(second.isEmpty() || second.endsWith(QStringLiteral(" 夏至"))) << year;
    }
    EXPECT_EQ(home_texts::flowerLine(12, QStringLiteral("水仙")), QStringLiteral("十二月水仙开"));
}

TEST(HomeTexts, VerseSplitKeepsEveryCharacter)
{
    struct Case
    {
        int length;
        int firstHalf;
    };
    // Sixteen different characters, so one that is lost, repeated or moved by the split shows up
    // when the halves are joined again.
    const QString chars = QStringLiteral("一二三四五六七八九十甲乙丙丁戊己");
    // With an odd length the first half takes the extra character: 15 splits into 8 and 7, and a
    // single character leaves the second half empty.
    for (const Case c : {Case{16, 8}, Case{15, 8}, Case{13, 7}, Case{1, 1}, Case{0, 0}}) {
        const QString verse = chars.left(c.length);
        const auto [a, b] = home_texts::splitVerse(verse);
        EXPECT_EQ(a.size(), c.firstHalf) << c.length;
        EXPECT_EQ(a + b, verse) << c.length;
    }
    EXPECT_EQ(home_texts::flowerLine(11, QStringLiteral("山茶花")), QStringLiteral("十一月山茶花开"));
    EXPECT_EQ(home_texts::flowerLine(1, QStringLiteral("梅花")), QStringLiteral("一月梅花开"));
}

TEST(HomeTexts, MonthFlowerFromTheShippedDatabase)
{
    const test::TempProgramFolder folder(true);
    const DataCycle db(folder.paths().mainDbPath());
    for (int month = 1; month <= 12; ++month) {
        const auto flower = home_texts::readMonthFlower(db, month);
        // An assertion, because the lines below dereference the result. It also covers the
        // unchecked use of month 11 after the loop.
        ASSERT_TRUE(flower) << month;
        EXPECT_FALSE(flower->flower.isEmpty());
        EXPECT_EQ(flower->verse.size() % 2, 0) << month; // two equal halves
    }
    const auto november = home_texts::readMonthFlower(db, 11);
    EXPECT_EQ(november->flower, QStringLiteral("山茶花"));
    EXPECT_EQ(home_texts::splitVerse(november->verse),
              std::make_pair(QStringLiteral("行来何处湿青衫？"), QStringLiteral("雨自飘零花自酣。")));

    // From here on the test alters the table. An empty table must give no flower, and the row
    // added next shows that month 1 is looked up as the text '01'.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM Huakai")).ok());
    EXPECT_FALSE(home_texts::readMonthFlower(db, 1));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('01', 'x', 'y')")).ok());
    EXPECT_EQ(home_texts::readMonthFlower(db, 1)->flower, QStringLiteral("x"));
    // A database path that leads to no usable file gives an empty result too.
    EXPECT_FALSE(home_texts::readMonthFlower(DataCycle(folder.paths().file(QStringLiteral("none.dll"))), 1));
}

TEST(HomeTexts, AvatarFallsBackToTheDefault)
{
    const test::TempProgramFolder folder;
    const QString gravatar = folder.paths().file(QStringLiteral("Skins/Gravatar"));
    // Creates the avatar folder and, inside it, a folder named like a picture, which must not be
    // accepted as one.
    ASSERT_TRUE(QDir().mkpath(gravatar + QStringLiteral("/dir.jpg")));
    // The files stay empty, so being found depends on the name and the kind of entry, not on
    // picture content.
    for (const char* name : {"me.jpg", ".hidden.jpg"}) {
        QFile f(gravatar + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case
    {
        qint16 sex;
        QString name;
        bool found;
        int sexPicture;
    };
    // The picture number is the sex plus one for 0 to 2 and 1 for other values, whether or not a
    // file is found. The name is trimmed and must be a plain file name: "../Gravatar/me.jpg" leads
    // to an existing file and is still refused. In the last row the first 40 characters are
    // spaces, so trimming before applying the limit would wrongly find me.jpg.
    const Case cases[] = {
        {0, QString(), false, 1}, // a record never written
        {1, QStringLiteral("  me.jpg  "), true, 2},
        {2, QStringLiteral("gone.jpg"), false, 3},
        {0, QStringLiteral("dir.jpg"), false, 1},
        {0, QStringLiteral(".hidden.jpg"), false, 1},
        {0, QStringLiteral("../Gravatar/me.jpg"), false, 1},
        {7, QStringLiteral("me.jpg"), true, 1},
        {-1, QString(40, QLatin1Char(' ')) + QStringLiteral("me.jpg"), false, 1}, // beyond 40 characters
    };
    for (const Case& c : cases) {
        SetRec profile;
        profile.nVal = c.sex;
        profile.sText100 = c.name;
        const home_texts::Avatar a = home_texts::avatarOf(profile, folder.paths());
        EXPECT_EQ(!a.file.isEmpty(), c.found) << c.name.toStdString();
        EXPECT_EQ(a.sexPicture, c.sexPicture) << c.name.toStdString();
    }
}

// Answers the calendar methods with marked texts, so the labels show which method filled them.
class ScriptedCalendar final : public automation::Dispatch
{
public:
    automation::InvokeResult invoke(automation::DispId id, automation::InvokeKind, const QVariantList& args) override
    {
        // Recorded before the switch, so a call that ends in failure is counted as well.
        dates.append(args.value(0).toDate());
        switch (id) {
        case ids::GetChineseYear:
            return automation::InvokeResult::success(QStringLiteral("庚寅年"));
        case ids::GetChineseMonth:
            return automation::InvokeResult::success(QStringLiteral("十月"));
        case ids::GetChineseDay:
            return automation::InvokeResult::success(QStringLiteral("廿五"));
        case ids::GetChineseAnimal:
            return automation::InvokeResult::success(QStringLiteral("虎"));
        // The constellation request lands here, which gives the test its failing method.
        default:
            return automation::InvokeResult::failure(automation::InvokeStatus::Failed, QStringLiteral("no"));
        }
    }
    void advise(automation::EventSink*) override { }
    void unadvise(automation::EventSink*) override { }
    QList<QDate> dates;
};

TEST(HomeTexts, DateLabelsThroughTheCalendarMethods)
{
    ScriptedCalendar calendar;
    const QDate day(2010, 12, 1);
    const home_texts::DateLabels l = home_texts::dateLabels(calendar, day);
    EXPECT_EQ(l.gregorian, QStringLiteral("2010年12月1日"));
    EXPECT_EQ(l.lunar, QStringLiteral("庚寅年十月廿五"));
    EXPECT_EQ(l.weekday, QStringLiteral("星期三"));
    EXPECT_EQ(l.animal, QStringLiteral("生肖[虎]"));
    EXPECT_EQ(l.constellation, QStringLiteral("星座[]")); // a failing method leaves its text empty
    // Five calls, each with the requested day: three for the lunar text, one for the animal and
    // one for the constellation. The Gregorian date and the weekday are made without asking the
    // calendar.
    EXPECT_EQ(calendar.dates, QList<QDate>(5, day));
}

} // namespace
} // namespace qm
