#include "shell/common/forms/rich_text/format_bar_rules.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(FormatBarRulesTest, SizeLinesAndPointsBothWays)
{
    ASSERT_EQ(FormatBarRules::sizeLabels(), QStringList({"一号", "二号", "三号", "四号", "五号", "小五"}));
    const double points[] = {24, 21, 18, 15, 12, 9};
    for (int line = 0; line < 6; ++line) {
        EXPECT_EQ(FormatBarRules::pointsOfLine(line), points[line]);
        EXPECT_EQ(FormatBarRules::lineOfPoints(points[line]), line);
    }
    // Mixed sizes, 10.5 and sizes beyond the list keep the box's line.
    for (const std::optional<double>& kept :
         {std::optional<double>(), std::optional<double>(10.5), std::optional<double>(26), std::optional<double>(0)})
        EXPECT_EQ(FormatBarRules::lineOfPoints(kept), std::nullopt);
}

TEST(FormatBarRulesTest, FontLineFromItsExactName)
{
    ASSERT_EQ(FormatBarRules::fontNames(), QStringList({"宋体", "仿宋_GB2312", "黑体", "楷体_GB2312", "隶书"}));
    EXPECT_EQ(FormatBarRules::lineOfFont(QStringLiteral("仿宋_GB2312")), 1);
    EXPECT_EQ(FormatBarRules::lineOfFont(QStringLiteral("隶书")), 4);
    for (const std::optional<QString>& kept : {std::optional<QString>(),
                                               std::optional<QString>("SimSun"),
                                               std::optional<QString>("仿宋"),
                                               std::optional<QString>("宋体 ")})
        EXPECT_EQ(FormatBarRules::lineOfFont(kept), std::nullopt);
}

TEST(FormatBarRulesTest, ToggleTurnsOffOnlyWhatIsEntirelyOn)
{
    EXPECT_FALSE(FormatBarRules::toggled(true));
    EXPECT_TRUE(FormatBarRules::toggled(false));
    EXPECT_TRUE(FormatBarRules::toggled(std::nullopt)); // half bold: all of it bold
}

TEST(FormatBarRulesTest, PictureSizeAtMost410WideRoundedHalfToEven)
{
    const struct
    {
        QSize natural, inserted;
    } cases[] = {
        {{820, 600}, {410, 300}},
        {{410, 100}, {410, 100}},
        {{300, 900}, {300, 900}},
        {{411, 411}, {410, 410}},
        {{820, 5}, {410, 2}}, // 2.5 to the even 2
        {{820, 7}, {410, 4}}, // 3.5 to the even 4
        {{1000, 1}, {410, 1}}, // 0.41 would be an invisible picture
        {{1, 1}, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatBarRules::pictureSize(c.natural), c.inserted) << c.natural.width() << "x" << c.natural.height();
}

TEST(FormatBarRulesTest, SwatchesAndDefaults)
{
    EXPECT_EQ(FormatBarRules::swatchColour(0), QColor(255, 0, 0));
    EXPECT_EQ(FormatBarRules::swatchColour(4), QColor(51, 102, 255));
    EXPECT_EQ(FormatBarRules::swatchColour(6), QColor(0, 0, 0));
    const QFont base = FormatBarRules::defaultBaseFont();
    EXPECT_EQ(base.family(), "宋体");
    EXPECT_EQ(base.pointSizeF(), 9.0);
    EXPECT_EQ(FormatBarRules::fontNames()[FormatBarRules::defaultFontLine], "宋体");
    EXPECT_EQ(FormatBarRules::sizeLabels()[FormatBarRules::defaultSizeLine], "小五");
}

} // namespace
} // namespace qm
