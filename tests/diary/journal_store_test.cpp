/*
 * Tests the journal store against a real database in a temporary folder, with a clock the tests
 * set themselves. Entries are saved, loaded, listed and deleted through the store, while the
 * stored columns are read directly from the database, so that a mistake made alike in saving and
 * loading still shows. The failure tests take away the file, its write permission or the row, and
 * expect an error text and unchanged data. The last test ties the list indexes of the built schema
 * to those the store makes.
 */
#include "diary/journal_store.h"

#include "shell/common/security/scramble.h"
#include "shell/common/storage/database/list_indexes.h"
#include "tests/diary/journal_fixture.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/schema_indexes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qm {

namespace {

class JournalStoreTest : public ::testing::Test
{
protected:
    test::JournalFixture f;
    // Uses the fixture's journal and clock, so it has to be declared after the fixture. Setting
    // that clock in a test changes the time the store writes.
    JournalStore store{f.journal, f.clock};

    // Reads past the store. An id that is not there gives an empty record, whose fields then read
    // as empty texts.
    QSqlRecord row(const QString& table, qint64 id) const { return f.journal.findById(table, id).rows.value(0); }

    // Checks the error as well, so a failed read is not mistaken for an empty list.
    QStringList texts(const JournalStore::Lines& listed) const
    {
        EXPECT_TRUE(listed.error.isEmpty()) << listed.error.toStdString();
        QStringList out;
        for (const JournalStore::Line& line : listed.lines)
            out.append(line.text);
        return out;
    }
};

QString text(const QSqlRecord& row, const char* field)
{
    return row.value(QLatin1String(field)).toString();
}

} // namespace

TEST_F(JournalStoreTest, DiaryKeepsItsDayAndStoresItsTextScrambled)
{
    const QString rtf = test::rtfOf(QStringLiteral("今天下雨"));
    // The fields are title, author, category and text. For a diary entry the author field carries
    // the weather, and the title is not stored: the day comes from the clock, as the check for
    // 20101101 shows.
    JournalStore::EditorFields fields{QStringLiteral("农历"), QStringLiteral("晴"), QStringLiteral("7"), rtf};
    // The first argument chooses the action: 0 adds a row and returns its new id, 1 rewrites the
    // row whose id is given.
    const JournalStore::Outcome added = store.rSaveRecord(0, JournalKind::Diary, 0, fields);
    ASSERT_TRUE(added.error.isEmpty()) << added.error.toStdString();
    QSqlRecord r = row(QStringLiteral("Diary"), added.id);
    EXPECT_EQ(text(r, "ddate"), QStringLiteral("20101101"));
    EXPECT_EQ(text(r, "dtianqi"), QStringLiteral("晴"));
    EXPECT_NE(text(r, "dtext"), rtf);
    // Mode 1 undoes the scrambling, so the stored text differs from the RTF and yet gives it back
    // exactly.
    EXPECT_EQ(mdScramble(text(r, "dtext"), 1), rtf);

    // Edited two days later: the day stays, weather and text change.
    f.clock.set(QDateTime(QDate(2010, 11, 3), QTime(23, 59)));
    fields.author = QStringLiteral("雪");
    fields.rtf = test::rtfOf(QStringLiteral("改过"));
    ASSERT_TRUE(store.rSaveRecord(1, JournalKind::Diary, added.id, fields).error.isEmpty());
    r = row(QStringLiteral("Diary"), added.id);
    EXPECT_EQ(text(r, "ddate"), QStringLiteral("20101101"));
    EXPECT_EQ(text(r, "dtianqi"), QStringLiteral("雪"));
    EXPECT_EQ(mdScramble(text(r, "dtext"), 1), fields.rtf);

    const JournalStore::Loaded loaded = store.rLoadEditRecord(JournalKind::Diary, added.id);
    EXPECT_TRUE(loaded.outcome.error.isEmpty());
    // Loading returns the stored day in its raw form, not the 农历 passed as title when saving, and
    // a text already restored.
    EXPECT_EQ(loaded.fields.title, QStringLiteral("20101101"));
    EXPECT_EQ(loaded.fields.author, QStringLiteral("雪"));
    EXPECT_EQ(loaded.fields.rtf, fields.rtf);
}

