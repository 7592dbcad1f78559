#include "calendar_control/widget/selvane1.h"
#include "contacts/forms/contact_card_view.h"
#include "contacts/forms/contact_editor_page.h"
#include "contacts/forms/p_tong_xun.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_picture_file_dialog.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_rows.h"
#include "tests/contacts/contacts_fixture.h"
#include "tests/support/item_views.h"
#include "tests/support/wait_until.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QStringListModel>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTreeView>

#include <atomic>

namespace qm::contacts {
namespace {

class PTongXunTest : public test::ContactsFixture
{
protected:
    std::unique_ptr<pTongXun> makePanel(std::function<void()> searchBeforeStep = {})
    {
        auto panel = std::make_unique<pTongXun>(
            folder.paths(), clock, messages, calendar, pictures, nullptr, std::move(searchBeforeStep));
        panel->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        return panel;
    }

    void click(pTongXun& panel, int button)
    {
        QTest::mouseClick(panel.tbnPic(button), Qt::LeftButton, {}, QPoint(20, 10));
    }

    // Typed keys for ASCII text, an input method's commit for Chinese.
    void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(box, text);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }

    // A picture file of two halves: red on the left, blue on the right.
    QString pictureFile()
    {
        QImage picture(240, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 300; ++y)
            for (int x = 120; x < 240; ++x)
                picture.setPixelColor(x, y, Qt::blue);
        const QString path = folder.path() + QStringLiteral("/photo.png");
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const FakeMessageBox::Shown& s : messages.shown)
            texts.append(s.title + QLatin1Char('|') + s.text);
        return texts;
    }

    FakeClock clock{QDateTime(QDate(2010, 11, 1), QTime(9, 0))};
    FakeMessageBox messages;
    FakePictureFileDialog pictures;
    selvane::Selvane1 calendar{std::make_unique<FakeClock>()};
};

