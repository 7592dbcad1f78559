#include "colour_picker/colour_texts.h"
#include "colour_picker/hex_byte.h"

#include <gtest/gtest.h>

namespace qm {

TEST(HexByte, CapitalDigitsOnePaddedToTwoLongerWhole)
{
    const struct
    {
        qint32 v;
        const char* text;
    } cases[] = {{0, "00"}, {10, "0A"}, {15, "0F"}, {16, "10"}, {255, "FF"}, {256, "100"}, {0xABCDE, "ABCDE"}};
    for (const auto& c : cases)
        EXPECT_EQ(HexByte(c.v), QString::fromLatin1(c.text)) << c.v;
}

TEST(ColourTexts, ChannelsInDecimalBytesAndSixDigitsRedFirst)
{
    const struct
    {
        QRgb rgb;
        const char* texts[7]; // LbDat(2) to LbDat(8)
    } cases[] = {
        {qRgb(255, 255, 255), {"255", "255", "255", "FF", "FF", "FF", "FFFFFF"}},
        {qRgb(255, 0, 0), {"255", "0", "0", "FF", "00", "00", "FF0000"}},
        {qRgb(10, 0, 5), {"10", "0", "5", "0A", "00", "05", "0A0005"}},
        {qRgb(0, 128, 0), {"0", "128", "0", "00", "80", "00", "008000"}},
        {qRgb(1, 2, 254), {"1", "2", "254", "01", "02", "FE", "0102FE"}},
    };
    for (const auto& c : cases) {
        const ColourValue value = colourValue(c.rgb);
        const ColourTexts texts = ColourTexts::of(value);
        for (int i = 2; i <= 8; ++i)
            EXPECT_EQ(texts.lbDat(i), QString::fromLatin1(c.texts[i - 2]))
                << "LbDat(" << i << ") of " << std::hex << c.rgb;
    }
}

TEST(ColourTexts, ValueKeepsRedInTheLowByteAndSplitsBack)
{
    // 0x00BBGGRR: the layout the picker's value has, whatever Qt's own colour layout is.
    EXPECT_EQ(colourValue(qRgb(0x12, 0x34, 0x56)), 0x00563412);
    EXPECT_EQ(colourValue(qRgba(0x12, 0x34, 0x56, 0x80)), 0x00563412);
    const ColourChannels channels = splitColour(0x00563412);
    EXPECT_EQ(channels.red, 0x12);
    EXPECT_EQ(channels.green, 0x34);
    EXPECT_EQ(channels.blue, 0x56);
}

TEST(ColourTexts, StartTextsAreWhiteWithTheHiddenBytesAtZero)
{
    const ColourTexts start = ColourTexts::atStart();
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(start.lbDat(i), QStringLiteral("255"));
    for (int i = 5; i <= 7; ++i)
        EXPECT_EQ(start.lbDat(i), QStringLiteral("00"));
    EXPECT_EQ(start.lbDat(8), QStringLiteral("FFFFFF"));
}

} // namespace qm
