#include "lookups/forms/cx_search_page.h"
#include "lookups/forms/p_cha_xun.h"
#include "platform/automation.h"
#include "platform/component_registry.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_rows.h"
#include "shell/common/image_list.h"
#include "tests/support/temp_program_folder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qm::lookups {

namespace {

namespace ids = automation::selvane1;

class PChaXunTest : public ::testing::Test
{
protected:
    PChaXunTest()
    {
        const QString library = folder.paths().file(QString::fromLatin1(ids::kLibraryFileName));
        QFile::copy(AppPaths(test::builtProgramDir()).file(QString::fromLatin1(ids::kLibraryFileName)), library);
        registry.registerServer(library);
        panel = std::make_unique<pChaXun>(folder.paths(), clock, messages, registry);
    }

    test::TempProgramFolder folder{true};
    FakeClock clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
    FakeMessageBox messages;
    ComponentRegistry registry;
    std::unique_ptr<pChaXun> panel;
};

} // namespace

TEST_F(PChaXunTest, StartsOnTheCalendarPageAndSwitchesPages)
{
    EXPECT_EQ(panel->page(), 0);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(panel->cxbgPic(i)->isVisibleTo(panel.get()), i == 0) << i;
        EXPECT_EQ(panel->cxbnPic(i)->isEnabled(), i != 0) << i;
    }
    ASSERT_NE(panel->calendarWidget(), nullptr);
    EXPECT_EQ(panel->calendarWidget()->geometry(), QRect(-2, -2, 290, 235));

    for (int page = 0; page < 13; ++page) {
        panel->cxbnGoGo(page);
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(panel->cxbgPic(i)->isVisibleTo(panel.get()), i == page);
            EXPECT_EQ(panel->cxbnPic(i)->face(), i == page ? SkinButton::Face::Pressed : SkinButton::Face::Normal);
        }
    }
    panel->cxbnGoGo(13); // out of range: every page hidden, no tab chosen
    for (int i = 0; i < 13; ++i) {
        EXPECT_FALSE(panel->cxbgPic(i)->isVisibleTo(panel.get()));
        EXPECT_TRUE(panel->cxbnPic(i)->isEnabled());
    }
    panel->cxbnGoGo(3);
    EXPECT_TRUE(panel->cxbgPic(3)->isVisibleTo(panel.get()));
}

// Each topic shows its picture of the panel's list cxImgLst (1-43), as the art draws it.
TEST_F(PChaXunTest, TopicsShowTheirPicturesOfTheList)
{
    const auto shows = [](const QLabel* label, int n) {
        const QImage expected = ImageList::pictureImage(QStringLiteral("lookups_cx_%1").arg(n));
        return !expected.isNull() && label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
                                         expected.convertToFormat(QImage::Format_ARGB32);
    };
    // The start state: flower topic 1, home topic 1, about topic 事项.
    EXPECT_TRUE(shows(panel->cxHImg(0), 1));
    EXPECT_TRUE(shows(panel->cxHImg(1), 6));
    EXPECT_TRUE(shows(panel->cxCvImg(), 41));
    const struct
    {
        int label;
        int picture;
        int box; // -1: cxCvImg
    } cases[] = {
        {2, 3, 0},
        {15, 16, 1},
        {16, 17, 2},
        {23, 24, 2},
        {29, 29, 4},
        {40, 40, 4},
        {44, 43, -1},
    };
    for (const auto& c : cases) {
        panel->topicClicked(c.label);
        EXPECT_TRUE(shows(c.box < 0 ? panel->cxCvImg() : panel->cxHImg(c.box), c.picture)) << c.label;
    }
    EXPECT_FALSE(panel->cxHImg(3)->pixmap().isNull()); // the overviews
    EXPECT_FALSE(panel->cxHImg(5)->pixmap().isNull());
}

