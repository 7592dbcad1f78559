/*
 * Tests the contact book behind the contacts panel: its group filter, searches, name list,
 * sortable table and indexes, on a database that the fixture fills. The book is created before the
 * rows are written, so tests of the filter call loadGroups first, then move between groups and
 * searches and read names and ids as parallel lists. loadGroups, chooseGroup and reset return a
 * failure text, and an empty one means success. Other tests compare the search with SQL run on the
 * same table, read SQLite's query plans, or spoil the database.
 */
#include "contacts/contact_book.h"
#include "contacts/contact_models.h"
#include "shell/common/storage/database/list_indexes.h"
#include "shell/common/text/search_words.h"
#include "tests/contacts/contacts_fixture.h"
#include "tests/support/schema_indexes.h"

namespace qm::contacts {
namespace {

using State = ContactBook::FilterState;

// The five contacts cover the cases the tests lean on: names that begin alike (张三 and 张三李), the
// group id 0, an id that no group has (999), a missing and an unknown sex code, and a phone
// holding wildcard characters.
class ContactBookTest : public test::ContactsFixture
{
protected:
    ContactBookTest()
    {
        friends = addGroup(QStringLiteral("朋友"));
        work = addGroup(QStringLiteral("同事"));
        empty = addGroup(QStringLiteral("空组"));
        addGroup(QStringLiteral("文章"), QStringLiteral("1")); // the diary's: never offered
        add(QStringLiteral("张三李"), friends, QStringLiteral("1"), QStringLiteral("13812345678"));
        add(QStringLiteral("张三"), work, QStringLiteral("2"), QStringLiteral("13900000000"));
        add(QStringLiteral("李四"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0138"));
        add(QStringLiteral("王五"), QStringLiteral("999"), QString(), QString());
        add(QStringLiteral("Anna"), friends, QStringLiteral("x"), QStringLiteral("100%_*?#['"));
    }

    qint64 add(const QString& name, const QString& group, const QString& sex, const QString& phone)
    {
        QVariantMap f{{"tname", name}, {"tclass", group}, {"tmobel", phone}, {"tphoto", "photo"}};
        if (!sex.isNull())
            f.insert(QStringLiteral("tsex"), sex);
        return addContact(f);
    }

    // A column of the table as its view shows it, through the table's model.
    QStringList tableColumn(int column) const
    {
        const ContactTableModel model(book);
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row)
            cells.append(model.index(row, column).data().toString());
        return cells;
    }

    QString friends, work, empty;
    // Members are built before the constructor body runs, so the book exists before any group or
    // contact is written. A test that needs the filter or the full list has to call loadGroups
    // itself.
    ContactBook book{db};
};

TEST_F(ContactBookTest, FilterStatesAndTheirLists)
{
    ASSERT_TRUE(book.loadGroups().isEmpty());
    EXPECT_EQ(
        book.filterTexts(),
        (QStringList{
            QStringLiteral("*全部列表*"), QStringLiteral("朋友"), QStringLiteral("同事"), QStringLiteral("空组")}));
    // The ids run parallel to the texts. chooseGroup takes a position in these lists and not a
    // group id, so 1 means 朋友 and 3 means 空组.
    EXPECT_EQ(book.filterIds(), (QStringList{QStringLiteral("0"), friends, work, empty}));
    EXPECT_EQ(book.filterState(), State::All);
    EXPECT_EQ(book.names().size(), 5);
    EXPECT_EQ(book.ids().size(), 5);

    ASSERT_TRUE(book.chooseGroup(1).isEmpty());
    EXPECT_EQ(book.filterState(), State::Group);
    EXPECT_EQ(book.names(), (QStringList{QStringLiteral("张三李"), QStringLiteral("Anna")}));
    ASSERT_TRUE(book.chooseGroup(3).isEmpty());
    EXPECT_FALSE(book.hasContacts());
    // An empty group leaves the filter usable, or the user could not get out of it again.
    EXPECT_TRUE(book.filterEnabled());
    ASSERT_TRUE(book.chooseGroup(0).isEmpty());
    EXPECT_EQ(book.names().size(), 5); // the contacts of no group or a deleted one are listed here

    ASSERT_EQ(book.search(0, QStringLiteral("张")), ContactBook::SearchOutcome::Listed);
    EXPECT_EQ(book.filterState(), State::Search);
    EXPECT_EQ(book.filterTexts().at(0), QStringLiteral("*搜索结果*"));
    EXPECT_EQ(book.filterIds().at(0), QStringLiteral("0"));
    EXPECT_FALSE(book.filterEnabled());
    EXPECT_TRUE(book.chooseGroup(1).isEmpty()); // a disabled filter takes no choice
    EXPECT_EQ(book.names().size(), 2);

    ASSERT_TRUE(book.reset().isEmpty());
    EXPECT_EQ(book.filterState(), State::All);
    EXPECT_EQ(book.filterTexts().at(0), QStringLiteral("*全部列表*"));
    EXPECT_EQ(book.names().size(), 5);
}

TEST_F(ContactBookTest, NamesInNameOrderWithTheirIdTwins)
{
    ASSERT_TRUE(book.loadGroups().isEmpty());
    // Chinese by reading (li, wang, zhang), then Latin.
    EXPECT_EQ(book.names(),
              (QStringList{QStringLiteral("李四"),
                           QStringLiteral("王五"),
                           QStringLiteral("张三"),
                           QStringLiteral("张三李"),
                           QStringLiteral("Anna")}));
    // Each id is looked up in the database again, so a sort that moved the names without their ids
    // would be caught even when the names alone look right.
    for (int i = 0; i < book.names().size(); ++i)
        EXPECT_EQ(row(book.ids().at(i).toLongLong()).value(QStringLiteral("tname")).toString(), book.names().at(i));
}

TEST_F(ContactBookTest, EqualNamesAreListedByIdWhicheverGroupTheyAreIn)
{
    // The rows come from the index by group, then by the bytes of the name: here the later ids
    // come first. Names the collation holds equal (the same letter composed or not) are equal too.
    const qint64 a = add(QStringLiteral("同名"), QStringLiteral("999"), QString(), QString());
    const qint64 b = add(QStringLiteral("\u00e1"), QStringLiteral("999"), QString(), QString());
    const qint64 c = add(QStringLiteral("同名"), work, QString(), QString());
    const qint64 d = add(QStringLiteral("a\u0301"), QStringLiteral("0"), QString(), QString());
    const qint64 e = add(QStringLiteral("同名"), QStringLiteral("0"), QString(), QString());
    ASSERT_TRUE(book.loadGroups().isEmpty());
    QList<qint64> sameName, sameLetter;
    for (qsizetype i = 0; i < book.count(); ++i) {
        // QString compares code units, so the composed letter and the a followed by U+0301 are
        // unequal here and both spellings must be named, although the collation holds them equal.
        const QString name = book.name(i);
        if (name == QStringLiteral("同名"))
            sameName.append(book.id(i));
        else if (name == QStringLiteral("\u00e1") || name == QStringLiteral("a\u0301"))
            sameLetter.append(book.id(i));
    }
    EXPECT_EQ(sameName, (QList<qint64>{a, c, e}));
    EXPECT_EQ(sameLetter, (QList<qint64>{b, d}));
    // And they stand together in the list, in that order.
    const int first = book.firstWithName(u"同名");
    ASSERT_GE(first, 0);
    EXPECT_EQ(book.id(first + 1), c);
    EXPECT_EQ(book.id(first + 2), e);
}

TEST_F(ContactBookTest, SearchWordsAreAllContainedInTheChosenField)
{
    struct Case
    {
        int field;
        QString text;
        QStringList names;
    };
    // Field 0 is the name, 1 the phone and 3 the city. The text 张 三,李 splits into three words that
    // may stand anywhere in the field: 张三李 holds them all, 张三 lacks 李. Were _ a wildcard, 1_8
    // would find 13812345678, and [0-9] read as a set of characters would find every phone with a
    // digit.
    const Case cases[] = {
        {0, QStringLiteral("张 三,李"), {QStringLiteral("张三李")}},
        {0, QStringLiteral("  张  三 ,, 李 "), {QStringLiteral("张三李")}},
        {0, QStringLiteral(",张,三,李,"), {QStringLiteral("张三李")}},
        {0, QStringLiteral("张三，李"), {}}, // a full-width comma belongs to the word
        {1, QStringLiteral("138"), {QStringLiteral("李四"), QStringLiteral("张三李")}},
        {0, QStringLiteral("anna"), {QStringLiteral("Anna")}}, // ASCII letters in either case
        {1, QStringLiteral("%"), {QStringLiteral("Anna")}},
        {1, QStringLiteral("_"), {QStringLiteral("Anna")}},
        {1, QStringLiteral("0%_"), {QStringLiteral("Anna")}},
        {1, QStringLiteral("*?#['"), {QStringLiteral("Anna")}},
        {1, QStringLiteral("1_8"), {}},
        {1, QStringLiteral("[0-9]"), {}},
        {3, QStringLiteral("a"), {}}, // an empty field never matches
    };
    for (const Case& c : cases) {
        // Each search starts over from all contacts and does not narrow the result before it; no
        // loadGroups is needed first.
        EXPECT_EQ(book.search(c.field, c.text), ContactBook::SearchOutcome::Listed);
        EXPECT_EQ(book.names(), c.names) << c.text.toStdString();
    }
}

// The address book's search as the database's pattern match answers it, over every field: a row
// matches when its field holds each word, ASCII letters in either case, nothing a wildcard.
TEST_F(ContactBookTest, SearchFindsWhatThePatternMatchOfTheDatabaseFinds)
{
    // The position in this array has to be the field number that search takes, because f picks
    // both the column for the SQL and the field for the book.
    const char* fields[] = {"tname", "tmobel", "tqq", "tcity", "tdanwei", "tinfo"};
    const QStringList values{QStringLiteral("Zhang San 张三"),
                             QStringLiteral("ÄÖ äö ǅ Ａｂ"),
                             QStringLiteral("a%b_c\\d"),
                             QStringLiteral("QQ 10086 qq"),
                             QStringLiteral("北京 Beijing"),
                             QString()};
    // Shifting the values by one place for each field puts every value into every field once, on a
    // different contact: contact 1 gets values 1, 2, 3, 4, 5, 0 in the order of the fields. The
    // NULL then replaces value 1 in the tqq of contact 5, since (5 + 2) % 6 is 1.
    for (int i = 0; i < values.size(); ++i) {
        QVariantMap row{{"tname", values.at(i)}};
        for (int f = 1; f < 6; ++f)
            row.insert(QString::fromLatin1(fields[f]), values.at((i + f) % values.size()));
        if (i == 5)
            row.insert(QStringLiteral("tqq"), QVariant()); // a NULL field
        addContact(row);
    }
    // The text ǆ differs from the stored ǅ, and ａｂ from Ａｂ, only in the case of letters outside
    // ASCII, so they would match if the search folded every letter.
    const QStringList texts{QStringLiteral("zhang"),
                            QStringLiteral("ZHANG san"),
                            QStringLiteral("张 三"),
                            QStringLiteral("äö"),
                            QStringLiteral("ÄÖ"),
                            QStringLiteral("ǆ"),
                            QStringLiteral("ａｂ"),
                            QStringLiteral("Ａｂ"),
                            QStringLiteral("%"),
                            QStringLiteral("a%b"),
                            QStringLiteral("_c"),
                            QStringLiteral("\\"),
                            QStringLiteral("c\\d"),
                            QStringLiteral("q 1"),
                            QStringLiteral("beijing 北京"),
                            QStringLiteral("0086,QQ"),
                            QStringLiteral("不在")};
    for (int f = 0; f < 6; ++f) {
        for (const QString& text : texts) {
            QStringList conditions;
            QVariantList binds;
            // One condition and one bound pattern for each word, in the same order, since the
            // values are bound by position. A text without a word would leave the WHERE clause
            // bare and the query invalid, so the list above has none.
            for (const QString& word : searchWords(text)) {
                conditions.append(DataCycle::likeContains(QString::fromLatin1(fields[f])));
                binds.append(DataCycle::containsPattern(word));
            }
            const DbRows matched = db.query(
                QStringLiteral("SELECT id FROM Tongxun WHERE ") + conditions.join(QStringLiteral(" AND ")), binds);
            ASSERT_TRUE(matched.ok());
            QStringList expected;
            for (const QSqlRecord& r : matched.rows)
                expected.append(r.value(0).toString());
            ASSERT_EQ(book.search(f, text), ContactBook::SearchOutcome::Listed);
            QStringList found = book.ids();
            // The query has no ORDER BY and the book sorts by name, so both sides are sorted as
            // text to compare only which contacts were found.
            expected.sort();
            found.sort();
            EXPECT_EQ(found, expected) << fields[f] << " " << text.toStdString();
        }
    }
}

// The list and the table read their columns from an index alone, never from the records with the
// photos: the build makes it, and a database made before it gets it when the panel opens.
TEST_F(ContactBookTest, TheListReadsFromAnIndexThatTheBuildAndThePanelMake)
{
    const auto hasIndexes = [this] {
        const DbRows rows = db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
        QStringList names;
        for (const QSqlRecord& r : rows.rows)
            names.append(r.value(0).toString());
        for (const QString& statement : ContactBook::listIndexes()) {
            if (!names.contains(indexName(statement)))
                return false;
        }
        return true;
    };
    // The build's schema and the panel make the same index, statement for statement.
    EXPECT_EQ(test::schemaIndexes(QStringLiteral("msdao64.sql")), test::oneSpaced(ContactBook::listIndexes()));
    EXPECT_TRUE(hasIndexes());
    // Both ways of reading are checked, all contacts and one group. SQLite writes COVERING INDEX
    // into the plan when it can answer without visiting the table, so a single selected column
    // outside the index is enough to lose it.
    for (const char* where : {"", " WHERE tclass = ?"}) {
        QString detail;
        // For the empty clause *where is the terminating zero, so a value is bound only when the
        // query has a placeholder.
        const DbRows plan =
            db.query(QStringLiteral("EXPLAIN QUERY PLAN SELECT id, tname, tsex, tmobel, tqq, tcity FROM Tongxun") +
                         QString::fromLatin1(where),
                     *where ? QVariantList{QStringLiteral("1")} : QVariantList{});
        for (const QSqlRecord& r : plan.rows)
            detail += r.value(QStringLiteral("detail")).toString();
        EXPECT_TRUE(detail.contains(QStringLiteral("COVERING INDEX"))) << detail.toStdString();
    }
    for (const QString& statement : ContactBook::listIndexes())
        ASSERT_TRUE(db.exec(QStringLiteral("DROP INDEX ") + indexName(statement)).ok());
    EXPECT_FALSE(hasIndexes());
    book.addListIndexes();
    EXPECT_TRUE(hasIndexes());
}

TEST_F(ContactBookTest, ATextWithoutWordsChangesNothing)
{
    ASSERT_TRUE(book.loadGroups().isEmpty());
    ASSERT_TRUE(book.chooseGroup(1).isEmpty());
    const QStringList names = book.names();
    // The chosen group makes a mistake visible: a blank text taken for a search that finds
    // everything or nothing would change the state, the filter position or the names.
    for (const QString& text : {QString(), QStringLiteral(" "), QStringLiteral(",,"), QStringLiteral(" , ")}) {
        EXPECT_EQ(book.search(0, text), ContactBook::SearchOutcome::NoWords);
        EXPECT_EQ(book.filterState(), State::Group);
        EXPECT_EQ(book.filterIndex(), 1);
        EXPECT_EQ(book.names(), names);
    }
}

TEST_F(ContactBookTest, TheTableSortsByTheClickedHeaderAndEveryClickFlips)
{
    ASSERT_TRUE(book.loadGroups().isEmpty());
    // Rows stand in name order until a header is clicked. Code 1 reads 男 and 2 reads 女, while the
    // codes 3 and x and a missing field read 另类.
    EXPECT_EQ(tableColumn(1),
              (QStringList{QStringLiteral("另类"),
                           QStringLiteral("另类"),
                           QStringLiteral("女"),
                           QStringLiteral("男"),
                           QStringLiteral("另类")})); // 李四 "3", 王五 missing, Anna "x"
    EXPECT_EQ(tableColumn(0), book.names());

    struct Step
    {
        int header;
        int column;
        bool ascending;
    };
    for (const Step s : {Step{1, 1, false}, Step{1, 1, true}, Step{0, 0, false}}) {
        book.headerClicked(s.header);
        EXPECT_EQ(book.sortColumn(), s.column);
        EXPECT_EQ(book.sortAscending(), s.ascending);
        // Descending, 女 comes before 男 and 男 before 另类. The three contacts with 另类 stay as 李四, 王五,
        // Anna, so the direction must turn the comparison of the cells and not the finished list,
        // which would reverse the ties as well.
        if (s.column == 1 && !s.ascending) {
            // Equal cells keep the name order.
            EXPECT_EQ(tableColumn(0),
                      (QStringList{QStringLiteral("张三"),
                                   QStringLiteral("张三李"),
                                   QStringLiteral("李四"),
                                   QStringLiteral("王五"),
                                   QStringLiteral("Anna")}));
        }
    }
    ASSERT_TRUE(book.reset().isEmpty()); // the order survives a reload
    EXPECT_EQ(book.sortColumn(), 0);
    EXPECT_FALSE(book.sortAscending());
    QStringList reversed = book.names();
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(tableColumn(0), reversed);
    EXPECT_EQ(book.names().first(), QStringLiteral("李四")); // the list keeps its order
}

TEST_F(ContactBookTest, TheToggleWorksOnlyWithContactsAndADoubleClickFindsTheFirstOfAName)
{
    ASSERT_TRUE(book.loadGroups().isEmpty());
    ASSERT_TRUE(book.chooseGroup(3).isEmpty());
    EXPECT_FALSE(book.toggleTable());
    EXPECT_EQ(book.toggleIcon(), 0);
    ASSERT_TRUE(book.chooseGroup(0).isEmpty());
    // The result tells whether the toggle was carried out, not which view now shows: both calls
    // give true and only the icon differs.
    EXPECT_TRUE(book.toggleTable());
    EXPECT_EQ(book.toggleIcon(), 16);
    EXPECT_TRUE(book.toggleTable());
    EXPECT_EQ(book.toggleIcon(), 15);

    const qint64 twin = add(QStringLiteral("张三"), friends, QStringLiteral("1"), QString());
    ASSERT_TRUE(book.reset().isEmpty());
    const int first = book.firstWithName(QStringLiteral("张三"));
    ASSERT_GE(first, 0);
    EXPECT_NE(book.ids().at(first), QString::number(twin)); // the earlier one of the two
    EXPECT_EQ(book.names().at(first + 1), QStringLiteral("张三"));
    EXPECT_EQ(book.firstWithName(QStringLiteral("张")), -1);
}

TEST_F(ContactBookTest, AnUnreadableDatabaseIsToldAndEmptiesTheList)
{
    ASSERT_TRUE(book.loadGroups().isEmpty());
    ASSERT_EQ(book.names().size(), 5);
    // The list is filled before the database is spoiled; otherwise finding it empty afterwards
    // would prove nothing.
    spoilDatabase();
    const QString failure = book.reset();
    EXPECT_TRUE(failure.startsWith(QStringLiteral("无法读取主数据库"))) << failure.toStdString();
    EXPECT_FALSE(book.hasContacts()); // no name of the old list stays to be edited or deleted
    EXPECT_EQ(book.tableRowCount(), 0);
    QString searchFailure;
    EXPECT_EQ(book.search(0, QStringLiteral("张"), &searchFailure), ContactBook::SearchOutcome::Failed);
    EXPECT_FALSE(searchFailure.isEmpty());
    EXPECT_FALSE(book.hasContacts());
}

// Words of any length and any number of them are searched, never refused by the database.
TEST_F(ContactBookTest, ALongWordOrAThousandWordsAreSearched)
{
    // By default SQLite refuses a LIKE pattern over 50,000 bytes and an expression nested deeper
    // than 1000, so a search made of one LIKE for each word could fail on either contact of this
    // test.
    const QString longWord = QString(17000, QChar(0x5B57)); // 51,000 bytes in UTF-8
    const qint64 wordy = addContact({{"tname", QStringLiteral("长备注")}, {"tinfo", QStringLiteral("x") + longWord}});
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many.append(QStringLiteral("w%1").arg(i));
    // Joined without separators the field reads w0w1w2 and so on up to w999, one unbroken text
    // that holds each of the thousand words.
    const qint64 listy = addContact({{"tname", QStringLiteral("多词")}, {"tinfo", many.join(QString())}});

    QString failure;
    ASSERT_EQ(book.search(5, longWord, &failure), ContactBook::SearchOutcome::Listed) << failure.toStdString();
    EXPECT_EQ(book.ids(), QStringList{QString::number(wordy)});
    ASSERT_EQ(book.search(5, many.join(QLatin1Char(' ')), &failure), ContactBook::SearchOutcome::Listed)
        << failure.toStdString();
    EXPECT_EQ(book.ids(), QStringList{QString::number(listy)});
    // No contact holds w1000: in the joined text w100 is followed by w101, not by a 0. Adding this
    // one word must therefore empty the result, which shows that the last of 1001 words still
    // counts.
    many.append(QStringLiteral("W1000"));
    ASSERT_EQ(book.search(5, many.join(QLatin1Char(',')), &failure), ContactBook::SearchOutcome::Listed);
    EXPECT_TRUE(book.ids().isEmpty());
}

} // namespace
} // namespace qm::contacts
