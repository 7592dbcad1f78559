#include "reminders/spoken_time.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

QStringList split(const char* pieces)
{
    return QString::fromLatin1(pieces).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(SpokenTimeTest, WholeAnnouncementsInBothStyles)
{
    const struct
    {
        int h, m;
        const char* twentyFour;
        const char* twelve;
    } cases[] = {
        {14, 5, "t 10 4 d 0 5 m", "t tp 02 d 0 5 m"},
        {0, 0, "t 0 d 0 0 m", "t taa 0 d 0 0 m"},
        {20, 30, "t 20 d 30 m", "t tpp 8 d 30 m"},
        {22, 47, "t 20 2 d 40 7 m", "t tpp 10 d 40 7 m"},
        {12, 11, "t 12 d 11 m", "t tp 12 d 11 m"},
        {9, 0, "t 9 d 0 0 m", "t ta 9 d 0 0 m"},
        {2, 2, "t 02 d 0 2 m", "t taa 02 d 0 2 m"},
        {23, 59, "t 20 3 d 50 9 m", "t tpp 11 d 50 9 m"},
    };
    for (const auto& c : cases) {
        const QTime time(c.h, c.m);
        EXPECT_EQ(spokenTimePieces(time, HourStyle::TwentyFourHour), split(c.twentyFour)) << c.h << ":" << c.m;
        EXPECT_EQ(spokenTimePieces(time, HourStyle::TwelveHour), split(c.twelve)) << c.h << ":" << c.m;
    }
}

TEST(SpokenTimeTest, HourPiecesOfEveryHour)
{
    const char* const twentyFour[24] = {"0",    "1",    "02",   "3",    "4",  "5",    "6",    "7",
                                        "8",    "9",    "10",   "11",   "12", "10 3", "10 4", "10 5",
                                        "10 6", "10 7", "10 8", "10 9", "20", "20 1", "20 2", "20 3"};
    const char* const twelve[24] = {"taa 0", "taa 1", "taa 02", "taa 3", "taa 4", "taa 5", "ta 6",   "ta 7",
                                    "ta 8",  "ta 9",  "ta 10",  "ta 11", "tp 12", "tp 1",  "tp 02",  "tp 3",
                                    "tp 4",  "tp 5",  "tp 6",   "tpp 7", "tpp 8", "tpp 9", "tpp 10", "tpp 11"};
    for (int h = 0; h < 24; ++h) {
        // Minute 10 is one piece, so the hour pieces lie between "t" and "d 10 m".
        const QStringList tail{"d", "10", "m"};
        EXPECT_EQ(spokenTimePieces(QTime(h, 10), HourStyle::TwentyFourHour),
                  QStringList{"t"} + split(twentyFour[h]) + tail)
            << h;
        EXPECT_EQ(spokenTimePieces(QTime(h, 10), HourStyle::TwelveHour), QStringList{"t"} + split(twelve[h]) + tail)
            << h;
    }
}

TEST(SpokenTimeTest, MinutePieces)
{
    const struct
    {
        int m;
        const char* pieces;
    } cases[] = {{0, "0 0"},
                 {2, "0 2"},
                 {9, "0 9"},
                 {10, "10"},
                 {12, "12"},
                 {13, "10 3"},
                 {20, "20"},
                 {35, "30 5"},
                 {50, "50"},
                 {59, "50 9"}};
    for (const auto& c : cases) {
        const QStringList expected = QStringList{"t", "8", "d"} + split(c.pieces) + QStringList{"m"};
        EXPECT_EQ(spokenTimePieces(QTime(8, c.m), HourStyle::TwentyFourHour), expected) << c.m;
    }
}

} // namespace
} // namespace qm
