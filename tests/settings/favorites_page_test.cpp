/*
 * Drives a FavoritesPage without a window, over a real database and with fakes for the message
 * boxes and the desktop. The fixture's log gathers what the user would be told and rows reads the
 * tables back, so both the words and the stored result can be checked. Groups and sites are stored
 * first, then loadGroups makes the page read them. The Step that add and remove return tells a
 * form where to put the focus and whether to empty its boxes.
 */
#include "platform/fake/fake_shell_open.h"
#include "settings/favorites_page.h"
#include "tests/settings/catalog_fixture.h"

#include <QDir>
#include <QFile>

namespace qm {
namespace {

using Focus = FavoritesPage::Step::Focus;

// The base class is constructed first, so db and messages, which it supplies, are ready when page
// is built from them.
class FavoritesPageTest : public test::CatalogFixture
{
protected:
    // One text per site as name|group|address, taken from the page's own list, so the group is the
    // name the page found for it and not the stored id.
    QStringList listed() const
    {
        QStringList out;
        for (const FavoriteStore::Site& s : page.sites())
            out.append(s.name + u'|' + s.groupName + u'|' + s.address);
        return out;
    }
    // Clicks the listed site named `name`.
    void clickOn(const QString& name)
    {
        for (int row = 0; row < page.sites().size(); ++row) {
            if (page.sites().at(row).name == name) {
                ASSERT_NE(page.click(row), nullptr);
                return;
            }
        }
        FAIL() << "not listed: " << name.toStdString();
    }

