/*
 * Drives the settings panel's group page against the real diary, contacts and favourites lists and
 * checks what they show afterwards. A test puts its groups and entries straight into the main
 * database before the window starts, then works the page through rename or remove, which both
 * reach it through groupPage. The page's owner options 0, 1 and 2 stand for the owner values "1",
 * "2" and "3" stored in the mfp column. Articles, contacts and sites refer to a group by its row
 * id, so the tests check both the name shown and the id that stays stored.
 */
#include "contacts/forms/contact_card_view.h"
#include "contacts/forms/p_tong_xun.h"
#include "diary/forms/p_ri_zhi.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/shell/main_window_rig.h"
#include "tests/support/item_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace qm {
namespace {

using test::fakePlayers;
using test::inside;
using test::MainWindowTest;
using test::writeFile;

// The group page of the settings panel edits the groups the other panels show: over the real
// panels, each change reaches its owner, made first when it was never shown.
class GroupEditEndToEndTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // QFile::copy does not overwrite, so a file of that name already in the temporary folder
        // fails the set-up here.
        for (const QString& db : {QStringLiteral("msdao64.dll"), QStringLiteral("msjt60.dll")})
            ASSERT_TRUE(QFile::copy(test::builtProgramDir() + QLatin1Char('/') + db, folder.paths().file(db)));
    }
    qint64 addGroup(const QString& owner, const QString& name)
    {
        // The returned row id is what wclass, tclass and fclass hold in the entries that belong to
        // the group.
        return mainDb.insert(QStringLiteral("Class"), {{"mfp", owner}, {"mclass", name}}).id;
    }
    // The settings panel's group page on owner option `option`, made and shown as the user does.
    pSetUp* groupPage(int option)
    {
        pSetUp* settings = setUpPanel();
        settings->sbnGoGo(6);
        // The button is looked up by object name, so the page is opened first. The check is an
        // EXPECT because a fatal assertion cannot be used in a function that returns a value; the
        // null test below then guards the click.
        auto* owner = settings->findChild<QRadioButton*>(QStringLiteral("scOpt%1").arg(option));
        EXPECT_NE(owner, nullptr);
        if (owner && !owner->isChecked())
            QTest::mouseClick(owner, Qt::LeftButton);
        return settings;
    }
    // Renames the owner's group `name` to `newName` (action 9).
    void rename(int option, const QString& name, const QString& newName)
    {
        pSetUp* settings = groupPage(option);
        // findText gives -1 for a name not listed, and index -1 would leave the box with nothing
        // chosen when the action runs. Rename picks from box 3 and delete from box 5.
        settings->sCmb(3)->setCurrentIndex(settings->sCmb(3)->findText(name));
        settings->findChild<QLineEdit*>(QStringLiteral("sTxt5"))->setText(newName);
        settings->spnGoGo(9);
    }
    // Deletes the owner's group `name` (action 10, answered Yes).
    void remove(int option, const QString& name)
    {
        pSetUp* settings = groupPage(option);
        settings->sCmb(5)->setCurrentIndex(settings->sCmb(5)->findText(name));
        settings->spnGoGo(10);
    }

    // Both objects are built with the fixture, after the base class's folder and before SetUp
    // copies the files.
    DataCycle mainDb{folder.paths().mainDbPath()};
    DataCycle journalDb{folder.paths().journalDbPath()};
};

TEST_F(GroupEditEndToEndTest, ARenamedCategoryShowsInTheDiarysSelectorMadeForIt)
{
    addGroup("1", "游记");
    // MInitFirst leaves the diary unmade, which the next line relies on.
    main->MInitFirst();
    ASSERT_EQ(panels->registry().existing(Panel::Diary), nullptr);
    rename(0, "游记", "旅行");
    auto* diary = qobject_cast<pRiZhi*>(panels->registry().existing(Panel::Diary));
    ASSERT_NE(diary, nullptr) << "the diary is made for the refresh";
    EXPECT_NE(diary->rCmb()->findText("旅行"), -1);
    // The old name must be gone as well; a refresh that only appended the new one would pass the
    // line before.
    EXPECT_EQ(diary->rCmb()->findText("游记"), -1);
    EXPECT_EQ(messages.shown.last().text, "编辑成功！");
}