TEST_F(JournalStoreTest, ArticleTimeIsRewrittenByEverySaveAndItsTextKeptAsIs)
{
    // The braces are escaped in the RTF, so this text also shows that an article is stored
    // character for character.
    const QString rtf = test::rtfOf(QStringLiteral("正文 {x}"));
    const JournalStore::EditorFields fields{QStringLiteral("标题"), {}, QStringLiteral("00"), rtf};
    const JournalStore::Outcome added = store.rSaveRecord(0, JournalKind::Article, 0, fields);
    ASSERT_TRUE(added.error.isEmpty());
    // The time is written to the minute as digits: 1 November 2010, 09:30 becomes 201011010930.
    EXPECT_EQ(text(row(QStringLiteral("Article"), added.id), "wtime"), QStringLiteral("201011010930"));

    f.clock.set(QDateTime(QDate(2011, 1, 2), QTime(7, 5)));
    ASSERT_TRUE(store.rSaveRecord(1, JournalKind::Article, added.id, fields).error.isEmpty());
    const QSqlRecord r = row(QStringLiteral("Article"), added.id);
    // Single digits are padded with zeros: 2 January 2011, 07:05 becomes 201101020705. Without the
    // padding, times compared as numbers would sort wrongly.
    EXPECT_EQ(text(r, "wtime"), QStringLiteral("201101020705"));
    EXPECT_EQ(text(r, "wtext"), rtf);
    EXPECT_EQ(text(r, "wclass"), QStringLiteral("00"));
    EXPECT_EQ(text(r, "wzuozhe"), QString());
}

TEST_F(JournalStoreTest, AMissingIdTouchesNoRowAndIsTold)
{
    const qint64 kept = f.addArticle(QStringLiteral("留下"), QStringLiteral("201001010000"));
    const JournalStore::EditorFields fields{
        QStringLiteral("新"), {}, QStringLiteral("00"), test::rtfOf(QStringLiteral("x"))};
    for (const JournalKind kind : {JournalKind::Article, JournalKind::Diary}) {
        // In SQL an UPDATE or DELETE that matches no row succeeds, so the store has to notice by
        // itself that nothing was changed. The id lies 100 above the only article's, and the diary
        // table is empty.
        EXPECT_FALSE(store.rSaveRecord(1, kind, kept + 100, fields).error.isEmpty());
        EXPECT_FALSE(store.rDeleteRecord(kind, kept + 100).error.isEmpty());
        EXPECT_FALSE(store.rLoadEditRecord(kind, 0).outcome.error.isEmpty());
    }
    EXPECT_EQ(f.count(QStringLiteral("Article")), 1);
    EXPECT_EQ(f.count(QStringLiteral("Diary")), 0);
    EXPECT_EQ(text(row(QStringLiteral("Article"), kept), "wtitle"), QStringLiteral("留下"));
}

TEST_F(JournalStoreTest, IdsAreNeverReused)
{
    const JournalStore::EditorFields fields{
        QStringLiteral("a"), {}, QStringLiteral("00"), test::rtfOf(QStringLiteral("x"))};
    // The deleted article was the only one. SQLite's ordinary row ids would then start over and
    // hand out the same number, so a larger id shows that the table remembers the ones it has
    // used.
    const qint64 first = store.rSaveRecord(0, JournalKind::Article, 0, fields).id;
    ASSERT_TRUE(store.rDeleteRecord(JournalKind::Article, first).error.isEmpty());
    EXPECT_GT(store.rSaveRecord(0, JournalKind::Article, 0, fields).id, first);
}

