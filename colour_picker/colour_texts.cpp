#include "colour_picker/colour_texts.h"

#include "colour_picker/hex_byte.h"

namespace qm {

ColourValue colourValue(QRgb rgb)
{
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

ColourChannels splitColour(ColourValue c)
{
    return {c % 256, (c / 256) % 256, c / 65536};
}

ColourTexts ColourTexts::of(ColourValue c)
{
    const ColourChannels channels = splitColour(c);
    ColourTexts texts;
    texts.m_texts = {QString::number(channels.red),
                     QString::number(channels.green),
                     QString::number(channels.blue),
                     HexByte(channels.red),
                     HexByte(channels.green),
                     HexByte(channels.blue),
                     QString()};
    texts.m_texts[6] = texts.m_texts[3] + texts.m_texts[4] + texts.m_texts[5];
    return texts;
}

ColourTexts ColourTexts::atStart()
{
    ColourTexts texts;
    const QString full = QStringLiteral("255");
    const QString zero = QStringLiteral("00");
    texts.m_texts = {full, full, full, zero, zero, zero, QStringLiteral("FFFFFF")};
    return texts;
}

} // namespace qm
