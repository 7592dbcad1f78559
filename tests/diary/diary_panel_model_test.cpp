/*
 * Drives a DiaryPanelModel without a window and checks what a user would see: the lines, the
 * selector, the viewer, the editor and the messages. A test fills the journal through a
 * JournalFixture, builds the panel with its services, then steers it with chooseSelector,
 * chooseSort, chooseLine and numbered commands: 0 opens a new entry, 1 edits, 2 deletes, 3 resets,
 * 4 searches, 5 closes the editor and 6 saves. Searches run on their own thread, so a result has
 * to be waited for before the lines are read. Clock, message box and lunar date are replaced,
 * which makes the expected texts exact.
 */
#include "diary/diary_panel_model.h"

#include "platform/fake/fake_message_box.h"
#include "shell/common/security/scramble.h"
#include "tests/diary/journal_fixture.h"
#include "tests/support/wait_until.h"

#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

namespace qm {

namespace {

using Input = DiaryPanelModel::Input;

// Stands in for the lunar calendar: a fixed prefix before the Gregorian digits, so 2010-10-30
// gives 农历20101030. A test can then tell which date the panel passed on without knowing a real
// lunar date.
QString lunar(QDate date)
{
    return QStringLiteral("农历") + date.toString(QStringLiteral("yyyyMMdd"));
}

class DiaryPanelModelTest : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so the model goes first, while the journal, clock
    // and message box it was given still exist. Keep model as the last of the three.
    test::JournalFixture f;
    FakeMessageBox messages;
    std::unique_ptr<DiaryPanelModel> model;

    // Builds the panel over the journal as it stands, so rows meant for the first listing are
    // added before this call. A second call in the same test replaces the model, and a reference
    // returned earlier then dangles.
    DiaryPanelModel& start(std::function<void()> searchBeforeStep = {})
    {
        // Designated initializers must follow the declaration order of Services; swapping two of
        // these lines does not compile.
        model = std::make_unique<DiaryPanelModel>(DiaryPanelModel::Services{.journal = f.journal,
                                                                            .mainDb = f.mainDb,
                                                                            .clock = f.clock,
                                                                            .messages = messages,
                                                                            .lunarDate = lunar,
                                                                            .searchBeforeStep = searchBeforeStep});
        model->rInitPanel();
        return *model;
    }

    // With an empty list currentLine() is -1, and value() then gives an empty string where at()
    // would fail.
    QString current() const { return model->lines().value(model->currentLine()); }

    // The field picks what is searched: 0 the article titles, 1 the article bodies, 2 the diary
    // bodies.
    Input search(const QString& words, int field) const
    {
        Input in;
        in.searchText = words;
        in.searchField = field;
        return in;
    }

    // A keyword search, and its result shown.
    void find(const QString& words, int field)
    {
        model->rDoCommand(4, search(words, field));
        // A failed ASSERT leaves just this helper, and the calling test runs on. A search that is
        // refused never starts, so the wait is over at once.
        ASSERT_TRUE(test::waitUntil([this] { return !model->searching(); }));
    }

    // Input for a save as if the user had typed the text and left the category alone: the index is
    // read back from the open editor. The model must therefore exist, and the editor should be
    // opened first.
    Input body(const QString& title, const QString& text) const
    {
        Input in;
        in.title = title;
        in.rtf = test::rtfOf(text);
        in.plainText = text;
        in.categoryIndex = model->editor().categoryIndex;
        return in;
    }

    // Joins title and text as "title|text" in the order shown, so one comparison checks wording,
    // number and order of the messages.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const FakeMessageBox::Shown& shown : messages.shown)
            texts.append(shown.title + QLatin1Char('|') + shown.text);
        return texts;
    }

    // Ten articles "a0".."a9" whose times make the time order a9..a0 and the title order a0..a9.
    void tenArticles()
    {
        // The times run from 201001011000 for a0 to 201001011009 for a9. Newest first therefore
        // gives a9 at the top, the exact reverse of the titles, and a mixed-up sort shows at the
        // first line.
        for (int i = 0; i < 10; ++i)
            f.addArticle(QStringLiteral("a%1").arg(i),
                         QStringLiteral("20100101%1").arg(1000 + i),
                         QStringLiteral("00"),
                         test::rtfOf(QStringLiteral("body %1").arg(i)));
    }
};

} // namespace

