/*
 * Drives the diary panel through its own buttons, combo boxes and text fields and reads the
 * results back from its widgets, with a fake clock, message box and picture dialog behind it. Each
 * test gets a new panel over a new temporary program folder. Between them the tests take an entry
 * from the editor through saving to the list and viewer, then through editing, cancelling and
 * deleting. A search finishes on another thread, so a test that needs its result waits until the
 * model is no longer searching before it reads the list.
 */
#include "diary/forms/p_ri_zhi.h"

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_picture_file_dialog.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/rich_text/rich_text_format_bar.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_rows.h"
#include "tests/support/item_views.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/wait_until.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace qm {

namespace {

class PRiZhiTest : public ::testing::Test
{
protected:
    PRiZhiTest()
    {
        // Twice the size, each way, at which the tests expect the inserted picture: 820 x 600 has
        // to become 410 x 300.
        QImage photo(820, 600, QImage::Format_RGB32);
        photo.fill(QColor(30, 120, 200));
        photoPath = dir.filePath(QStringLiteral("photo.jpg"));
        photo.save(photoPath, "JPG");

        // The lunar date is replaced by a predictable text: the fixed day, 1 November, gives
        // 农历1101, which the diary test looks for.
        panel = std::make_unique<pRiZhi>(pRiZhi::Services{
            .paths = folder.paths(),
            .clock = clock,
            .messages = messages,
            .pictures = &pictures,
            .lunarDate = [](QDate date) { return QStringLiteral("农历") + date.toString(QStringLiteral("MMdd")); },
        });
        // A child of a hidden window reports isVisible() as false, and hasFocus() needs an active
        // window, so both calls must come before any check.
        panel->show();
        QApplication::setActiveWindow(panel.get());
    }

    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
    QStringList listed() const
    {
        QStringList lines;
        for (int i = 0; i < test::rowCount(panel->rList()); ++i)
            lines.append(test::rowText(panel->rList(), i));
        return lines;
    }
    // Gives an empty string when no box was shown, so a comparison with an expected message fails
    // instead of reading past the list.
    QString lastMessage() const { return messages.shown.isEmpty() ? QString() : messages.shown.last().text; }

    // The picture of `box`'s document, and whether its first characters are bold.
    static QSize pictureSize(const RichTextBox* box)
    {
        // Walks the fragments block by block and stops at the first picture. toImageFormat() gives
        // an invalid format for ordinary text, which is how text is passed over. Without a picture
        // the result is an invalid QSize, which equals no real size.
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                if (f.isValid())
                    return {qRound(f.width()), qRound(f.height())};
            }
        }
        return {};
    }
    // A cursor's format is that of the character before it, so position 2 tells about the second
    // character. The position must lie inside the document.
    static bool boldAt(const RichTextBox* box, int position)
    {
        QTextCursor c(box->document());
        c.setPosition(position);
        return c.charFormat().fontWeight() >= QFont::Bold;
    }

    QTemporaryDir dir;
    QString photoPath;
    test::TempProgramFolder folder{true};
    FakeClock clock{QDateTime(QDate(2010, 11, 1), QTime(9, 30))};
    FakeMessageBox messages;
    FakePictureFileDialog pictures;
    // Declared last and so destroyed first, while the clock, messages and picture dialog it was
    // given still exist.
    std::unique_ptr<pRiZhi> panel;
};

// The entry list's rows are high enough for a title whole, an underscore in it included.
TEST_F(PRiZhiTest, ListRowsShowTheirTextWhole)
{
    QListView* list = panel->rList();
    // The row comes from a model of its own and is handed straight to the list's delegate, so the
    // journal needs no entry with such a title.
    const QStringListModel rows({QStringLiteral("读书_笔记")});
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    EXPECT_GE(list->itemDelegate()->sizeHint(option, rows.index(0)).height(),
              inkLineHeight(QFontMetrics(list->font())) + 2);
}

} // namespace