TEST_F(JournalStoreTest, AMissingJournalIsToldByEveryOperation)
{
    // Only the database file is removed; the folder stays. SQLite could therefore create a new
    // file on opening, and the last check of this test makes sure that no operation does.
    ASSERT_TRUE(QFile::remove(f.journal.path()));
    const JournalStore::EditorFields fields{
        QStringLiteral("a"), {}, QStringLiteral("00"), test::rtfOf(QStringLiteral("x"))};
    const QString saved = store.rSaveRecord(0, JournalKind::Article, 0, fields).error;
    // The message has to give the reason and name the file, so that the user can tell which
    // database is gone.
    EXPECT_TRUE(saved.contains(QStringLiteral("文件不存在"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("msjt60.dll")));
    EXPECT_FALSE(store.rDeleteRecord(JournalKind::Diary, 1).error.isEmpty());
    EXPECT_FALSE(store.list(JournalKind::Diary, {}, JournalSort::ByTime).error.isEmpty());
    EXPECT_FALSE(store.search(SearchField::Body, {}, JournalSort::ByTime).error.isEmpty());
    EXPECT_FALSE(store.read(JournalKind::Article, 1).error.isEmpty());
    EXPECT_FALSE(QFile::exists(f.journal.path()));
}

TEST_F(JournalStoreTest, AReadOnlyJournalRefusesWritesAndSaysWhy)
{
    // The superuser may write despite the permission bits, so the refusal could not be seen. In
    // that case the test is handed to an ordinary user and this run ends here.
    if (!test::permissionsHold())
        return test::runAsOrdinaryUser();
    const qint64 id = f.addArticle(QStringLiteral("旧"), QStringLiteral("201001010000"));
    // The row is added before write permission is taken away, since the fixture writes to the same
    // file.
    ASSERT_TRUE(QFile::setPermissions(f.journal.path(), QFile::ReadOwner | QFile::ReadUser));
    const JournalStore::EditorFields fields{
        QStringLiteral("新"), {}, QStringLiteral("00"), test::rtfOf(QStringLiteral("x"))};
    const QString saved = store.rSaveRecord(1, JournalKind::Article, id, fields).error;
    EXPECT_TRUE(saved.startsWith(QStringLiteral("无法保存日志数据库"))) << saved.toStdString();
    EXPECT_FALSE(store.rDeleteRecord(JournalKind::Article, id).error.isEmpty());
    // Reading still works on the file, and the old title shows that the refused save left nothing
    // behind.
    EXPECT_EQ(text(row(QStringLiteral("Article"), id), "wtitle"), QStringLiteral("旧"));
}

TEST_F(JournalStoreTest, ListsInTheOrderTable)
{
    // Added in an order that is neither ascending nor descending by day, so a list in the order of
    // ids would fail both checks. By title the days run upwards, by time the newest comes first.
    f.addDiary(QStringLiteral("20100102"), {}, {});
    f.addDiary(QStringLiteral("20091231"), {}, {});
    f.addDiary(QStringLiteral("20100110"), {}, {});
    EXPECT_EQ(texts(store.list(JournalKind::Diary, {}, JournalSort::ByTitle)),
              (QStringList{QStringLiteral("2009年12月31日"),
                           QStringLiteral("2010年01月02日"),
                           QStringLiteral("2010年01月10日")}));
    EXPECT_EQ(texts(store.list(JournalKind::Diary, {}, JournalSort::ByTime)),
              (QStringList{QStringLiteral("2010年01月10日"),
                           QStringLiteral("2010年01月02日"),
                           QStringLiteral("2009年12月31日")}));

    // Times by their numeric value (not as text); titles in the Chinese collation: Chinese titles
    // by pinyin, then Latin ones, equal titles by id.
    const qint64 zhang = f.addArticle(QStringLiteral("张三"), QStringLiteral("201001010900"));
    // As text 99 would sort above every time that begins with 2; as a number it is the smallest,
    // so newest first puts this article last.
    f.addArticle(QStringLiteral("阿姨"), QStringLiteral("99"));
    f.addArticle(QStringLiteral("白云"), QStringLiteral("201105051200"));
    f.addArticle(QStringLiteral("apple"), QStringLiteral("201001010859"));
    const qint64 zhang2 = f.addArticle(QStringLiteral("张三"), QStringLiteral("201001010900"));
    EXPECT_EQ(texts(store.list(JournalKind::Article, {}, JournalSort::ByTime)),
              (QStringList{QStringLiteral("白云"),
                           QStringLiteral("张三"),
                           QStringLiteral("张三"),
                           QStringLiteral("apple"),
                           QStringLiteral("阿姨")}));
    // The result is kept because the two articles titled 张三 look the same in the list; only their
    // ids show which of them comes first.
    const JournalStore::Lines byTitle = store.list(JournalKind::Article, {}, JournalSort::ByTitle);
    EXPECT_EQ(texts(byTitle),
              (QStringList{QStringLiteral("阿姨"),
                           QStringLiteral("白云"),
                           QStringLiteral("张三"),
                           QStringLiteral("张三"),
                           QStringLiteral("apple")}));
    EXPECT_EQ(byTitle.lines.at(2).id, zhang);
    EXPECT_EQ(byTitle.lines.at(3).id, zhang2);
}

TEST_F(JournalStoreTest, TheCategoryFilterIsAValueNeverQueryText)
{
    // The times 1, 2 and 3 only fill the column. The third value, the category, is what the filter
    // compares.
    f.addArticle(QStringLiteral("一"), QStringLiteral("1"), QStringLiteral("3"));
    f.addArticle(QStringLiteral("二"), QStringLiteral("2"), QStringLiteral("4"));
    f.addArticle(QStringLiteral("三"), QStringLiteral("3"), QStringLiteral("00"));
    EXPECT_EQ(texts(store.list(JournalKind::Article, QStringLiteral("3"), JournalSort::ByTime)),
              QStringList{QStringLiteral("一")});
    // Joined into the statement, this text would close the quotes and add a condition that is true
    // for every row. As a bound value it is just a category that no article has, so the list is
    // empty.
    EXPECT_TRUE(texts(store.list(JournalKind::Article, QStringLiteral("3' OR '1'='1"), JournalSort::ByTime)).isEmpty());
}

// The lists read their columns from an index alone, never from the records with the texts: the
// build makes the indexes, and a journal made before them gets them when the panel opens.
TEST_F(JournalStoreTest, ListsReadFromIndexesThatTheBuildAndThePanelMake)
{
    // Asks the database anew at each call, so the same function serves before and after the
    // indexes are dropped.
    const auto indexes = [this] {
        QStringList names;
        for (const QSqlRecord& r :
             f.journal.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")).rows)
            names.append(r.value(0).toString());
        return names;
    };
    const auto plan = [this](const QString& sql) {
        QString detail;
        // A value is bound only where the statement has a place for one. Which category it is does
        // not matter, because the query is explained and not run.
        const QVariantList binds = sql.contains(u'?') ? QVariantList{QStringLiteral("7")} : QVariantList{};
        for (const QSqlRecord& r : f.journal.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, binds).rows)
            detail += r.value(QStringLiteral("detail")).toString();
        return detail;
    };
    // The build's schema and the store make the same indexes, statement for statement.
    EXPECT_EQ(test::schemaIndexes(QStringLiteral("msjt60.sql")), test::oneSpaced(JournalStore::listIndexes()));
    for (const QString& statement : JournalStore::listIndexes())
        EXPECT_TRUE(indexes().contains(indexName(statement))) << statement.toStdString();
    // These statements are spelled out here and not taken from the store, so a change to the
    // columns its lists read has to be repeated here.
    for (const char* sql : {"SELECT id, ddate FROM Diary",
                            "SELECT id, wtitle, wtime FROM Article",
                            "SELECT id, wtitle, wtime FROM Article WHERE wclass = ?"}) {
        const QString detail = plan(QString::fromLatin1(sql));
        // SQLite reports a covering index when every column a query needs is in the index. One
        // more column in the list would send it back to the records, with their long texts.
        EXPECT_TRUE(detail.contains(QStringLiteral("COVERING INDEX"))) << sql << ": " << detail.toStdString();
    }

    // Dropping the indexes turns the new journal into one made before they existed, which
    // addListIndexes then has to complete.
    for (const QString& statement : JournalStore::listIndexes())
        ASSERT_TRUE(f.journal.exec(QStringLiteral("DROP INDEX ") + indexName(statement)).ok());
    store.addListIndexes();
    for (const QString& statement : JournalStore::listIndexes())
        EXPECT_TRUE(indexes().contains(indexName(statement))) << statement.toStdString();
}

} // namespace qm