TEST_F(DiaryPanelModelTest, StartsWithAllArticlesByTimeAndTheFirstShown)
{
    // The group added with "2" must stay out of the selector, while 游记, added without a second
    // argument, follows the two fixed entries.
    const qint64 travel = f.addCategory(QStringLiteral("游记"));
    f.addCategory(QStringLiteral("通讯录组"), QStringLiteral("2"));
    f.addArticle(
        QStringLiteral("旧文"), QStringLiteral("201001010000"), QString::number(travel), {}, QStringLiteral("我"));
    f.addArticle(QStringLiteral("新文"), QStringLiteral("201002020000"));
    DiaryPanelModel& m = start();
    EXPECT_EQ(m.selectorNames(),
              (QStringList{QStringLiteral("*全部文章*"), QStringLiteral("*个人日记*"), QStringLiteral("游记")}));
    EXPECT_EQ(m.selectorIds(), (QStringList{QStringLiteral("0"), QStringLiteral("00"), QString::number(travel)}));
    EXPECT_EQ(m.lines(), (QStringList{QStringLiteral("新文"), QStringLiteral("旧文")}));
    EXPECT_EQ(m.currentLine(), 0);
    EXPECT_TRUE(m.viewerShown());
    EXPECT_TRUE(m.editEnabled());
    EXPECT_FALSE(m.searchBarShown());
    // 新文 was stored without author or category, so the viewer falls back to 佚名 and 未分类. The second
    // article has both and shows them.
    EXPECT_EQ(m.viewer().labels,
              (std::array<QString, 4>{QStringLiteral("新文"),
                                      QStringLiteral("|作者：佚名"),
                                      QStringLiteral("|分类：未分类"),
                                      QStringLiteral("|日期：2010-02-02")}));
    m.chooseLine(1);
    EXPECT_EQ(m.viewer().labels[1], QStringLiteral("|作者：我"));
    EXPECT_EQ(m.viewer().labels[2], QStringLiteral("|分类：游记"));

    // A category filters; the diary lists its days.
    m.chooseSelector(2);
    EXPECT_EQ(m.lines(), QStringList{QStringLiteral("旧文")});
    // Added after the panel was built: choosing the selector must read the journal again, or this
    // day would be missing from the list.
    f.addDiary(QStringLiteral("20101030"), {}, test::rtfOf(QStringLiteral("秋")));
    m.chooseSelector(1);
    EXPECT_EQ(m.lines(), QStringList{QStringLiteral("2010年10月30日")});
    EXPECT_EQ(m.viewer().labels,
              (std::array<QString, 4>{QStringLiteral("2010年10月30日"),
                                      QStringLiteral("农历20101030|"),
                                      QStringLiteral("  |天气：未知"),
                                      QStringLiteral("|日期：2010-10-30")}));
    EXPECT_EQ(m.viewer().rtf, test::rtfOf(QStringLiteral("秋")));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(DiaryPanelModelTest, EmptyListShowsThePlaceholderAndDisablesEditAndDelete)
{
    DiaryPanelModel& m = start();
    // The two fixed entries, all articles and the diary, are there even when no category exists.
    EXPECT_EQ(m.selectorNames().size(), 2);
    EXPECT_TRUE(m.lines().isEmpty());
    EXPECT_FALSE(m.viewerShown());
    EXPECT_FALSE(m.editEnabled());
    EXPECT_EQ(m.currentLine(), -1);
}

TEST_F(DiaryPanelModelTest, SortButtonsFollowTheOrderTable)
{
    tenArticles();
    DiaryPanelModel& m = start();
    EXPECT_EQ(m.lines().first(), QStringLiteral("a9"));
    // Moves away from the first line, so that the 0 expected after the sort proves that sorting
    // resets the selection.
    m.chooseLine(4);
    m.chooseSort(0);
    EXPECT_EQ(m.sort(), JournalSort::ByTitle);
    EXPECT_EQ(m.lines().first(), QStringLiteral("a0"));
    EXPECT_EQ(m.currentLine(), 0);
    m.chooseSort(1);
    EXPECT_EQ(m.lines().first(), QStringLiteral("a9"));
}

TEST_F(DiaryPanelModelTest, ResetReturnsACategoryToAllArticlesKeepsTheDiaryAndEndsSearchMode)
{
    f.addCategory(QStringLiteral("游记"));
    f.addDiary(QStringLiteral("20101030"), {}, test::rtfOf(QStringLiteral("秋天")));
    f.addArticle(QStringLiteral("文"), QStringLiteral("1"));
    DiaryPanelModel& m = start();

    // Index 2 is the category 游记; 0 and 1 are all articles and the diary. The reset sends 2 back
    // to 0 but leaves 1 as it is.
    m.chooseSelector(2);
    m.rbnPicReset();
    EXPECT_EQ(m.selectorIndex(), 0);
    m.chooseSelector(1);
    m.rbnPicReset();
    EXPECT_EQ(m.selectorIndex(), 1);
    EXPECT_EQ(m.lines(), QStringList{QStringLiteral("2010年10月30日")});

    // No diary body holds this word, so the panel enters search mode with an empty result and
    // nothing to view.
    find(QStringLiteral("没有"), 2);
    EXPECT_FALSE(m.selectorEnabled());
    EXPECT_FALSE(m.viewerShown());
    m.chooseSelector(0); // the selector cannot be changed in search mode
    EXPECT_EQ(m.selectorIndex(), 1);
    // Leaves search mode. The selector is free again and still on the diary, which the ignored
    // choice of 0 would otherwise have changed.
    m.rDoCommand(3);
    EXPECT_TRUE(m.selectorEnabled());
    EXPECT_EQ(m.selectorIndex(), 1);
    EXPECT_TRUE(m.viewerShown());
}

// Runs the cases one after another on a single model, so each search also starts from the previous
// result and must replace it completely.
TEST_F(DiaryPanelModelTest, SearchTable)
{
    // The times 3, 2 and 1 fix the time order of the articles as listed in all. The third has no
    // body at all, which a body search has to get through without a message.
    f.addArticle(QStringLiteral("Spring 桃花"),
                 QStringLiteral("3"),
                 QStringLiteral("00"),
                 test::rtfOf(QStringLiteral("雨后 桃花开\n第二段 bold")));
    f.addArticle(
        QStringLiteral("秋，月"), QStringLiteral("2"), QStringLiteral("00"), test::rtfOf(QStringLiteral("月光 桃")));
    f.addArticle(QStringLiteral("空白"), QStringLiteral("1"), QStringLiteral("00"), QString());
    f.addDiary(QStringLiteral("20101030"), {}, test::rtfOf(QStringLiteral("日记里的桃花")));
    DiaryPanelModel& m = start();

    struct Case
    {
        const char* words;
        int field;
        QStringList lines;
    };
    const QStringList spring{QStringLiteral("Spring 桃花")};
    const QStringList all{QStringLiteral("Spring 桃花"), QStringLiteral("秋，月"), QStringLiteral("空白")};
    // Blanks and ASCII commas separate words, empty pieces are dropped, and a row must hold every
    // word in any order. For "桃花 花" the first body, 雨后 桃花开, has a single 花 that serves both words;
    // the second, 月光 桃, has none and drops out.
    const Case cases[] = {
        {"Spring,桃花", 0, spring},
        {"桃花 Spring", 0, spring},
        {"  桃花    Spring  ", 0, spring},
        {"桃花,,Spring", 0, spring},
        {"spring", 0, {}}, // case kept
        {"秋，月", 0, {QStringLiteral("秋，月")}}, // the full-width comma joins
        {"秋 月", 0, {QStringLiteral("秋，月")}},
        {" , ", 0, all}, // separators only: every row
        {"桃花 花", 1, spring}, // one occurrence serves a word inside another
        {"桃", 1, {QStringLiteral("Spring 桃花"), QStringLiteral("秋，月")}}, // results in time order
        {"rtf1", 1, {}}, // markup never matches
        {"fs18", 1, {}},
        {"日记", 1, {}}, // bodies never find diary entries
        {"桃花", 2, {QStringLiteral("2010年10月30日")}},
        {"Spring", 2, {}},
    };
    for (const Case& c : cases) {
        find(QString::fromUtf8(c.words), c.field);
        EXPECT_EQ(m.lines(), c.lines) << c.words << " in " << c.field;
        EXPECT_EQ(m.viewerShown(), !c.lines.isEmpty()) << c.words;
        EXPECT_FALSE(m.selectorEnabled());
        // A diary search moves the selector to the diary, an article search back to all articles,
        // although the user cannot change it in search mode.
        EXPECT_EQ(m.selectorIndex(), c.field == 2 ? 1 : 0);
    }
    EXPECT_TRUE(messages.shown.isEmpty());

    // Results follow the title order too; a sort click lists every row of the kind.
    find(QStringLiteral("桃"), 1);
    m.chooseSort(0);
    // Both lists are sorted the same way before comparing, so the check is about which rows are
    // listed and does not depend on how the journal orders Chinese and Latin titles.
    QStringList listed = m.lines();
    listed.sort();
    QStringList every = all;
    every.sort();
    EXPECT_EQ(listed, every);
    EXPECT_FALSE(m.selectorEnabled());
}

// The exit cancels a running search and waits for it before it compacts: a search cancelled in
// the middle of its statement ends there, at once (no further step), its connection closed when
// the wait returns; its result is never shown and nothing is told.
TEST_F(DiaryPanelModelTest, ACancelledSearchEndsItsStatementAtOnce)
{
    tenArticles();
    // Atomic because the hook below runs on the search's thread while the test reads and sets them
    // on its own.
    std::atomic_int steps = 0;
    std::atomic_bool inStatement = false;
    std::atomic_bool letGo = false;
    // The third step of the search's statement (two rows read) waits, on the search's thread,
    // until the test lets go.
    DiaryPanelModel& m = start([&] {
        if (++steps != 3)
            return;
        inStatement = true;
        while (!letGo)
            QThread::msleep(1);
    });
    const QStringList listed = m.lines();
    // All ten bodies contain the word, so the statement has more rows to read after the third step
    // and could run on if the cancel failed.
    m.rDoCommand(4, search(QStringLiteral("body"), 1));
    ASSERT_TRUE(test::waitUntil([&] { return inStatement.load(); })) << "the search steps under its interrupt";

    // Cancels without waiting: the search's thread is still held in the hook, and waiting here
    // would block forever because letGo is not yet set. Only after the release does the second
    // call wait for the thread to end.
    m.cancelSearch();
    letGo = true;
    m.cancelSearch(true);

    EXPECT_EQ(steps, 3) << "no step after the cancel";
    EXPECT_FALSE(DataCycle::hasOpenConnection(f.journal.path()));
    EXPECT_FALSE(m.searching());
    // Gives a result still queued for this thread the chance to arrive; without this the following
    // checks could pass merely because it had not been delivered yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(m.lines(), listed) << "its result is never shown";
    EXPECT_TRUE(m.selectorEnabled());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(DiaryPanelModelTest, AnExactlyEmptySearchBoxIsRefused)
{
    f.addArticle(QStringLiteral("文"), QStringLiteral("1"));
    DiaryPanelModel& m = start();
    QList<DiaryPanelModel::Focus> focus;
    QObject::connect(&m, &DiaryPanelModel::focusWanted, [&](DiaryPanelModel::Focus to) { focus.append(to); });
    // The box is refused when it holds nothing at all; separators alone, as " , " in the search
    // table, are accepted and list every row. The refusal also leaves search mode unentered, so
    // the list and the selector stay as they were.
    find(QString(), 0);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("查找|请输入要搜索的内容！")});
    EXPECT_EQ(focus, QList<DiaryPanelModel::Focus>{DiaryPanelModel::Focus::SearchText});
    EXPECT_TRUE(m.selectorEnabled());
    EXPECT_EQ(m.lines().size(), 1);
}

