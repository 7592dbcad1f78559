#include "contacts/contact_store.h"
#include "platform/fake/fake_clock.h"
#include "reminders/event_sources_reader.h"
#include "tests/contacts/contacts_fixture.h"

#include <QFile>
#include <QSqlRecord>

namespace qm::contacts {
namespace {

using E = EditorValues;

class ContactStoreTest : public test::ContactsFixture
{
protected:
    FakeClock clock{QDateTime(QDate(2010, 11, 1), QTime(9, 0))};
    ContactStore store{db, clock};

    QString field(qint64 id, const char* name) const { return row(id).value(QLatin1String(name)).toString(); }
};

EditorValues sample()
{
    EditorValues v;
    v.texts = {QStringLiteral(" 张三 "),
               QStringLiteral("13800001111"),
               QStringLiteral("12345"),
               QStringLiteral("江西南昌"),
               QStringLiteral("某公司"),
               QStringLiteral("zs@example.com"),
               QStringLiteral("19850307"),
               QStringLiteral("第一行\n第二行")};
    v.chosen = {1, 1, 2, 1, 2};
    v.photo = QStringLiteral("{\\rtf1 photo}");
    return v;
}

TEST_F(ContactStoreTest, SaveWritesEveryFieldAndLoadGivesTheSameValuesBack)
{
    const QStringList groups{addGroup(QStringLiteral("同学")), addGroup(QStringLiteral("同事"))};
    const ContactStore::Outcome saved = store.saveContact(0, 0, sample(), groups);
    ASSERT_TRUE(saved.ok()) << saved.failure.toStdString();

    const std::pair<const char*, QString> stored[] = {
        {"tname", QStringLiteral(" 张三 ")}, // as typed, nothing trimmed
        {"tclass", groups.at(1)},
        {"tsex", QStringLiteral("2")},
        {"tmobel", QStringLiteral("13800001111")},
        {"tqq", QStringLiteral("12345")},
        {"tcity", QStringLiteral("江西南昌")},
        {"tdanwei", QStringLiteral("某公司")},
        {"tmail", QStringLiteral("zs@example.com")},
        {"tminzhu", QStringLiteral("满族")},
        {"tsr", QStringLiteral("19850307")},
        {"tsrtx", QStringLiteral("1")},
        {"tfunfo", QStringLiteral("2")},
        {"tinfo", QStringLiteral("第一行\n第二行")},
        {"tphoto", QStringLiteral("{\\rtf1 photo}")},
        {"tdate", QStringLiteral("20101101")},
    };
    for (const auto& [name, value] : stored)
        EXPECT_EQ(field(saved.id, name), value) << name;

    const ContactStore::Loaded loaded = store.loadEditor(saved.id, groups);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.values, sample());
}

TEST_F(ContactStoreTest, NothingChosenSavesZeroMinusOneMinusOneAndNoGroup)
{
    EditorValues v;
    v.texts[E::Name] = QStringLiteral("李四");
    const ContactStore::Outcome saved = store.saveContact(0, 0, v, {});
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(field(saved.id, "tclass"), QStringLiteral("0"));
    EXPECT_EQ(field(saved.id, "tsex"), QStringLiteral("0"));
    EXPECT_EQ(field(saved.id, "tsrtx"), QStringLiteral("-1"));
    EXPECT_EQ(field(saved.id, "tfunfo"), QStringLiteral("-1"));
    EXPECT_EQ(field(saved.id, "tminzhu"), QString());
    // Loaded again, those codes choose nothing.
    EXPECT_EQ(store.loadEditor(saved.id, {}).values.chosen, (std::array<int, 5>{-1, -1, -1, -1, -1}));
}

TEST_F(ContactStoreTest, StoredCodesLoadByTheirValueAndOutOfRangeChoosesNothing)
{
    const QString group = addGroup(QStringLiteral("家人"));
    const QString other = addGroup(QStringLiteral("收藏"), QStringLiteral("3"));
    struct Case
    {
        QVariantMap fields;
        std::array<int, 5> chosen;
    };
    const Case cases[] = {
        {{{"tsex", "3"}, {"tsrtx", "1"}, {"tfunfo", "3"}, {"tminzhu", "其它民族"}, {"tclass", group}},
         {0, 2, 11, 1, 3}},
        {{{"tsex", "4"}, {"tsrtx", "2"}, {"tfunfo", "4"}}, {-1, -1, -1, -1, -1}},
        {{{"tsex", "0"}, {"tsrtx", "-1"}, {"tfunfo", "-1"}}, {-1, -1, -1, -1, -1}},
        {{{"tsex", "02"}, {"tsrtx", "01"}, {"tfunfo", "x"}}, {-1, 1, -1, 1, 0}}, // numeric value; "x" is 0
        {{{"tminzhu", "汉"}, {"tclass", "0"}}, {-1, -1, -1, -1, -1}}, // not an entry; "0" is no group
        {{{"tclass", QStringLiteral(" ") + group}}, {-1, -1, -1, -1, -1}}, // compared exactly
        {{{"tclass", other}}, {-1, -1, -1, -1, -1}}, // another owner's group is not offered
        {{{"tclass", "999"}}, {-1, -1, -1, -1, -1}}, // a deleted group
    };
    for (const Case& c : cases) {
        QVariantMap fields = c.fields;
        fields.insert(QStringLiteral("tname"), QStringLiteral("x"));
        const qint64 id = addContact(fields);
        const ContactStore::Loaded loaded = store.loadEditor(id, {group});
        ASSERT_TRUE(loaded.ok());
        EXPECT_EQ(loaded.values.chosen, c.chosen) << fields.value(QStringLiteral("tsex")).toString().toStdString();
    }
}

TEST_F(ContactStoreTest, AnUnchangedEditRewritesDateAndPhotoAndADeletedGroupSavesAsNone)
{
    const QString group = addGroup(QStringLiteral("同学"));
    const qint64 id = addContact({{"tname", "王五"},
                                  {"tclass", group},
                                  {"tsex", "1"},
                                  {"tsrtx", "0"},
                                  {"tfunfo", "0"},
                                  {"tphoto", "old"},
                                  {"tdate", "20000101"}});
    const qint64 neighbour = addContact({{"tname", "邻居"}, {"tdate", "19990101"}});
    ASSERT_TRUE(db.deleteById(QStringLiteral("Class"), group.toLongLong()).ok());

    ContactStore::Loaded loaded = store.loadEditor(id, {}); // the group is gone: none offered
    ASSERT_TRUE(loaded.ok());
    loaded.values.photo = QStringLiteral("new box");
    ASSERT_TRUE(store.saveContact(1, id, loaded.values, {}).ok());
    EXPECT_EQ(field(id, "tdate"), QStringLiteral("20101101"));
    EXPECT_EQ(field(id, "tphoto"), QStringLiteral("new box"));
    EXPECT_EQ(field(id, "tclass"), QStringLiteral("0"));
    EXPECT_EQ(field(neighbour, "tdate"), QStringLiteral("19990101"));
}

TEST_F(ContactStoreTest, AContactThatIsGoneIsAFailureAndNoRowChanges)
{
    const qint64 kept = addContact({{"tname", "留下"}});
    const qint64 gone = addContact({{"tname", "删掉"}});
    ASSERT_TRUE(db.deleteById(QStringLiteral("Tongxun"), gone).ok());

    const ContactStore::Loaded loaded = store.loadEditor(gone, {});
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.failure.contains(QStringLiteral("该联系人已不存在")));
    EXPECT_FALSE(store.saveContact(1, gone, sample(), {}).ok());
    EXPECT_FALSE(store.deleteContact(gone).ok());
    EXPECT_EQ(db.query(QStringLiteral("SELECT id FROM Tongxun")).rows.size(), 1);
    EXPECT_EQ(field(kept, "tname"), QStringLiteral("留下"));

