/*
 * Checks that a text loaded by its row id lands in box 0 or 1, keeps its caption and shows
 * properly in a QTextDocument, and that the ranges and years in the captions agree with the
 * calendar engine. The store tests work on a real database in a temporary program folder: the
 * fixture changes rows through a DataCycle of its own, then the store loads them. The caption test
 * touches no database and compares the generated strings with the engine.
 */
#include "calendar_control/engine/lunar_calendar.h"
#include "lookups/xin_xiang_text.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qm::lookups {

namespace {

class XinXiangStoreTest : public ::testing::Test
{
protected:
    // Members are initialised in the order they are declared: dbPath is asked of folder, and store
    // is built from dbPath, so folder has to stay first.
    test::TempProgramFolder folder{true};
    QString dbPath = folder.paths().mainDbPath();
    XinXiangStore store{dbPath};

    // Deleting first lets a test put an id the database already holds. A failed insert is
    // reported, but ASSERT_TRUE leaves only this helper, not the calling test.
    void put(int id, const QVariant& text, const QVariant& date) const
    {
        const DataCycle db(dbPath);
        db.exec(QStringLiteral("DELETE FROM XinXiang WHERE id = ?"), {id});
        ASSERT_TRUE(
            db.exec(QStringLiteral("INSERT INTO XinXiang (id, xtext, xdate) VALUES (?, ?, ?)"), {id, text, date}).ok());
    }
    void remove(int id) const { DataCycle(dbPath).exec(QStringLiteral("DELETE FROM XinXiang WHERE id = ?"), {id}); }
};

} // namespace

TEST_F(XinXiangStoreTest, RowsGoToTheirBoxWithTextAndCaption)
{
    // RTF writes a character as its decimal code followed by a substitute for older readers: 22825
    // is 天 and 34638 is 蝎. The question marks must therefore not reach the plain text, while \par
    // becomes the line break.
    put(8, QStringLiteral("{\\rtf1\\ansi {\\b \\u22825?\\u34638?}\\par x}"), QStringLiteral("10/23--11/21"));
    put(24, QStringLiteral("亥猪 plain"), QStringLiteral("1983年,1995年"));
    put(13, QStringLiteral("鼠"), QVariant()); // a null caption
    remove(2);

    const XinXiangText sign = store.load(8);
    EXPECT_EQ(sign.box, 0);
    EXPECT_EQ(sign.caption, QStringLiteral("10/23--11/21"));
    QTextDocument doc;
    XinXiangStore::show(sign.text, doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("天蝎\nx"));

    const XinXiangText animal = store.load(24);
    EXPECT_EQ(animal.box, 1);
    XinXiangStore::show(animal.text, doc); // plain text replaces the rich text
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("亥猪 plain"));

    const XinXiangText nullCaption = store.load(13);
    EXPECT_EQ(nullCaption.box, 1);
    EXPECT_FALSE(nullCaption.caption.has_value());

    // The box follows from the id alone, so a row that is not there still names box 0, with an
    // empty text and no caption.
    const XinXiangText missing = store.load(2);
    EXPECT_EQ(missing.box, 0);
    EXPECT_TRUE(missing.text.isEmpty());
    EXPECT_FALSE(missing.caption.has_value());
    // The document still holds the text of row 24; showing an empty text has to clear it.
    XinXiangStore::show(missing.text, doc);
    EXPECT_TRUE(doc.isEmpty());

    for (const int id : {0, 25, 30, -1}) {
        const XinXiangText none = store.load(id);
        EXPECT_EQ(none.box, -1) << id;
        EXPECT_FALSE(none.caption.has_value());
    }
}

TEST_F(XinXiangStoreTest, BrokenDatabaseAndBrokenRtfLoseNothingElse)
{
    QTextDocument doc;
    XinXiangStore::show(QStringLiteral("{\\rtf1 {\\b unclosed \\u23383? text"), doc);
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("unclosed 字 text")));

    // The store was built while the file was still good; the overwritten file makes the load come
    // back empty, yet the box is still given.
    QFile junk(dbPath);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    const XinXiangText broken = store.load(8);
    EXPECT_EQ(broken.box, 0);
    EXPECT_TRUE(broken.text.isEmpty());
    EXPECT_FALSE(broken.caption.has_value());
    EXPECT_EQ(XinXiangStore(folder.path() + QStringLiteral("/none.dll")).load(8).caption, std::nullopt);
}

// Every date and year the texts state comes from the calendar engine.
TEST(XinXiangCaptions, SignRangesAndAnimalYearsFollowTheEngine)
{
    // The index counts from 0 while the row ids count from 1: sign 7 here has the range that the
    // first test stores in row 8.
    EXPECT_EQ(signDateRange(7), QStringLiteral("10/23--11/21"));
    EXPECT_EQ(animalYears(6), QStringLiteral("1978年,1990年"));
    EXPECT_EQ(animalYears(0), QStringLiteral("1972年,1984年"));
    EXPECT_EQ(animalYears(11), QStringLiteral("1983年,1995年"));
    EXPECT_TRUE(signDateRange(12).isEmpty());
    EXPECT_TRUE(animalYears(-1).isEmpty());

    for (int i = 0; i < 12; ++i) {
        // Both ends of the range fall in the sign, the days just outside do not.
        const QString range = signDateRange(i);
        // In "10/23--11/21" the months start at 0 and 7, the days at 3 and 10. Both ends get the
        // same year, which does no harm to a range across New Year, since each end is looked up by
        // itself.
        const QDate from(2001, range.left(2).toInt(), range.mid(3, 2).toInt());
        const QDate to(2001, range.mid(7, 2).toInt(), range.mid(10, 2).toInt());
        const QString name = selvane::StarSignOf(from);
        EXPECT_EQ(name, selvane::StarSigns().at(std::size_t(i)).name) << i;
        EXPECT_EQ(name.mid(1), signLabel(i).mid(1) + u'座') << i; // the label writes 摩羯, the engine 魔羯
        EXPECT_EQ(selvane::StarSignOf(to), name) << i;
        EXPECT_NE(selvane::StarSignOf(from.addDays(-1)), name) << i;
        EXPECT_NE(selvane::StarSignOf(to.addDays(1)), name) << i;

        // In "1983年,1995年" the second year starts at position 6, after four digits, 年 and the
        // comma.
        const QString years = animalYears(i);
        const QString animal = animalLabel(i).right(1);
        EXPECT_EQ(selvane::ZodiacAnimalOf(years.left(4).toInt()), animal) << i;
        EXPECT_EQ(selvane::ZodiacAnimalOf(years.mid(6, 4).toInt()), animal) << i;
        EXPECT_EQ(years.mid(6, 4).toInt() - years.left(4).toInt(), 12);
    }
    EXPECT_EQ(animalLabel(0), QStringLiteral("子鼠"));
    EXPECT_EQ(animalLabel(11), QStringLiteral("亥猪"));
}

} // namespace qm::lookups