TEST_F(DiaryPanelModelTest, OnceADayAlsoWhileTheListShowsSearchResults)
{
    // The refusals below need the clock to stand on 2010-11-01, the day of this entry.
    f.addDiary(QStringLiteral("20101101"), {}, test::rtfOf(QStringLiteral("今天")));
    f.addDiary(QStringLiteral("20101031"), {}, test::rtfOf(QStringLiteral("昨天")));
    DiaryPanelModel& m = start();
    m.rDoCommand(0); // articles: always opens
    EXPECT_TRUE(m.editor().open);
    m.rDoCommand(5);
    m.chooseSelector(1);
    m.rDoCommand(0);
    EXPECT_FALSE(m.editor().open);
    const QString refusal = QStringLiteral("错误|您今天已经写过日记了！\r\n如需修改请用编辑命令！");
    EXPECT_EQ(messageTexts(), QStringList{refusal});

    // The results do not list today's entry: it is still there.
    find(QStringLiteral("昨天"), 2);
    ASSERT_EQ(m.lines(), QStringList{QStringLiteral("2010年10月31日")});
    m.rDoCommand(0);
    EXPECT_FALSE(m.editor().open);
    EXPECT_EQ(messageTexts(), (QStringList{refusal, refusal}));

    // The next day the search results let the day's entry be written.
    f.clock.set(QDateTime(QDate(2010, 11, 2), QTime(8, 0)));
    find(QStringLiteral("昨天"), 2);
    m.rDoCommand(0);
    ASSERT_TRUE(m.editor().open);
    EXPECT_EQ(m.editor().title, QStringLiteral("农历20101102"));
    EXPECT_FALSE(m.editor().titleEnabled);
    EXPECT_EQ(m.editor().categoryNames, QStringList{QStringLiteral("个人日记")});
    EXPECT_EQ(m.editor().categoryIndex, 0);
    // The empty title passes here because a diary entry is named by its date; for an article the
    // same input is refused.
    m.rDoCommand(6, body({}, QStringLiteral("第三篇")));
    EXPECT_EQ(f.count(QStringLiteral("Diary")), 3);
}

