#include "diary/journal_store.h"

#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/database/db_interrupt.h"
#include "shell/common/text/search_words.h"
#include "tests/diary/journal_fixture.h"
#include "tests/shell/common/rich_text/rich_text_samples.h"

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace qm {

namespace {

// Bodies as the editor writes them: text around PNG and JPEG pictures, Chinese and Latin runs.
QString bodyWithPicture(const QString& before, const QImage& picture, const QString& after)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertText(before);
    c.insertImage(picture);
    c.insertText(after);
    c.insertBlock();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Second Line 第二段"), bold);
    return rich_text::writeRtf(doc);
}

// The visible text of a body the way the viewer's document shows it, read independently of the
// search's own plain-text path.
QString documentText(const QString& rtf)
{
    QTextDocument doc;
    rich_text::readRtf(rtf, doc);
    return doc.toPlainText();
}

// The keyword search over every field and both orders, on rows with pictures, scrambled texts of
// every length remainder, an empty text, a text too short to restore, damaged picture data and
// words that only the markup holds: the search lists exactly the rows whose visible text holds
// every word, in the list's order.
class JournalSearchTest : public ::testing::Test
{
protected:
    JournalSearchTest()
    {
        const QImage drawing = test::drawingPicture(40, 30);
        const QImage photo = test::photoPicture(410, 300);
        const QString damaged =
            QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 SimSun;}}\\f0 \\u28246?{\\pict\\pngblip\\picw10\\pich10 "
                           "89504e470d0a1a0a0000}\\u36793? lake}");
        const QString bodies[] = {
            bodyWithPicture(QStringLiteral("湖边"), drawing, QStringLiteral("野鸭 lake")),
            bodyWithPicture(QStringLiteral("Evening walk 湖"), photo, QStringLiteral("边 Lake")),
            test::rtfOf(QStringLiteral("今天天气晴朗，我们去湖边散步\n看见野鸭")),
            test::rtfOf(QStringLiteral("pict pngblip 89504e47 \\par")),
            test::rtfOf(QStringLiteral("𠀋字 surrogate")),
            damaged,
            QString(),
        };
        int n = 0;
        for (const QString& rtf : bodies) {
            // Titles of every case; times and dates out of order with the ids.
            const QString title = QStringList{QStringLiteral("Lake 湖"),
                                              QStringLiteral("lake"),
                                              QStringLiteral("湖边"),
                                              QStringLiteral("野鸭,湖"),
                                              QStringLiteral("LAKE 边")}
                                      .at(n % 5);
            const qint64 article = f.addArticle(
                title, QStringLiteral("2010010%1%2").arg(n % 3).arg(1000 + n * 37 % 11), QStringLiteral("00"), rtf);
            articles.insert(article, {title, documentText(rtf)});
            // Diary texts padded so the scrambled lengths cover every remainder of four.
            const QString text = rtf.isEmpty() ? rtf : rtf + QString(n % 4, QLatin1Char(' '));
            const qint64 entry = f.addDiary(QStringLiteral("201001%1").arg(10 + (n * 7) % 13), {}, text);
            diary.insert(entry, documentText(text));
            ++n;
        }
        // A stored text shorter than the scramble's own text cannot be restored: it finds nothing.
        const qint64 shortEntry = f.addDiary(QStringLiteral("20100301"), {}, QString());
        f.journal.exec(QStringLiteral("UPDATE Diary SET dtext = ? WHERE id = ?"),
                       {QStringLiteral("湖边野鸭"), shortEntry});
        diary.insert(shortEntry, QString());
    }

    struct Article
    {
        QString title;
        QString body;
    };

    // The list of the kind in `sort` order, keeping the lines whose row `matches`.
    template <class Matches>
    QStringList expected(JournalKind kind, JournalSort sort, Matches matches) const
    {
        const JournalStore::Lines all = store.list(kind, {}, sort);
        EXPECT_TRUE(all.error.isEmpty());
        QStringList lines;
        for (const JournalStore::Line& line : all.lines) {
            if (matches(line.id))
                lines.append(line.text + QLatin1Char('#') + QString::number(line.id));
        }
        return lines;
    }

    static QStringList linesOf(const JournalStore::Lines& found)
    {
        EXPECT_TRUE(found.error.isEmpty()) << found.error.toStdString();
        QStringList lines;
        for (const JournalStore::Line& line : found.lines)
            lines.append(line.text + QLatin1Char('#') + QString::number(line.id));
        return lines;
    }

    test::JournalFixture f;
    JournalStore store{f.journal, f.clock};
    QHash<qint64, Article> articles;
    QHash<qint64, QString> diary;
};

} // namespace