TEST_F(PTongXunTest, AddEditAndDeleteAContactThroughTheControls)
{
    const QString group = addGroup(QStringLiteral("同学"));
    auto panel = makePanel();
    // An empty book: the backdrop, no edit or delete, no table.
    EXPECT_FALSE(panel->cardPageShown());
    EXPECT_FALSE(panel->tbnPic(3)->isEnabled());
    EXPECT_FALSE(panel->tbnPic(4)->isEnabled());
    QTest::mouseClick(panel->tbtImg(), Qt::LeftButton);
    EXPECT_TRUE(panel->tnPic()->isHidden());

    // Add: the first entry of every list is chosen.
    click(*panel, 2);
    ContactEditorPage* editor = panel->editor();
    ASSERT_TRUE(panel->editorShown());
    EXPECT_FALSE(panel->tLfPic()->isEnabled());
    EXPECT_EQ(editor->tMdCmb(0)->currentText(), QStringLiteral("同学"));
    EXPECT_EQ(editor->tMdCmb(1)->currentText(), QStringLiteral("男"));
    EXPECT_EQ(editor->tMdCmb(2)->currentText(), QStringLiteral("汉族"));
    type(editor->tMdTxt(0), QStringLiteral("张三"));
    type(editor->tMdTxt(1), QStringLiteral("13800001111"));
    type(editor->tMdTxt(6), QStringLiteral("2020x0601")); // the letter is dropped
    EXPECT_EQ(editor->tMdTxt(6)->text(), QStringLiteral("20200601"));
    editor->tMdCmb(3)->setCurrentIndex(1);
    pictures.answer = pictureFile();
    click(*panel, 5);
    ASSERT_TRUE(editor->tMdRtb()->isVisible());
    click(*panel, 7);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("保存|保存成功！")});

    // The card: the lunar birthday of a leap month, the photo, the update date.
    ASSERT_TRUE(panel->cardPageShown());
    EXPECT_FALSE(panel->editorShown());
    ContactCardView* card = panel->card();
    EXPECT_EQ(card->rowText(0), QStringLiteral("张三"));
    EXPECT_EQ(card->rowText(5), QStringLiteral("同学"));
    EXPECT_EQ(card->rowText(7), QStringLiteral("2020年06月01日"));
    EXPECT_EQ(card->rowText(8), QStringLiteral("庚子年(闰)四月初十"));
    EXPECT_EQ(card->rowText(9), QStringLiteral("提醒"));
    EXPECT_EQ(card->tpdLab()->text(), QStringLiteral("*Update:2010-11-01"));
    // The row under the pointer is lit, and white again when it leaves.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(card->tvTxt(3), &enter);
    EXPECT_TRUE(card->tvTxt(3)->styleSheet().contains(QStringLiteral("#ffff80")));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(card->tvTxt(3), &leave);
    EXPECT_TRUE(card->tvTxt(3)->styleSheet().contains(QStringLiteral("#ffffff")));
    ASSERT_TRUE(card->tvRtb()->isVisible());
    const QImage shown = card->tvRtb()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 75), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(100, 75), QColor(Qt::blue));

    // Edit: the values come back; a new telephone is saved into the same contact.
    const qint64 id = panel->book().ids().at(0).toLongLong();
    click(*panel, 3);
    ASSERT_TRUE(panel->editorShown());
    EXPECT_EQ(editor->tMdTxt(0)->text(), QStringLiteral("张三"));
    EXPECT_EQ(editor->tMdCmb(3)->currentText(), QStringLiteral("提醒"));
    editor->tMdTxt(1)->selectAll();
    type(editor->tMdTxt(1), QStringLiteral("13900002222"));
    click(*panel, 7);
    EXPECT_EQ(card->rowText(1), QStringLiteral("13900002222"));
    EXPECT_EQ(row(id).value(QStringLiteral("tmobel")).toString(), QStringLiteral("13900002222"));
    EXPECT_EQ(db.query(QStringLiteral("SELECT id FROM Tongxun")).rows.size(), 1);

    // Delete, after the question.
    messages.shown.clear();
    messages.answers = {false, true};
    click(*panel, 4);
    EXPECT_EQ(test::rowCount(panel->tList()), 1); // No changes nothing
    click(*panel, 4);
    EXPECT_EQ(shownTexts().value(1), QStringLiteral("警告|是否确认删除此联系人[张三]？"));
    EXPECT_EQ(test::rowCount(panel->tList()), 0);
    EXPECT_FALSE(panel->cardPageShown());
    EXPECT_FALSE(panel->tbnPic(4)->isEnabled());
}

TEST_F(PTongXunTest, SaveChecksAndAFailedSaveKeepsTheEditorWithEverythingTyped)
{
    auto panel = makePanel();
    click(*panel, 2);
    ContactEditorPage* editor = panel->editor();
    type(editor->tMdTxt(6), QStringLiteral("1234"));
    click(*panel, 7);
    type(editor->tMdTxt(0), QStringLiteral("李四"));
    click(*panel, 7);
    EXPECT_EQ(shownTexts(),
              (QStringList{QStringLiteral("错误|请输入姓名！"), QStringLiteral("错误|出生日期输入不正确！")}));
    EXPECT_TRUE(editor->tMdTxt(6)->text().isEmpty());
    EXPECT_TRUE(editor->tMdTxt(6)->hasFocus());

    // A pasted text keeps its digits only, the first eight of them: a written-out date loses its
    // separators before anything is cut.
    const struct
    {
        const char16_t* pasted;
        const char16_t* kept;
    } pastes[] = {
        {u"abcdefgh", u""},
        {u"1985-02-30", u"19850230"},
        {u"1985年2月30日", u"1985230"},
        {u"1985/02/30 12:00", u"19850230"},
    };
    for (const auto& p : pastes) {
        editor->tMdTxt(6)->clear();
        QApplication::clipboard()->setText(QString::fromUtf16(p.pasted));
        editor->tMdTxt(6)->paste();
        EXPECT_EQ(editor->tMdTxt(6)->text(), QString::fromUtf16(p.kept)) << QString::fromUtf16(p.pasted).toStdString();
    }
    editor->tMdTxt(6)->clear();

    messages.shown.clear();
    spoilDatabase();
    click(*panel, 7);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("错误"));
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("无法保存主数据库")))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(panel->editorShown());
    EXPECT_EQ(editor->tMdTxt(0)->text(), QStringLiteral("李四"));
}

