#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"

#include <gtest/gtest.h>

namespace qm {

TEST(FakeClock, AdvancesAcrossMidnight)
{
    FakeClock clock(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 950)));
    clock.advanceMs(100);
    EXPECT_EQ(clock.today(), QDate(2027, 1, 1));
    EXPECT_EQ(clock.now().time(), QTime(0, 0, 0, 50));
}

TEST(FakeMessageBox, RecordsBoxesAndAnswersFromScript)
{
    FakeMessageBox box;
    box.answers = {false};
    box.inform(QStringLiteral("错误"), QStringLiteral("请输入要搜索的内容！"));
    EXPECT_FALSE(box.askYesNo(QStringLiteral("警告"), QStringLiteral("确定删除吗？")));
    EXPECT_TRUE(box.askYesNo(QStringLiteral("警告"), QStringLiteral("再问一次")));
    ASSERT_EQ(box.shown.size(), 3);
    EXPECT_EQ(box.shown[0].title, QStringLiteral("错误"));
    EXPECT_FALSE(box.shown[0].question);
    EXPECT_TRUE(box.shown[1].question);
}

} // namespace qm
