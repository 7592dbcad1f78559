/*
 * Rebuilds the reminder list from a temporary program folder and checks the printed lines, the
 * background number and the queued sound. Each test sets the day on a fake clock, because the day
 * decides which rows fall into the windows, then calls rebuild with the fixture's settings.
 * Birthdays and festivals start switched on and the personal rows off, so a test adds just the
 * contacts, festivals or rows it needs.
 */
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_random.h"
#include "reminders/alarm_sounds.h"
#include "reminders/event_list_refresh.h"
#include "reminders/reminder_settings.h"
#include "shell/common/sound/sound_queue.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qm {
namespace {

// The list rebuilt from a copy of the built main database (with its shipped festival rows) and
// a settings file of the test's own.
class EventListRefreshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings.standard.birthdayOn = true;
        settings.standard.selectOption(3); // three days ahead
        settings.standard.festivalOn = true;
        settings.standard.selectOption(6);
        // With these rows off, a schedule or anniversary line can come only from a test that
        // switches one on.
        for (auto& row : settings.schedule)
            row.on = false;
        for (auto& row : settings.anniversaries)
            row.on = false;
        settings.sounds[SoundBirthday] = QStringLiteral("Birthday.wav");
        settings.sounds[SoundFestival] = QStringLiteral("Festival.wav");
    }

    void addContact(const QString& name, const QString& tsr, const QString& tsrtx)
    {
        // On failure ASSERT_TRUE leaves this helper alone: the calling test is marked failed but
        // runs on.
        const DbResult r =
            DataCycle(folder.paths().mainDbPath())
                .insert(
                    QStringLiteral("Tongxun"),
                    {{QStringLiteral("tname"), name}, {QStringLiteral("tsr"), tsr}, {QStringLiteral("tsrtx"), tsrtx}});
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
    }
    void addFestival(const QString& jdate, const QString& jiyuan, const QString& jname)
    {
        const DbResult r = DataCycle(folder.paths().mainDbPath())
                               .exec(QStringLiteral("INSERT INTO Jieri (jdate, jiyuan, jname) VALUES (?, ?, ?)"),
                                     {jdate, jiyuan, jname});
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
    }
    QStringList texts(const EventList& list) const
    {
        QStringList out;
        for (const EventLine& line : list.lines)
            out << line.text;
        return out;
    }

    // Members are built in this order and later ones take earlier ones: queue needs both players,
    // sounds needs queue, and refresh needs sounds, clock and random.
    test::TempProgramFolder folder{true};
    FakeClock clock{QDateTime(QDate(2026, 2, 14), QTime(9, 0))}; // Saturday
    FakeMediaPlayer music;
    FakeMediaPlayer alarm;
    AlarmSoundQueue queue{alarm, music};
    AlarmSounds sounds{folder.paths(), queue, clock};
    FakeRandom random{0.37};
    // The callback turns a date into its lunar text. Here it is a fixed prefix with month and day,
    // so 14 February gives 农历2.14 and the date line can be checked without a calendar.
    EventListRefresh refresh{folder.paths(),
                             clock,
                             sounds,
                             [](QDate date) { return QStringLiteral("农历") + date.toString(QStringLiteral("M.d")); },
                             random};
    ReminderSettings settings;
};