TEST_F(PTongXunTest, AnUnreadablePictureInsertsNothingAndACancelChangesNothing)
{
    auto panel = makePanel();
    click(*panel, 2);
    const QString notAPicture = folder.path() + QStringLiteral("/notes.jpg");
    QFile f(notAPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    pictures.answer = notAPicture;
    click(*panel, 5);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("错误"));
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("无法读取图片文件“%1”：不是可以读取的图片").arg(QDir::toNativeSeparators(notAPicture)))
        << "the words every panel uses for a picture it cannot read";
    EXPECT_FALSE(panel->editor()->tMdRtb()->isVisible());
    EXPECT_TRUE(panel->editor()->tMdRtb()->document()->isEmpty());

    pictures.answer.clear();
    click(*panel, 5);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(pictures.asked, 2);
}

TEST_F(PTongXunTest, SearchTableAndAnOutsideResetWhileEditing)
{
    const QString friends = addGroup(QStringLiteral("朋友"));
    const qint64 zhang = addContact({{"tname", "张三"}, {"tsex", "1"}, {"tclass", friends}});
    addContact({{"tname", "李四"}, {"tsex", "2"}});
    addContact({{"tname", "张三"}, {"tsex", "3"}});
    auto panel = makePanel();

    // No words: refused, nothing changes.
    panel->tCxTxt()->setText(QStringLiteral(" , "));
    panel->tCxTxt()->setFocus();
    QTest::keyClick(panel->tCxTxt(), Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("找人|请输入要搜索的内容！")});
    EXPECT_TRUE(panel->tCmb()->isEnabled());
    panel->tCxTxt()->setText(QStringLiteral("张"));
    click(*panel, 0);
    EXPECT_FALSE(panel->tLfPic()->isEnabled()); // until the result arrives
    ASSERT_TRUE(test::waitUntil([&panel] { return !panel->searching(); }));
    EXPECT_TRUE(panel->tLfPic()->isEnabled());
    EXPECT_EQ(panel->tCmb()->currentText(), QStringLiteral("*搜索结果*"));
    EXPECT_FALSE(panel->tCmb()->isEnabled());
    EXPECT_EQ(test::rowCount(panel->tList()), 2);

    // The table: toggled by its picture, sorted by the header clicked.
    QTest::mouseClick(panel->tbtImg(), Qt::LeftButton);
    ASSERT_TRUE(panel->tnPic()->isVisible());
    panel->tLstView()->header()->sectionClicked(1);
    EXPECT_EQ(test::rowText(panel->tLstView(), 0, 1), QStringLiteral("男")); // descending: nan before ling
    // A double-click opens the first contact of that name and hides the table.
    test::setCurrentRow(panel->tLstView(), 1);
    emit panel->tLstView()->doubleClicked(panel->tLstView()->currentIndex());
    EXPECT_TRUE(panel->tnPic()->isHidden());
    EXPECT_EQ(test::currentRow(panel->tList()), 0);

    // An outside reset while editing: the editor stays in front and saves its own contact.
    click(*panel, 1);
    test::setCurrentRow(panel->tList(), int(panel->book().ids().indexOf(QString::number(zhang))));
    click(*panel, 3);
    const QString other = addGroup(QStringLiteral("同事"));
    panel->tbnPicReset();
    EXPECT_TRUE(panel->editorShown());
    EXPECT_FALSE(panel->cardPageShown());
    test::setCurrentRow(panel->tList(), 0); // whatever the list shows now
    panel->editor()->tMdTxt(2)->setText(QStringLiteral("777"));
    click(*panel, 7);
    EXPECT_EQ(row(zhang).value(QStringLiteral("tqq")).toString(), QStringLiteral("777"));
    EXPECT_EQ(row(zhang).value(QStringLiteral("tclass")).toString(), friends);
    EXPECT_NE(other, friends);
}