TEST_F(DiaryPanelModelTest, DeleteReselectsTheLineThatTakesItsPlace)
{
    struct Case
    {
        int count;
        int deleted;
        int selected; // -1: none
    };
    for (const Case c : {Case{10, 2, 2}, Case{10, 9, 8}, Case{1, 0, -1}}) {
        // A journal of its own per case, so the counts start from zero. The checks look at
        // positions and counts, not at titles, so it does not matter which article stands on a
        // line.
        test::JournalFixture g;
        for (int i = 0; i < c.count; ++i)
            g.addArticle(QStringLiteral("a%1").arg(i), QString::number(100 - i));
        FakeMessageBox box;
        DiaryPanelModel m(
            {.journal = g.journal, .mainDb = g.mainDb, .clock = g.clock, .messages = box, .lunarDate = lunar});
        m.rInitPanel();
        m.chooseLine(c.deleted);
        m.rDoCommand(2);
        EXPECT_EQ(g.count(QStringLiteral("Article")), c.count - 1);
        EXPECT_EQ(m.currentLine(), c.selected) << c.count << "/" << c.deleted;
        EXPECT_EQ(m.viewerShown(), c.selected >= 0);
        EXPECT_EQ(m.editEnabled(), c.selected >= 0);
        // One message in all: the question, and no report of success after it. The ASSERT also
        // guards first(), which must not be called on an empty list.
        ASSERT_EQ(box.shown.size(), 1);
        EXPECT_EQ(box.shown.first().title + box.shown.first().text, QStringLiteral("警告是否确认删除此篇日志？"));
    }
    // No keeps the row.
    tenArticles();
    DiaryPanelModel& m = start();
    // Without a prepared answer the fake box confirms, as the deletions above rely on; here the
    // question is answered with no.
    messages.answers = {false};
    m.rDoCommand(2);
    EXPECT_EQ(f.count(QStringLiteral("Article")), 10);
}