    ASSERT_TRUE(store.deleteContact(kept).ok());
    EXPECT_TRUE(db.query(QStringLiteral("SELECT id FROM Tongxun")).rows.isEmpty());
}

TEST_F(ContactStoreTest, ADatabaseThatCannotBeUsedIsToldWithItsFileAndReason)
{
    const qint64 id = addContact({{"tname", "张三"}});
    spoilDatabase();
    const QString path = QDir::toNativeSeparators(db.path());

    const ContactStore::Outcome saved = store.saveContact(0, 0, sample(), {});
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.failure.startsWith(QStringLiteral("无法保存主数据库“") + path)) << saved.failure.toStdString();
    EXPECT_TRUE(saved.failure.endsWith(QStringLiteral("不是有效的数据库文件")));
    EXPECT_FALSE(store.deleteContact(id).ok());
    const ContactStore::Loaded loaded = store.loadEditor(id, {});
    EXPECT_FALSE(loaded.ok());
    EXPECT_TRUE(loaded.failure.startsWith(QStringLiteral("无法读取主数据库“")));

    QFile::remove(db.path());
    EXPECT_TRUE(store.saveContact(0, 0, sample(), {}).failure.endsWith(QStringLiteral("文件不存在")));
}

TEST_F(ContactStoreTest, ASavedContactIsListedWithItsBirthdayByTheUpcomingEvents)
{
    EditorValues v = sample();
    v.texts[E::Name] = QStringLiteral("赵六");
    v.texts[E::Birth] = QStringLiteral("19900215");
    v.chosen[E::Reminder] = 1;
    ASSERT_TRUE(store.saveContact(0, 0, v, {}).ok());
    const QList<ContactBirthday> birthdays = EventSourcesReader(folder.paths()).contacts();
    ASSERT_EQ(birthdays.size(), 1);
    EXPECT_EQ(birthdays[0].tname, QStringLiteral("赵六"));
    EXPECT_EQ(birthdays[0].tsr, QStringLiteral("19900215"));
    EXPECT_EQ(birthdays[0].tsrtx, QStringLiteral("1"));
}

} // namespace
} // namespace qm::contacts