    // Must stay above page: members are built in the order they are declared, and page is handed
    // this object.
    FakeShellOpen shell;
    FavoritesPage page{db, messages, shell};
};

// One page and one database serve the whole table, so the stored rows pile up in the order of the
// cases and a refusal is tested over what earlier cases left behind.
TEST_F(FavoritesPageTest, AddChecksNameThenAddressAndStoresWhatWasTyped)
{
    // The second row leaves both boxes empty and expects the name's message, which settles the
    // order of the two checks. The last three rows show what passes: a name of blanks, capitals
    // with a trailing space in the address, and blanks round a name.
    const struct
    {
        const char* name;
        const char* address;
        const char* refusal; // empty: stored
        Focus focus;
    } cases[] = {
        {"", "http://www.example.com", "请输入网站名称！", Focus::Name},
        {"", "", "请输入网站名称！", Focus::Name},
        {"例子", "", "请正确输入网址！", Focus::Address},
        {"例子", "https://www.example.com", "请正确输入网址！", Focus::Address},
        {"例子", "http:/", "请正确输入网址！", Focus::Address},
        {"例子", " http://www.example.com", "请正确输入网址！", Focus::Address},
        {"例子", "www.example.com", "请正确输入网址！", Focus::Address},
        // Whatever the open rule would refuse is refused here, so no stored site is dead.
        {"例子", "http://", "网址中缺少网站域名！", Focus::Address},
        {"例子", "http:///etc/passwd", "网址中缺少网站域名！", Focus::Address},
        {"例子", "http://exa mple.com/", "网址中不能有空格！", Focus::Address},
        {"例子", "http://例子.中国/\u3000页", "网址中不能有空格！", Focus::Address},
        {"例子", "http://example.com/\ta", "网址中不能有控制字符！", Focus::Address},
        {"例子", "http://example.com\n", "网址中不能有控制字符！", Focus::Address},
        {"例子", "http://exa<mple>.com/", "请正确输入网址！", Focus::Address},
        {"   ", "http://www.example.com", "", Focus::None},
        {"大写", "HTTP://WWW.EXAMPLE.COM ", "", Focus::None},
        {" 空格 ", "http://例子.中国/页", "", Focus::None},
    };
    page.loadGroups();
    QStringList stored;
    for (const auto& c : cases) {
        log.clear();
        const FavoritesPage::Step step = page.add(QString::fromUtf8(c.name), -1, QString::fromUtf8(c.address));
        const bool refused = *c.refusal != 0;
        if (refused) {
            EXPECT_EQ(log, QStringList{QStringLiteral("错误|") + QString::fromUtf8(c.refusal)}) << c.name << c.address;
        } else {
            EXPECT_TRUE(log.isEmpty()) << "no message after an add";
            // Group -1 is stored as 0 and the texts go in untrimmed, so an address typed with a
            // trailing space keeps it in the table.
            stored.append(QString::fromUtf8(c.name) + "|0|" + QString::fromUtf8(c.address));
        }
        EXPECT_EQ(step.focus, c.focus) << c.name << c.address;
        EXPECT_EQ(step.clearBoxes, !refused) << c.name << c.address;
        // Compared after refusals too: a refused add that still wrote a row would show here at
        // once.
        EXPECT_EQ(rows("SELECT fname, fclass, fadd FROM Favorite ORDER BY id"), stored);
    }
}

// Two sites are called 北京. The one in 工具 was stored first, yet the one in 新闻 is listed first, as
// that group was added earlier: the tie goes by group and not by the age of the site.
TEST_F(FavoritesPageTest, SitesListByNameThenGroupWithTheirGroupOrUnknown)
{
    const qint64 news = addGroup("3", "新闻");
    const qint64 tools = addGroup("3", "工具");
    // Deleted again below, after 旧站 was filed under it, which leaves a site pointing at a group
    // that is gone.
    const qint64 gone = addGroup("3", "旧的");
    addGroup("1", "日志的分组");
    addSite("北京", QString::number(tools), "http://b.example");
    addSite("安徽", QString::number(news), "http://a.example");
    addSite("北京", QString::number(news), "http://b2.example");
    addSite("zeta", "0", "http://z.example");
    addSite("Alpha", "", "http://alpha.example");
    addSite("旧站", QString::number(gone), "http://old.example");
    ASSERT_TRUE(db.deleteById("Class", gone).ok());

    page.loadGroups();
    EXPECT_EQ(page.filterNames(), (QStringList{"*所有列表*", "新闻", "工具"}));
    EXPECT_EQ(page.filterIds(), (QStringList{"0", QString::number(news), QString::number(tools)}));
    EXPECT_EQ(page.filterIndex(), 0);
    EXPECT_EQ(listed(),
              (QStringList{"安徽|新闻|http://a.example",
                           "北京|新闻|http://b2.example",
                           "北京|工具|http://b.example",
                           "旧站|未知分组|http://old.example",
                           "Alpha|未知分组|http://alpha.example",
                           "zeta|未知分组|http://z.example"}))
        << listed().join(u'\n').toStdString();

    page.chooseFilter(1);
    EXPECT_EQ(listed(), (QStringList{"安徽|新闻|http://a.example", "北京|新闻|http://b2.example"}));
    // The add row's group k is group k of the filter's list.
    page.add("工具站", 1, "http://t.example");
    EXPECT_EQ(listed().size(), 2) << "the filter keeps its choice";
    // The add above named group 1 and this filter is entry 2, yet both mean 工具: the filter list
    // has *所有列表* in front, while add counts the groups alone from 0.
    page.chooseFilter(2);
    EXPECT_EQ(listed(), (QStringList{"北京|工具|http://b.example", "工具站|工具|http://t.example"}));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(FavoritesPageTest, WithoutGroupsASiteIsStoredWithGroupZeroAndShownUnknown)
{
    page.loadGroups();
    EXPECT_EQ(page.filterNames(), QStringList{"*所有列表*"});
    page.add("无组", -1, "http://x.example");
    EXPECT_EQ(rows("SELECT fclass FROM Favorite"), QStringList{"0"});
    EXPECT_EQ(listed(), QStringList{"无组|未知分组|http://x.example"});
}

TEST_F(FavoritesPageTest, DeleteNamesAndRemovesTheSiteClickedLast)
{
    addSite("甲", "0", "http://a.example");
    addSite("乙", "0", "http://b.example");
    page.loadGroups();
    clickOn("甲");
    // The name box now holds another name: the question names what Yes deletes.
    FavoritesPage::Step step = page.remove("乙", "http://b.example");
    EXPECT_EQ(log, QStringList{"? 提示|是否删除收藏的网站？\r\n[甲]"});
    EXPECT_TRUE(step.clearBoxes);
    EXPECT_EQ(rows("SELECT fname FROM Favorite"), QStringList{"乙"});
    EXPECT_EQ(listed(), QStringList{"乙|未知分组|http://b.example"});

    // The clicked site is gone now: nothing is asked, nothing deleted.
    log.clear();
    // Both boxes hold text again, so what stops this delete is that the clicked site no longer
    // exists.
    step = page.remove("乙", "http://b.example");
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(step.clearBoxes);
    EXPECT_EQ(rows("SELECT fname FROM Favorite"), QStringList{"乙"});
}

TEST_F(FavoritesPageTest, DeleteAsksNothingWithoutAClickOrWithAnEmptyBoxAndNoKeepsTheSite)
{
    addSite("甲", "0", "http://a.example");
    page.loadGroups();
    EXPECT_FALSE(page.remove("甲", "http://a.example").clearBoxes) << "nothing clicked yet";
    clickOn("甲");
    EXPECT_FALSE(page.remove("", "http://a.example").clearBoxes);
    EXPECT_FALSE(page.remove("甲", "").clearBoxes);
    EXPECT_TRUE(log.isEmpty());
    // One scripted No: the question is asked this time, so the log gets its first entry, and the
    // site stays.
    messages.answers = {false};
    EXPECT_FALSE(page.remove("甲", "http://a.example").clearBoxes);
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(rows("SELECT fname FROM Favorite"), QStringList{"甲"});
}

// A stored row that cannot be opened (written before the add rule held, or by another program)
// says why; an empty box does nothing.
TEST_F(FavoritesPageTest, OnlyWebAddressesWithAHostReachTheDesktopAndAnyOtherIsToldWhy)
{
    const struct
    {
        const char* shown;
        const char* opened; // empty: nothing opened
        const char* why; // the reason told, empty: nothing told
    } cases[] = {
        {"http://www.example.com/a?b=1", "http://www.example.com/a?b=1", ""},
        {"HTTPS://Example.com", "https://example.com", ""},
        {"http://例子.中国/", "http://例子.中国/", ""},
        {" http://example.com/ ", "http://example.com/", ""},
        {"", "", ""},
        {"http://", "", "网址中缺少网站域名"},
        {"http:///etc/passwd", "", "网址中缺少网站域名"},
        {"http://exa mple.com/", "", "网址中有空格"},
        {"http://example.com/\x01", "", "网址中有控制字符"},
        {"http://exa<mple>.com/", "", "网址的格式不正确"},
        {"file:///etc/passwd", "", "不是以 http:// 或 https:// 开头的网页地址"},
        {"/usr/bin/xterm", "", "不是以 http:// 或 https:// 开头的网页地址"},
        {"xterm -e sh", "", "不是以 http:// 或 https:// 开头的网页地址"},
        {"javascript:alert(1)", "", "不是以 http:// 或 https:// 开头的网页地址"},
        {"ftp://example.com", "", "不是以 http:// 或 https:// 开头的网页地址"},
    };
    for (const auto& c : cases) {
        shell.urls.clear();
        log.clear();
        page.open(QString::fromUtf8(c.shown));
        if (*c.opened) {
            ASSERT_EQ(shell.urls.size(), 1) << c.shown;
            EXPECT_EQ(shell.urls[0], QUrl(QString::fromUtf8(c.opened))) << c.shown;
        } else {
            EXPECT_TRUE(shell.urls.isEmpty()) << c.shown;
        }
        if (*c.why) {
            QString shown = QString::fromUtf8(c.shown);
            // A control character is shown as U+FFFD in the message, so the case ending in U+0001
            // needs the same swap in the expected text.
            shown.replace(QChar(1), QChar::ReplacementCharacter);
            EXPECT_EQ(log,
                      QStringList{QStringLiteral("错误|无法打开网址“%1”：%2").arg(shown, QString::fromUtf8(c.why))})
                << c.shown;
        } else {
            EXPECT_TRUE(log.isEmpty()) << c.shown;
        }
    }
    // Checked once after the table, as programs is not cleared between cases: no address was
    // started as a command, not even xterm -e sh.
    EXPECT_TRUE(shell.programs.isEmpty());

    // The desktop has nothing to open it with.
    log.clear();
    shell.answer = false;
    page.open(QStringLiteral("http://a.example"));
    EXPECT_EQ(log, QStringList{QStringLiteral("错误|无法打开网址“http://a.example”：没有可以打开网页的程序")});
}

// The two rules agree: every address the add rule takes, the open rule opens.
TEST_F(FavoritesPageTest, EveryAddressTheAddRuleTakesCanBeOpened)
{
    const char* const addresses[] = {
        "http://",
        "http://a",
        "http://a.example",
        "HTTP://A.EXAMPLE/",
        "http:///x",
        "http://:80",
        "http://@",
        "http://a.example:99999",
        "http://[::1]/",
        "http://[::1",
        "http://a b",
        "http://a.example/ ",
        "http://a.example/\u3000",
        "http://a.example/\u00a0x",
        "http://a.example/\x7f",
        "http://a.example/%zz",
        "http://例子.中国",
        "http://a.example#frag",
        "http://user:pw@a.example/",
        "http://a..example",
    };
    for (const char* a : addresses) {
        const QString address = QString::fromUtf8(a);
        // Addresses the add rule refuses are skipped, so the test runs one way: storable must mean
        // openable. The reverse does not hold, as an address with a leading space opens but cannot
        // be added.
        if (FavoritesPage::storableAddress(address)) {
            EXPECT_TRUE(FavoritesPage::openableUrl(address).has_value()) << a;
        }
    }
}

TEST_F(FavoritesPageTest, ASiteThatCannotBeStoredOrDeletedIsToldAndTheBoxesKeepTheirText)
{
    addSite("甲", "0", "http://a.example");
    page.loadGroups();
    // Clicked while the database still takes writes, so that the remove below gets past its checks
    // and as far as the failing delete.
    clickOn("甲");
    refuseWrites("Favorite");
    const QString told = QStringLiteral("错误|无法保存主数据库“") + QDir::toNativeSeparators(db.path()) + "”";

    FavoritesPage::Step step = page.add("乙", -1, "http://b.example");
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(told)) << log[0].toStdString();
    EXPECT_FALSE(step.clearBoxes);
    log.clear();
    step = page.remove("甲", "http://a.example");
    // The question comes first and is answered yes, then the failure is told, so the error is
    // entry 1.
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].startsWith(told)) << log[1].toStdString();
    EXPECT_FALSE(step.clearBoxes);
    EXPECT_EQ(rows("SELECT fname FROM Favorite"), QStringList{"甲"});

    // A database that cannot be read: the filter's list is told and empty.
    ASSERT_TRUE(QFile::remove(db.path()));
    log.clear();
    // The page must drop the sites it held, not go on showing ones it can no longer read.
    page.chooseFilter(0);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("错误|无法读取主数据库“"))) << log[0].toStdString();
    EXPECT_TRUE(page.sites().isEmpty());
    log.clear();
    // The database is still gone; false asks for a load that keeps its failure to itself.
    page.loadGroups(false);
    EXPECT_TRUE(log.isEmpty()) << "a load nobody asked for is not told";
}

} // namespace
} // namespace qm