// Leaving the panel while its search runs cancels the search: it stops at once, and what it read
// never replaces the list.
TEST_F(PTongXunTest, HidingThePanelCancelsItsSearch)
{
    addContact({{"tname", "张三"}, {"tsex", "1"}});
    addContact({{"tname", "李四"}, {"tsex", "2"}});
    auto panel = makePanel();
    const QString filter = panel->tCmb()->currentText();
    ASSERT_EQ(test::rowCount(panel->tList()), 2);
    panel->tCxTxt()->setText(QStringLiteral("张"));
    click(*panel, 0);
    ASSERT_TRUE(panel->searching());
    panel->hide();
    EXPECT_FALSE(panel->searching());

    panel->show();
    panel->cancelSearch(); // once its thread is done, a result it made would wait in the queue
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->tCmb()->currentText(), filter);
    EXPECT_EQ(test::rowCount(panel->tList()), 2);
}

// A search cancelled in the middle of its statement ends there, at once (no further step), its
// connection closed when the wait returns; its result is never shown and nothing is told.
TEST_F(PTongXunTest, ACancelledSearchEndsItsStatementAtOnce)
{
    for (int i = 0; i < 10; ++i)
        addContact({{"tname", QStringLiteral("张%1").arg(i)}, {"tsex", "1"}});
    std::atomic_int steps = 0;
    std::atomic_bool inStatement = false;
    std::atomic_bool letGo = false;
    // The third step of the search's statements waits, on the search's thread, until the test lets go.
    auto panel = makePanel([&] {
        if (++steps != 3)
            return;
        inStatement = true;
        while (!letGo)
            QThread::msleep(1);
    });
    const auto release = qScopeGuard([&] { letGo = true; }); // before the panel waits for its search
    const QString filter = panel->tCmb()->currentText();
    panel->tCxTxt()->setText(QStringLiteral("张"));
    click(*panel, 0);
    ASSERT_TRUE(test::waitUntil([&] { return inStatement || !panel->searching(); }));
    ASSERT_TRUE(inStatement) << "the search steps under its interrupt";

    panel->hide();
    letGo = true;
    panel->cancelSearch();

    EXPECT_EQ(steps, 3) << "no step after the cancel";
    EXPECT_FALSE(DataCycle::hasOpenConnection(folder.paths().mainDbPath()));
    EXPECT_FALSE(panel->searching());
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->tCmb()->currentText(), filter) << "its result is never shown";
    EXPECT_EQ(test::rowCount(panel->tList()), 10);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PTongXunTest, WhichContactIsChosenAfterAnAddAnEditADeleteAndACancel)
{
    auto panel = makePanel();
    click(*panel, 2); // an add cancelled in an empty book: neither page, the pane usable
    click(*panel, 8);
    EXPECT_FALSE(panel->cardPageShown());
    EXPECT_FALSE(panel->editorShown());
    EXPECT_TRUE(panel->tLfPic()->isEnabled());

    const QString group = addGroup(QStringLiteral("g"));
    for (const char* name : {"b", "c", "d"})
        addContact({{"tname", name}, {"tclass", name[0] == 'b' ? QString() : group}});
    click(*panel, 1);
    const auto current = [&panel] { return test::currentText(panel->tList()); };

    // Added: the first contact is chosen, whichever was added.
    click(*panel, 2);
    type(panel->editor()->tMdTxt(0), QStringLiteral("e"));
    click(*panel, 7);
    EXPECT_EQ(current(), QStringLiteral("b"));

    // Edited: the old position, though the name now sorts elsewhere.
    test::setCurrentRow(panel->tList(), 2);
    click(*panel, 3);
    panel->editor()->tMdTxt(0)->setText(QStringLiteral("a"));
    click(*panel, 7);
    EXPECT_EQ(panel->book().names(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("e")}));
    EXPECT_EQ(test::currentRow(panel->tList()), 2);

    // Deleted under a group filter: the whole list again, at the old position or its last entry.
    panel->tCmb()->setCurrentIndex(1);
    emit panel->tCmb()->activated(1);
    // "e" was added into the first group, as an add chooses.
    ASSERT_EQ(panel->book().names(), (QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("e")}));
    test::setCurrentRow(panel->tList(), 1);
    click(*panel, 4);
    EXPECT_EQ(panel->tCmb()->currentText(), QStringLiteral("*全部列表*"));
    EXPECT_EQ(panel->book().names(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("e")}));
    EXPECT_EQ(current(), QStringLiteral("b"));
    test::setCurrentRow(panel->tList(), 2);
    click(*panel, 4);
    EXPECT_EQ(current(), QStringLiteral("b")); // the last entry
}

