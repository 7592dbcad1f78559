/*
 * Tests how one contact record becomes the texts of the contact card. The tests write a contact,
 * have readCard read it back by its id with the help of a calendar control, and compare the rows,
 * the sex picture, the update caption or the photo. Stored codes and dates come out as display
 * text, and the calendar supplies the lunar birthday. The last test spoils the database to see
 * that the failure is told.
 */
#include "calendar_control/widget/selvane1.h"
#include "contacts/contact_card.h"
#include "platform/fake/fake_clock.h"
#include "shell/common/storage/database/data_group_ref.h"
#include "shell/no_calendar.h"
#include "tests/contacts/contacts_fixture.h"

namespace qm::contacts {
namespace {

class ContactCardTest : public test::ContactsFixture
{
protected:
    CardTexts card(const QVariantMap& fields) { return readCard(db, addContact(fields), calendar); }

    selvane::Selvane1 calendar{std::make_unique<FakeClock>()};
};

TEST_F(ContactCardTest, EveryRowFromItsField)
{
    const QString group = addGroup(QStringLiteral("同学"));
    const CardTexts c = card({{"tname", "张三"},
                              {"tmobel", "13800001111"},
                              {"tqq", "12345"},
                              {"tmail", "zs@example.com"},
                              {"tcity", "江西南昌"},
                              {"tclass", group},
                              {"tminzhu", "汉族"},
                              {"tsr", "19850307"},
                              {"tsrtx", "1"},
                              {"tfunfo", "2"},
                              {"tdanwei", "某公司"},
                              {"tinfo", "一\n二"},
                              {"tsex", "2"},
                              {"tdate", "20101101"}});
    // Twelve fields fill thirteen rows, because tsr gives both the Gregorian row 7 and the lunar
    // row 8. tsex and tdate have no row: they become the picture number and the caption.
    const std::array<QString, 13> rows{QStringLiteral("张三"),
                                       QStringLiteral("13800001111"),
                                       QStringLiteral("12345"),
                                       QStringLiteral("zs@example.com"),
                                       QStringLiteral("江西南昌"),
                                       QStringLiteral("同学"),
                                       QStringLiteral("汉族"),
                                       QStringLiteral("1985年03月07日"),
                                       QStringLiteral("乙丑年一月十六"),
                                       QStringLiteral("提醒"),
                                       QStringLiteral("已婚"),
                                       QStringLiteral("某公司"),
                                       QStringLiteral("一\n二")};
    EXPECT_EQ(c.rows, rows);
    EXPECT_EQ(c.sexPicture, 5);
    EXPECT_EQ(c.updateCaption, QStringLiteral("*Update:2010-11-01"));
}

TEST_F(ContactCardTest, OnlyANameFillsRowZeroAlone)
{
    const CardTexts c = card({{"tname", "张三"}});
    CardTexts expected;
    expected.rows[0] = QStringLiteral("张三");
    EXPECT_EQ(c, expected);
    EXPECT_EQ(readCard(db, 12345, calendar), CardTexts{}); // no such contact: nothing at all
}

TEST_F(ContactCardTest, BirthdayRowsAtTheCalendarsBoundaries)
{
    struct Case
    {
        const char* tsr;
        QString gregorian;
        QString lunar; // "*": any lunar date
    };
    // The Gregorian row is cut from the text by position, the first four characters, the next two
    // and the last two, without checking the date: 1985 has nothing for the month, and its last
    // two digits serve again as the day. The lunar row needs a real day from 1901 to 2100. 1
    // January 1901 still falls in the lunar year 庚子, as the new year had not come yet.
    const Case cases[] = {
        {"19000101", QStringLiteral("1900年01月01日"), {}},
        {"19010101", QStringLiteral("1901年01月01日"), QStringLiteral("庚子年十一月十一")},
        {"21001231", QStringLiteral("2100年12月31日"), QStringLiteral("*")},
        {"21010101", QStringLiteral("2101年01月01日"), {}},
        {"19850230", QStringLiteral("1985年02月30日"), {}}, // no such day
        {"20200601", QStringLiteral("2020年06月01日"), QStringLiteral("庚子年(闰)四月初十")}, // a leap month
        {"1985", QStringLiteral("1985年月85日"), {}}, // not a date: its cut text only
        {"abcdefgh", QStringLiteral("abcd年ef月gh日"), {}},
    };
    for (const Case& c : cases) {
        const CardTexts t = card({{"tname", "x"}, {"tsr", c.tsr}});
        EXPECT_EQ(t.rows[7], c.gregorian) << c.tsr;
        if (c.lunar == QLatin1String("*"))
            EXPECT_FALSE(t.rows[8].isEmpty()) << c.tsr;
        else
            EXPECT_EQ(t.rows[8], c.lunar) << c.tsr;
    }
    NoCalendar none; // no control: the lunar row stays empty
    // The same date gives 乙丑年一月十六 with a real control, so the empty text comes from the missing
    // calendar alone.
    EXPECT_EQ(lunarBirthday(QStringLiteral("19850307"), none), QString());
}

TEST_F(ContactCardTest, CodeTextsGroupFallbacksAndIcons)
{
    const QString group = addGroup(QStringLiteral("家人"));
    const QString other = addGroup(QStringLiteral("网站"), QStringLiteral("3"));
    struct Case
    {
        QVariantMap fields;
        QString group, reminder, marital;
        int sex;
    };
    // Of these tsrtx codes only 1 means a reminder. A tclass of 0, of no group or of a group of
    // another kind reads as ungrouped. tfunfo 3 and -1 share 离异, and tsex 3 and 0 share picture 6.
    // An absent field stays blank and takes none of these fallbacks.
    const Case cases[] = {
        {{{"tclass", "0"}, {"tsrtx", "0"}, {"tfunfo", "0"}, {"tsex", "1"}}, "未分组", "不提醒", "未知", 4},
        {{{"tclass", group}, {"tsrtx", "1"}, {"tfunfo", "1"}, {"tsex", "2"}}, "家人", "提醒", "未婚", 5},
        {{{"tclass", "999"}, {"tsrtx", "-1"}, {"tfunfo", "3"}, {"tsex", "3"}}, "未分组", "不提醒", "离异", 6},
        {{{"tclass", other}, {"tsrtx", "2"}, {"tfunfo", "-1"}, {"tsex", "0"}}, "未分组", "不提醒", "离异", 6},
        {{{"tname", "x"}}, {}, {}, {}, 0}, // absent: empty rows, no icon
    };
    for (const Case& c : cases) {
        const CardTexts t = card(c.fields);
        EXPECT_EQ(t.rows[5], c.group);
        EXPECT_EQ(t.rows[9], c.reminder);
        EXPECT_EQ(t.rows[10], c.marital);
        EXPECT_EQ(t.sexPicture, c.sex);
    }
}

TEST_F(ContactCardTest, ThePhotoIsShownOnlyWhenItsRichTextHoldsSomething)
{
    EXPECT_FALSE(card({{"tname", "x"}}).photoShown);
    // Rich text with nothing after its header counts as empty; a single letter is enough to show
    // the photo.
    EXPECT_FALSE(card({{"tname", "x"}, {"tphoto", "{\\rtf1\\ansi }"}}).photoShown);
    const CardTexts shown = card({{"tname", "x"}, {"tphoto", "{\\rtf1\\ansi a}"}});
    EXPECT_EQ(shown.photo, QStringLiteral("{\\rtf1\\ansi a}"));
    EXPECT_TRUE(shown.photoShown);
}

TEST_F(ContactCardTest, AnUnreadableDatabaseIsTold)
{
    // The contact exists, yet the result equals the card of an unknown id, so a caller needs the
    // failure text to learn that reading failed.
    const qint64 id = addContact({{"tname", "x"}});
    spoilDatabase();
    QString failure;
    EXPECT_EQ(readCard(db, id, calendar, &failure), CardTexts{});
    EXPECT_TRUE(failure.startsWith(QStringLiteral("无法读取主数据库")));
}

} // namespace
} // namespace qm::contacts
