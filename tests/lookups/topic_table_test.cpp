#include "lookups/topic_table.h"

#include <gtest/gtest.h>

namespace qm::lookups {

namespace {

// The labels of one page that carry the chosen colour.
std::vector<int> chosenOn(const TopicTable& table, int page)
{
    std::vector<int> chosen;
    for (int i = 0; i < TopicTable::kCount; ++i)
        if (TopicTable::pageOf(i) == page && table.view().labelColours.at(std::size_t(i)) == TopicTable::chosenColour())
            chosen.push_back(i);
    return chosen;
}

} // namespace

TEST(TopicTable, StartState)
{
    const TopicTable table;
    const TopicView& v = table.view();
    EXPECT_EQ(chosenOn(table, 9), std::vector<int>{0});
    EXPECT_EQ(chosenOn(table, 5), std::vector<int>{5});
    EXPECT_EQ(chosenOn(table, 7), std::vector<int>{28});
    EXPECT_EQ(chosenOn(table, 8), std::vector<int>{41});
    EXPECT_EQ(chosenOn(table, 11), std::vector<int>{42});
    EXPECT_EQ(v.flowerPicture, 1);
    EXPECT_EQ(v.homePicture, 6);
    EXPECT_EQ(v.homeHeader, QStringLiteral("居家风水观"));
    EXPECT_TRUE(v.signOverview);
    EXPECT_TRUE(v.animalOverview);
    EXPECT_EQ(v.aboutPicture, 41);
    EXPECT_FALSE(v.aboutPanel);
    EXPECT_EQ(v.labelColours.at(16), TopicTable::idleColour());
}

TEST(TopicTable, CaptionsAndPages)
{
    const struct
    {
        int index;
        const char* caption;
        int page;
    } cases[] = {
        {0, "1", 9},
        {4, "5", 9},
        {5, "1", 5},
        {15, "11", 5},
        {16, "白羊", 7},
        {23, "天蝎", 7},
        {25, "摩羯", 7},
        {27, "双鱼", 7},
        {28, "十二§星座", 7},
        {29, "子鼠", 8},
        {35, "午马", 8},
        {40, "亥猪", 8},
        {41, "十二§生肖", 8},
        {42, "事项", 11},
        {45, "捐助", 11},
        {46, "", -1},
        {-1, "", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TopicTable::caption(c.index), QString::fromUtf8(c.caption)) << c.index;
        EXPECT_EQ(TopicTable::pageOf(c.index), c.page) << c.index;
    }
}

// Per group: the picture each label shows, the text row it loads and the page-5 header.
TEST(TopicTable, EachGroupShowsItsPictureAndRow)
{
    TopicTable table;
    EXPECT_EQ(table.choose(3), std::nullopt);
    EXPECT_EQ(table.view().flowerPicture, 4);
    EXPECT_EQ(chosenOn(table, 9), std::vector<int>{3});

    for (int i = 5; i <= 15; ++i) {
        EXPECT_EQ(table.choose(i), std::nullopt);
        EXPECT_EQ(table.view().homePicture, i + 1);
        EXPECT_EQ(table.view().homeHeader, TopicTable::homeHeader(i - 5));
        EXPECT_EQ(chosenOn(table, 5), std::vector<int>{i});
    }
    EXPECT_EQ(table.view().homeHeader, QStringLiteral("阳宅格局注意事项(二)"));

    // 天蝎: row 8, picture 24; 亥猪: row 24, picture 40.
    EXPECT_EQ(table.choose(23), 8);
    EXPECT_EQ(table.view().signPicture, 24);
    EXPECT_FALSE(table.view().signOverview);
    EXPECT_EQ(table.view().labelColours.at(28), TopicTable::overviewColour());
    EXPECT_EQ(chosenOn(table, 7), std::vector<int>{23});
    EXPECT_EQ(table.choose(23), 8); // choosing it again reloads
    EXPECT_EQ(table.choose(16), 1);
    EXPECT_EQ(table.view().signPicture, 17);
    EXPECT_EQ(table.choose(27), 12);
    EXPECT_EQ(table.view().signPicture, 28);

    EXPECT_EQ(table.choose(40), 24);
    EXPECT_EQ(table.view().animalPicture, 40);
    EXPECT_EQ(table.choose(29), 13);
    EXPECT_EQ(table.view().animalPicture, 29);
    EXPECT_FALSE(table.view().animalOverview);
    EXPECT_EQ(table.view().labelColours.at(41), TopicTable::overviewColour());

    // The overview label takes the chosen colour back and the signs turn green.
    EXPECT_EQ(table.choose(28), std::nullopt);
    EXPECT_TRUE(table.view().signOverview);
    EXPECT_EQ(chosenOn(table, 7), std::vector<int>{28});
    EXPECT_EQ(table.view().labelColours.at(27), TopicTable::idleColour());
    EXPECT_EQ(table.view().signPicture, 28); // the side panel keeps its picture while hidden
    EXPECT_FALSE(table.view().animalOverview); // page 8 is untouched

    EXPECT_EQ(table.choose(44), std::nullopt);
    EXPECT_EQ(table.view().aboutPicture, 43);
    EXPECT_FALSE(table.view().aboutPanel);
    EXPECT_EQ(table.choose(45), std::nullopt);
    EXPECT_TRUE(table.view().aboutPanel);
    EXPECT_EQ(table.view().aboutPicture, 43);
    EXPECT_EQ(table.choose(43), std::nullopt);
    EXPECT_FALSE(table.view().aboutPanel);
    EXPECT_EQ(table.view().aboutPicture, 42);

    const TopicView before = table.view();
    EXPECT_EQ(table.choose(46), std::nullopt);
    EXPECT_EQ(table.choose(-1), std::nullopt);
    EXPECT_EQ(table.view().labelColours, before.labelColours);
}

} // namespace qm::lookups