TEST_F(PRiZhiTest, AddEditCancelAndDeleteThroughTheControls)
{
    pRiZhi& p = *panel;
    // The journal starts empty: the viewer is hidden, the placeholder takes its place, and edit
    // and delete are disabled because there is nothing they could act on.
    EXPECT_FALSE(p.rbgPic(1)->isVisible());
    EXPECT_TRUE(p.rbbLab(1)->isVisible());
    EXPECT_EQ(p.rbbLab(1)->text(), QStringLiteral("No found can disply information!"));
    EXPECT_FALSE(p.rbnPic(1)->isEnabled());
    EXPECT_FALSE(p.rbnPic(2)->isEnabled());
    EXPECT_EQ(p.rCmb()->count(), 2);

    // Add an article: a bold word and a picture.
    click(p.rbnPic(0));
    ASSERT_TRUE(p.rbgPic(3)->isVisible());
    // While the editor is open the list page is disabled, so the chosen entry cannot change under
    // it. Saving enables the page again.
    EXPECT_FALSE(p.rbgPic(0)->isEnabled());
    EXPECT_EQ(p.rmLab(0)->text(), QStringLiteral("标题"));
    EXPECT_EQ(p.rsCmb(2)->currentText(), QStringLiteral("宋体"));
    EXPECT_EQ(p.rsCmb(3)->currentText(), QStringLiteral("小五"));
    p.rmTxt(0)->setText(QStringLiteral("春游")); // typed (QTest types ASCII only)
    p.rmRtb()->setFocus();
    QTest::keyClicks(p.rmRtb(), QStringLiteral("Hello world "));
    // Selects Hello, the five characters from position 0, for the format bar's first button to
    // make bold.
    p.rmRtb()->setSelection(0, 5);
    QTest::mouseClick(p.rftPic()->button(0), Qt::LeftButton, {}, QPoint(8, 8));
    // Collapses the selection behind the 12 characters typed, so the picture goes to the end and
    // does not replace the bold word.
    p.rmRtb()->setSelection(12, 0);
    // The fake dialog answers as soon as the button is clicked, so the path has to be in place
    // before that.
    pictures.answer = photoPath;
    QTest::mouseClick(p.rftPic()->button(RichTextFormatBar::PictureButton), Qt::LeftButton, {}, QPoint(8, 8));
    click(p.rbnPic(6));
    EXPECT_EQ(lastMessage(), QStringLiteral("保存成功！"));
    EXPECT_FALSE(p.rbgPic(3)->isVisible());
    ASSERT_TRUE(p.rbgPic(1)->isVisible());
    EXPECT_TRUE(p.rbgPic(0)->isEnabled());
    EXPECT_EQ(listed(), QStringList{QStringLiteral("春游")});
    EXPECT_EQ(p.rvLab(0)->text(), QStringLiteral("春游"));
    EXPECT_EQ(p.rvLab(3)->text(), QStringLiteral("|日期：2010-11-01"));
    EXPECT_EQ(pictureSize(p.rvRtb()), QSize(410, 300));
    // Position 2 follows the e of Hello and position 8 the first o of world, so one lies inside
    // the bold run and the other outside it.
    EXPECT_TRUE(boldAt(p.rvRtb(), 2));
    EXPECT_FALSE(boldAt(p.rvRtb(), 8));
    EXPECT_TRUE(p.rvRtb()->isReadOnly());
    EXPECT_EQ(p.rvRtb()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(p.rbnPic(1)->isEnabled());

    // Edit: the editor holds the row; a new title is listed and shown.
    click(p.rbnPic(1));
    EXPECT_EQ(p.rmTxt(0)->text(), QStringLiteral("春游"));
    // The stored size comes back unchanged: opening the entry again must not halve the picture a
    // second time.
    EXPECT_EQ(pictureSize(p.rmRtb()), QSize(410, 300));
    p.rmTxt(0)->setText(QStringLiteral("秋游"));
    click(p.rbnPic(6));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("秋游")});
    EXPECT_EQ(p.rvLab(0)->text(), QStringLiteral("秋游"));

    // Cancel keeps nothing and asks nothing.
    const qsizetype shown = messages.shown.size();
    click(p.rbnPic(0));
    p.rmTxt(0)->setText(QStringLiteral("丢掉"));
    p.rmRtb()->setFocus();
    QTest::keyClicks(p.rmRtb(), QStringLiteral("draft"));
    click(p.rbnPic(5));
    EXPECT_FALSE(p.rbgPic(3)->isVisible());
    EXPECT_TRUE(p.rbgPic(1)->isVisible());
    EXPECT_TRUE(p.rmRtb()->plainText().isEmpty());
    EXPECT_EQ(messages.shown.size(), shown);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("秋游")});

    // Delete after Yes: the placeholder comes back.
    click(p.rbnPic(2));
    EXPECT_EQ(lastMessage(), QStringLiteral("是否确认删除此篇日志？"));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(p.rbgPic(1)->isVisible());
    EXPECT_FALSE(p.rbnPic(2)->isEnabled());
}