TEST_F(DiaryPanelModelTest, SaveChecksInOrderAndReselects)
{
    tenArticles();
    f.addCategory(QStringLiteral("游记"));
    DiaryPanelModel& m = start();
    QList<DiaryPanelModel::Focus> focus;
    QObject::connect(&m, &DiaryPanelModel::focusWanted, [&](DiaryPanelModel::Focus to) { focus.append(to); });

    m.rDoCommand(0);
    ASSERT_TRUE(m.editor().open);
    EXPECT_EQ(m.editor().categoryNames, QStringList{QStringLiteral("游记")});
    EXPECT_EQ(m.editor().categoryIndex, 0);
    // The refused saves keep the editor open, so the next attempt follows without opening it
    // again.
    m.rDoCommand(6, body({}, {})); // both empty: the body is told first
    m.rDoCommand(6, body({}, QStringLiteral("x")));
    EXPECT_EQ(messageTexts(),
              (QStringList{QStringLiteral("错误|请输入您要保存的内容！"), QStringLiteral("错误|请输入文章标题！")}));
    EXPECT_EQ(focus, (QList<DiaryPanelModel::Focus>{DiaryPanelModel::Focus::Body, DiaryPanelModel::Focus::Title}));
    EXPECT_TRUE(m.editor().open);
    EXPECT_EQ(f.count(QStringLiteral("Article")), 10);

    // A title of blanks passes; a new row is the first line in the time order.
    f.clock.set(QDateTime(QDate(2012, 1, 1), QTime(0, 0)));
    m.rDoCommand(6, body(QStringLiteral("  "), QStringLiteral("x")));
    EXPECT_EQ(messages.shown.last().title + messages.shown.last().text, QStringLiteral("保存保存成功！"));
    EXPECT_FALSE(m.editor().open);
    EXPECT_EQ(current(), QStringLiteral("  "));
    EXPECT_EQ(m.currentLine(), 0);

    // Editing in the title order keeps the position, even when the title moved the row.
    m.chooseSort(0);
    m.chooseLine(3);
    const QString before = current();
    m.rDoCommand(1);
    ASSERT_TRUE(m.editor().open);
    EXPECT_EQ(m.editor().title, before);
    EXPECT_EQ(m.editor().mode, 1);
    // The title zz moves the row to the end, yet the selection stays on position 3 and so lands on
    // another article.
    m.rDoCommand(6, body(QStringLiteral("zz"), QStringLiteral("y")));
    EXPECT_EQ(m.currentLine(), 3);
    EXPECT_EQ(m.lines().last(), QStringLiteral("zz"));

    // Editing in the time order selects the first line, the row just saved.
    m.chooseSort(1);
    m.chooseLine(5);
    // One minute after the earlier saves. With the same time the row would tie with them, and the
    // first line would not be certain.
    f.clock.set(QDateTime(QDate(2012, 1, 1), QTime(0, 1)));
    m.rDoCommand(1);
    m.rDoCommand(6, body(QStringLiteral("最新"), QStringLiteral("y")));
    EXPECT_EQ(m.currentLine(), 0);
    EXPECT_EQ(current(), QStringLiteral("最新"));
    // Ten articles and one new one: the two edits changed rows and added none.
    EXPECT_EQ(f.count(QStringLiteral("Article")), 11);
}

