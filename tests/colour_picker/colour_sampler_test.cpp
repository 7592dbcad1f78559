#include "colour_picker/colour_sampler.h"
#include "platform/fake/fake_screen_sampler.h"

#include <gtest/gtest.h>

namespace qm {

namespace {

class ColourSamplerTest : public ::testing::Test
{
protected:
    FakeScreenSampler screen;
    ColourSampler sampler{screen};
};

} // namespace

TEST_F(ColourSamplerTest, FirstSampleAtTheTopLeftWaitsForAMove)
{
    screen.pixels.insert(QPoint(0, 0), qRgb(255, 0, 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(sampler.tick());
    EXPECT_EQ(screen.reads, 0);
    EXPECT_EQ(sampler.colour(), 0x00FFFFFF);

    screen.pointer = QPoint(0, 1);
    screen.pixels.insert(QPoint(0, 1), qRgb(10, 0, 5));
    EXPECT_TRUE(sampler.tick());
    EXPECT_EQ(sampler.colour(), 0x0005000A);
    EXPECT_EQ(sampler.lastPosition(), QPoint(0, 1));
}

TEST_F(ColourSamplerTest, StillPointerReadsNothingEvenWhenThePixelChanges)
{
    screen.pointer = QPoint(40, 30);
    screen.pixels.insert(QPoint(40, 30), qRgb(0, 128, 0));
    EXPECT_TRUE(sampler.tick());
    screen.pixels.insert(QPoint(40, 30), qRgb(255, 0, 0));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(sampler.tick());
    EXPECT_EQ(screen.reads, 1);
    EXPECT_EQ(sampler.colour(), colourValue(qRgb(0, 128, 0)));
}

TEST_F(ColourSamplerTest, EachMoveReadsOnce)
{
    const QPoint path[] = {{5, 5}, {6, 5}, {6, 5}, {7, 9}, {5, 5}, {5, 5}};
    for (const QPoint& p : path) {
        screen.pointer = p;
        sampler.tick();
    }
    EXPECT_EQ(screen.reads, 4);
}

TEST_F(ColourSamplerTest, FailedReadKeepsTheColourAndIsNotRetriedUntilTheNextMove)
{
    screen.pointer = QPoint(3, 3);
    screen.pixels.insert(QPoint(3, 3), qRgb(255, 0, 0));
    ASSERT_TRUE(sampler.tick());

    screen.failing = true;
    screen.pointer = QPoint(4, 3);
    EXPECT_FALSE(sampler.tick());
    EXPECT_FALSE(sampler.tick());
    EXPECT_EQ(sampler.colour(), colourValue(qRgb(255, 0, 0)));
    EXPECT_EQ(sampler.lastPosition(), QPoint(4, 3));
    EXPECT_EQ(screen.reads, 2);

    screen.failing = false;
    screen.pointer = QPoint(5, 3);
    EXPECT_TRUE(sampler.tick());
    EXPECT_EQ(sampler.colour(), 0x00FFFFFF);
}

} // namespace qm