TEST_F(PChaXunTest, SignsLoadTheirTextAndScrollLineByLine)
{
    panel->cxbnGoGo(7);
    EXPECT_FALSE(panel->cxRtb(0)->isVisibleTo(panel.get()));
    panel->topicClicked(23); // 天蝎
    EXPECT_TRUE(panel->cxRtb(0)->isVisibleTo(panel.get()));
    EXPECT_TRUE(panel->cxRtb(0)->toPlainText().contains(QStringLiteral("心宿二")));
    EXPECT_EQ(panel->cxHvLab(0)->text(), QStringLiteral("10/23--11/21"));

    panel->topicClicked(40); // 亥猪
    EXPECT_EQ(panel->cxHvLab(1)->text(), QStringLiteral("1983年,1995年"));

    panel->resize(640, 380);
    panel->show();
    QScrollBar* bar = panel->cxRtb(0)->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0); // the text is longer than the box
    panel->scrollPressed(2);
    EXPECT_EQ(bar->value(), 0); // nothing at the press
    EXPECT_TRUE(panel->cxTimer1().isActive());
    for (int i = 0; i < 10; ++i)
        emit panel->cxTimer1().timeout({});
    const int ten = bar->value();
    panel->scrollPressed(0); // to the top; the held command stays
    EXPECT_EQ(bar->value(), 0);
    emit panel->cxTimer1().timeout({});
    const int line = bar->value(); // one document line
    EXPECT_GT(line, 8);
    EXPECT_LT(line, 30);
    EXPECT_EQ(ten, std::min(10 * line, bar->maximum()));
    panel->scrollReleased();
    EXPECT_FALSE(panel->cxTimer1().isActive());
    panel->scrollPressed(3);
    EXPECT_EQ(bar->value(), bar->maximum());
    panel->scrollPressed(0);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(PChaXunTest, SearchOpensOnJiangxiAndAsksForText)
{
    CxSearchPage* search = panel->searchPage();
    EXPECT_EQ(search->cxLstView()->topLevelItemCount(), 111);
    EXPECT_EQ(search->cxLstView()->headerItem()->text(4), QStringLiteral("邮编"));
    EXPECT_EQ(search->cxsCmb(0)->combo()->currentText(), QStringLiteral("江西省"));
    // The result rows are high enough for their characters whole.
    QTreeWidget* results = search->cxLstView();
    EXPECT_GE(results->visualItemRect(results->topLevelItem(0)).height(),
              inkLineHeight(QFontMetrics(results->font())) + 2);

    search->cxDoSearch(0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.first().title, QStringLiteral("错误"));
    EXPECT_EQ(messages.shown.first().text, QStringLiteral("请输入要搜索的内容！"));
    EXPECT_EQ(search->cxLstView()->topLevelItemCount(), 111); // the results stay

    search->cxSTxt()->setText(QStringLiteral("南昌"));
    search->cxDoSearch(0);
    EXPECT_EQ(search->cxLstView()->topLevelItemCount(), 10);
    search->cxDoSearch(1);
    EXPECT_EQ(search->cxLstView()->topLevelItemCount(), 10);
    search->cxsCmb(1)->combo()->setCurrentIndex(1); // a kind alone never searches
    EXPECT_EQ(search->cxLstView()->topLevelItemCount(), 10);
    search->cxSTxt()->setText(QStringLiteral("0791"));
    search->cxDoSearch(0);
    EXPECT_EQ(search->cxLstView()->topLevelItemCount(), 10);
    EXPECT_EQ(search->cxLstView()->topLevelItem(0)->text(3), QStringLiteral("0791"));
}

// A main database of zero bytes (SQLite opens it as an empty one) leaves the area-code table
// empty and says so in a failure box as the page loads.
TEST_F(PChaXunTest, AnEmptyMainDatabaseIsToldOnTheSearchPage)
{
    const QString db = folder.paths().mainDbPath();
    QFile file(db);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    messages.shown.clear();
    pChaXun broken(folder.paths(), clock, messages, registry);
    EXPECT_EQ(broken.searchPage()->cxLstView()->topLevelItemCount(), 0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown.first().title, QStringLiteral("错误"));
    EXPECT_EQ(
        messages.shown.first().text.toStdString(),
        QStringLiteral("无法读取主数据库“%1”：数据库出错（错误码 1）").arg(QDir::toNativeSeparators(db)).toStdString());
}

TEST_F(PChaXunTest, TodayShowsTodayOnTheCalendar)
{
    automation::Control* control = panel->cxSelvane();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->invoke(ids::Value, automation::InvokeKind::PropertyGet).value.toDate(), QDate::currentDate());
    ASSERT_TRUE(control->invoke(ids::Value, automation::InvokeKind::PropertyPut, {QDate(2001, 3, 4)}).ok());
    panel->cxbnGoGo(5);
    panel->cxbnGoGo(0);
    panel->cdBtnLabClicked();
    EXPECT_EQ(control->invoke(ids::Value, automation::InvokeKind::PropertyGet).value.toDate(), QDate(2026, 12, 17));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(panel->page(), 0);
}

} // namespace qm::lookups