TEST_F(DiaryPanelModelTest, ArticleWithoutCategoriesOrWithADeletedOneSavesDoubleZero)
{
    const qint64 gone = f.addCategory(QStringLiteral("旧组"));
    const qint64 id = f.addArticle(QStringLiteral("文"), QStringLiteral("1"), QString::number(gone));
    // Removes the only category while the article still refers to its id. The viewer then shows
    // 未分类, and the editor has nothing to select and opens with index -1.
    ASSERT_TRUE(f.mainDb.deleteById(QStringLiteral("Class"), gone).ok());
    DiaryPanelModel& m = start();
    EXPECT_EQ(m.viewer().labels[2], QStringLiteral("|分类：未分类"));
    m.rDoCommand(1);
    EXPECT_EQ(m.editor().categoryIndex, -1);
    // body() hands on the -1, and the save turns it into "00" in place of the stale id.
    m.rDoCommand(6, body(QStringLiteral("文"), QStringLiteral("x")));
    EXPECT_EQ(
        f.journal.findById(QStringLiteral("Article"), id).rows.value(0).value(QStringLiteral("wclass")).toString(),
        QStringLiteral("00"));
}

TEST_F(DiaryPanelModelTest, AFailedSaveKeepsTheEditorAndAFailedLoadOpensNone)
{
    tenArticles();
    DiaryPanelModel& m = start();
    m.rDoCommand(0);
    // With the file moved away the journal cannot be opened, so the save fails while the editor
    // holds typed text that must not be lost.
    ASSERT_TRUE(QFile::rename(f.journal.path(), f.journal.path() + QStringLiteral(".away")));
    m.rDoCommand(6, body(QStringLiteral("t"), QStringLiteral("x")));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.first().title, QStringLiteral("错误"));
    EXPECT_TRUE(messages.shown.first().text.contains(QStringLiteral("msjt60.dll")));
    EXPECT_TRUE(m.editor().open);

    // Closes the editor first, so that finding it closed after command 1 proves that the failed
    // load did not open it.
    m.rDoCommand(5);
    m.rDoCommand(1);
    EXPECT_FALSE(m.editor().open);
    EXPECT_EQ(messages.shown.size(), 2);

    // The reset re-reads the selector and the list: the journal is told once.
    m.rDoCommand(3);
    EXPECT_EQ(messages.shown.size(), 3);
    EXPECT_FALSE(m.viewerShown());
    ASSERT_TRUE(QFile::rename(f.journal.path() + QStringLiteral(".away"), f.journal.path()));
}

