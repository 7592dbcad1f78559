#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"

#include <gtest/gtest.h>

namespace qm {

TEST(FakeClock, AdvancesAcrossMidnight)
{
    // 50 ms before midnight plus 100 ms is 50 ms into the next day, here also the next year.
    FakeClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 950)));
    clock.advanceMs(100);
    EXPECT_EQ(clock.today(), QDate(2027, 1, 1));
    EXPECT_EQ(clock.now().time(), QTime(0, 0, 0, 50));
}

TEST(FakeMessageBox, RecordsBoxesAndAnswersFromScript)
{
    FakeMessageBox box;
    // One answer for two questions: the first gets the scripted no, the second finds the script
    // used up and gets yes.
    box.answers = {false};
    box.inform(QStringLiteral("错误"), QStringLiteral("请输入要搜索的内容！"));
    EXPECT_FALSE(box.askYesNo(QStringLiteral("警告"), QStringLiteral("确定删除吗？")));
    EXPECT_TRUE(box.askYesNo(QStringLiteral("警告"), QStringLiteral("再问一次")));
    ASSERT_EQ(box.shown.size(), 3);
    EXPECT_EQ(box.shown[0].title, QStringLiteral("错误"));
    EXPECT_FALSE(box.shown[0].question);
    EXPECT_TRUE(box.shown[1].question);
}

// The script is given in order, then its last value repeats; a pick of n is Int(u × n).
TEST(FakeRandom, GivesTheScriptThenRepeatsTheLastAndPicksAsIntOfUTimesN)
{
    FakeRandom none;
    EXPECT_EQ(none.uniform(), 0.0) << "no script: every draw is 0";
    EXPECT_EQ(none.below(7), 0);

    FakeRandom random{0.25, 0.5};
    EXPECT_EQ(random.uniform(), 0.25);
    EXPECT_EQ(random.uniform(), 0.5);
    EXPECT_EQ(random.uniform(), 0.5);
    // Counts the draws, not the script's values: three draws from a script of two.
    EXPECT_EQ(random.taken(), 3);

    const struct
    {
        // The cases sit on both sides of a step: 0.3333 × 3 = 0.9999 gives 0, 0.3334 × 3 = 1.0002
        // gives 1. An n of 0 or less gives 0.
        double u;
        int n;
        int pick;
    } cases[] = {
        {0.0, 3, 0},
        {0.3333, 3, 0},
        {0.3334, 3, 1},
        {0.999999, 3, 2},
        {0.37, 100, 37},
        {0.5, 1, 0},
        {0.5, 0, 0},
        {0.5, -4, 0},
    };
    for (const auto& c : cases) {
        random.script({c.u});
        EXPECT_EQ(random.below(c.n), c.pick) << c.u << " x " << c.n;
    }
}

} // namespace qm