TEST_F(EventListRefreshTest, BirthdaysAndShippedFestivalsFromTheDatabases)
{
    SetRec profile;
    // The fifth to eighth characters are month and day: 0216, two days after the clock's date, too
    // far for a bracketed suffix.
    profile.sFlag = QStringLiteral("199002160000");
    ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecProfile, profile}}).ok());
    // 小明 is stored first, but the list puts 小红 ahead because that birthday is today and this one
    // tomorrow.
    addContact(QStringLiteral("小明"), QStringLiteral("20010215"), QStringLiteral("1"));
    addContact(QStringLiteral("小红"), QStringLiteral("20010214"), QStringLiteral("1"));
    addContact(QStringLiteral("不提醒"), QStringLiteral("20010214"), QStringLiteral("0"));
    addContact(QStringLiteral("空"), QString(), QStringLiteral("1"));
    addContact(QStringLiteral("坏"), QStringLiteral("2001021X"), QStringLiteral("1"));
    // Three characters, a letter in the day, and 30 February: each row is unreadable in its own
    // way and must be skipped without stopping the valid ones.
    addFestival(QStringLiteral("021"), QStringLiteral("1"), QStringLiteral("短"));
    addFestival(QStringLiteral("02a5"), QStringLiteral("1"), QStringLiteral("字母"));
    addFestival(QStringLiteral("0230"), QStringLiteral("1"), QStringLiteral("无此日"));

    const EventListRefresh::Result result = refresh.rebuild(settings);
    EXPECT_EQ(result.list.dateLine, QStringLiteral("2026年02月14日[农历2.14]"));
    EXPECT_EQ(texts(result.list),
              (QStringList{QStringLiteral("02月16日 星期一 您的生日"),
                           QStringLiteral("02月14日 星期六 小红 生日[今天]"),
                           QStringLiteral("02月15日 星期日 小明 生日[明天]"),
                           // shipped rows in order of their MMDD: the eve (lunar 0100), spring
                           // festival (lunar 0101), then valentine's day (0214)
                           QStringLiteral("02月16日 星期一 除夕"),
                           QStringLiteral("02月17日 星期二 春节"),
                           QStringLiteral("02月14日 星期六 情人节 [今天]")}));
    // Three birthday lines take rows 0 to 2 and row 3 stays blank between the categories, so
    // festivals start at row 4.
    EXPECT_EQ(result.list.lines[3].row, 4);
    EXPECT_EQ(result.background, 21);
    // Festivals were listed too, but one sound is queued: that of the first category that printed.
    EXPECT_EQ(queue.entries(), QStringList{folder.path() + QStringLiteral("/Sound/Birthday.wav")});

    // Festivals alone: their sound; the other background.
    settings.standard.birthdayOn = false;
    random.script({0.0});
    const EventListRefresh::Result festivals = refresh.rebuild(settings);
    EXPECT_EQ(festivals.list.lines.size(), 3);
    EXPECT_EQ(festivals.background, 20);
    EXPECT_EQ(queue.entries(), QStringList{folder.path() + QStringLiteral("/Sound/Festival.wav")});
}

TEST_F(EventListRefreshTest, ShippedWeekdayFestivalsAndNothingToListPlaysNothing)
{
    clock.set(QDateTime(QDate(2026, 6, 18), QTime(9, 0)));
    // 21 June is the third Sunday and three days ahead, so the last day of the window counts.
    EXPECT_EQ(texts(refresh.rebuild(settings).list),
              (QStringList{QStringLiteral("06月19日 星期五 端午节 [明天]"), QStringLiteral("06月21日 星期日 父亲节")}));

    clock.set(QDateTime(QDate(2026, 8, 7), QTime(9, 0)));
    EXPECT_EQ(texts(refresh.rebuild(settings).list), QStringList{QStringLiteral("08月08日 星期六 八八父亲节 [明天]")});

    // Drops what the rebuilds above logged, so the empty log below speaks for the third one alone.
    alarm.clearLog();
    clock.set(QDateTime(QDate(2026, 7, 10), QTime(9, 0)));
    EXPECT_TRUE(refresh.rebuild(settings).list.lines.isEmpty());
    EXPECT_TRUE(alarm.log().isEmpty());
}

TEST_F(EventListRefreshTest, MissingDatabaseListsOnlyThePagesAndThanksgiving)
{
    ASSERT_TRUE(QFile::remove(folder.paths().mainDbPath()));
    // The fourth Thursday is 26 November. Thanksgiving is worked out by rule and needs no table
    // row, so it is still listed without the database.
    clock.set(QDateTime(QDate(2026, 11, 25), QTime(9, 0)));
    settings.schedule[0] = {true, QStringLiteral("11"), QStringLiteral("27"), QStringLiteral("出差")};
    EXPECT_EQ(texts(refresh.rebuild(settings).list),
              (QStringList{QStringLiteral("11月26日 星期四 感恩节 [明天]"), QStringLiteral("11月27日 星期五 出差")}));
}

} // namespace
} // namespace qm