TEST_F(DiaryPanelModelTest, ARowGoneFromUnderTheEditorIsToldNotWrittenElsewhere)
{
    tenArticles();
    DiaryPanelModel& m = start();
    m.rDoCommand(1);
    // The editor remembers the id of its row. The save goes by this id, so a deleted row is
    // noticed and no neighbour is overwritten.
    const qint64 id = m.editor().id;
    ASSERT_TRUE(f.journal.deleteById(QStringLiteral("Article"), id).ok());
    m.rDoCommand(6, body(QStringLiteral("t"), QStringLiteral("x")));
    EXPECT_TRUE(m.editor().open);
    EXPECT_EQ(messages.shown.last().title, QStringLiteral("错误"));
    // Nine, not ten: the save did not put the text back as a new row either.
    EXPECT_EQ(f.count(QStringLiteral("Article")), 9);
}

// Edit, delete and save of a line whose row was deleted from outside: after the message the line
// leaves the list and the line after it takes its place.
TEST_F(DiaryPanelModelTest, ALineWhoseRowIsGoneLeavesTheListAfterTheMessage)
{
    tenArticles();
    // The three passes share one journal and each deletes a row, so they start with 10, 9 and 8
    // lines. The count is therefore taken anew, and the fresh model begins with a closed editor.
    for (const int command : {1, 2, 6}) {
        messages.shown.clear();
        DiaryPanelModel& m = start();
        const qsizetype count = m.lines().size();
        m.chooseLine(2);
        const QString gone = current();
        const QString next = m.lines().at(3);
        // A save needs an open editor, and it has to be opened while the row still exists, or the
        // loading itself would fail.
        if (command == 6)
            m.rDoCommand(1);
        // lineIds runs parallel to lines, so index 2 is the id of the chosen line.
        const qint64 id = m.lineIds().at(2).toLongLong();
        ASSERT_TRUE(f.journal.deleteById(QStringLiteral("Article"), id).ok());
        m.rDoCommand(command, body(QStringLiteral("t"), QStringLiteral("x")));
        ASSERT_FALSE(messages.shown.isEmpty());
        EXPECT_TRUE(messages.shown.last().text.contains(QStringLiteral("已被删除"))) << command;
        EXPECT_EQ(m.lines().size(), count - 1) << command;
        EXPECT_FALSE(m.lines().contains(gone)) << command;
        EXPECT_FALSE(m.lineIds().contains(QString::number(id))) << command;
        EXPECT_EQ(current(), next) << command;
        EXPECT_EQ(m.editor().open, command == 6); // a save keeps what was typed
        EXPECT_EQ(f.count(QStringLiteral("Article")), count - 1);
    }
}

