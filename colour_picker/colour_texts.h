#pragma once

#include <QRgb>
#include <QString>

#include <array>

namespace qm {

// A colour as the picker keeps it: the value 0x00BBGGRR, red in the lowest byte.
using ColourValue = qint32;

// The value of a Qt colour (0xAARRGGBB; alpha dropped).
ColourValue colourValue(QRgb rgb);

struct ColourChannels
{
    int red;
    int green;
    int blue;
};

// R = c mod 256, G = (c \ 256) mod 256, B = c \ 65536, dividing whole numbers toward zero; for a
// colour value these are its three channels, 0-255.
ColourChannels splitColour(ColourValue c);

// The texts of the picker's labels LbDat(2) to LbDat(8): red, green and blue in plain decimal
// (2-4), the three as two-digit hexadecimal bytes (5-7), and the six-digit text, red byte first (8).
class ColourTexts
{
public:
    static constexpr int first = 2;
    static constexpr int last = 8;

    // The texts of a sampled colour.
    static ColourTexts of(ColourValue c);
    // The texts before the first sample: "255" three times, "00" three times and "FFFFFF".
    static ColourTexts atStart();

    // The text of LbDat(index), index 2-8.
    const QString& lbDat(int index) const { return m_texts.at(static_cast<std::size_t>(index - first)); }

private:
    std::array<QString, last - first + 1> m_texts;
};

} // namespace qm