TEST_F(JournalSearchTest, FindsExactlyTheRowsWhoseVisibleTextHoldsEveryWord)
{
    const char* searches[] = {
        "湖边",           "湖 边",       "野鸭,lake",      "lake",       "Lake",       "LAKE",     "边 Lake",
        "湖\xEF\xBF\xBC", // a picture is one character of the visible text
        "\xEF\xBF\xBC",   "Second Line", "第二段 湖",      "pict",       "pngblip",    "89504e47", "fs18",
        "rtf1",           "𠀋",          "surrogate 𠀋字", "晴朗，我们", "散步\n看见", " , ",      "不在其中",
    };
    for (const char* text : searches) {
        const QStringList words = searchWords(QString::fromUtf8(text));
        for (const JournalSort sort : {JournalSort::ByTime, JournalSort::ByTitle}) {
            EXPECT_EQ(linesOf(store.search(SearchField::Title, words, sort)),
                      expected(JournalKind::Article,
                               sort,
                               [&](qint64 id) { return containsAllWords(articles.value(id).title, words); }))
                << text;
            EXPECT_EQ(linesOf(store.search(SearchField::Body, words, sort)),
                      expected(JournalKind::Article,
                               sort,
                               [&](qint64 id) { return containsAllWords(articles.value(id).body, words); }))
                << text;
            EXPECT_EQ(
                linesOf(store.search(SearchField::Diary, words, sort)),
                expected(JournalKind::Diary, sort, [&](qint64 id) { return containsAllWords(diary.value(id), words); }))
                << text;
        }
    }
    // The fixture has matches and misses of each kind.
    const QStringList lake{QStringLiteral("lake")};
    EXPECT_EQ(store.search(SearchField::Body, lake, JournalSort::ByTime).lines.size(), 2);
    EXPECT_EQ(store.search(SearchField::Diary, lake, JournalSort::ByTime).lines.size(), 2);
    EXPECT_EQ(store.search(SearchField::Body, {QStringLiteral("\uFFFC")}, JournalSort::ByTime).lines.size(), 2);
}

// A search whose journal cycle is interrupted stops at its next step, over every field: it lists
// nothing and tells nothing (its result is dropped, never told as a failure).
TEST(JournalSearchStop, AnInterruptedSearchStopsAtItsNextStepAndTellsNothing)
{
    test::JournalFixture f;
    for (int i = 0; i < 40; ++i) {
        f.addDiary(QStringLiteral("201011%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                   QStringLiteral("晴"),
                   test::rtfOf(QStringLiteral("野鸭")));
        f.addArticle(QStringLiteral("野鸭 %1").arg(i),
                     QStringLiteral("2010-11-01 09:00:00"),
                     QStringLiteral("00"),
                     test::rtfOf(QStringLiteral("野鸭")));
    }
    const QStringList words{QStringLiteral("野鸭")};
    for (const SearchField field : {SearchField::Title, SearchField::Body, SearchField::Diary}) {
        ASSERT_EQ(JournalStore(f.journal, f.clock).search(field, words, JournalSort::ByTime).lines.size(), 40);

        DbInterrupt interrupt;
        int steps = 0;
        interrupt.setBeforeStep([&] {
            if (++steps == 10)
                interrupt.interrupt();
        });
        const DataCycle journal(f.journal.path(), interrupt);
        const JournalStore::Lines found = JournalStore(journal, f.clock).search(field, words, JournalSort::ByTime);
        EXPECT_EQ(steps, 10) << int(field);
        EXPECT_TRUE(found.lines.isEmpty()) << int(field);
        EXPECT_TRUE(found.error.isEmpty()) << int(field) << ": " << found.error.toStdString();
    }
}

} // namespace qm
