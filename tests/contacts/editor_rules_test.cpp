#include "contacts/editor_rules.h"

#include <QColor>

#include <gtest/gtest.h>

namespace qm::contacts::editor_rules {
namespace {

TEST(EditorRulesTest, SaveChecksTheNameFirstThenTheBirthDatesLength)
{
    struct Case
    {
        QString name, birth;
        QString message;
        int box;
        bool empty;
    };
    const Case cases[] = {
        {{}, QStringLiteral("123"), QStringLiteral("请输入姓名！"), 0, false},
        {QStringLiteral(" "), QStringLiteral("1"), QStringLiteral("出生日期输入不正确！"), 6, true},
        {QStringLiteral("a"), QStringLiteral("1234567"), QStringLiteral("出生日期输入不正确！"), 6, true},
        {QStringLiteral("a"), QStringLiteral("123456789"), QStringLiteral("出生日期输入不正确！"), 6, true},
    };
    for (const Case& c : cases) {
        const std::optional<Refusal> r = checkSave(c.name, c.birth);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->message, c.message);
        EXPECT_EQ(r->box, c.box);
        EXPECT_EQ(r->emptyBox, c.empty);
    }
    EXPECT_FALSE(checkSave(QStringLiteral(" "), {}));
    EXPECT_FALSE(checkSave(QStringLiteral("a"), QStringLiteral("19851302"))); // only the length counts
}

TEST(EditorRulesTest, PositionAfterADelete)
{
    struct Case
    {
        int remembered, count, chosen;
    };
    for (const Case c : {Case{2, 5, 2}, Case{4, 4, 3}, Case{0, 0, -1}, Case{3, 1, 0}})
        EXPECT_EQ(positionAfterDelete(c.remembered, c.count), c.chosen) << c.remembered << " " << c.count;
}

TEST(EditorRulesTest, ThePhotoIsTheTopLeftOfThePictureStretchedTo124By154)
{
    // Four quarters of distinct colours: stretched, the frame cuts 4 columns and rows of the
    // right and lower quarters.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    const QImage photo = photoOf(picture);
    EXPECT_EQ(photo.size(), QSize(120, 150));
    EXPECT_EQ(photo.pixelColor(10, 140), QColor(Qt::red));
    EXPECT_EQ(photo.pixelColor(119, 0), QColor(Qt::blue));
    // The blue half starts at column 62 of 124, not at 60 of 120: proportions of the frame kept.
    EXPECT_EQ(photo.pixelColor(60, 75), QColor(Qt::red));
    EXPECT_EQ(photo.pixelColor(63, 75), QColor(Qt::blue));
    EXPECT_TRUE(photoOf(QImage()).isNull());
}

} // namespace
} // namespace qm::contacts::editor_rules