TEST_F(DiaryPanelModelTest, ARefreshWhileEditingListsBehindAndTheSaveWritesTheRememberedRow)
{
    const qint64 first = f.addCategory(QStringLiteral("甲"));
    const qint64 second = f.addCategory(QStringLiteral("乙"));
    tenArticles();
    DiaryPanelModel& m = start();
    m.chooseLine(2);
    const QString edited = current();
    m.rDoCommand(1);
    const qint64 id = m.editor().id;

    // The group editor deletes "甲" and adds rows elsewhere meanwhile.
    ASSERT_TRUE(f.mainDb.deleteById(QStringLiteral("Class"), first).ok());
    f.addArticle(QStringLiteral("新来的"), QStringLiteral("999999999999"));
    m.rbnPicReset();
    EXPECT_TRUE(m.editor().open);
    EXPECT_FALSE(m.viewerShown());
    EXPECT_FALSE(m.listPageEnabled());
    EXPECT_EQ(m.currentLine(), 0);

    // The editor offered 甲 and 乙; 乙 (line 1) is chosen.
    Input in = body(QStringLiteral("改"), QStringLiteral("x"));
    // Index 1 means 乙 in the list the editor was opened with. In a list read again after the
    // deletion 乙 would have index 0, so the save must use the remembered list to store the id of
    // 乙.
    in.categoryIndex = 1;
    m.rDoCommand(6, in);
    const QSqlRecord r = f.journal.findById(QStringLiteral("Article"), id).rows.value(0);
    EXPECT_EQ(r.value(QStringLiteral("wtitle")).toString(), QStringLiteral("改"));
    EXPECT_EQ(r.value(QStringLiteral("wclass")).toString(), QString::number(second));
    // Makes sure that the row had another title before, so the title found above really comes from
    // this save.
    EXPECT_NE(edited, QStringLiteral("改"));
    EXPECT_EQ(
        f.journal.query(QStringLiteral("SELECT count(*) FROM Article WHERE wtitle = ?"), {QStringLiteral("新来的")})
            .rows.value(0)
            .value(0)
            .toInt(),
        1);
}

TEST_F(DiaryPanelModelTest, TheViewerStartsEmptyForEachRow)
{
    f.addDiary(QStringLiteral("20101030"), QStringLiteral("晴"), test::rtfOf(QStringLiteral("有正文")));
    // The date ends in a letter, so it is no valid day, but the line is still cut into year, month
    // and day as 2010年10月3x日.
    const qint64 broken = f.addDiary(QStringLiteral("2010103x"), {}, {});
    // Replaces the body of the existing row with text from which the panel gets no body to show.
    ASSERT_TRUE(
        f.journal.saveByMode(QStringLiteral("Diary"), 1, broken, {{QStringLiteral("dtext"), QStringLiteral("short")}})
            .ok());
    DiaryPanelModel& m = start();
    m.chooseSelector(1);
    m.chooseSort(0); // oldest first: the broken row (no date) comes first
    ASSERT_EQ(m.lines().size(), 2);
    // The good row is viewed first and fills the viewer. Anything of it left over would then show
    // on the broken row.
    m.chooseLine(m.lines().indexOf(QStringLiteral("2010年10月30日")));
    EXPECT_FALSE(m.viewer().rtf.isEmpty());
    m.chooseLine(m.lines().indexOf(QStringLiteral("2010年10月3x日")));
    EXPECT_TRUE(m.viewer().rtf.isEmpty());
    EXPECT_EQ(m.viewer().labels[1], QString()); // no date, no lunar date
    EXPECT_EQ(m.viewer().labels[2], QStringLiteral("  |天气：未知"));
    // The broken row can still be edited: the editor opens with an empty title and body, and its
    // captions are those of the diary, date and weather.
    m.rDoCommand(1);
    ASSERT_TRUE(m.editor().open);
    EXPECT_TRUE(m.editor().title.isEmpty());
    EXPECT_TRUE(m.editor().rtf.isEmpty());
    EXPECT_EQ(m.editor().titleCaption, QStringLiteral("日期"));
    EXPECT_EQ(m.editor().authorCaption, QStringLiteral("天气"));
}

} // namespace qm
