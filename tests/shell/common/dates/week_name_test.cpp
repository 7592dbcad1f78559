/*
 * Checks two small helpers: the weekday name for a number, and the folder prompt, driven through a
 * fake browser that returns a preset answer and records the prompts it was given.
 */
#include "platform/fake/fake_folder_browser.h"
#include "shell/common/dates/week_name.h"
#include "shell/common/get_folder.h"

#include <gtest/gtest.h>

namespace qm {

TEST(WeekName, NamesWeekdaysFromSunday)
{
    // 0 and 8 lie just outside the range 1 to 7; numbers out of range give an empty name.
    const std::pair<int, const char16_t*> cases[] = {
        {1, u"星期日"},
        {2, u"星期一"},
        {3, u"星期二"},
        {4, u"星期三"},
        {5, u"星期四"},
        {6, u"星期五"},
        {7, u"星期六"},
        {0, u""},
        {8, u""},
        {-1, u""},
        {32767, u""},
    };
    for (const auto& [n, name] : cases)
        EXPECT_EQ(mdWeekName(n), QString::fromUtf16(name)) << n;
}

TEST(GetFolder, ShowsThePromptAndReturnsTheChoice)
{
    FakeFolderBrowser browser;
    browser.answer = QStringLiteral("/home/me/音乐");
    EXPECT_EQ(mdGetFolder(browser), QStringLiteral("/home/me/音乐"));
    EXPECT_EQ(mdGetFolder(browser, QStringLiteral("选择文件夹")), QStringLiteral("/home/me/音乐"));
    browser.answer.clear(); // cancelled
    EXPECT_EQ(mdGetFolder(browser), QString());
    // The first and third calls pass no prompt, so the default is recorded twice; the cancelled
    // call counts too.
    EXPECT_EQ(browser.prompts,
              QStringList({QStringLiteral("选择音乐文件所在目录："),
                           QStringLiteral("选择文件夹"),
                           QStringLiteral("选择音乐文件所在目录：")}));
}

} // namespace qm