TEST_F(PRiZhiTest, SearchBarOpensSearchesOnEnterAndTheDiaryEditorShowsTheLunarDate)
{
    pRiZhi& p = *panel;
    p.rCmb()->setCurrentIndex(1);
    click(p.rbnPic(0));
    EXPECT_EQ(p.rmLab(0)->text(), QStringLiteral("日期"));
    EXPECT_EQ(p.rmLab(2)->text(), QStringLiteral("天气"));
    EXPECT_EQ(p.rmTxt(0)->text(), QStringLiteral("农历1101"));
    EXPECT_FALSE(p.rmTxt(0)->isEnabled());
    EXPECT_EQ(p.rsCmb(1)->currentText(), QStringLiteral("个人日记"));
    // An empty text is refused: the editor stays open and the focus moves to the text box, where
    // the test goes on typing.
    click(p.rbnPic(6)); // nothing typed
    EXPECT_EQ(lastMessage(), QStringLiteral("请输入您要保存的内容！"));
    EXPECT_TRUE(p.rmRtb()->hasFocus());
    p.rmRtb()->insertPlainText(QStringLiteral("晴天 "));
    QTest::keyClicks(p.rmRtb(), QStringLiteral("walk"));
    click(p.rbnPic(6));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("2010年11月01日")});
    EXPECT_EQ(p.rvLab(1)->text(), QStringLiteral("农历1101|"));

    EXPECT_FALSE(p.rbgPic(2)->isVisible());
    click(p.rbImg(1));
    ASSERT_TRUE(p.rbgPic(2)->isVisible());
    // Enter in an empty search box brings only a message. The second Enter, with a word typed,
    // starts a search, which here lists nothing.
    p.rsCmb(0)->setCurrentIndex(2);
    p.rsText()->setFocus();
    QTest::keyClick(p.rsText(), Qt::Key_Return);
    EXPECT_EQ(lastMessage(), QStringLiteral("请输入要搜索的内容！"));
    QTest::keyClicks(p.rsText(), QStringLiteral("Walk"));
    QTest::keyClick(p.rsText(), Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil([&p] { return !p.model().searching(); }));
    EXPECT_TRUE(listed().isEmpty());
    // While results are shown the choice between articles and diary is disabled. Button 3 leaves
    // the results and brings back the list, the viewer and that choice, but keeps the search bar
    // open; only rbImg(0) closes it.
    EXPECT_FALSE(p.rCmb()->isEnabled());
    EXPECT_FALSE(p.rbgPic(1)->isVisible());
    click(p.rbnPic(3));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("2010年11月01日")});
    EXPECT_TRUE(p.rbgPic(1)->isVisible());
    EXPECT_TRUE(p.model().searchBarShown());
    EXPECT_TRUE(p.rCmb()->isEnabled());
    EXPECT_TRUE(p.rbgPic(2)->isVisible());
    click(p.rbImg(0));
    EXPECT_FALSE(p.rbgPic(2)->isVisible());
}

// A search reads on another thread: meanwhile the list page is disabled and the search bar stays
// usable; leaving the panel drops the search, whose result never arrives.
TEST_F(PRiZhiTest, ASearchDisablesTheListUntilItsResultAndLeavingThePanelDropsIt)
{
    pRiZhi& p = *panel;
    click(p.rbImg(1));
    // Taken before the search, to be compared once the search has been dropped.
    const QStringList before = listed();
    p.rsText()->setText(QStringLiteral("a"));
    p.rsCmb(0)->setCurrentIndex(1);
    click(p.rbnPic(4));
    ASSERT_TRUE(p.model().searching());
    EXPECT_FALSE(p.rbgPic(0)->isEnabled());
    EXPECT_TRUE(p.rsText()->isEnabled());
    EXPECT_TRUE(p.rbnPic(4)->isEnabled());

    p.hide();
    EXPECT_FALSE(p.model().searching());
    p.show();
    EXPECT_TRUE(p.rbgPic(0)->isEnabled());
    // Events run for 200 ms so that a late result would have time to arrive and change the panel.
    QTest::qWait(200);
    // The journal is empty, so this list would look the same after a finished search. The enabled
    // combo box on the next line is what tells the two apart.
    EXPECT_EQ(listed(), before);
    EXPECT_TRUE(p.rCmb()->isEnabled()); // no search mode: the result was dropped

    // The same search again, this time left to finish: a dropped search must not keep later ones
    // from running.
    click(p.rbnPic(4));
    ASSERT_TRUE(test::waitUntil([&p] { return !p.model().searching(); }));
    EXPECT_FALSE(p.rCmb()->isEnabled());
    EXPECT_TRUE(p.rbgPic(0)->isEnabled());
}

} // namespace qm