TEST_F(GroupEditEndToEndTest, ACategoryRenamedWhileTheDiaryEditsAnArticleKeepsTheArticleInIt)
{
    addGroup("1", "游记");
    // The article goes into the second group, so a refresh that let the selector fall back to the
    // first one would store a different id.
    const qint64 reviews = addGroup("1", "书评");
    main->MInitMain();
    main->show();
    main->MbtPicGoGo(1);
    auto* diary = qobject_cast<pRiZhi*>(main->panel(Panel::Diary));
    ASSERT_NE(diary, nullptr);
    // An article in the second category, written and then opened again for editing.
    emit diary->rbnPic(0)->clicked();
    diary->rmTxt(0)->setText("读后感");
    diary->rsCmb(1)->setCurrentIndex(diary->rsCmb(1)->findText("书评"));
    diary->rmRtb()->setPlainText("正文");
    emit diary->rbnPic(6)->clicked();
    // Each entry is "id|wclass", so "1|2" splits into the article id "1" with section 0 and the
    // category id "2" with section 1.
    const QStringList stored = [&] {
        QStringList out;
        for (const QSqlRecord& r : journalDb.query("SELECT id, wclass FROM Article").rows)
            out.append(r.value(0).toString() + u'|' + r.value(1).toString());
        return out;
    }();
    ASSERT_EQ(stored.size(), 1);
    ASSERT_EQ(stored[0].section(u'|', 1), QString::number(reviews));
    emit diary->rbnPic(1)->clicked();
    // Without an open editor the rename would not meet the case under test.
    ASSERT_TRUE(diary->model().editor().open);

    rename(0, "书评", "读书");
    EXPECT_TRUE(diary->model().editor().open) << "the refresh lists behind the editor";
    diary->rmTxt(0)->setText("读后感二");
    emit diary->rbnPic(6)->clicked();
    const DbRows after = journalDb.query("SELECT id, wtitle, wclass FROM Article");
    // Still one row: the second save updated the article and did not add another.
    ASSERT_EQ(after.rows.size(), 1);
    EXPECT_EQ(after.rows[0].value(0).toString(), stored[0].section(u'|', 0, 0)) << "the same article";
    EXPECT_EQ(after.rows[0].value(1).toString(), "读后感二");
    EXPECT_EQ(after.rows[0].value(2).toString(), QString::number(reviews)) << "still in the renamed category";
    // The stored id is unchanged, so the label has to look the new name up.
    EXPECT_EQ(diary->rvLab(2)->text(), "|分类：读书");
}

TEST_F(GroupEditEndToEndTest, ADeletedContactGroupShowsAsNoGroupOnTheCard)
{
    const qint64 colleagues = addGroup("2", "同事");
    ASSERT_TRUE(mainDb.insert("Tongxun", {{"tname", "张三"}, {"tclass", QString::number(colleagues)}}).ok());
    main->MInitMain();
    main->show();
    main->MbtPicGoGo(4);
    auto* contacts = qobject_cast<contacts::pTongXun*>(main->panel(Panel::Contacts));
    ASSERT_NE(contacts, nullptr);
    test::setCurrentRow(contacts->tList(), 0);
    ASSERT_EQ(contacts->card()->rowText(5), "同事");

    remove(1, "同事");
    main->MbtPicGoGo(4);
    // Choosing row 0 while it is still current would change nothing, so the selection is dropped
    // first to make the card fill again.
    test::setCurrentRow(contacts->tList(), -1);
    test::setCurrentRow(contacts->tList(), 0);
    EXPECT_EQ(contacts->card()->rowText(5), "未分组");
    // The value() calls give an empty default when no row comes back, so that fails the comparison
    // and does not index past the end.
    EXPECT_EQ(mainDb.query("SELECT tclass FROM Tongxun").rows.value(0).value(0).toString(), QString::number(colleagues))
        << "the contact keeps its group field";
}

TEST_F(GroupEditEndToEndTest, ADeletedFavouritesGroupShowsAsUnknownBesideItsSite)
{
    const qint64 news = addGroup("3", "新闻");
    ASSERT_TRUE(mainDb
                    .insert("Favorite",
                            {{"fname", "新闻站"}, {"fclass", QString::number(news)}, {"fadd", "http://news.example"}})
                    .ok());
    main->MInitFirst();
    setUpPanel()->sbnGoGo(2);
    auto* sites = setUpPanel()->findChild<QTreeWidget*>(QStringLiteral("sLstView"));
    ASSERT_NE(sites, nullptr);
    ASSERT_EQ(sites->topLevelItemCount(), 1);
    EXPECT_EQ(sites->topLevelItem(0)->text(1), "新闻");
    remove(2, "新闻");
    // The tree is read again without reopening page 2, so the delete itself must have refreshed
    // it.
    ASSERT_EQ(sites->topLevelItemCount(), 1);
    EXPECT_EQ(sites->topLevelItem(0)->text(1), "未知分组");
    EXPECT_EQ(setUpPanel()->sCmb(0)->count(), 1) << "the filter holds only all sites";
}

} // namespace
} // namespace qm
