/*
 * Runs the favourites and group pages inside a real settings panel, with widgets, mouse clicks and
 * a real database. Groups and sites are stored before the panel is made, because the lists are
 * filled at creation. A test goes to a tab with sbnGoGo, fills boxes or picks rows, and sets off
 * an action by number with spnGoGo; the effect is read from the widgets, the fake message box and
 * the host. The two pages are linked: a rename on the group page also reloads the favourites page.
 */
#include "settings/forms/catalog_pages.h"
#include "settings/forms/favorites_form.h"
#include "settings/forms/groups_form.h"
#include "settings/forms/p_set_up.h"
#include "settings/forms/personal_pages_set.h"
#include "settings/forms/settings_host.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/settings/forms/set_up_rig.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qm {
namespace {

// Notes which owner's panel was asked to read its groups again.
class RecordingHost final : public SettingsHost
{
public:
    void rbnPicReset() override { refreshed.append(QStringLiteral("diary")); }
    void tbnPicReset() override { refreshed.append(QStringLiteral("contacts")); }
    void setAvatarPicture(const QPixmap&) override { }
    void setSexPicture(const QPixmap&) override { }
    void cGetJieri() override { }
    // Kept in call order, one entry per call, so a needless or repeated refresh shows as well as a
    // missing one.
    QStringList refreshed;
};

QStringList entries(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out.append(combo->itemText(i));
    return out;
}

QStringList rowsOf(const QTreeWidget* view)
{
    QStringList out;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = view->topLevelItem(i);
        out.append(item->text(0) + u'|' + item->text(1) + u'|' + item->text(2));
    }
    return out;
}

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// The settings panel with its catalogue pages over a temporary program folder holding a copy of
// the built databases, every other service a fake.
class CatalogPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        news = addGroup("3", "新闻");
        tools = addGroup("3", "工具");
        addGroup("1", "游记");
        addGroup("1", "书评");
        // Stored in the reverse of the listing order, so ids and rows differ: 乙站 has id 1 and
        // stands in row 1, 甲站 has id 2 and stands in row 0.
        addSite("乙站", QString::number(tools), "http://b.example");
        addSite("甲站", QString::number(news), "http://a.example");
        makePanel();
    }
    void makePanel()
    {
        panel = rig.make();
        const PersonalServices ps{.paths = rig.folder.paths(),
                                  .clock = rig.clock,
                                  .messages = rig.messages,
                                  .shellOpen = rig.shell,
                                  .host = host};
        auto pages = std::make_unique<CatalogPages>(*panel, ps);
        // Taken before the move below: ownership passes through the set to the panel, and this
        // plain pointer is good for as long as the panel keeps the pages.
        catalog = pages.get();
        panel->setPersonalPages(std::make_unique<PersonalPagesSet>(nullptr, std::move(pages)));
        panel->show();
        // In Qt a widget has the focus only while its window is active, and the hasFocus checks
        // depend on that.
        QApplication::setActiveWindow(panel.get());
    }
    // The owner decides whose group it is: 1 is the diary and 3 the favourites, as radio buttons 0
    // and 2 of the group page show.
    qint64 addGroup(const QString& owner, const QString& name)
    {
        return db.insert(QStringLiteral("Class"), {{"mfp", owner}, {"mclass", name}}).id;
    }
    qint64 addSite(const QString& name, const QString& group, const QString& address)
    {
        return db.insert(QStringLiteral("Favorite"), {{"fname", name}, {"fclass", group}, {"fadd", address}}).id;
    }
    FavoritesForm& fav() { return catalog->favorites(); }
    GroupsForm& groups() { return catalog->groups(); }
    QStringList told() const
    {
        QStringList out;
        for (const auto& m : messages.shown)
            out.append(m.title + u'|' + m.text);
        return out;
    }
    // A click on row `row` of the list, and a double-click.
    void clickRow(int row, bool twice = false)
    {
        QTreeWidget* view = fav().sLstView();
        // visualItemRect is in viewport coordinates, so the click has to go to the viewport.
        // Callers go to tab 2 first so that the list is on screen.
        const QPoint at = view->visualItemRect(view->topLevelItem(row)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    void chooseFilter(int index)
    {
        // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand.
        fav().sCmb(0)->setCurrentIndex(index);
        emit fav().sCmb(0)->activated(index);
    }

    // Stands first because db and the two references below are made from it. The panel is declared
    // after the rig and the host and so is destroyed before them.
    test::SetUpRig rig{true};
    DataCycle db{rig.folder.paths().mainDbPath()};
    FakeMessageBox& messages = rig.messages;
    FakeShellOpen& shell = rig.shell;
    RecordingHost host;
    std::unique_ptr<pSetUp> panel;
    CatalogPages* catalog = nullptr;
    qint64 news = 0;
    qint64 tools = 0;
};

TEST_F(CatalogPagesTest, TheFavouritesAreListedAtCreationAndFilteredByGroup)
{
    EXPECT_EQ(entries(fav().sCmb(0)), (QStringList{"*所有列表*", "新闻", "工具"}));
    // Combo 1 runs parallel to combo 0 and holds the ids, with 0 for all sites. Combo 2 has the
    // groups alone, so its index is one less than that of combo 0.
    EXPECT_EQ(entries(fav().sCmb(1)), (QStringList{"0", QString::number(news), QString::number(tools)}));
    EXPECT_EQ(entries(fav().sCmb(2)), (QStringList{"新闻", "工具"}));
    EXPECT_EQ(fav().sCmb(0)->currentIndex(), 0);
    EXPECT_EQ(fav().sCmb(2)->currentIndex(), 0);
    EXPECT_EQ(fav().sCmb(0), panel->sCmb(0)) << "the panel's combo in its frame";
    EXPECT_EQ(rowsOf(fav().sLstView()), (QStringList{"甲站|新闻|http://a.example", "乙站|工具|http://b.example"}));
    // The ids of the listed sites, row for row; a filter has to shorten both lists together.
    EXPECT_EQ(texts(fav().sLvw()), (QStringList{"2", "1"}));
    EXPECT_EQ(fav().sLstView()->columnWidth(0), 100);
    EXPECT_EQ(fav().sLstView()->columnWidth(2), 240);
    EXPECT_EQ(fav().swFp()->text(), "网站id");
    EXPECT_EQ(fav().sTxt(3)->text(), "http://");

    chooseFilter(2);
    EXPECT_EQ(fav().sCmb(1)->currentIndex(), 2);
    EXPECT_EQ(rowsOf(fav().sLstView()), QStringList{"乙站|工具|http://b.example"});
    EXPECT_EQ(texts(fav().sLvw()), QStringList{"1"});
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(CatalogPagesTest, AClickFillsTheBoxesAndADoubleClickOpensTheSite)
{
    panel->sbnGoGo(2);
    clickRow(1);
    EXPECT_EQ(fav().sTxt(1)->text(), "http://b.example");
    EXPECT_EQ(fav().sTxt(2)->text(), "乙站");
    EXPECT_EQ(fav().sTxt(3)->text(), "http://b.example");
    EXPECT_EQ(fav().swFp()->text(), "1");
    clickRow(0, true);
    // The helper sent a single click and then a double one, and one address came out: a single
    // click opens nothing.
    ASSERT_EQ(shell.urls.size(), 1);
    EXPECT_EQ(shell.urls[0], QUrl("http://a.example"));
    panel->spnGoGo(5);
    EXPECT_EQ(shell.urls.size(), 2);
    // A double-click below the rows opens the site clicked last.
    QTest::mouseDClick(fav().sLstView()->viewport(), Qt::LeftButton, {}, QPoint(50, 200));
    ASSERT_EQ(shell.urls.size(), 3);
    EXPECT_EQ(shell.urls[2], QUrl("http://a.example"));
}

TEST_F(CatalogPagesTest, AnAddIsStoredInTheChosenGroupAndListedWithTheFilterKept)
{
    panel->sbnGoGo(2);
    chooseFilter(2);
    fav().sTxt(2)->setText("丙站");
    // Group 1 of this combo is 工具, the same group as filter entry 2, so the new site is visible
    // under the filter that is kept.
    fav().sCmb(2)->setCurrentIndex(1);
    fav().sTxt(3)->setText("http://c.example");
    panel->spnGoGo(6);
    EXPECT_EQ(rowsOf(fav().sLstView()), (QStringList{"丙站|工具|http://c.example", "乙站|工具|http://b.example"}));
    EXPECT_TRUE(fav().sTxt(2)->text().isEmpty());
    EXPECT_TRUE(fav().sTxt(3)->text().isEmpty());
    EXPECT_EQ(fav().sCmb(0)->currentIndex(), 2);
    EXPECT_TRUE(messages.shown.isEmpty());

    fav().sTxt(2)->setText("丁站");
    // The add rule refuses https. The refused texts stay in the boxes to be corrected, unlike
    // those of the stored site above.
    fav().sTxt(3)->setText("https://d.example");
    panel->spnGoGo(6);
    EXPECT_EQ(told(), QStringList{"错误|请正确输入网址！"});
    EXPECT_TRUE(fav().sTxt(3)->hasFocus());
    EXPECT_EQ(fav().sTxt(2)->text(), "丁站");
    EXPECT_EQ(fav().sTxt(3)->text(), "https://d.example");
}

TEST_F(CatalogPagesTest, DeleteRemovesTheClickedSiteAndKeepsTheAddressShown)
{
    panel->sbnGoGo(2);
    clickRow(0);
    // A different name in the box shows that the question and the delete go by the row clicked.
    fav().sTxt(2)->setText("别的名字");
    panel->spnGoGo(7);
    EXPECT_EQ(told(), QStringList{"提示|是否删除收藏的网站？\r\n[甲站]"});
    EXPECT_EQ(rowsOf(fav().sLstView()), QStringList{"乙站|工具|http://b.example"});
    EXPECT_TRUE(fav().sTxt(2)->text().isEmpty());
    // The delete empties the name box, while box 1 and the id label go on showing the deleted
    // site, id 2.
    EXPECT_EQ(fav().sTxt(1)->text(), "http://a.example");
    EXPECT_EQ(fav().swFp()->text(), "2");
}

TEST_F(CatalogPagesTest, TheGroupPageStartsOnTheDiaryAndKeepsTheOwnerChosen)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(groups().scOpt(i)->isChecked());
    panel->sbnGoGo(6);
    EXPECT_TRUE(groups().scOpt(0)->isChecked());
    EXPECT_EQ(entries(groups().sCmb(3)), (QStringList{"游记", "书评"}));
    EXPECT_EQ(entries(groups().sCmb(5)), (QStringList{"游记", "书评"}));
    EXPECT_EQ(groups().sCmb(3), panel->sCmb(3));

    QTest::mouseClick(groups().scOpt(2), Qt::LeftButton);
    EXPECT_EQ(entries(groups().sCmb(3)), (QStringList{"新闻", "工具"}));
    EXPECT_EQ(entries(groups().sCmb(4)), (QStringList{QString::number(news), QString::number(tools)}));
    panel->sbnGoGo(0);
    panel->sbnGoGo(6);
    EXPECT_TRUE(groups().scOpt(2)->isChecked()) << "a later visit keeps the owner";
    EXPECT_EQ(entries(groups().sCmb(3)), (QStringList{"新闻", "工具"}));
}

TEST_F(CatalogPagesTest, AChangeRefreshesItsOwnerOnly)
{
    panel->sbnGoGo(6);
    groups().sTxt(4)->setText("随笔");
    panel->spnGoGo(8);
    EXPECT_EQ(host.refreshed, QStringList{"diary"});
    QTest::mouseClick(groups().scOpt(1), Qt::LeftButton);
    // The same name goes in again under another owner and is accepted, so a name is taken only
    // within one owner's groups.
    panel->spnGoGo(8);
    EXPECT_EQ(host.refreshed, (QStringList{"diary", "contacts"}));
    EXPECT_EQ(told(), (QStringList{"提示|添加成功！", "提示|添加成功！"}));
    EXPECT_EQ(groups().sTxt(4)->text(), "随笔") << "the box keeps its text";
}

TEST_F(CatalogPagesTest, ARenamedFavouritesGroupPutsTheFavouritesPageBackOnAllSites)
{
    chooseFilter(1);
    // Both combos are moved off their first entry so that the reset to 0 below can be seen.
    fav().sCmb(2)->setCurrentIndex(1);
    panel->sbnGoGo(6);
    QTest::mouseClick(groups().scOpt(2), Qt::LeftButton);
    groups().sCmb(3)->setCurrentIndex(1);
    groups().sTxt(5)->setText("软件");
    panel->spnGoGo(9);
    EXPECT_EQ(told(), QStringList{"提示|编辑成功！"});
    // Neither host refresh is called for a favourites group; the favourites page reloads instead.
    EXPECT_TRUE(host.refreshed.isEmpty());
    EXPECT_EQ(entries(groups().sCmb(3)), (QStringList{"新闻", "软件"}));
    EXPECT_EQ(groups().sCmb(3)->currentIndex(), 0) << "back on the first group";
    EXPECT_EQ(groups().sTxt(5)->text(), "软件");
    EXPECT_EQ(entries(fav().sCmb(0)), (QStringList{"*所有列表*", "新闻", "软件"}));
    EXPECT_EQ(fav().sCmb(0)->currentIndex(), 0);
    EXPECT_EQ(fav().sCmb(2)->currentIndex(), 0);
    // 乙站 shows the new name with no change to its own row, since a site stores the id of its
    // group.
    EXPECT_EQ(rowsOf(fav().sLstView()), (QStringList{"甲站|新闻|http://a.example", "乙站|软件|http://b.example"}));

    // A refused name: the message, the focus on the box, the lists as they were.
    groups().sCmb(5)->setCurrentIndex(1);
    groups().sTxt(5)->setText("新闻");
    panel->spnGoGo(9);
    EXPECT_EQ(told().last(), "错误|该分组名已经存在！");
    EXPECT_TRUE(groups().sTxt(5)->hasFocus());
    // A refusal reloads nothing, so the choice stays on 1, where the accepted rename went back to
    // 0.
    EXPECT_EQ(groups().sCmb(5)->currentIndex(), 1);
}

TEST_F(CatalogPagesTest, AGroupThatCannotBeStoredIsToldAndTheListsStay)
{
    panel->sbnGoGo(6);
    groups().sCmb(3)->setCurrentIndex(1);
    // The trigger aborts updates of Class and nothing else, so the lists still load and just the
    // rename fails.
    ASSERT_TRUE(db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON Class BEGIN SELECT RAISE(ABORT, 'full'); END").ok());
    groups().sTxt(5)->setText("游记二");
    panel->spnGoGo(9);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, "错误");
    EXPECT_TRUE(messages.shown[0].text.startsWith("无法保存主数据库")) << messages.shown[0].text.toStdString();
    EXPECT_EQ(groups().sCmb(3)->currentIndex(), 1);
    EXPECT_EQ(groups().sTxt(5)->text(), "游记二");
    EXPECT_TRUE(host.refreshed.isEmpty());
}

} // namespace
} // namespace qm
