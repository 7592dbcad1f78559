#include "lookups/page_switch.h"
#include "lookups/text_scroll.h"

#include <gtest/gtest.h>

namespace qm::lookups {

TEST(TextScroll, HeldButtonsScrollOneLinePerTickUntilAnyRelease)
{
    TextScroll scroll;
    EXPECT_EQ(scroll.command(), QStringLiteral("滚动标记"));
    EXPECT_FALSE(scroll.timerOn());
    EXPECT_FALSE(scroll.tick().has_value()); // the first text commands nothing

    const struct
    {
        int button;
        const char* command;
        int box;
        int lines;
    } held[] = {{1, "up", 0, -1}, {2, "down", 0, 1}, {5, "Sup", 1, -1}, {6, "Sdown", 1, 1}};
    for (const auto& h : held) {
        EXPECT_FALSE(scroll.press(h.button).has_value()) << h.button; // nothing moves at the press
        EXPECT_EQ(scroll.command(), QString::fromLatin1(h.command));
        EXPECT_TRUE(scroll.timerOn());
        int lines = 0;
        for (int tick = 0; tick < 10; ++tick) {
            const auto move = scroll.tick();
            ASSERT_TRUE(move.has_value());
            EXPECT_EQ(move->box, h.box);
            EXPECT_EQ(move->jump, TextScroll::Jump::None);
            lines += move->lines;
        }
        EXPECT_EQ(lines, 10 * h.lines);
        scroll.release();
        EXPECT_EQ(scroll.command(), QStringLiteral("None"));
        EXPECT_FALSE(scroll.timerOn());
        EXPECT_FALSE(scroll.tick().has_value());
    }
}

TEST(TextScroll, JumpsHappenAtOnceAndKeepTheCommand)
{
    TextScroll scroll;
    scroll.press(2);
    const struct
    {
        int button;
        int box;
        TextScroll::Jump jump;
    } jumps[] = {{0, 0, TextScroll::Jump::Top},
                 {3, 0, TextScroll::Jump::Bottom},
                 {4, 1, TextScroll::Jump::Top},
                 {7, 1, TextScroll::Jump::Bottom}};
    for (const auto& j : jumps) {
        const auto move = scroll.press(j.button);
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(move->box, j.box);
        EXPECT_EQ(move->jump, j.jump);
        EXPECT_EQ(scroll.command(), QStringLiteral("down"));
        EXPECT_TRUE(scroll.timerOn());
    }
    EXPECT_FALSE(scroll.press(8).has_value());
    EXPECT_FALSE(scroll.press(-1).has_value());
    EXPECT_EQ(scroll.command(), QStringLiteral("down"));
}

TEST(PageSwitch, PagesAndOutOfRange)
{
    PageSwitch pages;
    EXPECT_EQ(pages.page(), 0);
    EXPECT_FALSE(pages.tabEnabled(0));
    for (int page = 0; page < PageSwitch::kPageCount; ++page) {
        ASSERT_TRUE(pages.go(page));
        EXPECT_EQ(pages.page(), page);
        for (int tab = 0; tab < PageSwitch::kPageCount; ++tab)
            EXPECT_EQ(pages.tabEnabled(tab), tab != page);
    }
    EXPECT_FALSE(pages.go(13));
    EXPECT_FALSE(pages.go(-1));
    EXPECT_EQ(pages.page(), 12);

    std::vector<int> withBackground;
    for (int page = 0; page < PageSwitch::kPageCount; ++page)
        if (PageSwitch::hasPageBackground(page))
            withBackground.push_back(page);
    EXPECT_EQ(withBackground, (std::vector<int>{2, 5, 6, 7, 8, 11, 12}));
}

TEST(PageSwitch, ViewTabs)
{
    ViewTabs tabs;
    EXPECT_EQ(tabs.chosen(), 0);
    EXPECT_FALSE(tabs.longitudeShown());
    EXPECT_FALSE(tabs.meaningsShown());
    EXPECT_FALSE(tabs.tabEnabled(0));
    const struct
    {
        int tab;
        bool longitude;
        bool meanings;
    } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {2, false, true}, {3, false, true}};
    for (const auto& c : cases) {
        tabs.choose(c.tab);
        EXPECT_EQ(tabs.longitudeShown(), c.longitude) << c.tab;
        EXPECT_EQ(tabs.meaningsShown(), c.meanings) << c.tab;
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(tabs.tabEnabled(t), t != tabs.chosen());
    }
}

} // namespace qm::lookups
