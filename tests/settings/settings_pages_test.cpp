#include "settings/settings_pages.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Only pages 0-6 can be chosen; anything else leaves the page and the cover as they were. (What
// each page reads on a visit is seen on the panel itself: tests/settings/forms.)
TEST(SettingsPagesTest, OnlyPagesZeroToSixCanBeChosen)
{
    SettingsPages pages;
    EXPECT_EQ(pages.page(), 0);
    EXPECT_FALSE(pages.coverShown());
    for (int page = 0; page < SettingsPages::Count; ++page) {
        EXPECT_TRUE(pages.choose(page).chosen);
        EXPECT_EQ(pages.page(), page);
    }
    pages.choose(SettingsPages::PersonalPage);
    for (int page : {-1, 7, 32767}) {
        const SettingsPages::Entry e = pages.choose(page);
        EXPECT_FALSE(e.chosen);
        EXPECT_TRUE(e.loads.empty());
        EXPECT_FALSE(e.hideCover);
        EXPECT_EQ(pages.page(), SettingsPages::PersonalPage);
        EXPECT_TRUE(pages.coverShown());
    }
}

// The cover's rules along a walk over the tabs: shown on entry to 4 or 5 when down, kept between
// them while up, taken away by every other tab, and up again after an unlock when moving between
// 4 and 5.
TEST(SettingsPagesTest, CoverFollowsThePersonalPages)
{
    struct Step
    {
        int page; // -1: the password was right
        bool show;
        bool hide;
        bool focus;
        bool shownAfter;
    };
    const Step walk[] = {
        {4, true, false, true, true}, // comes up, focus in the password box
        {5, false, false, true, true}, // kept, the focus again
        {4, false, false, true, true},
        {-1, false, false, false, false}, // unlocked on page 4
        {5, true, false, true, true}, // up again behind 5
        {-1, false, false, false, false}, // unlocked on page 5
        {4, true, false, true, true}, // and again behind 4
        {0, false, true, false, false}, // the tools page takes it away
        {1, false, false, false, false},
        {5, true, false, true, true},
        {6, false, true, false, false},
        {4, true, false, true, true},
        {3, false, true, false, false},
        {5, true, false, true, true},
        {2, false, true, false, false},
    };
    SettingsPages pages;
    for (const Step& s : walk) {
        if (s.page < 0) {
            pages.unlock();
        } else {
            const SettingsPages::Entry e = pages.choose(s.page);
            EXPECT_EQ(e.showCover, s.show) << "page " << s.page;
            EXPECT_EQ(e.hideCover, s.hide) << "page " << s.page;
            EXPECT_EQ(e.focusPassword, s.focus) << "page " << s.page;
        }
        EXPECT_EQ(pages.coverShown(), s.shownAfter) << "after page " << s.page;
    }
}

} // namespace
} // namespace qm
