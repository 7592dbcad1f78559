#include "leisure/leisure_store.h"
#include "leisure/stats_column.h"
#include "leisure/stats_pages.h"
#include "leisure/titles.h"
#include "tests/leisure/record_bytes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace qm {
namespace {

using test::leisureFile;
using test::recordBytes;
using test::writeBytes;

TEST(Titles, BandEdges)
{
    const std::pair<qint64, const char16_t*> cases[] = {
        {std::numeric_limits<qint64>::min(), u"包身工"},
        {-500, u"包身工"},
        {0, u"包身工"},
        {99, u"包身工"},
        {100, u"短工"},
        {249, u"短工"},
        {250, u"长工"},
        {499, u"长工"},
        {500, u"佃户"},
        {999, u"佃户"},
        {1000, u"贫农"},
        {2499, u"贫农"},
        {2500, u"渔夫"},
        {4999, u"渔夫"},
        {5000, u"猎户"},
        {9999, u"猎户"},
        {10000, u"中农"},
        {24999, u"中农"},
        {25000, u"富农"},
        {49999, u"富农"},
        {50000, u"掌柜"},
        {99999, u"掌柜"},
        {100000, u"商人"},
        {249999, u"商人"},
        {250000, u"小财主"},
        {499999, u"小财主"},
        {500000, u"大财主"},
        {999999, u"大财主"},
        {1000000, u"小地主"},
        {4999999, u"小地主"},
        {5000000, u"大地主"},
        // Beyond 32 bits the title still follows the total.
        {5'000'000'000LL, u"大地主"},
        {std::numeric_limits<qint64>::max(), u"大地主"},
    };
    for (const auto& [score, title] : cases)
        EXPECT_EQ(XgetCH(score), QStringLiteral("★") + QString::fromUtf16(title) + QStringLiteral("★")) << score;
}

class JFinitTest : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("msado32.qrs")); }
    // Captions and values of rows 1-5, then the total and the title.
    QStringList column(int page)
    {
        LeisureStore store(path());
        JFinit(page, store, stats);
        QStringList rows;
        for (int k = 1; k <= 5; ++k)
            rows << stats.caption(k) + QStringLiteral("|") + stats.xTLab(k);
        rows << stats.xTLab(0) << stats.xTLab(6);
        return rows;
    }
    QTemporaryDir dir;
    StatsColumn stats;
};

TEST_F(JFinitTest, FreshFileShowsZerosAndTheStartingCoins)
{
    EXPECT_EQ(column(0),
              (QStringList{"休 闲 币：|200", "项目名称：|Quillmoor", "|", "设计版本：|10.11.1", "|", "0", "★包身工★"}));
    EXPECT_EQ(
        column(1),
        (QStringList{
            "当前栏目：|交通问答", "累计答题：|0", "回答正确：|0", "正 确 率：|0%", "积分贡献：|0", "0", "★包身工★"}));
    EXPECT_EQ(column(2).first(), QStringLiteral("当前栏目：|百科问答"));
    EXPECT_EQ(
        column(4),
        (QStringList{
            "当前栏目：|推箱子", "已通关数：|0", "当前关数：|0", "移动步数：|0", "积分贡献：|0", "0", "★包身工★"}));
    EXPECT_FALSE(QFile::exists(path())); // reading never creates the file
}

TEST_F(JFinitTest, EveryPageFromFixtureRecords)
{
    ASSERT_TRUE(writeBytes(
        path(),
        leisureFile({recordBytes(1, 17, QStringLiteral("123abc"), QStringLiteral(" 4 5"), QStringLiteral("0102--")),
                     recordBytes(2, 66, QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("-4x")),
                     recordBytes(3, 50, QStringLiteral("   "), QStringLiteral("abc"), QString()),
                     recordBytes(4, 0, QStringLiteral("07"), QStringLiteral("0000001"), QStringLiteral("-30")),
                     recordBytes(5, 12, QString(), QString(), QStringLiteral("45")),
                     recordBytes(6, 3, QStringLiteral("5"), QStringLiteral("88"), QStringLiteral("-120"))})));
    const QString total = QStringLiteral("123");
    const QString title = QStringLiteral("★短工★");
    EXPECT_EQ(column(0),
              (QStringList{"休 闲 币：|45", "项目名称：|Quillmoor", "|", "设计版本：|10.11.1", "|", total, title}));
    EXPECT_EQ(
        column(1),
        (QStringList{
            "当前栏目：|交通问答", "累计答题：|3", "回答正确：|2", "正 确 率：|66%", "积分贡献：|-4", total, title}));
    EXPECT_EQ(
        column(2),
        (QStringList{
            "当前栏目：|百科问答", "累计答题：|0", "回答正确：|0", "正 确 率：|50%", "积分贡献：|0", total, title}));
    EXPECT_EQ(
        column(3),
        (QStringList{
            "当前栏目：|滑块拼图", "通关总数：|7", "当前关数：|0", "移动步数：|0", "积分贡献：|-30", total, title}));
    EXPECT_EQ(
        column(4),
        (QStringList{
            "当前栏目：|推箱子", "已通关数：|12", "当前关数：|0", "移动步数：|0", "积分贡献：|45", total, title}));
    EXPECT_EQ(column(6),
              (QStringList{
                  "休 闲 币：|45", "累计输赢：|-120", "累计缴税：|88", "最大连赢：|3", "最大连输：|5", total, title}));

    // Page 5 (the wheel) and pages outside 0-6 change nothing, not even the total and title.
    const QStringList shown = column(6);
    stats.setXTLab(0, QStringLiteral("marker"));
    for (int page : {5, 7, -1}) {
        QStringList now = column(page);
        EXPECT_EQ(now.mid(0, 5), shown.mid(0, 5)) << page;
        EXPECT_EQ(now.at(5), QStringLiteral("marker")) << page;
    }
}

TEST_F(JFinitTest, UnreadableFileShowsZeros)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("msado32.qrs"))); // a folder in the file's place
    EXPECT_EQ(column(0).first(), QStringLiteral("休 闲 币：|0"));
    EXPECT_EQ(
        column(1),
        (QStringList{
            "当前栏目：|交通问答", "累计答题：|0", "回答正确：|0", "正 确 率：|0%", "积分贡献：|0", "0", "★包身工★"}));
}

} // namespace
} // namespace qm