// A box is pale yellow while it has the focus and white again after, in the same font throughout.
TEST_F(PTongXunTest, EditorBoxesLightUpWhileTheyHaveTheFocusInOneFont)
{
    auto panel = makePanel();
    click(*panel, 2);
    ContactEditorPage* editor = panel->editor();
    QLineEdit* phone = editor->tMdTxt(1);
    QPlainTextEdit* notes = editor->notes();
    phone->setText(QStringLiteral("123"));
    notes->setPlainText(QStringLiteral("note"));
    const QFont font = phone->font();
    EXPECT_EQ(font.family(), fontFamily(FontName::Song));
    EXPECT_EQ(notes->font(), font);
    // The colour inside a box, right of its text.
    const auto background = [](QWidget* box) {
        return box->grab().toImage().pixelColor(box->width() - 4, box->height() / 2);
    };
    const QColor lit = ContactEditorPage::focusColour();

    phone->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(background(phone), lit);
    EXPECT_EQ(phone->selectedText(), QStringLiteral("123"));
    notes->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(background(phone), QColor(Qt::white));
    EXPECT_EQ(background(notes), lit);
    EXPECT_FALSE(notes->textCursor().hasSelection());
    phone->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(background(notes), QColor(Qt::white));
    for (QWidget* box : {static_cast<QWidget*>(phone), static_cast<QWidget*>(notes)}) {
        EXPECT_EQ(box->font(), font);
        EXPECT_EQ(QFontInfo(box->font()).family(), QFontInfo(font).family());
    }
}

// The name list's and the table's rows are high enough for their text whole (an underscore of a
// name included).
TEST_F(PTongXunTest, ListRowsShowTheirTextWhole)
{
    auto panel = makePanel();
    const QStringListModel rows({QStringLiteral("王_小明")});
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(panel->tList()), static_cast<QAbstractItemView*>(panel->tLstView())}) {
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        EXPECT_GE(view->itemDelegate()->sizeHint(option, rows.index(0)).height(),
                  inkLineHeight(QFontMetrics(view->font())) + 2);
    }
}

// A database that cannot be read any more: after the message no old name stays listed, and
// "编辑" and "删除" are disabled.
TEST_F(PTongXunTest, AnUnreadableDatabaseEmptiesTheListAndDisablesEditAndDelete)
{
    addContact({{"tname", "张三"}});
    addContact({{"tname", "李四"}});
    auto panel = makePanel();
    ASSERT_EQ(test::rowCount(panel->tList()), 2);
    ASSERT_TRUE(panel->tbnPic(3)->isEnabled());
    spoilDatabase();
    click(*panel, 1);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown.first().text.contains(QStringLiteral("不是有效的数据库文件")))
        << messages.shown.first().text.toStdString();
    EXPECT_EQ(test::rowCount(panel->tList()), 0);
    EXPECT_EQ(test::rowCount(panel->tLstView()), 0);
    EXPECT_FALSE(panel->tbnPic(3)->isEnabled());
    EXPECT_FALSE(panel->tbnPic(4)->isEnabled());
    EXPECT_FALSE(panel->cardPageShown());
}

} // namespace
} // namespace qm::contacts
